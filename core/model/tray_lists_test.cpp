#include "core/model/tray_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TrayListsBytes = std::vector<unsigned char>;

TrayListsBytes Encode(PdTrayRanges_t const& list, unsigned long length = 200) {
    TrayListsBytes buffer(length, 0xEE);
    EXPECT_TRUE(PdEncodeFromList(list, buffer.data(), length, nullptr));
    return buffer;
}

PdRangeOf<PdTrayData> TrayListsEntry(PdPPSPrintType_e printType,
                                     std::vector<std::pair<int, int>> pages) {
    PdRangeOf<PdTrayData> e;
    e.m_value.m_nPrintType = printType;
    for (auto [from, to] : pages) {
        e.m_ranges.emplace_back(static_cast<unsigned short>(from), static_cast<unsigned short>(to));
    }
    return e;
}

// Every field distinct, with one inserted sheet.
PdRangeOf<PdTrayData> FullEntry() {
    auto e = TrayListsEntry(PdPPSPrintType_e::kTab, {{5, 5}});
    PdTrayData& t = e.m_value;
    t.m_nPunch = PdPPSPunch_e::k2Holes;
    t.m_nStaple = PdPPSStaple_e::k1StapleRight;
    t.m_nFinishStapling = PdPPSFinishStapling_e::kOn;
    t.m_nFeedDir = PdPPSFeedDir_e::kShortEdge;
    t.m_nGlossy = PdPPSGlossy_e::kOff;
    t.m_nPaperProfile = 0x0102;
    t.m_nMediaType = 1;
    t.m_nMediaWeight = 2;
    t.m_nMediaColor = 3;
    t.m_customColorName = "Ab";
    t.m_nPrepunched = 1;
    t.m_nTray = PdPPSInputSlot_e::kTray4;
    t.m_nSheets = 3;
    t.m_nWidth = 200000;
    t.m_nHeight = 300000;
    t.m_tabData.m_nTabType = 1;
    t.m_tabData.m_nInsertion = 2;
    t.m_tabData.m_nTabPosition = 3;
    t.m_tabData.m_nTextColor = 6;
    t.m_tabData.SetTabText("T");
    PdTrayData& sheet = t.m_insertedSheets.emplace_back();
    sheet.m_nPrintType = PdPPSPrintType_e::kTab;
    sheet.m_nPunch = PdPPSPunch_e::kNone;
    sheet.m_nStaple = PdPPSStaple_e::k1StapleLeft;
    sheet.m_nGlossy = PdPPSGlossy_e::kOn;
    sheet.m_nPosition = 1;
    sheet.m_tabData.m_nTabType = 1;
    sheet.m_tabData.m_nInsertion = 2;
    return e;
}

const TrayListsBytes kFullEntryHead = {0x00, 0x01,                    // count
                                       0x05,                          // print type
                                       0x02, 0x03, 0x01, 0x02, 0x01,  // punch ... glossy
                                       0x01, 0x02,                    // paper profile
                                       0x01, 0x02, 0x03};             // media type, weight, colour
const TrayListsBytes kColourName = {'A', 'b', 0x00};
const TrayListsBytes kFullEntryTail = {
    0x01,                                            // prepunched
    0x04,                                            // tray
    0x00, 0x03,                                      // sheets
    0xFF, 0x00,                                      // paper code
    0x1A,                                            // page size
    0x00, 0x03, 0x0D, 0x40, 0x00, 0x04, 0x93, 0xE0,  // width, height
    0x00, 0x01, 0x02, 0x03, 0x06, 'T',  0x00,        // tab data
    0x01,                                            // inserted sheets
    0x01, 0x02, 0x00, 0x02, 0x00, 0x01,              // sheet finishing, position
    0x00, 0x01, 0x02, 0x00, 0x00, 0x00,              // sheet tab data
    0x00, 0x01, 0x00, 0x05, 0x00, 0x05};             // pages

TrayListsBytes Concat(std::initializer_list<TrayListsBytes> parts) {
    TrayListsBytes result;
    for (auto const& p : parts) result.insert(result.end(), p.begin(), p.end());
    return result;
}

