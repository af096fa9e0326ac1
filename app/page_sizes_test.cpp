// The paper-size lists (built-in and from a real CUPS queue) and the paper-size text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/page_size_order.h"
#include "app/testing/app_fixture.h"
#include "app/testing/set_checker.h"
#include "core/features/feature_definitions.h"
#include "core/model/custom_papers.h"
#include "platform/cups_test_server.h"

namespace {

// Checks the paper-size lists and the texts made from them, and what choosing a size writes. The
// base fixture empties the printer id, so a test reads the built-in sizes unless it names a queue;
// the derived fixture shares one private CUPS server among its tests. Tests look up an entry in a
// size list or make a custom one, hand it to the app's selection methods, then compare the live
// record, the print-dialog data and the undo steps. Entry lengths are micrometres, while the
// record's custom lengths are finer by the factor this constant reflects.
constexpr unsigned int kCustomUnitsPerMillimetre = 10000;

// Returns a pointer into the caller's list, so the list has to outlive the result. The first match
// wins, and nullptr means that the list has no such size.
PdPageSizeData const* Find(std::list<PdPageSizeData> const& list, PdPageSize_e size) {
    for (PdPageSizeData const& entry : list)
        if (entry.pageSize == size) return &entry;
    return nullptr;
}

// Lengths are micrometres: 500000 is 500 mm. The entry starts without a standard size, and a test
// that wants one overwrites pageSize afterwards. The name copy stops one byte short of the field
// and leaves the last byte as construction set it.
PdPageSizeData Custom(char const* name, unsigned int width, unsigned int height, int type) {
    PdPageSizeData entry;
    entry.type = PdEnumOfNumber<PdPageSizeType_e>(type);
    entry.pageSize = kNoPageSize;
    entry.width = width;
    entry.height = height;
    std::strncpy(entry.name, name, sizeof entry.name - 1);
    return entry;
}

class PageSizes : public ::testing::Test, protected PdConfiguredApp {
protected:
    // With no queue named, the size list comes from the built-in table, whatever printer the
    // configured app started with.
    void SetUp() override { app.GetPrinterId().clear(); }
    // Takes a position in the option table. Position 1 is A4, which is why Label(1) is compared
    // with the A4 entry's name.
    wxString Label(unsigned int option) const {
        return app.LocalizeFeature(gc_dfPageSize.options[option].labelId);
    }
};

TEST_F(PageSizes, BuiltInWithoutAQueueThenTheCustomPapers) {
    // Written before the list is first asked for, so that the list includes it.
    ASSERT_TRUE(WriteCustomPaperSize(Custom("Poster", 500000, 700000, 0)));
    std::list<PdPageSizeData> const& sizes = app.GetPageSizes();
    // One entry per page-size option, and one more for the custom paper.
    ASSERT_EQ(sizes.size(), gc_dfPageSize.optionCount + 1u);
    PdPageSizeData const* a4 = Find(sizes, PdPageSize_e::kA4);
    ASSERT_NE(a4, nullptr);
    EXPECT_EQ(a4->width, 210000u);
    EXPECT_EQ(a4->height, 297000u);
    EXPECT_EQ(wxString::FromUTF8(a4->name), Label(1));
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end(), PdPageSizeDataLess));
    EXPECT_STREQ(sizes.back().name, "Poster") << "custom papers last";
    EXPECT_EQ(sizes.back().width, 500000u);
    // Compares addresses: both getters must hand out the same list object, so equal copies would
    // not pass.
    EXPECT_EQ(&app.GetTrimPageSizes(), &app.GetTrimLinePageSizes());
    EXPECT_EQ(app.GetTrimPageSizes().size(), sizes.size());
}

