#include "core/model/final_page_size.h"
#include "core/model/paper_numberings.h"
#include "core/model/paper_profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <typename Dt>
void Set(PdCoreData& record, unsigned int value) {
    record.Member<Dt>().SetVal(static_cast<decltype(record.Member<Dt>().Val())>(value));
}

// A4 portrait, nothing else chosen.
PdCoreData A4Record() {
    PdCoreData record;
    Set<DtPageSize>(record, 1);
    return record;
}

TEST(PdGetFinalPageSize, FromPageSizeLayoutTargetAndProfile) {
    struct Case {
        char const* name;
        unsigned pageSize, layout, target, customWidth, customHeight;
        unsigned targetWidth, targetHeight, profileWidth, profileHeight;
        unsigned expectedSize, width, height, orientation, source;
    };
    const Case cases[] = {
        {"A4", 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 210000, 297000, 0, 1},
        {"A4 2in1", 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 297000, 420000, 1, 1},
        {"A5 8Repeat", 2, 12, 0, 0, 0, 0, 0, 0, 0, 26, 420000, 592000, 1, 1},
        {"A3 booklet", 0, 2, 0, 0, 0, 0, 0, 0, 0, 26, 420000, 594000, 1, 1},
        {"A4 4in1", 1, 4, 0, 0, 0, 0, 0, 0, 0, 26, 420000, 594000, 0, 1},
        {"A5 4Repeat", 2, 11, 0, 0, 0, 0, 0, 0, 0, 0, 297000, 420000, 0, 1},
        {"A4 2Repeat", 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 297000, 420000, 1, 1},
        {"custom booklet", 26, 2, 0, 1000000, 2000000, 0, 0, 0, 0, 26, 200000, 200000, 1, 1},
        {"custom", 26, 0, 0, 1000000, 2000000, 0, 0, 0, 0, 26, 100000, 200000, 0, 1},
        {"target Letter", 1, 3, 21, 0, 0, 0, 0, 0, 0, 19, 215900, 279400, 1, 2},
        {"target custom", 1, 0, 28, 0, 0, 2100000, 2970000, 0, 0, 26, 210000, 297000, 0, 2},
        {"profile", 1, 0, 1, 0, 0, 0, 0, 2000000, 3000000, 26, 200000, 300000, 0, 3},
        {"profile without size", 1, 0, 1, 0, 0, 0, 0, 2000000, 0, 1, 210000, 297000, 0, 1},
        {"layout out of range", 1, 13, 0, 0, 0, 0, 0, 0, 0, 1, 210000, 297000, 0, 1},
    };
    for (const auto& c : cases) {
        PdCoreData record;
        Set<DtPageSize>(record, c.pageSize);
        Set<DtLayout>(record, c.layout);
        Set<DtTargetPaperSize>(record, c.target);
        Set<DtCustomPageSizeWidth>(record, c.customWidth);
        Set<DtCustomPageSizeHeight>(record, c.customHeight);
        Set<DtCustomTargetPaperSizeWidth>(record, c.targetWidth);
        Set<DtCustomTargetPaperSizeHeight>(record, c.targetHeight);
        Set<DtMainPaperProfileSize>(record, 26);
        Set<DtMainPaperProfileWidth>(record, c.profileWidth);
        Set<DtMainPaperProfileHeight>(record, c.profileHeight);
        Set<DtMainPaperProfileFeedDir>(record, 2);
        const PdFinalPageSize f = PdGetFinalPageSize(record);
        EXPECT_EQ(static_cast<unsigned>(f.m_nPageSize), c.expectedSize) << c.name;
        EXPECT_EQ(f.m_nWidth, c.width) << c.name;
        EXPECT_EQ(f.m_nHeight, c.height) << c.name;
        EXPECT_EQ(static_cast<unsigned>(f.m_nOrientation), c.orientation) << c.name;
        EXPECT_EQ(static_cast<unsigned>(f.m_nSource), c.source) << c.name;
        EXPECT_EQ(static_cast<unsigned>(f.m_nFeedDir), c.source == 3 ? 2u : 0u) << c.name;
    }
}

TEST(PdGetFinalPageSize, NamesAreCopiedOnlyWhereTheyNameThePaper) {
    PdCoreData record;
    Set<DtPageSize>(record, 26);
    Set<DtCustomPageSizeWidth>(record, 1000000);
    Set<DtCustomPageSizeHeight>(record, 1000000);
    record.Member<DtPageSizeName>().Set("My paper");
    record.Member<DtTargetPaperSizeName>().Set("Target");
    EXPECT_EQ(std::string(PdGetFinalPageSize(record).m_szName), "My paper");
    Set<DtLayout>(record, 2);
    EXPECT_EQ(std::string(PdGetFinalPageSize(record).m_szName), "");
    Set<DtTargetPaperSize>(record, 21);
    EXPECT_EQ(std::string(PdGetFinalPageSize(record).m_szName), "Target");
}

