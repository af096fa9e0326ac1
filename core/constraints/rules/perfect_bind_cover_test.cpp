// Cover creasing and slitting of perfect binding, and the tab trays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/perfect_bind_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

namespace {

using Expected = std::vector<PdCaseValue>;

constexpr PdMediaTypeAuto_e kPerfect_bind_cover_nFine = PdMediaTypeAuto_e::kFine;
constexpr PdMediaTypeTray3_e sc_nEnvelope = PdMediaTypeTray3_e::kEnvelope;

using CreaseHold = PdHoldOtherRuleBodies<DtPerfectBindCrease>;

PD_RULE_TEST(PerfectBindCreaseRules, ACreaseNeedsBindingAndAnotherTray, CreaseHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const zFold = PdWithValues(
        PdUnboundRecord(),
        {PdV<DtFold>(PdFold_e::kZFold), PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)});
    for (PdPerfectBindCrease_e const crease :
         {PdPerfectBindCrease_e::kSpine, PdPerfectBindCrease_e::kGutter,
          PdPerfectBindCrease_e::kBoth}) {
        SCOPED_TRACE("crease " + PdEnumText(crease));
        PdExpectChange<DtPerfectBindCrease>(
            unit, zFold, crease,
            {PdV<DtFold>(PdFold_e::kNone), PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
             PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)});
        PdExpectChange<DtPerfectBindCrease>(unit, zFold, crease,
                                            {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                                             PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)},
                                            {nullptr, {"Fold"}});
    }
    PdExpectChange<DtPerfectBindCrease>(unit, zFold, PdPerfectBindCrease_e::kNone, {});
    struct Spine {
        char const* what;
        PdPerfectBindMode_e mode;
        unsigned int spineAfter;
    };
    Spine const spines[] = {{"blank", PdPerfectBindMode_e::kBlank, 100000},
                            {"one in one portrait", PdPerfectBindMode_e::k1In1Port, 100000},
                            {"one in one landscape", PdPerfectBindMode_e::k1In1Land, 100000},
                            {"two in one keeps its spine", PdPerfectBindMode_e::k2In1, 50000}};
    for (Spine const& s : spines) {
        SCOPED_TRACE(s.what);
        PdCoreData const start = PdWithValues(
            PdUnboundRecord(), {PdV<DtPerfectBindMode>(s.mode), PdV<DtPerfectBindTrimSpine>(50000),
                                PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine)});
        PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kNone,
                                            {PdV<DtPerfectBindTrimSpine>(s.spineAfter)});
        PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kNone,
                                            {PdV<DtPerfectBindTrimSpine>(s.spineAfter)},
                                            {nullptr, {"PerfectBindTrimSpine"}});
    }
}

// The tray check with the crease's media list: the cover moves to the alternative tray, or, with
// the tray on the stack, that tray's media are reset.
PD_RULE_TEST(PerfectBindCreaseRules, CreasedCoverMediaMoveTheTray, CreaseHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintPerfectBindTrayCrease,
                                          {PdForbiddenMedium(kPerfect_bind_cover_nFine)});
    PdCoreData const start =
        PdWithValues(PdUnboundRecord(), {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
                                         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray3),
                                         PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kFine),
                                         PdV<DtMediaColorTray3>(PdMediaColorTray3_e::kBlue)});
    PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kSpine,
                                        {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)});
    PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kSpine,
                                        {PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kNoSet),
                                         PdV<DtMediaColorTray3>(PdMediaColorTray3_e::kNoSet)},
                                        {nullptr, {"PerfectBindTray"}});
    PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kNone, {});
}

using SlitHold = PdHoldOtherRuleBodies<DtPerfectBindSlit>;

PD_RULE_TEST(PerfectBindSlitRules, ASlitRulesOutTheZFoldAndTheBindersTray, SlitHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = PdWithValues(
        PdUnboundRecord(),
        {PdV<DtFold>(PdFold_e::kZFold), PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)});
    PdExpectChange<DtPerfectBindSlit>(
        unit, start, 1,
        {PdV<DtFold>(PdFold_e::kNone), PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)});
    PdExpectChange<DtPerfectBindSlit>(unit, start, 1, {PdV<DtFold>(PdFold_e::kNone)},
                                      {nullptr, {"PerfectBindTray"}});
    PdExpectChange<DtPerfectBindSlit>(
        unit, PdWithValues(start, {PdV<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue)}), 0, {});
}

using TabHold = PdHoldOtherRuleBodies<DtTab1Tray, DtTab2Tray>;

// A tab tray on trays 3 to 5 takes an envelope type back; trays 1, 2 and the bypass tray meet
// no rule.
PD_RULE_TEST(TabTrayRules, TabsComeFromNoEnvelopeTray, TabHold) {
    PdCoreData const envelopes =
        PdWithValues(PdUnboundRecord(), {PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kEnvelope),
                                         PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kEnvelope),
                                         PdV<DtMediaTypeTray4>(PdMediaTypeTray4_e::kEnvelope),
                                         PdV<DtMediaTypeTray5>(PdMediaTypeTray5_e::kEnvelope),
                                         PdV<DtMediaTypeMBT>(PdMediaTypeMBT_e::kEnvelope)});
    struct Case {
        unsigned int tray;
        Expected expected;
    };
    Case const cases[] = {{0, {}},
                          {1, {}},
                          {2, {PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kNoSet)}},
                          {3, {PdV<DtMediaTypeTray4>(PdMediaTypeTray4_e::kNoSet)}},
                          {4, {PdV<DtMediaTypeTray5>(PdMediaTypeTray5_e::kNoSet)}},
                          {5, {}}};
    for (Case const& c : cases) {
        SCOPED_TRACE("tab tray " + std::to_string(c.tray));
        PdCoreData const start = PdWithValues(
            envelopes, {PdV<DtTab1Tray>(PdTab1Tray_e::kMBT), PdV<DtTab2Tray>(PdTab2Tray_e::kMBT)});
        PdExpectChange<DtTab1Tray>(unit, start, c.tray, c.expected);
        PdExpectChange<DtTab2Tray>(unit, start, c.tray, c.expected);
        PdExpectChange<DtTab2Tray>(
            unit, start, c.tray, {},
            {nullptr, {"MediaTypeTray3", "MediaTypeTray4", "MediaTypeTray5"}});
    }
}

}  // namespace