// The widths serve as tags that tell entries of the same name apart. A standard size leads even
// when named "zz"; after it come kind 1, kind 0 and kind 2, in that order.
TEST(PageSizeOrder, StandardSizesThenPrinterUserAndBuiltInCustomOnesEachByNameWhateverTheCase) {
    PdPageSizeData standard = Custom("zz", 1, 1, 0);
    standard.pageSize = PdPageSize_e::kA4;
    // "B" with width 2 stands before "b" with width 5 here and must do so afterwards, which needs
    // a stable sort. The 0xFF name has to land behind "Q", so bytes above 127 must compare as
    // unsigned; as a signed char, 0xFF would be -1 and come first.
    std::list<PdPageSizeData> list = {
        Custom("b", 1, 1, 2),    Custom("B", 2, 2, 0), Custom("a", 3, 3, 0), standard,
        Custom("\xFF", 4, 4, 1), Custom("b", 5, 5, 0), Custom("Q", 6, 6, 1),
    };
    PdSortPageSizes(list);
    std::vector<std::pair<std::string, unsigned int>> order;
    for (PdPageSizeData const& entry : list) order.emplace_back(entry.name, entry.width);
    std::vector<std::pair<std::string, unsigned int>> const expected = {
        {"zz", 1}, {"Q", 6}, {"\xFF", 4}, {"a", 3}, {"B", 2}, {"b", 5}, {"b", 1},
    };
    EXPECT_EQ(order, expected) << "names equal but for case keep their order";
    // Ties the sort to the comparison function that other code uses on its own: both must agree on
    // the order.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), PdPageSizeDataLess));
}

// A private cupsd with a queue made from the printer's own PPD.
class QueuePageSizes : public PageSizes {
protected:
    // Runs once for the suite. On a server error it returns with s_bQueue still false and leaves
    // the reporting to SetUp, which has the message for the test that fails.
    static void SetUpTestSuite() {
        s_server = std::make_unique<CupsTestServer>();
        if (!s_server->Error().empty()) return;
        // Without the variable the PPD path is relative to the working directory, so the test then
        // has to start in the source root.
        char const* source = std::getenv("CORVALITH_SOURCE_DIR");
        std::string const ppd = std::string(source != nullptr ? source : ".") + "/ppd/LYN4080_.ppd";
        s_bQueue = s_server->AddQueueWithPpdFile("Lyn", ppd);
    }
    // Destroys the server when the suite ends; otherwise the static pointer would keep it until
    // the process exits.
    static void TearDownTestSuite() { s_server.reset(); }
    // The base SetUp runs first and empties the printer id. A failed assertion here keeps the test
    // body from running, so the body can rely on the queue being there.
    void SetUp() override {
        PageSizes::SetUp();
        ASSERT_EQ(s_server->Error(), "") << "no private CUPS server (cupsd from install-deps)";
        ASSERT_TRUE(s_bQueue) << "lpadmin could not add a queue with LYN4080_.ppd";
    }

    static inline std::unique_ptr<CupsTestServer> s_server;
    static inline bool s_bQueue = false;
};

TEST_F(QueuePageSizes, FromTheQueuesPpd) {
    // The queue has to be named before the sizes are asked for.
    app.GetPrinterId() = "Lyn";
    std::list<PdPageSizeData> const& sizes = app.GetPageSizes();
    PdPageSizeData const* a4 = Find(sizes, PdPageSize_e::kA4);
    ASSERT_NE(a4, nullptr);
    // A plain conversion would miss: 595 / 72 * 25.4 is about 209.9 mm, or 209903 micrometres. The
    // expected 210000 is the exact length of the standard paper.
    EXPECT_EQ(a4->width, 210000u) << "the PPD's 595 points are the paper's 210 mm";
    EXPECT_EQ(a4->height, 297000u);
    // An upper bound, because the number of entries depends on the PPD: 40 or more beyond the
    // built-in options would fail.
    EXPECT_LT(sizes.size(), gc_dfPageSize.optionCount + 40u);
    app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kMetric);
    // A copy of the app's record, so the settings below change what the text is made from and
    // leave the app's own data as it was.
    PdCoreData record = app.GetCoreData();
    record.Member<DtTargetPaperSize>().SetVal(0);
    record.Member<DtLayout>().SetVal(0);
    for (auto const& [pageSize, caption] : {std::pair{PdPageSize_e::kA4, "210.0x297.0 "},
                                            std::pair{PdPageSize_e::kA3, "297.0x420.0 "}}) {
        record.Member<DtPageSize>().Set(pageSize);
        // Compares just the second line, which keeps the paper's name out of it. AfterFirst gives
        // an empty text when there is no line break, so a one-line result fails.
        EXPECT_EQ(app.GetPageSizeText(&record, 0).AfterFirst('\n'),
                  caption + app.LocalizeFeature(681));
    }

    app.GetPrinterId() = "Missing";
    // LoadPageSizes fills a list the caller passes in, which keeps this result apart from the list
    // that sizes refers to.
    std::list<PdPageSizeData> fallback;
    app.LoadPageSizes(fallback);
    ASSERT_NE(Find(fallback, PdPageSize_e::kA4), nullptr);
    EXPECT_EQ(Find(fallback, PdPageSize_e::kA4)->width, 210000u)
        << "a queue that cannot be opened gives the built-in sizes";
}

