/*
 * Tests the two rules that tie pure black to black overprint, first one at a time and then
 * together. The table tests give PdCheckColourOptionCase a new value, the settings beforehand and
 * those expected to change, with a flag for the colour work resets. The last test keeps both rule
 * bodies in force and feeds the result of one change into the next.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

PD_RULE_TEST(BlackPrintingRules, PureBlack, PdHoldOtherRuleBodies<DtPureBlack>) {
    struct Case {
        char const* name;
        PdPureBlack_e value;
        bool bResets;
        PdValues before, after;
    };
    // The off rows have bResets false because kOff is not among the values the rule hands to
    // PdColourWorkResets. Off replaces an overprint of kTrue and no other value, so the last row
    // has nothing to drop.
    Case const cases[] = {
        {"text needs colour work and keeps the overprint",
         PdPureBlack_e::kText,
         true,
         {PdV<DtBlackOverprint>(PdBlackOverprint_e::kTrue)},
         {}},
        {"text and graphics likewise",
         PdPureBlack_e::kTextGraphics,
         true,
         {PdV<DtBlackOverprint>(PdBlackOverprint_e::kTrue)},
         {}},
        {"off drops the overprint, nothing else",
         PdPureBlack_e::kOff,
         false,
         {PdV<DtBlackOverprint>(PdBlackOverprint_e::kTrue)},
         {PdV<DtBlackOverprint>(PdBlackOverprint_e::kFalse)}},
        {"off without overprint", PdPureBlack_e::kOff, false, {}, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCheckColourOptionCase<DtPureBlack>(c.value, c.bResets, c.before, c.after, unit);
    }
}

PD_RULE_TEST(BlackPrintingRules, BlackOverprint, PdHoldOtherRuleBodies<DtBlackOverprint>) {
    struct Case {
        char const* name;
        PdBlackOverprint_e value;
        bool bResets;
        PdValues before, after;
    };
    // The rule replaces kOff alone, so kText survives the second row and is not widened to
    // kTextGraphics.
    Case const cases[] = {
        {"on brings pure black for text and graphics",
         PdBlackOverprint_e::kTrue,
         true,
         {PdV<DtPureBlack>(PdPureBlack_e::kOff)},
         {PdV<DtPureBlack>(PdPureBlack_e::kTextGraphics)}},
        {"on keeps pure black for text",
         PdBlackOverprint_e::kTrue,
         true,
         {PdV<DtPureBlack>(PdPureBlack_e::kText)},
         {}},
        {"off asks for nothing",
         PdBlackOverprint_e::kFalse,
         false,
         {PdV<DtPureBlack>(PdPureBlack_e::kOff)},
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
    // Pure black starts at kOff, the one value that turning the overprint on replaces.
    PdCoreData const start = PdPlainColourJob().Set<DtPureBlack>(PdPureBlack_e::kOff).Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const on = PdRunOnPath<DtBlackOverprint>(path, start, PdBlackOverprint_e::kTrue);
        EXPECT_TRUE(PdHolds<DtPureBlack>(on, PdPureBlack_e::kTextGraphics));
        // The overprint must survive the pure black change it caused: pure black arrives at
        // kTextGraphics, and its rule drops the overprint only at kOff.
        EXPECT_TRUE(PdHolds<DtBlackOverprint>(on, PdBlackOverprint_e::kTrue));
        // Continues from the first result, since there has to be an overprint to drop.
        PdCoreData const off = PdRunOnPath<DtPureBlack>(path, on, PdPureBlack_e::kOff);
        EXPECT_TRUE(PdHolds<DtBlackOverprint>(off, PdBlackOverprint_e::kFalse));
    }
}

}  // namespace
