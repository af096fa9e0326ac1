#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/forms_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using CompositeOverprintHold = PdHoldOtherRuleBodies<DtCompositeOverprint>;

// A grayscale job with every mapping, "Custom" screening and CIE colour on.
PdCoreData CompositeOverprintEverythingItExcludes(PdPdfRip_e rip) {
    return PdCoreDataBuilder()
        .Set<DtCompositeOverprint>(PdCompositeOverprint_e::kOff)
        .Set<DtColorMode>(PdColorMode_e::kGrayScale)
        .Set<DtCyanMapping>(PdCyanMapping_e::kTrue)
        .Set<DtMagentaMapping>(PdMagentaMapping_e::kTrue)
        .Set<DtYellowMapping>(PdYellowMapping_e::kTrue)
        .Set<DtBlackMapping>(PdBlackMapping_e::kTrue)
        .Set<DtScreeningMode>(PdScreeningMode_e::kCustom)
        .Set<DtPdfRip>(rip)
        .Set<DtUseCieColor>(PdUseCieColor_e::kTrue)
        .Build();
}

PD_RULE_TEST(CompositeOverprintRules, OverprintTakesBackWhatItExcludes, CompositeOverprintHold) {
    PdValues const common = {
        PdV<DtColorMode>(PdColorMode_e::kAuto),
        PdV<DtCyanMapping>(PdCyanMapping_e::kFalse),
        PdV<DtMagentaMapping>(PdMagentaMapping_e::kFalse),
        PdV<DtYellowMapping>(PdYellowMapping_e::kFalse),
        PdV<DtBlackMapping>(PdBlackMapping_e::kFalse),
    };
    auto const with = [&](PdValues more) {
        more.insert(more.begin(), common.begin(), common.end());
        return more;
    };
    struct Case {
        char const* name;
        PdCompositeOverprint_e overprint;
        PdPdfRip_e rip;
        PdValues after;
    };
    Case const cases[] = {
        {"speed, Appe", PdCompositeOverprint_e::kSpeed, PdPdfRip_e::kAppe,
         with({PdV<DtUseCieColor>(PdUseCieColor_e::kFalse)})},
        {"speed, Cpsi", PdCompositeOverprint_e::kSpeed, PdPdfRip_e::kCpsi, common},
        {"quality, Appe", PdCompositeOverprint_e::kQuality, PdPdfRip_e::kAppe,
         with({PdV<DtScreeningMode>(PdScreeningMode_e::kFixed),
               PdV<DtUseCieColor>(PdUseCieColor_e::kFalse)})},
        {"quality, Cpsi keeps CIE colour", PdCompositeOverprint_e::kQuality, PdPdfRip_e::kCpsi,
         with({PdV<DtScreeningMode>(PdScreeningMode_e::kFixed)})},
        {"off asks for nothing", PdCompositeOverprint_e::kOff, PdPdfRip_e::kAppe, {}},
    };
    std::vector<PdCoreDataMember const*> const targets =
        PdMembers<DtColorMode, DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping,
                  DtScreeningMode, DtUseCieColor>();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = CompositeOverprintEverythingItExcludes(c.rip);
        PdCheckRuleCase<DtCompositeOverprint>(start, c.overprint, PdWith(start, c.after), targets,
                                              unit);
    }
}

}  // namespace
