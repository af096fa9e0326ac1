#include "core/constraints/media_resolution.h"

#include <gtest/gtest.h>

#include <list>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

// The input slot and punch run their own rules, every other setting the generic body.
TEST(ResolvePunchMediaConstraints, AutomaticTrayOrPunchOff) {
    PdHoldOtherRuleBodies<DtInputSlot, DtPunch> const hold;
    struct Case {
        char const* name;
        unsigned punch, slot, trayType, autoType, autoWeight;
        bool bSlotOnStack, bTrayMediaOnStack;
        // Expected afterwards.
        PdPunch_e punchAfter;
        PdInputSlot_e slotAfter;
        PdMediaTypeAuto_e autoTypeAfter;
        PdMediaWeightAuto_e autoWeightAfter;
    };
    // Two holes forbid media type 3; four holes forbid weight 4; three holes forbid nothing.
    const Case cases[] = {
        {"medium allowed", 1, 2, 1, 1, 4, false, false, PdPunch_e::k2Holes, PdInputSlot_e::kTray2,
         PdMediaTypeAuto_e::kPlain, PdMediaWeightAuto_e::kThick3},
        {"no punch", 0, 2, 3, 3, 4, false, false, PdPunch_e::kNone, PdInputSlot_e::kTray2,
         PdMediaTypeAuto_e::kFine, PdMediaWeightAuto_e::kThick3},
        {"other hole pattern's list", 2, 2, 3, 3, 4, false, false, PdPunch_e::k3Holes,
         PdInputSlot_e::kTray2, PdMediaTypeAuto_e::kFine, PdMediaWeightAuto_e::kThick3},
        {"automatic tray allowed", 1, 2, 3, 1, 4, false, false, PdPunch_e::k2Holes,
         PdInputSlot_e::kAuto, PdMediaTypeAuto_e::kPlain, PdMediaWeightAuto_e::kThick3},
        {"forbidden automatic wish dropped", 1, 2, 3, 3, 4, false, false, PdPunch_e::k2Holes,
         PdInputSlot_e::kAuto, PdMediaTypeAuto_e::kNoSet, PdMediaWeightAuto_e::kThick3},
        {"four holes drop the weight wish", 3, 2, 1, 3, 4, false, false, PdPunch_e::k4Holes,
         PdInputSlot_e::kAuto, PdMediaTypeAuto_e::kFine, PdMediaWeightAuto_e::kNoSet},
        {"already automatic", 1, 0, 1, 3, 4, false, false, PdPunch_e::k2Holes, PdInputSlot_e::kAuto,
         PdMediaTypeAuto_e::kNoSet, PdMediaWeightAuto_e::kThick3},
        {"input slot being set", 1, 2, 3, 1, 4, true, false, PdPunch_e::kNone,
         PdInputSlot_e::kTray2, PdMediaTypeAuto_e::kPlain, PdMediaWeightAuto_e::kThick3},
        {"tray media being set", 1, 2, 3, 1, 4, false, true, PdPunch_e::kNone,
         PdInputSlot_e::kTray2, PdMediaTypeAuto_e::kPlain, PdMediaWeightAuto_e::kThick3},
    };
    PdMediaCatalogueOverride const twoHoles(PdMediaDataConstraintPunch2Holes, {{3, 11, 14, 2}});
    PdMediaCatalogueOverride const threeHoles(PdMediaDataConstraintPunch3Holes, {});
    PdMediaCatalogueOverride const fourHoles(PdMediaDataConstraintPunch4Holes, {{9, 4, 14, 2}});
    for (auto const& c : cases) {
        PdCoreData core =
            PdCoreDataBuilder()
                .Set<DtPunch>(PdValueOfNumber<DtPunch>(c.punch))
                .Set<DtInputSlot>(PdValueOfNumber<DtInputSlot>(c.slot))
                .Set<DtMediaTypeTray2>(PdValueOfNumber<DtMediaTypeTray2>(c.trayType))
                .Set<DtMediaWeightTray2>(PdValueOfNumber<DtMediaWeightTray2>(c.punch == 3 ? 4 : 1))
                .Set<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(c.autoType))
                .Set<DtMediaWeightAuto>(PdValueOfNumber<DtMediaWeightAuto>(c.autoWeight))
                .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        // As inside the punch's rule body.
        params.m_stack.push_back(core.Member<DtPunch>());
        if (c.bSlotOnStack) params.m_stack.push_back(core.Member<DtInputSlot>());
        if (c.bTrayMediaOnStack) params.m_stack.push_back(core.Member<DtMediaTypeTray2>());
        const std::size_t nStack = params.m_stack.size();

        ResolvePunchMediaConstraints(core, params);

        EXPECT_EQ(core.Member<DtPunch>().Enum(), c.punchAfter) << c.name;
        EXPECT_EQ(core.Member<DtInputSlot>().Enum(), c.slotAfter) << c.name;
        EXPECT_EQ(core.Member<DtMediaTypeAuto>().Enum(), c.autoTypeAfter) << c.name;
        EXPECT_EQ(core.Member<DtMediaWeightAuto>().Enum(), c.autoWeightAfter) << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

TEST(ResolveMediaDataConstraint, FreeSettingTurnedOffAtOnce) {
    PdMediaCatalogueOverride const stitch(PdMediaDataConstraintStitch, {{3, 11, 14, 2}});
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtPunch>(PdPunch_e::k3Holes)
                          .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                          .Set<DtMediaTypeTray1>(PdMediaTypeTray1_e::kFine)
                          .Build();
    const PdCoreData before = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);

    ResolveMediaDataConstraint<DtPunch>(core, params, false, PdMediaDataConstraintStitch,
                                        PdRuleValue<DtPunch>(PdPunch_e::kNone));
    EXPECT_EQ(core.Member<DtPunch>().Enum(), PdPunch_e::k3Holes) << "condition fails";

    ResolveMediaDataConstraint<DtPunch>(core, params, true, PdMediaDataConstraintStitch,
                                        PdRuleValue<DtPunch>(PdPunch_e::kNone));
    EXPECT_EQ(core.Member<DtPunch>().Enum(), PdPunch_e::kNone);
    EXPECT_EQ(core.Member<DtInputSlot>().Enum(), PdInputSlot_e::kTray1);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

TEST(ResolvePerfectBindTrayMedia, CreaseTrayOrMedia) {
    // The crease and the cover tray have rules of their own that check the trays again.
    PdHoldOtherRuleBodies<> const hold;
    struct Case {
        char const* name;
        unsigned mode, bindTray, crease;
        unsigned checkedTray, alternative;
        unsigned trayType, trayWeight;
        bool bCreaseOnStack, bTrayOnStack, bWeightOnStack;
        // Expected afterwards.
        unsigned creaseAfter, bindTrayAfter, typeAfter, weightAfter;
    };
    // With crease the cover may not be type 3; without crease not weight 7.
    const Case cases[] = {
        {"no perfect binding", 0, 0, 1, 0, 1, 3, 7, false, false, false, 1, 0, 3, 7},
        {"another tray in use", 1, 1, 1, 0, 1, 3, 7, false, false, false, 1, 1, 3, 7},
        {"media allowed with crease", 1, 0, 1, 0, 1, 1, 7, false, false, false, 1, 0, 1, 7},
        {"media allowed without crease", 1, 0, 0, 0, 1, 3, 1, false, false, false, 0, 0, 3, 1},
        {"crease goes off", 1, 0, 1, 0, 1, 3, 7, false, false, false, 0, 0, 3, 7},
        {"cover moves when crease is set", 1, 0, 1, 0, 1, 3, 7, true, false, false, 1, 1, 3, 7},
        {"cover moves without crease", 1, 2, 0, 2, 0, 3, 7, false, false, false, 0, 0, 3, 7},
        {"tray media reset", 1, 0, 0, 0, 1, 3, 7, false, true, false, 0, 0, 0, 0},
        {"held weight stays", 1, 0, 0, 0, 1, 3, 7, false, true, true, 0, 0, 0, 7},
        {"bypass tray media reset", 1, 5, 1, 5, 0, 3, 1, true, true, false, 1, 5, 0, 0},
    };
    PdMediaCatalogueOverride const withCrease(PdMediaDataConstraintPerfectBindTrayCrease,
                                              {{3, 11, 14, 2}});
    PdMediaCatalogueOverride const withoutCrease(PdMediaDataConstraintPerfectBindTray,
                                                 {{9, 7, 14, 2}});
    for (auto const& c : cases) {
        const bool bBypass = c.checkedTray == 5;
        PdCoreDataBuilder builder;
        builder.Set<DtPerfectBindMode>(PdValueOfNumber<DtPerfectBindMode>(c.mode))
            .Set<DtPerfectBindTray>(PdValueOfNumber<DtPerfectBindTray>(c.bindTray))
            .Set<DtPerfectBindCrease>(PdValueOfNumber<DtPerfectBindCrease>(c.crease));
        if (bBypass) {
            builder.Set<DtMediaTypeMBT>(PdValueOfNumber<DtMediaTypeMBT>(c.trayType))
                .Set<DtMediaWeightMBT>(PdValueOfNumber<DtMediaWeightMBT>(c.trayWeight));
        } else {
            builder.Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(c.trayType))
                .Set<DtMediaWeightTray1>(PdValueOfNumber<DtMediaWeightTray1>(c.trayWeight))
                .Set<DtMediaTypeTray3>(PdValueOfNumber<DtMediaTypeTray3>(c.trayType))
                .Set<DtMediaWeightTray3>(PdValueOfNumber<DtMediaWeightTray3>(c.trayWeight));
        }
        PdCoreData core = builder.Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bCreaseOnStack) params.m_stack.push_back(core.Member<DtPerfectBindCrease>());
        if (c.bTrayOnStack) params.m_stack.push_back(core.Member<DtPerfectBindTray>());
        if (c.bWeightOnStack) params.m_stack.push_back(core.Member<DtMediaWeightTray1>());
        const std::size_t nStack = params.m_stack.size();

        ResolvePerfectBindTrayMedia(core, params,
                                    PdEnumOfNumber<PdPerfectBindTray_e>(c.checkedTray),
                                    PdEnumOfNumber<PdPerfectBindTray_e>(c.alternative));

        const PdMediaData media =
            PdGetMediaData(PdEnumOfNumber<PdInputSlot_e>(c.checkedTray + 1), core);
        EXPECT_EQ(core.Member<DtPerfectBindCrease>().Enum(),
                  PdValueOfNumber<DtPerfectBindCrease>(c.creaseAfter))
            << c.name;
        EXPECT_EQ(core.Member<DtPerfectBindTray>().Enum(),
                  PdValueOfNumber<DtPerfectBindTray>(c.bindTrayAfter))
            << c.name;
        EXPECT_EQ(static_cast<unsigned>(media.m_nType), c.typeAfter) << c.name;
        EXPECT_EQ(static_cast<unsigned>(media.m_nWeight), c.weightAfter) << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

TEST(ResolvePerfectBindTraysMedia, EachTrayWithItsAlternative) {
    // Only the tray in use is checked; "Tray1" falls back to "Tray2", the others to "Tray1".
    PdMediaCatalogueOverride const withoutCrease(PdMediaDataConstraintPerfectBindTray,
                                                 {{3, 11, 14, 2}});
    struct Case {
        unsigned bindTray, alternative;
        unsigned tray1Type, tray2Type, tray5Type;
    };
    const Case cases[] = {
        {0, 1, 3, 1, 3}, {1, 0, 1, 3, 3}, {4, 0, 1, 3, 3},
        {2, 2, 3, 3, 3}, {0, 0, 1, 3, 3},  // allowed where it is
    };
    for (auto const& c : cases) {
        PdCoreData core =
            PdCoreDataBuilder()
                .Set<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)
                .Set<DtPerfectBindTray>(PdValueOfNumber<DtPerfectBindTray>(c.bindTray))
                .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(c.tray1Type))
                .Set<DtMediaTypeTray2>(PdValueOfNumber<DtMediaTypeTray2>(c.tray2Type))
                .Set<DtMediaTypeTray5>(PdValueOfNumber<DtMediaTypeTray5>(c.tray5Type))
                .Build();
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        ResolvePerfectBindTraysMedia(core, params);
        EXPECT_EQ(core.Member<DtPerfectBindTray>().Enum(),
                  PdValueOfNumber<DtPerfectBindTray>(c.alternative))
            << c.bindTray;
    }
}

}  // namespace
