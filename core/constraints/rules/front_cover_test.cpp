/*
 * Checks the rules of the front cover tray with the tests shared by the tray covers, then with one
 * case of its own, in which a single tray choice has to take back several conflicting settings.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/tray_cover_cases.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

PD_TRAY_COVER_RULE_TESTS(Front)

// Choosing tray 2 for a 2-up job that groups and binds two pages per cover.
PD_RULE_TEST(FrontCoverTrayRules, TakesBackInRowOrder, PdHoldOtherRuleBodies<DtFrontCoverTray>) {
    PdCoverMediaAllowAll const media;
    // Four settings conflict with the cover at once; the one change to tray 2 must reset them all.
    PdRunCoverCases<DtFrontCoverTray>(
        {{"layout, collation and a printed perfect-binding cover",
          {PdV<DtLayout>(PdLayout_e::k2in1), PdV<DtCollate>(PdCollate_e::kGroup),
           PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
           PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray3)},
          PdFrontCoverTray_e::kTray2,
          {PdV<DtLayout>(PdLayout_e::kNone), PdV<DtCollate>(PdCollate_e::kSort),
           PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
           PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)}}},
        unit);
}

}  // namespace
