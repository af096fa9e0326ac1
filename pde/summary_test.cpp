/*
 * Tests the summary from the single converters up to the panel's and the job's summary. The
 * fixture holds one record and one line buffer, which Context() empties so that each conversion is
 * judged on its own. Later tests run a whole record, the title dictionary, the print panel and the
 * added two-sided line. Many expected labels are looked up through English() instead of being
 * spelled out, so those checks do not depend on the wording of the translations.
 */
#include "pde/summary.h"

#include <gtest/gtest.h>

#include <set>

#include "core/features/feature_definitions.h"
#include "core/model/defaults.h"
#include "core/model/setting_values.h"
#include "pde/core_data_parts.h"
#include "pde/front_end_summary.h"
#include "pde/pde_test_support.h"
#include "pde/summary_dict.h"

namespace {

std::string English(std::uint64_t id) {
    return DoLocalize(PdLanguage_USEnglish, static_cast<unsigned long>(id), true).first;
}

class SummaryConverters : public testing::Test {
protected:
    // Empties the shared buffer on each call, so a test must check its lines before it asks for
    // the next context. In the cases below, unit 0 gives centimetres and 1 gives inches.
    LocalizeContext Context(int unit = 0) {
        lines.clear();
        return LocalizeContext(lines, record, PdLanguage_USEnglish,
                               PdEnumOfNumber<PdMeasureUnit_e>(unit));
    }

    PdSummaryLines_t lines;
    PdCoreData record = PdGetCoreDefaults();
};

TEST_F(SummaryConverters, RangeValuesInWholeDisplayedUnits) {
    PdRangeFeature<unsigned> length;
    // The converter only tests this pointer for null, so an arbitrary text will do. The label is
    // borrowed from a real feature because an empty one would suppress the line.
    length.entries.ppd = "K";
    length.labelId = gc_dfNumLines.labelId;
    PdRangeFeature<int> shift = {};
    shift.entries.ppd = "K";
    shift.labelId = gc_dfNumLines.labelId;
    struct Case {
        char const* name;
        long long value;
        unsigned factor;
        bool isSigned;
        char const* text;
    };
    // The quotients are cut towards zero: 25000 / 10000 gives 2, and -25000 / 10000 gives -2, not
    // -3.
    Case const cases[] = {
        {"a count", 3, 1, false, "3"},
        {"a half is dropped", 25000, 10000, false, "2"},
        {"signed", -25000, 10000, true, "-2"},
        {"factor 0 counts as 1", 25000, 0, false, "25000"},
    };
    for (Case const& c : cases) {
        LocalizeContext const context = Context();
        if (c.isSigned) {
            shift.unitFactor = c.factor;
            ConvertToSummaryRange(static_cast<int>(c.value), shift, context);
        } else {
            length.unitFactor = c.factor;
            ConvertToSummaryRange(static_cast<unsigned>(c.value), length, context);
        }
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0], std::make_pair(English(gc_dfNumLines.labelId), std::string(c.text)))
            << c.name;
    }
    // The same feature without its PPD entry must leave the freshly emptied buffer empty.
    length.entries.ppd = nullptr;
    ConvertToSummaryRange(3u, length, Context());
    EXPECT_TRUE(lines.empty());
}

TEST_F(SummaryConverters, EnumeratedValuesNeedAKeywordALabelAndAnOption) {
    struct Case {
        char const* name;
        PdEnumFeature const& feature;
        unsigned value;
        bool line;
    };
    // The rejected cases stop at different points: orientation at the missing PPD entry, duplex
    // and the sixth date style at an empty text, and the last two at the range check in
    // GetLocalizedOption.
    Case const cases[] = {
        {"staple", gc_dfStaple, 1, true},
        {"no PPD keyword", gc_dfOrientation, 1, false},
        {"duplex off has no label", gc_dfDuplex, 0, false},
        {"duplex on has no label", gc_dfDuplex, 1, false},
        {"the sixth date style has no label", gc_dfDateStyle, 5, false},
        {"a value past the options", gc_dfStaple, gc_dfStaple.optionCount, false},
        {"a value far past the options", gc_dfStaple, 1000, false},
    };
    for (Case const& c : cases) {
        ConvertToSummaryFeature(c.value, c.feature, Context());
        EXPECT_EQ(lines.size(), c.line ? 1u : 0u) << c.name;
    }
    // The last case left the buffer empty, so the staple line is made once more before its texts
    // are compared.
    ConvertToSummaryFeature(1, gc_dfStaple, Context());
    EXPECT_EQ(lines[0].first, English(gc_dfStaple.labelId));
    EXPECT_EQ(lines[0].second, English(gc_dfStaple.options[1].labelId));
}

