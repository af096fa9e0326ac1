#include "core/constraints/page_tray_expansion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <typename Dt>
void PageTrayExpansionSet(PdCoreData& record, unsigned int value) {
    record.Member<Dt>().SetVal(static_cast<decltype(record.Member<Dt>().Val())>(value));
}

using PageTrayExpansionEntry = PdRangeOf<PdTrayData>;

PageTrayExpansionEntry Plain(PdPPSPrintType_e printType, int from, int to) {
    PageTrayExpansionEntry e;
    e.m_value.m_nPrintType = printType;
    if (from != 0) {
        e.m_ranges.emplace_back(static_cast<unsigned short>(from), static_cast<unsigned short>(to));
    }
    return e;
}

PageTrayExpansionEntry Tab(int page, unsigned char insertion, unsigned char pageMode, int sheets) {
    PageTrayExpansionEntry e = Plain(PdPPSPrintType_e::kTab, page, page);
    e.m_value.m_tabData.m_nInsertion = insertion;
    e.m_value.m_tabData.m_nPageMode = pageMode;
    for (int i = 0; i < sheets; ++i) {
        PdTrayData& sheet = e.m_value.m_insertedSheets.emplace_back();
        sheet.m_nPrintType = PdPPSPrintType_e::kTab;
        sheet.m_tabData.SetTabText("sheet " + std::to_string(i));
    }
    return e;
}

PdCoreData Record(PdTrayRanges_t const& list) {
    PdCoreData record;
    record.Member<DtTab1Tray>().Set(PdTab1Tray_e::kTray3);
    PageTrayExpansionSet<DtTab1NumOfTabs>(record, 3);
    auto& member = record.Member<DtPageSpecificTrays>();
    EXPECT_TRUE(PdEncodeFromList(list, member.Data(), DtPageSpecificTrays::kSize, nullptr));
    return record;
}

// "type:pages:tray:position:insertion" per entry.
std::vector<std::string> PageTrayExpansionDescribe(PdTrayRanges_t const& list) {
    std::vector<std::string> result;
    for (auto const& e : list) {
        PdTrayData const& t = e.m_value;
        result.push_back(std::to_string(PdNumberOf(t.m_nPrintType)) + ":" +
                         PdRangesToString(e.m_ranges) + ":" +
                         std::to_string(PdNumberOf(t.m_nTray)) + ":" +
                         std::to_string(t.m_tabData.m_nTabPosition) + ":" +
                         std::to_string(t.m_tabData.m_nInsertion));
    }
    return result;
}

TEST(PdExpandPageTrayRanges, InsertedTabSheetsBecomeEntries) {
    struct Case {
        char const* name;
        PdTrayRanges_t stored;
        bool plugin;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"before, page is a tab",
         {Plain(PdPPSPrintType_e::kPrintSingleSided, 8, 8), Tab(5, 1, 0, 2)},
         false,
         {"5:5:3:1:1", "5:6:3:2:1", "5:7:3:3:0", "3:10:0:0:0"}},
        {"before, page is no tab",
         {Tab(5, 1, 1, 2), Plain(PdPPSPrintType_e::kPrintSingleSided, 8, 8)},
         false,
         {"5:5:3:1:1", "5:6:3:2:1", "3:10:0:0:0"}},
        {"after, page is a tab",
         {Tab(5, 2, 0, 2), Plain(PdPPSPrintType_e::kPrintSingleSided, 8, 8)},
         false,
         {"5:5:3:1:0", "5:6:3:2:2", "5:7:3:3:2", "3:10:0:0:0"}},
        {"after, page is no tab",
         {Tab(5, 2, 1, 2), Plain(PdPPSPrintType_e::kPrintSingleSided, 8, 8)},
         false,
         {"5:6:3:1:2", "5:7:3:2:2", "3:10:0:0:0"}},
        {"plug-in keeps tab pages",
         {Tab(5, 1, 0, 2), Plain(PdPPSPrintType_e::kPrintSingleSided, 8, 8)},
         true,
         {"5:5:3:1:1", "5:5:3:2:1", "5:5:3:3:0", "3:10:0:0:0"}},
        {"insertion without sheets",
         {Tab(5, 1, 0, 0), Plain(PdPPSPrintType_e::kPrintSingleSided, 8, 8)},
         false,
         {"3:8:0:0:0"}},
        {"pageless entries go, a blank before the first page stays",
         {Plain(PdPPSPrintType_e::kPrintSingleSided, 0, 0),
          Plain(PdPPSPrintType_e::kInsertBlankBeforeFstPage, 0, 0)},
         false,
         {"1::0:0:0"}},
    };
    for (const auto& c : cases) {
        PdTrayRanges_t list = {Plain(PdPPSPrintType_e::kPrintSingleSided, 1, 1)};
        PdExpandPageTrayRanges(Record(c.stored), list, 0, c.plugin);
        EXPECT_EQ(PageTrayExpansionDescribe(list), c.expected) << c.name;
    }
}

