#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using Black = PdPureBlack_e;
using BlackPrintingOverprint = PdBlackOverprint_e;

PD_RULE_TEST(BlackPrintingRules, PureBlack, PdHoldOtherRuleBodies<DtPureBlack>) {
    struct Case {
        char const* name;
        Black value;
        bool bResets;
        PdValues before, after;
    };
    Case const cases[] = {
        {"text needs colour work and keeps the overprint",
         Black::kText,
         true,
         {PdV<DtBlackOverprint>(BlackPrintingOverprint::kTrue)},
         {}},
        {"text and graphics likewise",
         Black::kTextGraphics,
         true,
         {PdV<DtBlackOverprint>(BlackPrintingOverprint::kTrue)},
         {}},
        {"off drops the overprint, nothing else",
         Black::kOff,
         false,
         {PdV<DtBlackOverprint>(BlackPrintingOverprint::kTrue)},
         {PdV<DtBlackOverprint>(BlackPrintingOverprint::kFalse)}},
        {"off without overprint", Black::kOff, false, {}, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCheckColourOptionCase<DtPureBlack>(c.value, c.bResets, c.before, c.after, unit);
    }
}

PD_RULE_TEST(BlackPrintingRules, BlackOverprint, PdHoldOtherRuleBodies<DtBlackOverprint>) {
    struct Case {
        char const* name;
        BlackPrintingOverprint value;
        bool bResets;
        PdValues before, after;
    };
    Case const cases[] = {
        {"on brings pure black for text and graphics",
         BlackPrintingOverprint::kTrue,
         true,
         {PdV<DtPureBlack>(Black::kOff)},
         {PdV<DtPureBlack>(Black::kTextGraphics)}},
        {"on keeps pure black for text",
         BlackPrintingOverprint::kTrue,
         true,
         {PdV<DtPureBlack>(Black::kText)},
         {}},
        {"off asks for nothing",
         BlackPrintingOverprint::kFalse,
         false,
         {PdV<DtPureBlack>(Black::kOff)},
         {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCheckColourOptionCase<DtBlackOverprint>(c.value, c.bResets, c.before, c.after, unit);
    }
}

// Each follows the other one way, also with every rule in force.
using BothHeld = PdHoldOtherRuleBodies<DtPureBlack, DtBlackOverprint>;

PD_RULE_TEST(BlackPrintingRules, OverprintAndPureBlackFollowEachOther, BothHeld) {
    PdCoreData const start = PdPlainColourJob().Set<DtPureBlack>(Black::kOff).Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const on =
            PdRunOnPath<DtBlackOverprint>(path, start, BlackPrintingOverprint::kTrue);
        EXPECT_TRUE(PdHolds<DtPureBlack>(on, Black::kTextGraphics));
        EXPECT_TRUE(PdHolds<DtBlackOverprint>(on, BlackPrintingOverprint::kTrue));
        PdCoreData const off = PdRunOnPath<DtPureBlack>(path, on, Black::kOff);
        EXPECT_TRUE(PdHolds<DtBlackOverprint>(off, BlackPrintingOverprint::kFalse));
    }
}

}  // namespace
