/*
 * Checks which tray the media come from, how a per-page setting changes its paper, how tab text is
 * stored and how a profile is found by its index. The media tests share one record whose trays
 * carry different type numbers, so that the type read back shows which tray was used. The paper
 * tests build their profiles with one helper and apply the setters in sequence to the same
 * objects, so each expectation there depends on the calls before it.
 */
#include "core/model/tray_data.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/model/paper_conversions.h"
#include "core/model/paper_profile.h"
#include "core/model/setting_values.h"

namespace {

// Casts a plain number to the member's own value type, so that the tests can store numbers without
// naming each enumeration.
template <typename Dt>
void TrayDataSet(PdCoreData& record, unsigned int value) {
    record.Member<Dt>().SetVal(static_cast<decltype(record.Member<Dt>().Val())>(value));
}

TEST(PdMediaData, ValidityAndNames) {
    // One valid field is not enough: every other field of this value is still at its default.
    EXPECT_FALSE(PdMediaData(PdMediaPrepunchedAuto_e::kTrue).IsFullyValid());
    EXPECT_FALSE(PdMediaData().IsFullyValid());
    // The 25-letter name is longer than the field takes; the first 20 letters, A to T, remain, and
    // the copy below must hold the same cut name.
    const PdMediaData full(PdMediaTypeAuto_e::kPlain, PdMediaWeightAuto_e::kThick,
                           PdMediaColorAuto_e::kCustom, "ABCDEFGHIJKLMNOPQRSTUVWXY",
                           PdMediaPrepunchedAuto_e::kFalse, static_cast<PdWeightUnitAuto_e>(11));
    EXPECT_TRUE(full.IsFullyValid());
    EXPECT_STREQ(full.m_szCustomColorName, "ABCDEFGHIJKLMNOPQRST");
    const PdMediaData copy(full);
    EXPECT_STREQ(copy.m_szCustomColorName, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(static_cast<unsigned>(copy.m_nColor), 13u);
}

// Media type n + 1 and name "Tn" in tray n (1-5), 6 in the bypass tray, 7 in the automatic one.
PdCoreData RecordWithTrayMedia() {
    PdCoreData record;
    TrayDataSet<DtMediaTypeTray1>(record, 2);
    TrayDataSet<DtMediaTypeTray2>(record, 3);
    TrayDataSet<DtMediaTypeTray3>(record, 4);
    record.Member<DtCustomMediaColorNameTray3>().Set("T3");
    TrayDataSet<DtMediaTypeTray4>(record, 5);
    TrayDataSet<DtMediaTypeTray5>(record, 6);
    TrayDataSet<DtMediaWeightTray5>(record, 10);
    TrayDataSet<DtMediaTypeMBT>(record, 6);
    TrayDataSet<DtMediaTypeAuto>(record, 7);
    TrayDataSet<DtMediaPrepunchedAuto>(record, 1);
    TrayDataSet<DtWeightUnitAuto>(record, 4);
    return record;
}

TEST(PdMediaData, ComesFromTheNamedTray) {
    const PdCoreData record = RecordWithTrayMedia();
    struct Case {
        unsigned slot, type;
    };
    // Slots 0 and 7 and the unknown slot 200 all read the automatic tray's type 7. Slots 5 and 6
    // both give type 6, which is why tray 5 is checked again below by its weight.
    const Case cases[] = {{0, 7}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 6}, {7, 7}, {200, 7}};
    for (const auto& c : cases) {
        const PdMediaData media = PdGetMediaData(PdEnumOfNumber<PdInputSlot_e>(c.slot), record);
        EXPECT_EQ(static_cast<unsigned>(media.m_nType), c.type) << c.slot;
    }
    const PdMediaData tray3 = PdGetMediaData(PdInputSlot_e::kTray3, record);
    EXPECT_STREQ(tray3.m_szCustomColorName, "T3");
    const PdMediaData tray5 = PdGetMediaData(PdInputSlot_e::kTray5, record);
    EXPECT_EQ(static_cast<unsigned>(tray5.m_nWeight), 10u);
    const PdMediaData automatic = PdGetMediaData(PdInputSlot_e::kAuto, record);
    EXPECT_EQ(static_cast<unsigned>(automatic.m_nPrepunched), 1u);
    EXPECT_EQ(static_cast<unsigned>(automatic.m_nWeightUnit), 4u);

    // Without a slot argument the record's own input slot decides: tray 2 holds type 3.
    PdCoreData onTray2 = record;
    TrayDataSet<DtInputSlot>(onTray2, 2);
    EXPECT_EQ(static_cast<unsigned>(PdGetCurrentMediaData(onTray2).m_nType), 3u);
}

TEST(PdMediaData, OfAPerPageSetting) {
    const PdCoreData record = RecordWithTrayMedia();
    struct Case {
        unsigned tray, type;
    };
    // Per-page trays 0 Auto, 1-5 trays, 6 bypass, 7-8 post-inserter trays (no media).
    const Case cases[] = {{0, 7}, {3, 4}, {6, 6}, {7, 9}, {8, 9}, {9, 9}};
    // Type 9 is the number an empty PdMediaData carries. Trays 7 and 8 get it from the early
    // return for post-inserter trays, and 9, which is past the listed trays, ends up with it as
    // well.
    for (const auto& c : cases) {
        PdRangeOf<PdTrayData> setting;
        setting.m_value.m_nTray = PdEnumOfNumber<PdPPSInputSlot_e>(c.tray);
        EXPECT_EQ(static_cast<unsigned>(PdGetCurrentMediaData(record, setting).m_nType), c.type)
            << c.tray;
    }
}

// Only the index and the size vary between profiles; feed direction and media are fixed, so that
// the tests can look for the same values after a profile is applied.
PdPaperProfileData TrayDataProfile(unsigned short index, unsigned pageSize, unsigned w,
                                   unsigned h) {
    PdPaperProfileData p;
    p.m_nIndex = index;
    p.m_nPageSize = PdEnumOfNumber<PdPageSize_e>(pageSize);
    p.m_nWidth = w;
    p.m_nHeight = h;
    p.m_nFeedDir = PdFeedDir_e::kShortEdge;
    p.m_nMediaType = PdMediaTypeAuto_e::kGlossLaser;
    p.m_nMediaWeight = PdMediaWeightAuto_e::kThick4;
    p.m_nMediaColor = PdMediaColorAuto_e::kCustom;
    p.m_nPrepunched = PdMediaPrepunchedAuto_e::kTrue;
    std::strcpy(p.m_szCustomMediaColorName, "Sand");
    return p;
}

TEST(PdTrayData, DefaultsAndKinds) {
    PdTrayData t;
    EXPECT_TRUE(t.IsPageSizeSameAsBody());
    EXPECT_FALSE(t.IsPageSizeByPaperProfile());
    EXPECT_EQ(t.m_paperCode, "\xFF");
    // Types 1 and 2 are blank sheets and 5 to 7 are tabs. The loop also takes in 0, 3, 4 and 8,
    // which must be neither, so both ends of the tab range are covered.
    for (unsigned char type = 0; type < 9; ++type) {
        t.m_nPrintType = PdEnumOfNumber<PdPPSPrintType_e>(type);
        EXPECT_EQ(t.IsTab(), type >= 5 && type <= 7) << int(type);
        EXPECT_EQ(t.IsBlankInsert(), type == 1 || type == 2) << int(type);
    }
    t.m_nTray = PdPPSInputSlot_e::kPITray1;
    EXPECT_TRUE(t.IsPITray());
    t.m_nTray = PdPPSInputSlot_e::kMBT;
    EXPECT_FALSE(t.IsPITray());
}

TEST(PdTrayData, PaperProfileAndNormalSizes) {
    PdTrayData t;
    // Set before the profile is applied, to show that a profile leaves the finishing alone.
    t.m_nStaple = PdPPSStaple_e::k1StapleRight;
    const PdPaperProfileData sized = TrayDataProfile(7, 1, 210000, 297000);
    t.SetToPaperProfile(&sized);
    EXPECT_TRUE(t.IsPageSizeByPaperProfile());
    EXPECT_EQ(t.m_paperCode, "\xFE");
    EXPECT_EQ(t.m_nPaperProfile, 7);
    EXPECT_EQ(t.m_nMediaColor, 13);
    EXPECT_EQ(t.m_customColorName, "Sand");
    EXPECT_EQ(t.m_nFeedDir, PdPPSFeedDir_e::kShortEdge);
    EXPECT_EQ(t.m_nStaple, PdPPSStaple_e::k1StapleRight);

    // Keeping the profile resets the size and the paper code but leaves index 7, so a setting can
    // have a profile and still use the body's page size.
    t.SetPageSizeToSameAsBody(PdTrayData::KeepPaperProfile);
    EXPECT_EQ(t.m_nPaperProfile, 7);
    EXPECT_TRUE(t.IsPageSizeSameAsBody());
    t.SetPageSizeToSameAsBody(PdTrayData::DeselectPaperProfile);
    EXPECT_EQ(t.m_nPaperProfile, 0);

    PdTrayData sizeless;
    // With size number 26 and no dimensions the profile counts as having no page size, so applying
    // it leaves the paper code at the same-as-body value.
    const PdPaperProfileData noSize = TrayDataProfile(8, 26, 0, 0);
    sizeless.SetToPaperProfile(&noSize);
    EXPECT_TRUE(sizeless.IsPaperProfileWithNoPageSize());
    EXPECT_EQ(sizeless.m_paperCode, "\xFF");
    PdPageSizeData letter;
    letter.pageSize = PdPageSize_e::kLetter;
    letter.width = 215900;
    letter.height = 279400;
    std::strcpy(letter.name, "Letter");
    sizeless.SetToNormalPageSize(&letter);
    EXPECT_EQ(sizeless.m_nPaperProfile, 8);  // a profile without a size keeps its media
    EXPECT_EQ(sizeless.m_paperCode, "Letter");
    EXPECT_EQ(sizeless.m_nPageSize, PdPageSize_e::kLetter);

    // Starts from a profile with a size, so that the null entry has an index, a size and a code to
    // clear.
    t.SetToPaperProfile(&sized);
    t.SetToNormalPageSize(nullptr);
    EXPECT_EQ(t.m_nPageSize, kNoPageSize);
    EXPECT_EQ(t.m_nWidth + t.m_nHeight, 0u);
    EXPECT_EQ(t.m_paperCode, "\xFF");
    EXPECT_EQ(t.m_nPaperProfile, 0);

    t.SetToPaperProfile(&sized);
    // A fresh profile has index 0, so it clears only the index and the A4 size of the profile
    // before it remains.
    const PdPaperProfileData none;
    t.SetToPaperProfile(&none);
    EXPECT_EQ(t.m_nPaperProfile, 0);
    EXPECT_EQ(t.m_nPageSize, PdPageSize_e::kA4);
}

TEST(PdTabSubData, TextIsOwnedAndCutAtZero) {
    PdTabSubData tab;
    tab.SetTabText(nullptr);
    EXPECT_EQ(tab.GetTabText(), "");
    // The explicit length of 5 puts the zero byte and "cd" into the string; without it the string
    // would already end at "ab" and the cut would go untested.
    tab.SetTabText(std::string("ab\0cd", 5));
    EXPECT_EQ(tab.GetTabText(), "ab");
    const PdTabSubData copy = tab;
    // Changing the original after the copy shows that the two do not share their text.
    tab.SetTabText("x");
    EXPECT_EQ(copy.GetTabText(), "ab");
}

TEST(PdPaperProfiles, FindGivesTheFirstOfAnIndex) {
    // Index 5 occurs twice, with page sizes 2 and 3, and the search must give the earlier one.
    // Index 4 lies between those present and must give null, not a neighbour.
    PdPaperProfiles_t profiles;
    profiles.push_back(TrayDataProfile(3, 1, 1, 1));
    profiles.push_back(TrayDataProfile(5, 2, 1, 1));
    profiles.push_back(TrayDataProfile(5, 3, 1, 1));
    ASSERT_NE(profiles.find(5), nullptr);
    EXPECT_EQ(static_cast<unsigned>(profiles.find(5)->m_nPageSize), 2u);
    EXPECT_EQ(profiles.find(4), nullptr);
    const PdPaperProfileData fresh;
    EXPECT_EQ(static_cast<unsigned>(fresh.m_nFeedDir), 3u);
    EXPECT_FALSE(fresh.IsPaperProfileWithNoPageSize());
}

}  // namespace