TEST(PdExpandPageTrayRanges, TabPositionsCycleThroughTheTabs) {
    PdTrayRanges_t stored;
    for (int page = 1; page <= 5; ++page) stored.push_back(Tab(page, 0, 0, 0));
    PdTrayRanges_t list;
    PdExpandPageTrayRanges(Record(stored), list, 0, false);
    std::vector<int> positions;
    for (auto const& e : list) positions.push_back(e.m_value.m_tabData.m_nTabPosition);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 1, 2}));

    stored.clear();
    for (int page = 1; page <= 5; ++page) stored.push_back(Tab(page, 0, 0, 0));
    std::next(stored.begin(), 2)->m_value.m_tabData.m_nTabPosition = 2;
    PdExpandPageTrayRanges(Record(stored), list, 0, false);
    positions.clear();
    for (auto const& e : list) positions.push_back(e.m_value.m_tabData.m_nTabPosition);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 2, 3, 1}));
}

TEST(PdExpandPageTrayRanges, WhatTheRecordAllows) {
    struct Case {
        char const* name;
        PdLayout_e layout;
        PdCollate_e collate;
        PdFold_e fold;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"everything",
         PdLayout_e::kNone,
         PdCollate_e::kSort,
         PdFold_e::kNone,
         {"1::0:0:0", "5:2:3:1:0", "3:4:0:0:0"}},
        {"grouped output", PdLayout_e::kNone, PdCollate_e::kGroup, PdFold_e::kNone, {}},
        {"booklet", PdLayout_e::kBooklet, PdCollate_e::kSort, PdFold_e::kNone, {"1::0:0:0"}},
        {"centre fold: no tabs",
         PdLayout_e::kNone,
         PdCollate_e::kSort,
         PdFold_e::kCenterFold,
         {"1::0:0:0", "3:4:0:0:0"}},
    };
    for (const auto& c : cases) {
        PdCoreData record =
            Record({Plain(PdPPSPrintType_e::kPrintSingleSided, 4, 4), Tab(2, 0, 0, 0),
                    Plain(PdPPSPrintType_e::kInsertBlankBeforeFstPage, 0, 0)});
        record.Member<DtLayout>().Set(c.layout);
        record.Member<DtCollate>().Set(c.collate);
        record.Member<DtFold>().Set(c.fold);
        PdTrayRanges_t list;
        PdExpandPageTrayRanges(record, list, 0, false);
        EXPECT_EQ(PageTrayExpansionDescribe(list), c.expected) << c.name;
    }
}

TEST(PdExpandPageTrayRanges, ModeOneJoinsEqualNeighbours) {
    PageTrayExpansionEntry stapled = Plain(PdPPSPrintType_e::kPrintSingleSided, 3, 3);
    stapled.m_value.m_nFinishStapling = PdPPSFinishStapling_e::kOn;
    PageTrayExpansionEntry otherTray = Plain(PdPPSPrintType_e::kPrintSingleSided, 3, 3);
    otherTray.m_value.m_nTray = PdPPSInputSlot_e::kTray2;
    struct Case {
        char const* name;
        PdTrayRanges_t stored;
        int mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"equal",
         {Plain(PdPPSPrintType_e::kPrintSingleSided, 1, 2),
          Plain(PdPPSPrintType_e::kPrintSingleSided, 3, 3)},
         1,
         {"3:1-3:0:0:0"}},
        {"equal, mode 0",
         {Plain(PdPPSPrintType_e::kPrintSingleSided, 1, 2),
          Plain(PdPPSPrintType_e::kPrintSingleSided, 3, 3)},
         0,
         {"3:1-2:0:0:0", "3:3:0:0:0"}},
        {"finish stapling",
         {Plain(PdPPSPrintType_e::kPrintSingleSided, 1, 2), stapled},
         1,
         {"3:1-2:0:0:0", "3:3:0:0:0"}},
        {"other tray",
         {Plain(PdPPSPrintType_e::kPrintSingleSided, 1, 2), otherTray,
          Plain(PdPPSPrintType_e::kPrintSingleSided, 7, 7)},
         1,
         {"3:1-2,7:0:0:0", "3:3:2:0:0"}},
    };
    for (const auto& c : cases) {
        PdTrayRanges_t list;
        PdExpandPageTrayRanges(Record(c.stored), list, c.mode, false);
        EXPECT_EQ(PageTrayExpansionDescribe(list), c.expected) << c.name;
    }
}

TEST(PdExpandPageTrayRanges, PluginJoinsSheetsOfOneInsertion) {
    PdTrayRanges_t list;
    PdExpandPageTrayRanges(Record({Tab(5, 1, 1, 3)}), list, 1, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(PdRangesToString(list.front().m_ranges), "5");
    EXPECT_EQ(list.front().m_value.m_nSheets, 3);
}

}  // namespace
