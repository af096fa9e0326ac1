/*
 * Runs the shared tray cover tests for the back cover, then one case of its own in which the
 * change starts at the input slot.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/tray_cover_cases.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"

namespace {

PD_TRAY_COVER_RULE_TESTS(Back)

// A cover chosen in a change that began at the input slot goes when the body media refuse it.
PD_RULE_TEST(BackCoverTrayRules, AChangeFromTheInputSlotDropsTheCover,
             PdHoldOtherRuleBodies<DtBackCoverTray>) {
    constexpr PdMediaTypeTray1_e gloss = PdMediaTypeTray1_e::kGlossLaser;
    // A named object lives until the test ends and so spans the cases below; a bare temporary
    // would be destroyed within its own statement.
    PdMediaCatalogueOverride const noGloss(PdMediaDataConstraintBackCover,
                                           {{PdNumberOf(gloss), 11, 14, 2}});
    // Tray 4 is the value set, yet the expected record has the cover at kNone.
    PdRunCoverCases<DtBackCoverTray>(
        {{"tray 4 under glossy body paper: the automatic tray, or no cover",
          {PdV<DtInputSlot>(PdInputSlot_e::kTray1),
           PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kGlossLaser)},
          PdBackCoverTray_e::kTray4,
          {PdV<DtInputSlot>(PdInputSlot_e::kAuto)},
          &PdGetCoreDataMember<DtInputSlot>(),
          PdValues{PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone)}}},
        unit);
}

}  // namespace
