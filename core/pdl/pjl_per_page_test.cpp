/*
 * Checks the written PJL text by filling a record with settings, running a converter on it and
 * comparing the result. Covers and chapters go through the shared PjlConverterCase table, while
 * the tray and form tests store an encoded list in the record first, so decoding and expansion are
 * exercised too. Some tests compare the whole output, including line order; others compare only
 * the numbered keys. The last test runs the converters the other way, on a PJL header.
 */
#include "core/pdl/pjl_per_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/pdl/pjl_converter_test_util.h"

namespace {

using Entry = PdRangeOf<PdTrayData>;

// Fields not given here keep their defaults, and tests change them afterwards. An empty range list
// is allowed and is used for sheets before the first page.
Entry Plain(PdPPSPrintType_e printType, std::vector<std::pair<int, int>> const& ranges,
            PdPPSInputSlot_e tray = PdPPSInputSlot_e::kAuto) {
    Entry e;
    e.m_value.m_nPrintType = printType;
    e.m_value.m_nTray = tray;
    for (auto [from, to] : ranges)
        e.m_ranges.emplace_back(static_cast<unsigned short>(from), static_cast<unsigned short>(to));
    return e;
}

// The list has to fit the fixed size of the member. A failed ASSERT_TRUE marks the test as failed
// but returns only from this helper, so the calling test still runs on.
void StoreTrays(PdCoreData& r, PdTrayRanges_t const& list) {
    ASSERT_TRUE(PdEncodeFromList(list, r.Member<DtPageSpecificTrays>().Data(),
                                 DtPageSpecificTrays::kSize, nullptr));
}

// Null pairs and a null record to set, together with a record to write, select writing.
std::string Trays(PdCoreData const& r, int indexInfoFlag = 0, PjlJobKind kind = 1) {
    std::string out;
    ConvertPjlPageSpecificTrays(gc_dfPageSpecificTrays, nullptr, nullptr, &out, &r, kind,
                                indexInfoFlag);
    return out;
}

// The keys of the lines, in order.
std::vector<std::string> Keys(std::string const& out) {
    // Uses the PJL header parser instead of cutting the text by hand, so the output also has to be
    // readable as a header.
    std::vector<std::string> keys;
    for (auto const& entry : PjlHeader(out, 1, 0)) keys.push_back(entry.key);
    return keys;
}

// The keys of the lines that start with `stem`.
std::vector<std::string> KeysOf(std::string const& out, std::string const& stem) {
    std::vector<std::string> keys;
    // Only digits may follow the stem. This keeps PPSPAPERPROFILEID1 out of a search for PPSPAPER,
    // although it starts the same way.
    for (auto const& key : Keys(out))
        if (key.starts_with(stem) &&
            key.find_first_not_of("0123456789", stem.size()) == std::string::npos)
            keys.push_back(key);
    return keys;
}

// Words for media type, weight, colour and prepunching in a set value when neither the tray nor a
// profile sets them.
constexpr char kTrayWords[] = "NOSET,NOSET,NOSET,OFF";

TEST(CoverConverters, Lines) {
    // Builds a setter for one table case. The profile members are filled even when the profile
    // index is 0, so those cases also show that the colour Rose and the stored feed direction are
    // left out without a profile.
    auto front = [](unsigned tray, unsigned sheets, unsigned profile) {
        return [=](PdCoreData& r) {
            PjlSet<DtFrontCoverTray>(r, PdEnumOfNumber<PdFrontCoverTray_e>(tray));
            PjlSet<DtFrontSheets>(r, sheets);
            PjlSet<DtFrontCoverPaperProfileIndex>(
                r, PdEnumOfNumber<PdFrontCoverPaperProfileIndex_e>(profile));
            PjlSet<DtFrontCoverPaperProfileSize>(
                r, PdEnumOfNumber<PdFrontCoverPaperProfileSize_e>(26));
            // Zero measures still have to give a PPSCUSTOMPAPER line, M,0,0, in the case with
            // profile 5.
            PjlSet<DtFrontCoverPaperProfileWidth>(r, 0);
            PjlSet<DtFrontCoverPaperProfileHeight>(r, 0);
            PjlSet<DtFrontCoverPaperProfileFeedDir>(
                r, PdEnumOfNumber<PdFrontCoverPaperProfileFeedDir_e>(2));
            PjlSet<DtFrontCoverPaperProfileMediaType>(
                r, PdEnumOfNumber<PdFrontCoverPaperProfileMediaType_e>(1));
            PjlSet<DtFrontCoverPaperProfileMediaWeight>(
                r, PdEnumOfNumber<PdFrontCoverPaperProfileMediaWeight_e>(2));
            PjlSet<DtFrontCoverPaperProfileMediaColor>(
                r, PdEnumOfNumber<PdFrontCoverPaperProfileMediaColor_e>(13));
            r.Member<DtFrontCoverPaperProfileCustomMediaColorName>().SetVal("Rose");
            PjlSet<DtFrontCoverPaperProfileMediaPrepunched>(
                r, PdEnumOfNumber<PdFrontCoverPaperProfileMediaPrepunched_e>(1));
            // Makes the value start with BLANK; the back cover below is printed and starts with
            // THRU.
            PjlSet<DtFrontCoverPrinted>(r, PdFrontCoverPrinted_e::kFalse);
            PjlSet<DtFrontCoverGlossy>(r, PdFrontCoverGlossy_e::kFalse);
            PjlSet<DtTargetPaperSizeTray2>(r, PdEnumOfNumber<PdTargetPaperSizeTray2_e>(0));
            PjlSet<DtBinding>(r, PdBinding_e::kLeft);
        };
    };
    // The opposite choices to the front cover: printed, glossy, bound at the top and with measures
    // that are not zero.
    auto back = [](PdCoreData& r) {
        PjlSet<DtBackCoverTray>(r, PdBackCoverTray_e::kMBT);
        PjlSet<DtBackSheets>(r, 1);
        PjlSet<DtBackCoverPrinted>(r, PdBackCoverPrinted_e::kTrue);
        PjlSet<DtBackCoverGlossy>(r, PdBackCoverGlossy_e::kTrue);
        PjlSet<DtBackCoverPaperProfileIndex>(r, PdEnumOfNumber<PdBackCoverPaperProfileIndex_e>(2));
        PjlSet<DtBackCoverPaperProfileSize>(r, PdEnumOfNumber<PdBackCoverPaperProfileSize_e>(26));
        PjlSet<DtBackCoverPaperProfileWidth>(r, 2100000);
        // The last digit is there to be lost: 2970004 is expected as 2970 tenths of a millimetre.
        PjlSet<DtBackCoverPaperProfileHeight>(r, 2970004);
        PjlSet<DtBackCoverPaperProfileFeedDir>(r,
                                               PdEnumOfNumber<PdBackCoverPaperProfileFeedDir_e>(1));
        PjlSet<DtBinding>(r, PdBinding_e::kTop);
    };
    // No glossy setting exists for this cover, so the expected lines go straight from the feed
    // direction to the set value. Two sheets add PPSINSERTPAGES4=2.
    auto piBack = [](PdCoreData& r) {
        PjlSet<DtPIBackCoverTray>(r, PdPIBackCoverTray_e::kPITray2);
        PjlSet<DtPIBackSheets>(r, 2);
        PjlSet<DtTargetPaperSizePITray2>(r, PdEnumOfNumber<PdTargetPaperSizePITray2_e>(28));
    };
    // Start of the value that both cases without a profile share; they differ only in the sheet
    // count line at the end.
    const std::string blankFront = std::string("BLANK,LEFT,OFF,TRAY2,") + kTrayWords;
    // The first case asks for three sheets but has no tray, and must give no text at all. The job
    // kinds vary between cases because covers are written for any of them.
    const PjlConverterCase kCases[] = {
        {"no cover", ConvertPjlFrontCover, 1, front(0, 3, 0), ""},
        {"blank front cover from tray 2", ConvertPjlFrontCover, 2, front(2, 1, 0),
         PjlLines({"PPSPAPER1=AUTO", "PPSFEEDDIRECTION1=AUTO", "PPSGLOSSYMODE1=OFF",
                   "PERPAGESET1=\"" + blankFront + ",NONE,THRU,THRU,CONT,F\""})},
        {"three sheets, any kind", ConvertPjlFrontCover, 0, front(2, 3, 0),
         PjlLines({"PPSPAPER1=AUTO", "PPSFEEDDIRECTION1=AUTO", "PPSGLOSSYMODE1=OFF",
                   "PERPAGESET1=\"" + blankFront + ",NONE,THRU,THRU,CONT,F\"",
                   "PPSINSERTPAGES1=3"})},
        {"profile without a page size", ConvertPjlFrontCover, 1, front(2, 1, 5),
         PjlLines({"PPSPAPERPROFILEID1=5", "PPSPAPER1=AUTO", "PPSCUSTOMPAPER1=\"M,0,0\"",
                   "PPSFEEDDIRECTION1=SEF", "PPSGLOSSYMODE1=OFF",
                   "PERPAGESET1=\"BLANK,LEFT,OFF,TRAY2,PAPER,THICK,USERDEFINE,ON,NONE,THRU,"
                   "THRU,CONT,F\"",
                   "PPSMEDIACOLORNAME1=\"Rose\""})},
        {"printed back cover of custom profile size", ConvertPjlBackCover, 2, back,
         PjlLines({"PPSPAPERPROFILEID2=2", "PPSPAPER2=CUSTOM", "PPSCUSTOMPAPER2=\"M,2100,2970\"",
                   "PPSFEEDDIRECTION2=LEF", "PPSGLOSSYMODE2=ON",
                   "PERPAGESET2=\"THRU,TOP,THRU,MANUALFEED,NOSET,NOSET,NOSET,OFF,NONE,THRU,THRU,"
                   "CONT,B\""})},
        {"post-inserter back cover", ConvertPjlPIBackCover, 1, piBack,
         PjlLines({"PPSPAPER4=AUTO", "PPSFEEDDIRECTION4=AUTO",
                   std::string("PERPAGESET4=\"BLANK,LEFT,OFF,PITRAY2,") + kTrayWords +
                       ",NONE,THRU,THRU,CONT,B\"",
                   "PPSINSERTPAGES4=2"})},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(ConvertPjlPageSpecificTrays, SetNumbersNeverCollide) {
    // The expected keys are listed in the order in which the sets are written, which need not be
    // the order of their numbers.
    struct Case {
        char const* name;
        std::function<void(PdCoreData&)> covers;
        PdTrayRanges_t entries;
        std::vector<std::string> sets;
    };
    // For each cover a tray number of 0 means not in use, which frees its set number for the
    // entries.
    auto covers = [](unsigned front, unsigned back, unsigned piFront, unsigned piBack) {
        return [=](PdCoreData& r) {
            PjlSet<DtFrontCoverTray>(r, PdEnumOfNumber<PdFrontCoverTray_e>(front));
            PjlSet<DtBackCoverTray>(r, PdEnumOfNumber<PdBackCoverTray_e>(back));
            PjlSet<DtPIFrontCoverTray>(r, PdEnumOfNumber<PdPIFrontCoverTray_e>(piFront));
            PjlSet<DtPIBackCoverTray>(r, PdEnumOfNumber<PdPIBackCoverTray_e>(piBack));
        };
    };
    // Fifty odd pages make 95 digits and 49 commas, 144 bytes. That is over the limit of 130, so
    // this entry always needs two sets.
    std::vector<std::pair<int, int>> odd;
    for (int page = 1; page <= 99; page += 2) odd.emplace_back(page, page);
    // In the split case 3 belongs to a post-inserter cover and 5 to the blank sheet. Page 2 takes
    // 1, and the two halves of the long list take 2 and 4. In the case before it the blank sheet
    // is listed second, yet set 5 is expected first. The entries use different trays to stay
    // separate.
    const Case kCases[] = {
        {"no cover",
         covers(0, 0, 0, 0),
         {Plain(PdPPSPrintType_e::kPrintSingleSided, {{2, 2}}),
          Plain(PdPPSPrintType_e::kPrintSingleSided, {{4, 4}}, PdPPSInputSlot_e::kTray2)},
         {"PERPAGESET1", "PERPAGESET2"}},
        {"front and back cover",
         covers(1, 1, 0, 0),
         {Plain(PdPPSPrintType_e::kPrintSingleSided, {{2, 2}}),
          Plain(PdPPSPrintType_e::kPrintSingleSided, {{4, 4}}, PdPPSInputSlot_e::kTray2)},
         {"PERPAGESET3", "PERPAGESET4"}},
        {"and a post-inserter back cover",
         covers(1, 1, 0, 1),
         {Plain(PdPPSPrintType_e::kPrintSingleSided, {{2, 2}}),
          Plain(PdPPSPrintType_e::kPrintSingleSided, {{4, 4}}, PdPPSInputSlot_e::kTray2)},
         {"PERPAGESET3", "PERPAGESET5"}},
        {"a blank sheet before the first page takes 5",
         covers(0, 0, 0, 0),
         {Plain(PdPPSPrintType_e::kPrintSingleSided, {{2, 2}}),
          Plain(PdPPSPrintType_e::kInsertBlankBeforeFstPage, {}),
          Plain(PdPPSPrintType_e::kPrintSingleSided, {{4, 4}}, PdPPSInputSlot_e::kTray2),
          Plain(PdPPSPrintType_e::kPrintSingleSided, {{6, 6}}, PdPPSInputSlot_e::kTray3),
          Plain(PdPPSPrintType_e::kPrintSingleSided, {{8, 8}}, PdPPSInputSlot_e::kTray4),
          Plain(PdPPSPrintType_e::kPrintSingleSided, {{9, 9}}, PdPPSInputSlot_e::kTray5)},
         {"PERPAGESET5", "PERPAGESET1", "PERPAGESET2", "PERPAGESET3", "PERPAGESET4",
          "PERPAGESET6"}},
        {"split sets skip reserved numbers too",
         covers(0, 0, 1, 0),
         {Plain(PdPPSPrintType_e::kInsertBlankBeforeFstPage, {}),
          Plain(PdPPSPrintType_e::kPrintSingleSided, {{2, 2}}),
          Plain(PdPPSPrintType_e::kPrintSingleSided, odd, PdPPSInputSlot_e::kTray2)},
         {"PERPAGESET5", "PERPAGESET1", "PERPAGESET2", "PERPAGESET4"}},
        {"only the first sheet before the first page takes 5",
         covers(0, 0, 0, 0),
         {Plain(PdPPSPrintType_e::kInsertBlankBeforeFstPage, {}, PdPPSInputSlot_e::kTray1),
          Plain(PdPPSPrintType_e::kInsertBlankBeforeFstPage, {}, PdPPSInputSlot_e::kTray2),
          Plain(PdPPSPrintType_e::kPrintSingleSided, {{4, 4}})},
         {"PERPAGESET5", "PERPAGESET1", "PERPAGESET2"}},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh record per case, so that covers and entries of one case cannot reach the next.
        PdCoreData r = PdGetCoreDefaults();
        c.covers(r);
        StoreTrays(r, c.entries);
        EXPECT_EQ(KeysOf(Trays(r), "PERPAGESET"), c.sets);
    }
}

// One entry with nearly every setting of its own and one that mostly follows the body, so both
// sides of the choices in WritePerPageSetLines are seen.
TEST(ConvertPjlPageSpecificTrays, EntryLines) {
    PdCoreData r = PdGetCoreDefaults();
    Entry custom = Plain(PdPPSPrintType_e::kPrintDoubleSided, {{3, 5}}, PdPPSInputSlot_e::kPITray1);
    // A code other than the body's. Without it the paper would be sent as THRU and the measures
    // left out.
    custom.m_value.m_paperCode = "X";
    custom.m_value.m_nPageSize = kNoPageSize;
    custom.m_value.m_nWidth = 210000;
    // 296950 micrometres are 2969.5 tenths of a millimetre and must be rounded up to 2970.
    custom.m_value.m_nHeight = 296950;
    custom.m_value.m_nFeedDir = PdPPSFeedDir_e::kLongEdge;
    custom.m_value.m_nGlossy = PdPPSGlossy_e::kOn;
    custom.m_value.m_nStaple = PdPPSStaple_e::k2Staples;
    custom.m_value.m_nPunch = PdPPSPunch_e::k2Holes;
    // Expected as END in the value, where the second entry has CONT.
    custom.m_value.m_nFinishStapling = PdPPSFinishStapling_e::kOn;
    Entry blank = Plain(PdPPSPrintType_e::kInsertBlankSheet, {{9, 9}}, PdPPSInputSlot_e::kTray1);
    // Must appear as PPSINSERTPAGES2=3, directly after the set value; for covers the same line
    // comes last.
    blank.m_value.m_nSheets = 3;
    blank.m_value.m_nGlossy = PdPPSGlossy_e::kOff;
    // The blank sheet has no profile of its own, so USERDEFINE and the name Mint have to come from
    // the settings of tray 1.
    PjlSet<DtMediaColorTray1>(r, PdMediaColorTray1_e::kCustom);
    r.Member<DtCustomMediaColorNameTray1>().SetVal("Mint");
    StoreTrays(r, {custom, blank});
    EXPECT_EQ(Trays(r),
              PjlLines({std::string("PERPAGESET1=\"PRINT,LEFT,ON,PITRAY1,") + kTrayWords +
                            ",NONE,ANY2POINT,2,END,3-5\"",
                        "PPSPAPER1=CUSTOM", "PPSCUSTOMPAPER1=\"M,2100,2970\"",
                        "PPSFEEDDIRECTION1=LEF", "PPSGLOSSYMODE1=ON",
                        "PERPAGESET2=\"BLANK,LEFT,OFF,TRAY1,NOSET,NOSET,USERDEFINE,OFF,NONE,THRU,"
                        "THRU,CONT,9\"",
                        "PPSINSERTPAGES2=3", "PPSPAPER2=THRU", "PPSFEEDDIRECTION2=AUTO",
                        "PPSGLOSSYMODE2=OFF", "PPSMEDIACOLORNAME2=\"Mint\""}));
}

// Pins down the exact split, including the rule that a shorter page number may fill space a longer
// one could not.
TEST(ConvertPjlPageSpecificTrays, LongPageListsAreSplitHighestFirst) {
    std::vector<std::pair<int, int>> odd;
    for (int page = 1; page <= 99; page += 2) odd.emplace_back(page, page);
    std::string first;
    // The 43 numbers from 99 down to 15 with their commas take 129 bytes. 13 would need two more
    // and is passed over, so the single digit 9 fills the last byte.
    for (int page = 99; page >= 15; page -= 2) first += std::to_string(page) + ",";
    first += "9";
    // Checks the expected text itself: it must reach the limit exactly, or the case would not test
    // the border.
    ASSERT_EQ(first.size(), 130u);
    PdCoreData r = PdGetCoreDefaults();
    StoreTrays(r, {Plain(PdPPSPrintType_e::kPrintSingleSided, odd)});
    const PjlPairs pairs = PjlHeader(Trays(r), 1, 0);
    const std::string head =
        std::string("PRINT,LEFT,OFF,AUTO,") + kTrayWords + ",NONE,THRU,THRU,CONT,";
    EXPECT_EQ(GetPjlSetValue(pairs, "PERPAGESET1"), head + first);
    // The pages passed over in the first text come back here, again from the highest down.
    EXPECT_EQ(GetPjlSetValue(pairs, "PERPAGESET2"), head + "13,11,7,5,3,1");
    // No third set may follow, so every page has been placed in the first two.
    EXPECT_EQ(GetPjlSetValue(pairs, "PERPAGESET3"), "");
}

// Runs the same kind of tab entry with and without the index-information flag and shows what the
// flag changes: the print word, the page and, before page 1, the set number.
TEST(ConvertPjlPageSpecificTrays, TabsAndIndexInformation) {
    auto record = [](unsigned char insertion, int page) {
        PdCoreData r = PdGetCoreDefaults();
        PjlSet<DtTab1Tray>(r, PdTab1Tray_e::kTray3);
        PjlSet<DtTab1PageSize>(r, PdTab1PageSize_e::kQRA4Tab1);
        // More than one tab, so the count is attached to the word: TAB5.
        PjlSet<DtTab1NumOfTabs>(r, 5);
        Entry tab = Plain(PdPPSPrintType_e::kTab, {{page, page}});
        tab.m_value.m_tabData.m_nInsertion = insertion;
        // Puts the entry in tab page mode, in which the feed direction is worked out from the tab
        // paper. A4 tab paper gives LEF.
        tab.m_value.m_tabData.m_nPageMode = 1;
        tab.m_value.m_insertedSheets.emplace_back().m_nPrintType = PdPPSPrintType_e::kTab;
        StoreTrays(r, {tab});
        return r;
    };
    // The part of the value that the flag does not touch; each case adds its own start and its
    // page.
    const std::string tabSheet = std::string("TRAY3,") + kTrayWords + ",TAB5,THRU,THRU,CONT,";
    // Expected in all three cases, since the description depends on the tab being written and not
    // on the flag.
    const std::string index = "QRINDEXINFO1=\"TRAY3,A4TAB,TAB5\"";
    struct Case {
        char const* name;
        unsigned char insertion;
        int page;
        int flag;
        std::string expected;
    };
    // Insertion 1 stands for "before" in each case. With flag 0 the tab keeps page 5 and PRINT;
    // with flag 1 it becomes BLANK after page 4. Before page 1 it becomes set 5 with F.
    const Case kCases[] = {
        {"tab sheet before page 5", 1, 5, 0,
         PjlLines({"PERPAGESET1=\"PRINT,LEFT,OFF," + tabSheet + "5\"", "PPSPAPER1=A4TAB",
                   "PPSFEEDDIRECTION1=LEF", "PPSGLOSSYMODE1=THRU", index})},
        {"inserted after page 4 for the settings application", 1, 5, 1,
         PjlLines({"PERPAGESET1=\"BLANK,LEFT,OFF," + tabSheet + "4\"", "PPSPAPER1=A4TAB",
                   "PPSFEEDDIRECTION1=LEF", "PPSGLOSSYMODE1=THRU", index})},
        {"inserted before the first page", 1, 1, 1,
         PjlLines({"PERPAGESET5=\"BLANK,LEFT,OFF," + tabSheet + "F\"", "PPSPAPER5=A4TAB",
                   "PPSFEEDDIRECTION5=LEF", "PPSGLOSSYMODE5=THRU", index})},
    };
    for (auto const& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Trays(record(c.insertion, c.page), c.flag), c.expected);
    }
}

TEST(ConvertPjlPageSpecificTrays, NoSetPastTwoHundred) {
    PdCoreData r = PdGetCoreDefaults();
    PdTrayRanges_t entries;
    // Entries that differ, so that none is joined with another.
    for (int page = 1; page <= 210; ++page) {
        Entry& e = entries.emplace_back(Plain(PdPPSPrintType_e::kPrintSingleSided, {{page, page}}));
        e.m_value.m_paperCode = "X";
        // One micrometre of difference per page is enough to keep neighbours from being joined
        // into one range.
        e.m_value.m_nWidth = 100000 + static_cast<unsigned>(page);
        e.m_value.m_nHeight = 200000;
    }
    StoreTrays(r, entries);
    const auto sets = KeysOf(Trays(r), "PERPAGESET");
    // back() on an empty vector is undefined, so the test has to stop here if nothing was written.
    ASSERT_FALSE(sets.empty());
    // Ten of the 210 entries must be dropped. With no cover and no sheet before the first page no
    // number is skipped, so 200 sets also means the last is number 200.
    EXPECT_EQ(sets.size(), 200u);
    EXPECT_EQ(sets.back(), "PERPAGESET200");
}

TEST(ConvertPjlChapterMode, Lines) {
    auto chapters = [](unsigned mode, PdPageRanges_t const& pages) {
        return [=](PdCoreData& r) {
            PjlSet<DtChapterMode>(r, PdEnumOfNumber<PdChapterMode_e>(mode));
            // Write position in the member's buffer, advanced by the call; the pages start at its
            // beginning.
            unsigned long position = 0;
            auto& member = PdGetCoreDataMember<DtChapterPages>();
            ASSERT_TRUE(
                PdWriteRangeToBuffer(pages, PdGetMemberBytes(r, member), member.size, position));
        };
    };
    // OFF is expected for two separate reasons: mode on without pages, and pages with the mode
    // off. In neither case may a CHAPTER line follow. Kind 0 has no key for this feature and gives
    // no text.
    const PjlConverterCase kCases[] = {
        {"pages", ConvertPjlChapterMode, 2, chapters(1, {{3, 5}, {9, 9}}),
         PjlLines({"CHAPTERMODE=ON", "CHAPTER=\"3,4,5,9\""})},
        {"no pages", ConvertPjlChapterMode, 1, chapters(1, {}), PjlLines({"CHAPTERMODE=OFF"})},
        {"off", ConvertPjlChapterMode, 1, chapters(0, {{3, 5}}), PjlLines({"CHAPTERMODE=OFF"})},
        {"another kind", ConvertPjlChapterMode, 0, chapters(1, {{3, 5}}), ""},
    };
    for (auto const& c : kCases) PjlCheck(c);
}

TEST(ConvertPjlPageSpecificForms, Lines) {
    auto forms = [](int count) {
        PdCoreData r = PdGetCoreDefaults();
        PdFormRanges_t list;
        for (int i = 0; i < count; ++i) {
            auto& form = list.emplace_back();
            form.m_value = static_cast<unsigned>(i + 1);
            // Each form covers two pages and leaves one free, 1000-1001, then 1003-1004, so no two
            // ranges touch.
            form.m_ranges.emplace_back(static_cast<unsigned short>(1000 + 3 * i),
                                       static_cast<unsigned short>(1001 + 3 * i));
        }
        EXPECT_TRUE(PdEncodeFromList(list, r.Member<DtPageSpecificForms>().Data(),
                                     DtPageSpecificForms::kSize, nullptr));
        return r;
    };
    auto written = [](PdCoreData const& r, PjlJobKind kind) {
        std::string out;
        ConvertPjlPageSpecificForms(gc_dfPageSpecificForms, nullptr, nullptr, &out, &r, kind, 0);
        return out;
    };
    // Both forms share one text, so a single numbered line is expected.
    EXPECT_EQ(written(forms(2), 1),
              PjlLines({"TAVROOVERLAYPAGE1=\"1:1:1000-1001 2:1:1003-1004\""}));
    // The same record gives nothing for kind 2, for which the overlays are not active.
    EXPECT_EQ(written(forms(2), 2), "");
    EXPECT_EQ(written(forms(0), 1), "");
    // More forms than three texts hold: the fourth text is never written.
    const auto keys = Keys(written(forms(100), 1));
    EXPECT_EQ(keys, (std::vector<std::string>{"TAVROOVERLAYPAGE1", "TAVROOVERLAYPAGE2",
                                              "TAVROOVERLAYPAGE3"}));
}

TEST(PerPageConverters, ReadModeChangesNothing) {
    // Contains keys that these converters write themselves, so a converter that read any of them
    // back would be noticed.
    const std::string header = PjlLines({"PERPAGESET1=\"x\"", "PPSPAPER1=A4", "CHAPTERMODE=ON",
                                         "TAVROOVERLAYPAGE1=\"1:1:1\"", "QRINDEXINFO1=\"x\""});
    // The tray and form converters take more parameters than the plain ones; the wrappers fill in
    // the feature and the flag so that one loop can call them all.
    auto trays = [](PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                    PdCoreData const* recordToWrite, PjlJobKind kind) {
        ConvertPjlPageSpecificTrays(gc_dfPageSpecificTrays, pairs, recordToSet, out, recordToWrite,
                                    kind, 1);
    };
    auto forms = [](PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                    PdCoreData const* recordToWrite, PjlJobKind kind) {
        ConvertPjlPageSpecificForms(gc_dfPageSpecificForms, pairs, recordToSet, out, recordToWrite,
                                    kind, 1);
    };
    // The unary plus turns each lambda into a function pointer, which gives all elements of the
    // list one type.
    for (auto* convert : {ConvertPjlFrontCover, ConvertPjlBackCover, ConvertPjlPIFrontCover,
                          ConvertPjlPIBackCover, ConvertPjlChapterMode, +trays, +forms})
        EXPECT_TRUE(PjlReadsNothing(convert, header));
}

}  // namespace