TEST(PdTrayLists, PerPageSettingIsStoredFieldByField) {
    const TrayListsBytes expected = Concat({kFullEntryHead, kColourName, kFullEntryTail});
    const TrayListsBytes buffer = Encode({FullEntry()});
    auto const split = buffer.begin() + static_cast<std::ptrdiff_t>(expected.size());
    EXPECT_EQ(TrayListsBytes(buffer.begin(), split), expected);
    EXPECT_EQ(TrayListsBytes(split, buffer.end()),
              TrayListsBytes(buffer.size() - expected.size(), 0));

    PdTrayRanges_t decoded;
    EXPECT_TRUE(PdDecodeToList(expected.data(), expected.size(), decoded, false, false));
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(Encode(decoded), buffer);
    auto const& sheet = decoded.front().m_value.m_insertedSheets.front();
    EXPECT_EQ(sheet.m_nPrintType, PdPPSPrintType_e::kTab);
    EXPECT_EQ(sheet.m_paperCode, "\xFF");
    EXPECT_EQ(sheet.m_nPageSize, kNoPageSize);
}

TEST(PdTrayLists, OlderFormHasNoColourName) {
    const TrayListsBytes older = Concat({kFullEntryHead, kFullEntryTail});
    PdTrayRanges_t decoded;
    EXPECT_TRUE(PdDecodeToList(older.data(), older.size(), decoded, false, true));
    ASSERT_EQ(decoded.size(), 1u);
    auto expected = FullEntry();
    expected.m_value.m_customColorName.clear();
    EXPECT_EQ(Encode(decoded), Encode({expected}));
}

TEST(PdTrayLists, FormEntryAndEmptyList) {
    PdFormRanges_t forms(1);
    forms.front().m_value = 5;
    forms.front().m_ranges.emplace_back(3, 4);
    TrayListsBytes buffer(16, 0xEE);
    EXPECT_TRUE(PdEncodeFromList(forms, buffer.data(), buffer.size(), nullptr));
    EXPECT_EQ(buffer, (TrayListsBytes{0, 1, 0, 0, 0, 5, 0, 1, 0, 3, 0, 4, 0, 0, 0, 0}));
    PdFormRanges_t decoded;
    EXPECT_TRUE(PdDecodeToList(buffer.data(), buffer.size(), decoded));
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded.front().m_value, 5u);
    EXPECT_EQ(PdRangesToString(decoded.front().m_ranges), "3-4");

    TrayListsBytes empty(8, 0xEE);
    EXPECT_TRUE(PdEncodeFromList(PdFormRanges_t{}, empty.data(), empty.size(), nullptr));
    EXPECT_EQ(empty, TrayListsBytes(8, 0));
    PdTrayRanges_t trays = {TrayListsEntry(PdPPSPrintType_e::kSameAsBody, {{1, 1}})};
    EXPECT_TRUE(PdDecodeToList(empty.data(), empty.size(), trays, false, false));
    EXPECT_TRUE(trays.empty());
}

TEST(PdTrayLists, ShortOrOversizedDataGivesDefaultsAndFalse) {
    const TrayListsBytes cut = {0x00, 0x01, 0x03};
    PdTrayRanges_t trays;
    EXPECT_FALSE(PdDecodeToList(cut.data(), cut.size(), trays, false, false));
    ASSERT_EQ(trays.size(), 1u);
    PdTrayData const& t = trays.front().m_value;
    EXPECT_EQ(t.m_nPrintType, PdPPSPrintType_e::kPrintSingleSided);
    EXPECT_EQ(t.m_nPageSize, kNoPageSize);
    EXPECT_EQ(t.m_paperCode, "\xFF");
    EXPECT_EQ(PdNumberOf(t.m_nTray) + t.m_nSheets + t.m_nWidth + t.m_nPaperProfile +
                  PdNumberOf(t.m_nPunch),
              0u);
    EXPECT_TRUE(t.m_insertedSheets.empty());

    const TrayListsBytes formCut = {0x00, 0x02, 0x00, 0x00};
    PdFormRanges_t forms;
    EXPECT_FALSE(PdDecodeToList(formCut.data(), formCut.size(), forms));
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms.front().m_value, kNoForm);

    TrayListsBytes big(65536, 0);
    forms.resize(3);
    EXPECT_FALSE(PdDecodeToList(big.data(), big.size(), forms));
    EXPECT_TRUE(forms.empty());
    EXPECT_FALSE(PdEncodeFromList(forms, big.data(), big.size(), nullptr));
}

