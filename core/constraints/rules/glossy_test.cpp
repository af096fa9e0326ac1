/*
 * Tests what switching glossy mode on does to a job whose tray holds a medium that glossy mode
 * forbids. The media lists are replaced for the tests, a table of cases then runs one change each,
 * and the whole end record is compared. A last test sends one such change through both paths into
 * the rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/rules/tray_media_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"

namespace {

using GlossyHold = PdHoldOtherRuleBodies<DtGlossy>;

// Glossy mode cannot print on the gloss laser paper or on the heaviest paper; face-down output
// takes every medium.
struct GlossyLists {
    PdMediaCatalogueOverride const glossy{PdMediaDataConstraintGlossy,
                                          {{PdNumberOf(PdMediaTypeAuto_e::kGlossLaser), 11, 14, 2},
                                           {9, PdNumberOf(PdMediaWeightAuto_e::kThick9), 14, 2}}};
    PdMediaCatalogueOverride const faceDown{PdMediaDataConstraintFaceDown, {}};
};

// Glossy mode on: the job moves to the automatic tray, dropping each automatic media wish that
// glossy mode forbids (read before the move), or glossy mode goes off where the tray may not
// change.
PD_RULE_TEST(GlossyRules, MediaGlossyModeCannotTakeMoveTheJobOrSwitchItOff, GlossyHold) {
    GlossyLists const lists;
    // `beingSet` is a setting changed together with glossy mode, or null for none. `expected`
    // lists only what differs from `start` besides the requested glossy value.
    struct Case {
        char const* name;
        PdValues start;
        PdGlossy_e value;
        PdCoreDataMember const* beingSet;
        PdValues expected;
    };
    PdCoreDataMember const* const none = nullptr;
    PdCoreDataMember const* const tray2Weight = &PdGetCoreDataMember<DtMediaWeightTray2>();
    PdCoreDataMember const* const inputSlot = &PdGetCoreDataMember<DtInputSlot>();
    // Only the type is forbidden here; the weight is allowed. So when the weight of tray 2 is
    // being set, glossy mode goes off because that tray's media are in use by the change, not
    // because of the weight itself.
    PdValues const onGlossTray2 = {PdV<DtInputSlot>(PdInputSlot_e::kTray2),
                                   PdV<DtMediaTypeTray2>(PdMediaTypeTray2_e::kGlossLaser),
                                   PdV<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick2)};
    // Takes the first list by value, so onGlossTray2 stays as it is for the other cases.
    auto const with = [](PdValues values, PdValues const& more) {
        values.insert(values.end(), more.begin(), more.end());
        return values;
    };
    // In the case with forbidden wishes the automatic type goes back to kNoSet, while the allowed
    // weight and the prepunched wish stay. The last three cases show that tray 2's media or the
    // input slot being set blocks the move, but tray 3's media do not.
    Case const cases[] = {
        {"allowed media", {PdV<DtInputSlot>(PdInputSlot_e::kTray2)}, PdGlossy_e::kTrue, none, {}},
        {"glossy off asks nothing", onGlossTray2, PdGlossy_e::kFalse, none, {}},
        {"automatic tray allowed: its wishes stay",
         with(onGlossTray2,
              {PdV<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(PdMediaTypeAuto_e::kPlain))}),
         PdGlossy_e::kTrue,
         none,
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        {"automatic tray forbidden: only the forbidden wishes go",
         with(onGlossTray2, {PdV<DtMediaTypeAuto>(
                                 PdValueOfNumber<DtMediaTypeAuto>(PdMediaTypeAuto_e::kGlossLaser)),
                             PdV<DtMediaWeightAuto>(
                                 PdValueOfNumber<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick2)),
                             PdV<DtMediaPrepunchedAuto>(PdMediaPrepunchedAuto_e::kTrue)}),
         PdGlossy_e::kTrue,
         none,
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet))}},
        {"the tray's media being set: glossy off",
         onGlossTray2,
         PdGlossy_e::kTrue,
         tray2Weight,
         {PdV<DtGlossy>(PdGlossy_e::kFalse)}},
        {"the input slot being set: glossy off",
         onGlossTray2,
         PdGlossy_e::kTrue,
         inputSlot,
         {PdV<DtGlossy>(PdGlossy_e::kFalse)}},
        {"the media of another tray being set: the job moves",
         onGlossTray2,
         PdGlossy_e::kTrue,
         &PdGetCoreDataMember<DtMediaWeightTray3>(),
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdWith(PdA4Job().Build(), c.start);
        PdRuleRunInputs inputs;
        if (c.beingSet != nullptr) inputs.beingSet = {c.beingSet};
        PdCoreData const after = PdRunChange(start, PdV<DtGlossy>(c.value), inputs);
        if (!unit) continue;
        // The case's own values follow the requested one. Where glossy mode is refused, kFalse
        // comes after kTrue and must win, which relies on PdWith storing values in list order.
        PdValues expected = {PdV<DtGlossy>(c.value)};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
    }
}

// Both ways into the rule agree for a medium that glossy mode forbids.
TEST(GlossyRules, PanelAndWrapperAgree) {
    // A plain TEST gets no hold from a macro, so it makes its own, which has to stay in scope
    // during both runs.
    GlossyHold const hold;
    GlossyLists const lists;
    PdCoreData const start =
        PdWith(PdA4Job().Build(), {PdV<DtInputSlot>(PdInputSlot_e::kTray1),
                                   PdV<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick9)});
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtGlossy>(path, start, PdGlossy_e::kTrue);
        // The job leaves tray 1 and glossy mode stays on; the tray's own weight setting is not
        // changed.
        EXPECT_EQ(PdDescribeDifferences(start, after), "InputSlot Glossy");
    }
}

}  // namespace