TEST_F(PageSizes, TheTextInBothUnits) {
    PdCoreData record = app.GetCoreData();
    // Set by number, where 1 is A4, the same position that Label(1) reads.
    record.Member<DtPageSize>().SetVal(1);
    record.Member<DtTargetPaperSize>().SetVal(0);
    record.Member<DtLayout>().SetVal(0);
    // Form 0 is the name, a line break and the size; form 1 is the name alone; form 2 is the size
    // alone. Millimetres get one decimal and inches two: 210 / 25.4 = 8.268 gives 8.27, and 297 /
    // 25.4 = 11.693 gives 11.69.
    struct Case {
        char const* what;
        PdMeasureUnit_e unit;
        unsigned int form;
        wxString expected;
    } const kCases[] = {
        {"name and size", PdMeasureUnit_e::kMetric, 0,
         Label(1) + "\n210.0x297.0 " + app.LocalizeFeature(681)},
        {"name", PdMeasureUnit_e::kImperial, 1, Label(1)},
        {"size in inches", PdMeasureUnit_e::kImperial, 2, "8.27x11.69 " + app.LocalizeFeature(697)},
    };
    for (Case const& c : kCases) {
        // The text takes its unit from the app's preferences, not from an argument, so the unit
        // has to be set before the call.
        app.GetPreferences().measureUnit.Set(c.unit);
        EXPECT_EQ(app.GetPageSizeText(&record, c.form), c.expected) << c.what;
    }
}

TEST_F(PageSizes, ACustomPapersNameOnlyWhereTheRecordNamesIt) {
    app.GetPreferences().measureUnit.Set(PdMeasureUnit_e::kMetric);
    PdCoreData record = app.GetCoreData();
    record.Member<DtPageSize>().Set(kNoPageSize);
    record.Member<DtTargetPaperSize>().SetVal(0);
    record.Member<DtLayout>().SetVal(0);
    record.Member<DtPageSizeName>().SetVal("MyPaper");
    // 100 * 10000 = 1000000 record units, which the text must show as 100.0 mm.
    record.Member<DtCustomPageSizeWidth>().SetVal(100 * kCustomUnitsPerMillimetre);
    record.Member<DtCustomPageSizeHeight>().SetVal(150 * kCustomUnitsPerMillimetre);
    record.Member<DtPageSizeType>().SetVal(1);
    EXPECT_EQ(app.GetPageSizeText(&record, 0), "MyPaper\n100.0x150.0 " + app.LocalizeFeature(681));
    // The name "MyPaper" is still in the record. Kind 0 alone makes the text fall back to the
    // general caption.
    record.Member<DtPageSizeType>().SetVal(0);
    EXPECT_EQ(app.GetPageSizeText(&record, 1), app.LocalizeFeature(870));
}

// The page size belongs to the print dialog's page setup in every mode: the print-dialog data
// takes the entry, while the record's page-size settings are locked, announced and left alone.
TEST_F(PageSizes, SelectingAnEntrySetsThePrintDialogsPaper) {
    // A copy, so a3 stays valid whatever happens to the app's own list during the selections.
    std::list<PdPageSizeData> const sizes = app.GetPageSizes();
    PdPageSizeData const* a3 = Find(sizes, PdPageSize_e::kA3);
    ASSERT_NE(a3, nullptr);
    // A reference to the live record, so later reads see what a selection did. The starting value
    // is kept beside it for comparison.
    PdCoreData const& record = app.GetCoreData();
    auto const pageSize = record.Member<DtPageSize>().Val();
    // Selecting no entry is a harmless call that must not leave an undo step.
    app.SelectPageSize(nullptr);
    EXPECT_TRUE(app.GetUndoSteps().empty());

    app.SelectPageSize(a3);
    EXPECT_EQ(app.GetPlatformData().m_PageSize.Enum(), PdPageSize_e::kA3);
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdValueOfNumber<DtPageSize>(pageSize));
    EXPECT_EQ(app.GetUndoSteps().size(), 1u) << "one change with undo";
    std::list<PdDataTraitReference> const* changed = app.GetLastChangeList(1);
    ASSERT_NE(changed, nullptr);
    // The page size counts among the changed settings although its value in the record is the same
    // as before.
    EXPECT_TRUE(PdIsTraitInTraits(*changed, record.Member<DtPageSize>()));

    PdPageSizeData const custom = Custom("Banner", 300000, 400000, 1);
    app.SelectPageSize(&custom);
    EXPECT_STREQ(app.GetPlatformData().m_PageSizeName.Val(), "Banner");
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdValueOfNumber<DtPageSize>(pageSize));
}