TEST(PdTrayLists, TooLongListIsCutAtAnEntryBoundary) {
    const PdTrayRanges_t list = {TrayListsEntry(PdPPSPrintType_e::kPrintSingleSided, {{1, 1}}),
                                 TrayListsEntry(PdPPSPrintType_e::kPrintSingleSided, {{2, 2}}),
                                 TrayListsEntry(PdPPSPrintType_e::kPrintSingleSided, {{3, 3}})};
    // Each of these entries takes 40 bytes: room for the count, two entries and a bit.
    constexpr unsigned long kEntry = 40;
    TrayListsBytes buffer(2 + 3 * kEntry);
    PdTrayRanges_t::const_iterator next;
    EXPECT_TRUE(PdEncodeFromList(list, buffer.data(), buffer.size(), &next));
    EXPECT_EQ(next, list.end());
    EXPECT_FALSE(PdEncodeFromList(list, buffer.data(), 2 + 2 * kEntry + 3, &next));
    ASSERT_NE(next, list.end());
    EXPECT_EQ(next->m_ranges.front().m_nFrom, 3);
}

TEST(PdTrayLists, AtMost255InsertedSheetsAreStored) {
    auto e = TrayListsEntry(PdPPSPrintType_e::kTab, {{1, 1}});
    e.m_value.m_tabData.m_nInsertion = 1;
    e.m_value.m_insertedSheets.resize(300);
    TrayListsBytes buffer(4000);
    ASSERT_TRUE(PdEncodeFromList({e}, buffer.data(), buffer.size(), nullptr));
    PdTrayRanges_t decoded;
    EXPECT_TRUE(PdDecodeToList(buffer.data(), buffer.size(), decoded, false, false));
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded.front().m_value.m_insertedSheets.size(), 255u);
}

TEST(PdTrayLists, DecodingDropsOrStripsTabs) {
    auto pageless = TrayListsEntry(PdPPSPrintType_e::kTab, {});
    auto noTab = TrayListsEntry(PdPPSPrintType_e::kTab, {{2, 2}});
    noTab.m_value.m_tabData.m_nPageMode = 1;
    auto tab = TrayListsEntry(PdPPSPrintType_e::kInsertTabBefore, {{3, 3}});
    tab.m_value.m_tabData.m_nInsertion = 1;
    tab.m_value.m_tabData.m_nTabPosition = 2;
    tab.m_value.m_tabData.SetTabText("Index");
    tab.m_value.m_insertedSheets.resize(2);
    const TrayListsBytes buffer = Encode(
        {pageless, noTab, tab, TrayListsEntry(PdPPSPrintType_e::kSameAsBody, {{4, 4}})}, 400);

    PdTrayRanges_t plain;
    EXPECT_TRUE(PdDecodeToList(buffer.data(), buffer.size(), plain, false, false));
    ASSERT_EQ(plain.size(), 3u);
    EXPECT_EQ(plain.front().m_value.m_tabData.m_nPageMode, 1);

    PdTrayRanges_t shifted;
    EXPECT_TRUE(PdDecodeToList(buffer.data(), buffer.size(), shifted, true, false));
    ASSERT_EQ(shifted.size(), 2u);
    PdTabSubData const& stripped = shifted.front().m_value.m_tabData;
    EXPECT_EQ(stripped.m_nInsertion, 0);
    EXPECT_EQ(stripped.m_nTabPosition, 0);
    EXPECT_EQ(stripped.GetTabText(), "");
    EXPECT_TRUE(shifted.front().m_value.m_insertedSheets.empty());
}

TEST(PdTrayLists, GetCountReadsTheLeadingWord) {
    PdCoreData record;
    EXPECT_EQ(PdGetCount(record.Member<DtPageSpecificForms>()), 0u);
    record.Member<DtPageSpecificForms>().Data()[0] = 0x01;
    record.Member<DtPageSpecificForms>().Data()[1] = 0x02;
    EXPECT_EQ(PdGetCount(record.Member<DtPageSpecificForms>()), 0x0102u);
}

PdRangeOf<PdTrayData> Tab(unsigned char insertion, int from, int to) {
    auto e = TrayListsEntry(PdPPSPrintType_e::kTab, {{from, to}});
    e.m_value.m_tabData.m_nInsertion = insertion;
    return e;
}

