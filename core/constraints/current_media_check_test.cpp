#include "core/constraints/current_media_check.h"

#include <gtest/gtest.h>

#include <list>

#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

// Under the test's condition fine paper and the fourth thick weight may not be used.
bool Allowed(PdMediaData const& media) {
    return media.m_nType != PdMediaTypeAuto_e::kFine &&
           media.m_nWeight != PdMediaWeightAuto_e::kThick4;
}

TEST(CurrentMediaCheck, GiveWayOrAutomaticTray) {
    struct Case {
        char const* name;
        unsigned slot, trayType, autoType, autoWeight;
        bool bDuplexOnStack, bSlotOnStack, bTrayMediaChanging;
        // Expected afterwards.
        PdDuplex_e duplex;
        PdInputSlot_e slotAfter;
        PdMediaTypeAuto_e autoTypeAfter;
        PdMediaWeightAuto_e autoWeightAfter;
    };
    const Case cases[] = {
        {"current media allowed", 2, 1, 3, 5, false, false, false, PdDuplex_e::kTrue,
         PdInputSlot_e::kTray2, PdMediaTypeAuto_e::kFine, PdMediaWeightAuto_e::kThick4},
        {"free setting gives way", 2, 3, 1, 1, false, false, false, PdDuplex_e::kFalse,
         PdInputSlot_e::kTray2, PdMediaTypeAuto_e::kPlain, PdMediaWeightAuto_e::kNormal},
        {"automatic tray allowed", 2, 3, 1, 1, true, false, false, PdDuplex_e::kTrue,
         PdInputSlot_e::kAuto, PdMediaTypeAuto_e::kPlain, PdMediaWeightAuto_e::kNormal},
        {"automatic wishes dropped", 2, 3, 3, 5, true, false, false, PdDuplex_e::kTrue,
         PdInputSlot_e::kAuto, PdMediaTypeAuto_e::kNoSet, PdMediaWeightAuto_e::kNoSet},
        {"only the forbidden wish dropped", 2, 3, 3, 2, true, false, false, PdDuplex_e::kTrue,
         PdInputSlot_e::kAuto, PdMediaTypeAuto_e::kNoSet, PdMediaWeightAuto_e::kThick},
        {"already on the automatic tray", 0, 1, 3, 1, true, false, false, PdDuplex_e::kTrue,
         PdInputSlot_e::kAuto, PdMediaTypeAuto_e::kNoSet, PdMediaWeightAuto_e::kNormal},
        {"input slot being set", 2, 3, 1, 1, true, true, false, PdDuplex_e::kFalse,
         PdInputSlot_e::kTray2, PdMediaTypeAuto_e::kPlain, PdMediaWeightAuto_e::kNormal},
        {"tray media being set", 2, 3, 1, 1, true, false, true, PdDuplex_e::kFalse,
         PdInputSlot_e::kTray2, PdMediaTypeAuto_e::kPlain, PdMediaWeightAuto_e::kNormal},
    };
    for (auto const& c : cases) {
        PdCoreData core =
            PdCoreDataBuilder()
                .Set<DtDuplex>(PdDuplex_e::kTrue)
                .Set<DtInputSlot>(PdValueOfNumber<DtInputSlot>(c.slot))
                .Set<DtMediaTypeTray2>(PdValueOfNumber<DtMediaTypeTray2>(c.trayType))
                .Set<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(c.autoType))
                .Set<DtMediaWeightAuto>(PdValueOfNumber<DtMediaWeightAuto>(c.autoWeight))
                .Set<DtMediaColorAuto>(PdMediaColorAuto_e::kBlue)
                .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bDuplexOnStack) params.m_stack.push_back(core.Member<DtDuplex>());
        if (c.bSlotOnStack) params.m_stack.push_back(core.Member<DtInputSlot>());
        const std::size_t nStack = params.m_stack.size();

        PdCheckCurrentMedia<DtDuplex>(core, params, PdDuplex_e::kFalse, Allowed,
                                      c.bTrayMediaChanging);

        EXPECT_EQ(core.Member<DtDuplex>().Enum(), c.duplex) << c.name;
        EXPECT_EQ(core.Member<DtInputSlot>().Enum(), c.slotAfter) << c.name;
        EXPECT_EQ(core.Member<DtMediaTypeAuto>().Enum(), c.autoTypeAfter) << c.name;
        EXPECT_EQ(core.Member<DtMediaWeightAuto>().Enum(), c.autoWeightAfter) << c.name;
        EXPECT_EQ(core.Member<DtMediaColorAuto>().Enum(), PdMediaColorAuto_e::kBlue) << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

}  // namespace
