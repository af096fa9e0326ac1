// Cover creasing and slitting of perfect binding, and the tab trays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/perfect_bind_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"

namespace {

using Expected = std::vector<std::pair<char const*, PdCaseNumber>>;

constexpr PdMediaTypeAuto_e kPerfect_bind_cover_nFine = PdMediaTypeAuto_e::kFine;
constexpr PdMediaTypeTray3_e sc_nEnvelope = PdMediaTypeTray3_e::kEnvelope;

using CreaseHold = PdHoldOtherRuleBodies<DtPerfectBindCrease>;

PD_RULE_TEST(PerfectBindCreaseRules, ACreaseNeedsBindingAndAnotherTray, CreaseHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const zFold = PdWithValues(PdUnboundRecord(), {{"Fold", 2}, {"PerfectBindTray", 8}});
    for (PdPerfectBindCrease_e const crease :
         {PdPerfectBindCrease_e::kSpine, PdPerfectBindCrease_e::kGutter,
          PdPerfectBindCrease_e::kBoth}) {
        SCOPED_TRACE("crease " + std::to_string(PdNumberOf(crease)));
        PdExpectChange<DtPerfectBindCrease>(
            unit, zFold, crease, {{"Fold", 0}, {"PerfectBindMode", 1}, {"PerfectBindTray", 0}});
        PdExpectChange<DtPerfectBindCrease>(unit, zFold, crease,
                                            {{"PerfectBindMode", 1}, {"PerfectBindTray", 0}},
                                            {nullptr, {"Fold"}});
    }
    PdExpectChange<DtPerfectBindCrease>(unit, zFold, PdPerfectBindCrease_e::kNone, {});
    struct Spine {
        char const* what;
        unsigned int mode;
        PdCaseNumber spineAfter;
    };
    Spine const spines[] = {
        {"blank", PdNumberOf(PdPerfectBindMode_e::kBlank), 100000},
        {"one in one portrait", PdNumberOf(PdPerfectBindMode_e::k1In1Port), 100000},
        {"one in one landscape", PdNumberOf(PdPerfectBindMode_e::k1In1Land), 100000},
        {"two in one keeps its spine", PdNumberOf(PdPerfectBindMode_e::k2In1), 50000}};
    for (Spine const& s : spines) {
        SCOPED_TRACE(s.what);
        PdCoreData const start = PdWithValues(PdUnboundRecord(), {{"PerfectBindMode", s.mode},
                                                                  {"PerfectBindTrimSpine", 50000},
                                                                  {"PerfectBindCrease", 1}});
        PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kNone,
                                            {{"PerfectBindTrimSpine", s.spineAfter}});
        PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kNone,
                                            {{"PerfectBindTrimSpine", s.spineAfter}},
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
        PdWithValues(PdUnboundRecord(), {{"PerfectBindMode", PdPerfectBindMode_e::k2In1},
                                         {"PerfectBindTray", 2},
                                         {"MediaTypeTray3", kPerfect_bind_cover_nFine},
                                         {"MediaColorTray3", 2}});
    PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kSpine,
                                        {{"PerfectBindTray", 0}});
    PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kSpine,
                                        {{"MediaTypeTray3", 0}, {"MediaColorTray3", 0}},
                                        {nullptr, {"PerfectBindTray"}});
    PdExpectChange<DtPerfectBindCrease>(unit, start, PdPerfectBindCrease_e::kNone, {});
}

using SlitHold = PdHoldOtherRuleBodies<DtPerfectBindSlit>;

PD_RULE_TEST(PerfectBindSlitRules, ASlitRulesOutTheZFoldAndTheBindersTray, SlitHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = PdWithValues(PdUnboundRecord(), {{"Fold", 2}, {"PerfectBindTray", 8}});
    PdExpectChange<DtPerfectBindSlit>(unit, start, 1, {{"Fold", 0}, {"PerfectBindTray", 0}});
    PdExpectChange<DtPerfectBindSlit>(unit, start, 1, {{"Fold", 0}},
                                      {nullptr, {"PerfectBindTray"}});
    PdExpectChange<DtPerfectBindSlit>(unit, PdWithValues(start, {{"PerfectBindSlit", 1}}), 0, {});
}

using TabHold = PdHoldOtherRuleBodies<DtTab1Tray, DtTab2Tray>;

// A tab tray on trays 3 to 5 takes an envelope type back; trays 1, 2 and the bypass tray meet
// no rule.
PD_RULE_TEST(TabTrayRules, TabsComeFromNoEnvelopeTray, TabHold) {
    PdCoreData const envelopes = PdWithValues(PdUnboundRecord(), {{"MediaTypeTray1", sc_nEnvelope},
                                                                  {"MediaTypeTray3", sc_nEnvelope},
                                                                  {"MediaTypeTray4", sc_nEnvelope},
                                                                  {"MediaTypeTray5", sc_nEnvelope},
                                                                  {"MediaTypeMBT", sc_nEnvelope}});
    struct Case {
        unsigned int tray;
        Expected expected;
    };
    Case const cases[] = {{0, {}},
                          {1, {}},
                          {2, {{"MediaTypeTray3", 0}}},
                          {3, {{"MediaTypeTray4", 0}}},
                          {4, {{"MediaTypeTray5", 0}}},
                          {5, {}}};
    for (Case const& c : cases) {
        SCOPED_TRACE("tab tray " + std::to_string(c.tray));
        PdCoreData const start = PdWithValues(envelopes, {{"Tab1Tray", 5}, {"Tab2Tray", 5}});
        PdExpectChange<DtTab1Tray>(unit, start, c.tray, c.expected);
        PdExpectChange<DtTab2Tray>(unit, start, c.tray, c.expected);
        PdExpectChange<DtTab2Tray>(
            unit, start, c.tray, {},
            {nullptr, {"MediaTypeTray3", "MediaTypeTray4", "MediaTypeTray5"}});
    }
}

}  // namespace