TEST(PdTrayLists, SortOrderIsStrictAndWeak) {
    const std::vector<PdRangeOf<PdTrayData>> entries = {
        TrayListsEntry(PdPPSPrintType_e::kInsertBlankBeforeFstPage, {{9, 9}}),
        TrayListsEntry(PdPPSPrintType_e::kPrintSingleSided, {}),
        Tab(1, 4, 4),
        Tab(1, 4, 6),
        TrayListsEntry(PdPPSPrintType_e::kInsertBlankSheet, {{4, 4}}),
        TrayListsEntry(PdPPSPrintType_e::kPrintSingleSided, {{4, 4}}),
        TrayListsEntry(PdPPSPrintType_e::kPrintSingleSided, {{4, 5}}),
        Tab(2, 4, 4),
        Tab(2, 4, 7),
        TrayListsEntry(PdPPSPrintType_e::kPrintSingleSided, {{2, 8}}),
    };
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FALSE(entries[i] < entries[i]) << i;
        for (std::size_t j = 0; j < entries.size(); ++j) {
            EXPECT_FALSE(entries[i] < entries[j] && entries[j] < entries[i]) << i << "," << j;
        }
    }
    // Listed in their sorted order, each before every later one but the equal pair 0/1.
    for (std::size_t i = 2; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            if (i == 9 || j == 9) continue;
            EXPECT_TRUE(entries[i] < entries[j]) << i << "<" << j;
        }
    }
    EXPECT_TRUE(entries[9] < entries[2]);
    EXPECT_TRUE(entries[0] < entries[1]);
    EXPECT_TRUE(entries[1] < entries[2]);

    std::list<PdRangeOf<PdTrayData>> list(entries.rbegin(), entries.rend());
    list.sort();
    std::vector<int> firsts;
    for (auto const& e : list) firsts.push_back(e.m_ranges.empty() ? 0 : e.m_ranges.front().m_nTo);
    EXPECT_EQ(firsts, (std::vector<int>{9, 0, 8, 4, 6, 4, 4, 5, 4, 7}));
}

PdCoreData RecordWithForms(PdFormRanges_t const& forms) {
    PdCoreData record;
    auto& member = record.Member<DtPageSpecificForms>();
    EXPECT_TRUE(PdEncodeFromList(forms, member.Data(), DtPageSpecificForms::kSize, nullptr));
    return record;
}

PdRangeOf<unsigned int> Form(unsigned int number, std::vector<std::pair<int, int>> pages) {
    PdRangeOf<unsigned int> f;
    f.m_value = number;
    for (auto [from, to] : pages) {
        f.m_ranges.emplace_back(static_cast<unsigned short>(from), static_cast<unsigned short>(to));
    }
    return f;
}

TEST(PdTrayLists, FormsLines) {
    PdFormRanges_t forms;
    std::list<std::string> lines;
    EXPECT_TRUE(PdGetPageSpecificFormsLines(
        RecordWithForms({Form(1, {{1, 3}}), Form(kNoForm, {{4, 4}}), Form(2, {{7, 7}})}), forms,
        lines));
    EXPECT_EQ(forms.size(), 3u);
    EXPECT_EQ(lines, (std::list<std::string>{"1:1:1-3 2:1:7"}));

    // 60 ranges "1001-1002,1004-1005,..." of 9 characters: far over one line.
    std::vector<std::pair<int, int>> many;
    for (int i = 0; i < 60; ++i) many.emplace_back(1001 + 3 * i, 1002 + 3 * i);
    lines.clear();
    EXPECT_TRUE(PdGetPageSpecificFormsLines(RecordWithForms({Form(12, {{1, 1}}), Form(3, many)}),
                                            forms, lines));
    ASSERT_EQ(lines.size(), 3u);
    std::string joined;
    for (auto const& line : lines) {
        EXPECT_LE(line.size(), 256u) << line;
        joined += line + "|";
    }
    EXPECT_EQ(joined.substr(0, 16), "12:1:1 3:1:1001-");
    EXPECT_NE(lines.back().find("1178-1179"), std::string::npos);

    std::vector<std::pair<int, int>> more;
    for (int i = 0; i < 100; ++i) more.emplace_back(1001 + 3 * i, 1002 + 3 * i);
    lines.clear();
    EXPECT_FALSE(PdGetPageSpecificFormsLines(RecordWithForms({Form(3, more)}), forms, lines));
    EXPECT_GE(lines.size(), 4u);
}

}  // namespace
