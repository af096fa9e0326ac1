#include "core/constraints/multi_vals.h"

#include <gtest/gtest.h>

#include <list>

#include "core/constraints/constrained_set.h"
#include "core/model/defaults.h"

namespace {

using PageSize = PdMultiVals<DtPageSizeName, DtPageSizeType, DtCustomPageSizeWidth,
                             DtCustomPageSizeHeight, DtPageSize>;

PageSize MakePageSize(char const* name) {
    return PageSize(name, PdPageSizeType_e::kNotFromEngine, 0, 0, PdPageSize_e::kA4, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(PdMultiVals, SlotsInOrderWithPlaceholdersEmpty) {
    const PdMultiVals<DtStaple> one(PdStaple_e::k1Staple, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr);
    EXPECT_EQ(one.Slot<0>().value, PdStaple_e::k1Staple);
    EXPECT_EQ(one.Slot<0>().bInvalid, 0);
    EXPECT_EQ(one.Slot<1>().value, nullptr);
    EXPECT_EQ(one.Slot<1>().bInvalid, 1);
    EXPECT_EQ(one.Slot<12>().bInvalid, 1);
    EXPECT_EQ(PageSize::SlotOf<DtPageSize>(), 4u);
    EXPECT_EQ(PageSize::SlotOf<DtPageSizeName>(), 0u);
    // The placeholder defaults make the same type as thirteen spelt-out parameters.
    EXPECT_TRUE((std::is_same_v<
                 PdMultiVals<DtStaple>,
                 PdMultiVals<DtStaple, DtInvalidCoreData, DtInvalidCoreData, DtInvalidCoreData,
                             DtInvalidCoreData, DtInvalidCoreData, DtInvalidCoreData,
                             DtInvalidCoreData, DtInvalidCoreData, DtInvalidCoreData,
                             DtInvalidCoreData, DtInvalidCoreData, DtInvalidCoreData>>));
}

TEST(PdMultiVals, ValidityFollowsFlagAndOptions) {
    const PdInstallableOptions nothingInstalled;
    PdMultiVals<DtStaple, DtNumCopies> values(PdStaple_e::k2Staples, 2, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr);
    using MV = decltype(values);
    EXPECT_TRUE((PdIsMultiValueMemberValid<MV, DtStaple>(values, nullptr)));
    EXPECT_FALSE((PdIsMultiValueMemberValid<MV, DtStaple>(values, &nothingInstalled)));
    EXPECT_TRUE((PdIsMultiValueMemberValid<MV, DtNumCopies>(values, &nothingInstalled)));

    PdSetMultiValueMemberValid<MV, DtNumCopies>(values, false);
    EXPECT_FALSE((PdIsMultiValueMemberValid<MV, DtNumCopies>(values, nullptr)));
    const MV copy = values;
    PdSetMultiValueMemberValid<MV, DtNumCopies>(values, true);
    EXPECT_TRUE((PdIsMultiValueMemberValid<MV, DtNumCopies>(values, nullptr)));
    EXPECT_FALSE((PdIsMultiValueMemberValid<MV, DtNumCopies>(copy, nullptr)));
}

TEST(PdMultiVals, WithdrawnSlotIsNeitherSetNorListed) {
    PdCoreData core = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    PdMultiVals<DtNumCopies, DtZoom> values(7, 50, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    PdSetMultiValueMemberValid<decltype(values), DtNumCopies>(values, false);
    const unsigned short copies = core.Member<DtNumCopies>().Val();
    PdConstrainedSet<decltype(values)>(core, values, &changed, nullptr, PdConstrainedSetFlagsNone,
                                       nullptr);
    EXPECT_EQ(core.Member<DtNumCopies>().Val(), copies);
    EXPECT_EQ(core.Member<DtZoom>().Val(), 50);
    EXPECT_EQ(changed.size(), 2u);
}

TEST(PdMultiVals, TextsAreTheCallersPointers) {
    char name[] = "A4";
    const PageSize values = MakePageSize(name);
    const PageSize copy = values;
    EXPECT_EQ(values.Slot<0>().value, name);
    EXPECT_EQ(copy.Slot<0>().value, name);
    // A text changed after the record was built is set with its new content.
    name[1] = '5';
    PdCoreData core = PdGetCoreDefaults();
    PdConstrainedSet<PageSize>(core, values, nullptr, nullptr, PdConstrainedSetFlagsNone, nullptr);
    EXPECT_STREQ(core.Member<DtPageSizeName>().Val(), "A5");
}

TEST(PdMultiVals, ThirteenSettings) {
    using ColorManagement =
        PdMultiVals<DtToneCurveImage, DtToneCurveTextGraphics, DtPureBlack, DtBlackOverprint,
                    DtGrayReplacementRgb, DtGrayReplacementCmyk, DtCompositeOverprint, DtSpotColor,
                    DtAlternativeColor, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk,
                    DtRGBSimulation, DtPdfxOutputIntent>;
    const ColorManagement values(
        "curve-a", "curve-b", PdPureBlack_e::kTextGraphics, PdBlackOverprint_e::kFalse,
        PdGrayReplacementRgb_e::kTextGraphics, PdGrayReplacementCmyk_e::kAll,
        PdCompositeOverprint_e::kOff, PdSpotColor_e::kTrue, PdAlternativeColor_e::kFalse,
        PdUseEmbeddedProfileRgb_e::kTrue, PdUseEmbeddedProfileCmyk_e::kFalse,
        PdRGBSimulation_e::kFalse, PdPdfxOutputIntent_e::kFalse);
    const PdConstrainedSlots slots = PdCollectValidSlots(values, nullptr);
    ASSERT_EQ(slots.nCount, 13u);
    EXPECT_EQ(slots.slots[0].pMember, &PdGetCoreDataMember<DtToneCurveImage>());
    EXPECT_EQ(slots.slots[12].pMember, &PdGetCoreDataMember<DtPdfxOutputIntent>());
    EXPECT_EQ(slots.slots[5].value.nNumber, 2);
}

}  // namespace