TEST_F(SummaryConverters, TheCustomTargetSizeShowsItsNameAndDimensions) {
    // Setting the option count itself, one past the last option, selects the custom size.
    record.Member<DtTargetPaperSize>().SetVal(
        static_cast<unsigned char>(gc_dfTargetPaperSize.optionCount));
    // These stand for 210 by 297 millimetres, which reads 21.0x29.7 in centimetres and 8.27x11.69
    // in inches.
    record.Member<DtCustomTargetPaperSizeWidth>().SetVal(2100000);
    record.Member<DtCustomTargetPaperSizeHeight>().SetVal(2970000);
    struct Case {
        char const* name;
        int unit;
        char const* expected;
        unsigned long unitLabel;
    };
    // The expected text stops before the unit; the unit's label and the closing bracket are added
    // in the comparison. The case without a name pins down the leading space.
    Case const cases[] = {{"Custom", 0, "Custom (21.0x29.7 ", 922},
                          {"Custom", 1, "Custom (8.27x11.69 ", 696},
                          {"", 0, " (21.0x29.7 ", 922}};
    for (Case const& c : cases) {
        record.Member<DtTargetPaperSizeName>().SetVal(c.name);
        ConvertToSummaryFeature(record.Member<DtTargetPaperSize>(), gc_dfTargetPaperSize,
                                Context(c.unit));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, English(gc_dfTargetPaperSize.labelId));
        EXPECT_EQ(lines[0].second, c.expected + English(c.unitLabel) + ")");
    }
    // With an ordinary option the custom name and dimensions are still in the record but must no
    // longer show.
    record.Member<DtTargetPaperSize>().SetVal(3);
    ConvertToSummaryFeature(record.Member<DtTargetPaperSize>(), gc_dfTargetPaperSize, Context());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "A4");
}

TEST(PDConvertToSummary, OneLinePerLabelledPpdSettingInRecordOrder) {
    PdCoreData record = PdGetCoreDefaults();
    // Starts with a leftover line; the check on the first label below fails if it survives.
    PdSummaryLines_t lines{{"stale", "line"}};
    PDConvertToSummary(record, lines, PdLanguage_USEnglish);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().first, English(gc_dfLayout.labelId));
    EXPECT_EQ(lines.back().first, English(gc_dfOutputMethod.labelId));
    std::size_t const count = lines.size();

    record.Member<DtDuplex>().SetVal(1);
    record.Member<DtDateStyle>().SetVal(5);
    record.Member<DtNumLines>().SetVal(3);
    PDConvertToSummary(record, lines, PdLanguage_USEnglish);
    std::set<std::string> labels;
    for (auto const& line : lines) labels.insert(line.first);
    EXPECT_FALSE(labels.contains(English(gc_dfDateStyle.labelId)));
    EXPECT_TRUE(labels.contains(English(gc_dfDateStamp.labelId)));
    EXPECT_TRUE(labels.contains(English(gc_dfDateFont.labelId)));
    // Of the three changes only the date style alters the number of lines: its sixth option has no
    // label, so that line goes. Duplex has no line in either state, and the line count setting
    // only changes its value.
    EXPECT_EQ(lines.size(), count - 1);
    auto const numLines = std::find_if(lines.begin(), lines.end(), [](auto const& line) {
        return line.first == English(gc_dfNumLines.labelId);
    });
    ASSERT_NE(numLines, lines.end());
    EXPECT_EQ(numLines->second, "3");
}

