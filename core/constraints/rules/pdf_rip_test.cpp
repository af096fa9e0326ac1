#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

PD_RULE_TEST(PdfRipRules, Interpreter, PdHoldOtherRuleBodies<DtPdfRip>) {
    struct Case {
        char const* name;
        PdPdfRip_e value;
        PdValues before, after;
    };
    Case const cases[] = {
        {"Cpsi reads no VT2 file path",
         PdPdfRip_e::kCpsi,
         {PdV<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kTrue)},
         {PdV<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kFalse)}},
        {"Cpsi keeps CIE colour with overprint",
         PdPdfRip_e::kCpsi,
         {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality),
          PdV<DtUseCieColor>(PdUseCieColor_e::kTrue)},
         {}},
        {"Appe with quality overprint drops CIE colour",
         PdPdfRip_e::kAppe,
         {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality),
          PdV<DtUseCieColor>(PdUseCieColor_e::kTrue)},
         {PdV<DtUseCieColor>(PdUseCieColor_e::kFalse)}},
        {"Appe with speed overprint drops CIE colour",
         PdPdfRip_e::kAppe,
         {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kSpeed),
          PdV<DtUseCieColor>(PdUseCieColor_e::kTrue)},
         {PdV<DtUseCieColor>(PdUseCieColor_e::kFalse)}},
        {"Appe without overprint keeps CIE colour",
         PdPdfRip_e::kAppe,
         {PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kOff),
          PdV<DtUseCieColor>(PdUseCieColor_e::kTrue)},
         {}},
        {"Appe keeps the VT2 file path",
         PdPdfRip_e::kAppe,
         {PdV<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_e::kTrue)},
         {}},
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
        PdUsePdfVt2FilePath_e value;
        PdPdfRip_e rip, ripAfter;
    };
    Case const cases[] = {
        {"on switches Cpsi to Appe", PdUsePdfVt2FilePath_e::kTrue, PdPdfRip_e::kCpsi,
         PdPdfRip_e::kAppe},
        {"on keeps Appe", PdUsePdfVt2FilePath_e::kTrue, PdPdfRip_e::kAppe, PdPdfRip_e::kAppe},
        {"off keeps Cpsi", PdUsePdfVt2FilePath_e::kFalse, PdPdfRip_e::kCpsi, PdPdfRip_e::kCpsi},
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
