// The PDF interpreter and what only one of them can do: the "Cpsi" interpreter reads no PDF VT2
// file path, and with "Appe" composite overprint excludes CIE colour.

#include "core/constraints/rules/colour_work_resets.h"
#include "core/constraints/rules/rule_body.h"

namespace {

void PdfRipRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdRuleIs<DtPdfRip>(core, params, PdPdfRip_e::kCpsi)) {
        PdChangeRule<DtUsePdfVt2FilePath>(core, params, PdUsePdfVt2FilePath_e::kTrue,
                                          PdUsePdfVt2FilePath_e::kFalse);
    }
    if (PdRuleIs<DtPdfRip>(core, params, PdPdfRip_e::kAppe) &&
        PdHoldsOneOf<DtCompositeOverprint>(
            core, params, {PdCompositeOverprint_e::kSpeed, PdCompositeOverprint_e::kQuality})) {
        PdChangeRule<DtUseCieColor>(core, params, PdUseCieColor_e::kTrue, PdUseCieColor_e::kFalse);
    }
}

void UsePdfVt2FilePathRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdRuleIs<DtUsePdfVt2FilePath>(core, params, PdUsePdfVt2FilePath_e::kTrue)) {
        PdChangeRule<DtPdfRip>(core, params, PdPdfRip_e::kCpsi, PdPdfRip_e::kAppe);
    }
}

}  // namespace

PD_RULES_BODY(DtPdfRip, PdfRipRules)
PD_RULES_BODY(DtUsePdfVt2FilePath, UsePdfVt2FilePathRules)