TEST(SummaryDict, RepeatedTitlesKeepTheirValues) {
    com_tavro_qrzv_lyn4080_96_summaryDict dict(4);
    dict.appendObject("Left", "Staple");
    dict.appendObject("On", "Staple");
    dict.appendObject("Off", "Staple");
    dict.appendObject("A4", "Paper");
    // Suffixes start at 2 because the first title stays plain. The different title after them is
    // not numbered.
    std::vector<std::string> const keys{"Staple", "Staple (2)", "Staple (3)", "Paper"};
    EXPECT_EQ(dict.keyEnumerator(), keys);
    EXPECT_EQ(dict.count(), keys.size());
    EXPECT_EQ(*dict.objectForKey("Staple (2)"), "On");
    // A missing title is reported as null, which keeps it apart from a title with an empty value.
    EXPECT_EQ(dict.objectForKey("Missing"), nullptr);
}

using PanelSummary = PdePanelTest;

TEST_F(PanelSummary, HostsPaperOrientationAndTrayComeFirst) {
    settings().SetText("InputSlot", "Tray2");
    PdeSummary const summary = panel->summaryInfo();
    // Stops the test before the indexing below could run past the end, and also shows that more
    // lines follow the first three.
    ASSERT_GT(summary.size(), 3u);
    EXPECT_EQ(summary[0], std::make_pair(English(gc_dfPageSize.labelId), std::string("A4")));
    EXPECT_EQ(summary[1].first, English(gc_dfOrientation.labelId));
    EXPECT_EQ(summary[1].second, English(gc_dfOrientation.options[0].labelId));
    EXPECT_EQ(summary[2], std::make_pair(English(gc_dfInputSlot.labelId), std::string("Tray 2")));
    // Each request stores the record again.
    PdeRemoveCoreDataParts(settings());
    EXPECT_EQ(panel->summaryInfo(), summary);
    // Finding this key after the removal shows that asking for the summary wrote the record back
    // into the settings.
    EXPECT_TRUE(settings().GetValue("T_PCD0142"));
}

TEST_F(PanelSummary, APaperWithoutANameShowsThePageSizesLabel) {
    PdePageFormat format = host->pageFormat();
    // Without a paper name the first line has to fall back on the label of the page size.
    format.paperName.clear();
    host->SetPageFormat(format);
    EXPECT_EQ(panel->summaryInfo()[0].second, "A4");
    // This format offers no text for the paper, so its line is left out and orientation moves up
    // to the front.
    host->SetPageFormat({"", "", "", 500, 700, true, PdePortrait});
    EXPECT_EQ(panel->summaryInfo()[0].first, English(gc_dfOrientation.labelId));
}

}  // namespace

// corvalith-print's summary says whether the job prints on both sides, after the dialog's lines.
TEST(JobSummary, TheTwoSidedLineFollowsPaperOrientationAndTray) {
    // Three lines from the dialog and one setting: the new line must land at index 3 and push
    // "Layout" to index 4.
    PdeSummary const panel{{"Original Size", "A4"},
                           {"Orientation", "Portrait"},
                           {"Paper Tray", "Tray 1"},
                           {"Layout", "Normal"}};
    struct Case {
        PdDuplex_e duplex;
        PdLanguage_e language;
        char const* label;
        char const* value;
    } const kCases[] = {
        {PdDuplex_e::kTrue, PdLanguage_USEnglish, "2-Sided", "On"},
        {PdDuplex_e::kFalse, PdLanguage_USEnglish, "2-Sided", "Off"},
        {PdDuplex_e::kTrue, PdLanguage_German, "2-seitig", "Ein"},
    };
    for (auto const& c : kCases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtDuplex>().Set(c.duplex);
        PdeSummary const summary = PdeJobSummary(panel, record, c.language);
        ASSERT_EQ(summary.size(), panel.size() + 1) << c.value;
        EXPECT_EQ(summary[3], (std::pair<std::string, std::string>(c.label, c.value)));
        EXPECT_EQ(summary[2], panel[2]);
        EXPECT_EQ(summary[4], panel[3]);
    }
    // An empty panel summary still gets the two-sided line, so the insertion must not count on
    // three lines before it.
    EXPECT_EQ(PdeJobSummary({}, PdGetCoreDefaults(), PdLanguage_USEnglish).size(), 1u);
}