// SetTargetPaperSize takes a value and an entry that must agree. Values 0 and 1 go without an
// entry, a standard size needs the entry of that very size, and 28 takes a custom entry. Target
// numbers differ from page-size numbers: A4 is 3 here and 1 there.
TEST_F(PageSizes, TargetPaperSizeFromAnEntry) {
    std::list<PdPageSizeData> const sizes = app.GetPageSizes();
    PdPageSizeData const* a4 = Find(sizes, PdPageSize_e::kA4);
    PdPageSizeData const* a3 = Find(sizes, PdPageSize_e::kA3);
    ASSERT_NE(a4, nullptr);
    ASSERT_NE(a3, nullptr);
    PdPageSizeData const custom = Custom("Banner", 300000, 400000, 1);
    PdCoreData const& record = app.GetCoreData();
    PdSetChecker checker(app);
    struct Case {
        char const* what;
        unsigned int value;
        PdPageSizeData const* entry;
        bool taken;
    } const kCases[] = {
        {"an entry for automatic", 0, a4, false},
        {"an entry for the page's size", 1, &custom, false},
        {"no entry for A4", 3, nullptr, false},
        {"an entry of another size", 3, a3, false},
        {"a custom entry for A4", 3, &custom, false},
        {"A4 from its entry", 3, a4, true},
        {"automatic without an entry", 0, nullptr, true},
        {"a custom size", 28, &custom, true},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        app.SetTargetPaperSize(0, nullptr);
        // Starts from a value that no case asks for. Were the record left at 0, the refused case
        // that asks for 0 would look as if it had been taken.
        app.GetCoreData().Member<DtTargetPaperSize>().SetVal(2);
        // Counted after the two resetting lines, so that a step they may add is not blamed on the
        // call under test.
        auto const steps = app.GetUndoSteps().size();
        PdCoreData const before = record;
        checker.Begin();
        app.SetTargetPaperSize(c.value, c.entry);
        EXPECT_EQ(record.Member<DtTargetPaperSize>().Val() == c.value, c.taken);
        if (c.taken) continue;
        // A refusal must leave the entire record byte for byte as it was, with no announcement and
        // no undo step.
        EXPECT_EQ(std::memcmp(&record, &before, sizeof before), 0);
        EXPECT_TRUE(checker.Announced().empty());
        EXPECT_EQ(app.GetUndoSteps().size(), steps);
    }
}

TEST_F(PageSizes, TheTargetPaperSizeGroupAsFilled) {
    std::list<PdPageSizeData> const sizes = app.GetPageSizes();
    PdPageSizeData const* a4 = Find(sizes, PdPageSize_e::kA4);
    ASSERT_NE(a4, nullptr);
    PdPageSizeData const kindOne = Custom("Banner", 300000, 400000, 1);
    PdPageSizeData const kindZero = Custom("Flyer", 100000, 150000, 0);
    // The length fits in 32 bits, but doubling it already goes past 4294967295. The product must
    // therefore end at the definition's maximum and not wrap to a small number.
    PdPageSizeData const huge = Custom("Road", 4000000000u, 400000, 1);
    // Scales an entry's micrometres to record units: the factor is per millimetre, and a
    // millimetre has 1000 micrometres.
    auto const u = gc_dfCustomTargetPaperSizeWidth.unitFactor / 1000;
    // The cases run in order on one record, and that matters: the A4 case follows "Flyer" and has
    // to replace its name and set its lengths back to 0.
    struct Case {
        char const* what;
        unsigned int value;
        PdPageSizeData const* entry;
        char const* name;
        unsigned type;
        unsigned width;
        unsigned height;
    } const kCases[] = {
        {"automatic", 0, nullptr, "", 0, 0, 0},
        {"as the page", 1, nullptr, "", 0, 0, 0},
        {"a custom size of kind 1", 28, &kindOne, "Banner", 1, 300000 * u, 400000 * u},
        {"a custom size of kind 0", 28, &kindZero, "Flyer", 0, 100000 * u, 150000 * u},
        {"a standard size has no lengths", 3, a4, a4->name, 0, 0, 0},
        {"a length beyond the range", 28, &huge, "Road", 1, gc_dfCustomTargetPaperSizeWidth.maximum,
         400000 * u},
    };
    PdCoreData const& record = app.GetCoreData();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        // A leftover width that no case expects. Without it, a call that forgot to write 0 could
        // pass on a record that already held 0.
        app.GetCoreData().Member<DtCustomTargetPaperSizeWidth>().SetVal(7);
        app.SetTargetPaperSize(c.value, c.entry);
        EXPECT_EQ(record.Member<DtTargetPaperSize>().Enum(),
                  PdValueOfNumber<DtTargetPaperSize>(c.value));
        EXPECT_STREQ(record.Member<DtTargetPaperSizeName>().Val(), c.name);
        EXPECT_EQ(record.Member<DtTargetPaperSizeType>().Enum(),
                  PdValueOfNumber<DtTargetPaperSizeType>(c.type));
        EXPECT_EQ(record.Member<DtCustomTargetPaperSizeWidth>().Val(), c.width);
        EXPECT_EQ(record.Member<DtCustomTargetPaperSizeHeight>().Val(), c.height);
    }
}

