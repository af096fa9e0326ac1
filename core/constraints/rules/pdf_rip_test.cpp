#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using Rip = PdPdfRip_e;
using Vt2 = PdUsePdfVt2FilePath_e;
using Cie = PdUseCieColor_e;
using Overprint = PdCompositeOverprint_e;

PD_RULE_TEST(PdfRipRules, Interpreter, PdHoldOtherRuleBodies<DtPdfRip>) {
    struct Case {
        char const* name;
        Rip value;
        PdValues before, after;
    };
    Case const cases[] = {
        {"Cpsi reads no VT2 file path",
         Rip::kCpsi,
         {PdV<DtUsePdfVt2FilePath>(Vt2::kTrue)},
         {PdV<DtUsePdfVt2FilePath>(Vt2::kFalse)}},
        {"Cpsi keeps CIE colour with overprint",
         Rip::kCpsi,
         {PdV<DtCompositeOverprint>(Overprint::kQuality), PdV<DtUseCieColor>(Cie::kTrue)},
         {}},
        {"Appe with quality overprint drops CIE colour",
         Rip::kAppe,
         {PdV<DtCompositeOverprint>(Overprint::kQuality), PdV<DtUseCieColor>(Cie::kTrue)},
         {PdV<DtUseCieColor>(Cie::kFalse)}},
        {"Appe with speed overprint drops CIE colour",
         Rip::kAppe,
         {PdV<DtCompositeOverprint>(Overprint::kSpeed), PdV<DtUseCieColor>(Cie::kTrue)},
         {PdV<DtUseCieColor>(Cie::kFalse)}},
        {"Appe without overprint keeps CIE colour",
         Rip::kAppe,
         {PdV<DtCompositeOverprint>(Overprint::kOff), PdV<DtUseCieColor>(Cie::kTrue)},
         {}},
        {"Appe keeps the VT2 file path", Rip::kAppe, {PdV<DtUsePdfVt2FilePath>(Vt2::kTrue)}, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdWith(PdPlainColourJob().Build(), c.before);
        PdCheckRuleCase<DtPdfRip>(start, c.value, PdWith(start, c.after),
                                  PdMembers<DtUsePdfVt2FilePath, DtUseCieColor>(), unit);
    }
}

PD_RULE_TEST(PdfRipRules, Vt2FilePath, PdHoldOtherRuleBodies<DtUsePdfVt2FilePath>) {
    struct Case {
        char const* name;
        Vt2 value;
        Rip rip, ripAfter;
    };
    Case const cases[] = {
        {"on switches Cpsi to Appe", Vt2::kTrue, Rip::kCpsi, Rip::kAppe},
        {"on keeps Appe", Vt2::kTrue, Rip::kAppe, Rip::kAppe},
        {"off keeps Cpsi", Vt2::kFalse, Rip::kCpsi, Rip::kCpsi},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = PdWith(PdPlainColourJob().Build(), {PdV<DtPdfRip>(c.rip)});
        PdCheckRuleCase<DtUsePdfVt2FilePath>(start, c.value,
                                             PdWith(start, {PdV<DtPdfRip>(c.ripAfter)}),
                                             PdMembers<DtPdfRip>(), unit);
    }
}

}  // namespace