TEST(PdGetFinalPageSize, FeedDirectionFollowsARelevantBindingSide) {
    struct Case {
        unsigned orientation, binding, punch, feedDir, expected;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 2}, {0, 2, 1, 0, 2}, {0, 0, 1, 0, 1}, {1, 2, 1, 0, 1},
        {2, 0, 1, 0, 1}, {1, 0, 0, 0, 0}, {1, 0, 1, 1, 1},
    };
    for (const auto& c : cases) {
        PdCoreData record = A4Record();
        Set<DtOrientation>(record, c.orientation);
        Set<DtBinding>(record, c.binding);
        Set<DtPunch>(record, c.punch);
        Set<DtFeedDir>(record, c.feedDir);
        const PdFinalPageSize f = PdGetFinalPageSize(record);
        EXPECT_EQ(static_cast<unsigned>(f.m_nFeedDir), c.expected)
            << c.orientation << " " << c.binding << " " << c.punch;
        EXPECT_EQ(f.m_bBindingSideRelevant, c.punch != 0);
        EXPECT_EQ(static_cast<unsigned>(f.m_nBinding), c.binding);
    }
}

TEST(PdGetFinalPageSize, PointAccuracyUsesThePostScriptSizes) {
    const PdFinalPageSize f =
        PdGetFinalPageSize(PdPageSize_e::kA4, 0, 0, nullptr, {}, {}, {}, 0, 0, nullptr, {}, 0, 0,
                           {}, {}, {}, {}, {}, {}, {}, {}, PdGetPaperSizeAccuracy_Points);
    EXPECT_EQ(f.m_nWidth, 209903u);   // 595 points
    EXPECT_EQ(f.m_nHeight, 297039u);  // 842 points
}

TEST(CalculatePageSizeFromLayout, ResultsStayUntouchedWithoutATableRow) {
    PdPageSize_e size = PdEnumOfNumber<PdPageSize_e>(99);
    TvDimension sheet(5, 6);
    CalculatePageSizeFromLayout(PdLayout_e::k2in1, PdEnumOfNumber<PdPageSize_e>(77),
                                TvDimension(1, 2), 1000, {}, &size, &sheet);
    EXPECT_EQ(static_cast<unsigned>(size), 99u);
    EXPECT_EQ(sheet.width, 5u);
    CalculatePageSizeFromLayout(PdLayout_e::k4Repeat, kNoPageSize, TvDimension(1, 2), 1000, {},
                                nullptr, &sheet);
    EXPECT_EQ(sheet.width, 2u);
    EXPECT_EQ(sheet.height, 4u);
}

TEST(PdGetFinalPageSize, OfAPerPageSetting) {
    PdCoreData record = A4Record();
    PdRangeOf<PdTrayData> setting;
    setting.m_value.m_nFeedDir = PdPPSFeedDir_e::kShortEdge;
    PdFinalPageSize f = PdGetFinalPageSize(record, setting);
    EXPECT_EQ(static_cast<unsigned>(f.m_nPageSize), 1u);
    EXPECT_EQ(f.m_nWidth, 210000u);
    EXPECT_EQ(f.m_nSource, PdFinalPageSizeFromPerPageSetting);
    EXPECT_EQ(static_cast<unsigned>(f.m_nFeedDir), 2u);
    EXPECT_TRUE(f.IsByPerPageSetting());
    EXPECT_FALSE(f.IsByPaperProfile());

    PdPaperProfileData profile;
    profile.m_nIndex = 4;
    profile.m_nPageSize = PdPageSize_e::kA3;
    profile.m_nWidth = 297000;
    profile.m_nHeight = 420000;
    profile.m_nFeedDir = PdFeedDir_e::kLongEdge;
    setting.m_value.SetToPaperProfile(&profile);
    f = PdGetFinalPageSize(record, setting);
    EXPECT_EQ(f.m_nSource, PdFinalPageSizeFromPerPagePaperProfile);
    EXPECT_TRUE(f.IsEqual(PdPageSize_e::kA3, 1, 1));
    EXPECT_EQ(f.m_nHeight, 420000u);
    EXPECT_EQ(static_cast<unsigned>(f.m_nFeedDir), 1u);
    EXPECT_TRUE(f.IsByPaperProfile() && f.IsByPerPageSetting());
}

TEST(PdFinalPageSize, IsEqualComparesSizesOfCustomPaperOnly) {
    PdFinalPageSize f;
    f.m_nPageSize = kNoPageSize;
    f.m_nWidth = 10;
    f.m_nHeight = 20;
    EXPECT_TRUE(f.IsEqual(kNoPageSize, 10, 20));
    EXPECT_FALSE(f.IsEqual(kNoPageSize, 10, 21));
    EXPECT_FALSE(f.IsEqual(PdPageSize_e::kA4, 10, 20));
}

}  // namespace