TEST_F(PageSizes, APageSizeReachesOnlyThePrintDialogsData) {
    std::list<PdPageSizeData> const sizes = app.GetPageSizes();
    PdPageSizeData a3 = *Find(sizes, PdPageSize_e::kA3);
    // Turns a copy of the A3 entry into kind 1. Its lengths must then reach the print-dialog data
    // although it is a standard size.
    a3.type = PdPageSizeType_e::kFromEngine;
    PdPageSizeData const huge = Custom("Road", 4000000000u, 400000, 0);
    auto const u = gc_dfCustomPageSizeWidth.unitFactor / 1000;
    struct Case {
        char const* what;
        PdPageSizeData const* entry;
        unsigned width;
        unsigned height;
    } const kCases[] = {
        {"a standard size of kind 1 keeps its lengths", &a3, a3.width * u, a3.height * u},
        {"a custom length beyond the range", &huge, gc_dfCustomPageSizeWidth.maximum, 400000 * u},
    };
    PdSetChecker checker(app);
    PdCoreData const& record = app.GetCoreData();
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case is expected to add exactly one step, so the previous case's step has to go
        // first.
        app.ClearUndoSteps();
        PdCoreData const before = record;
        checker.Begin();
        app.SelectPageSize(c.entry);
        EXPECT_EQ(
            checker.Check({&record.Member<DtPageSizeName>(), &record.Member<DtPageSizeType>(),
                           &record.Member<DtCustomPageSizeWidth>(),
                           &record.Member<DtCustomPageSizeHeight>(), &record.Member<DtPageSize>()}),
            "");
        // These five settings make up the page-size group. They are compared one by one, so a
        // failure names the setting that changed.
        for (PdDataTrait const* member : std::initializer_list<PdDataTrait const*>{
                 &record.Member<DtPageSizeName>(), &record.Member<DtPageSizeType>(),
                 &record.Member<DtCustomPageSizeWidth>(), &record.Member<DtCustomPageSizeHeight>(),
                 &record.Member<DtPageSize>()}) {
            PdCoreDataMember const* found = PdFindCoreDataMember(record, *member);
            ASSERT_NE(found, nullptr);
            // Compares the full size of the field, so a text setting is also checked behind its
            // terminator.
            EXPECT_EQ(std::memcmp(PdGetMemberBytes(record, *found),
                                  PdGetMemberBytes(before, *found), found->size),
                      0)
                << found->name;
        }
        ASSERT_EQ(app.GetUndoSteps().size(), 1u);
        // The step for the whole group is filed under the name setting. The comparison is by
        // address within the app's live record.
        EXPECT_EQ(&app.GetUndoSteps().back().setting.Trait(), &record.Member<DtPageSizeName>());
        EXPECT_EQ(app.GetPlatformData().m_CustomPageSizeWidth.Val(), c.width);
        EXPECT_EQ(app.GetPlatformData().m_CustomPageSizeHeight.Val(), c.height);
    }
}

}  // namespace
