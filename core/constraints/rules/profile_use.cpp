// Which profiles the printer takes: the profiles embedded in RGB and CMYK data, the PDF/X output
// intent, which needs both embedded profiles and manual colour management, and the printer's
// colour configuration settings, which need colour management by profile.

#include "core/constraints/rules/colour_work_resets.h"
#include "core/constraints/rules/rule_body.h"

namespace {

template <typename Dt>
void EmbeddedProfileRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdColourWorkResetsWhenTrue<Dt>(core, params);
    if (PdRuleIs<Dt>(core, params, Dt::ConstEnumMember_t::kFalse)) {
        PdChangeRule<DtPdfxOutputIntent>(core, params, PdPdfxOutputIntent_e::kTrue,
                                         PdPdfxOutputIntent_e::kFalse);
    }
}

template <typename Dt>
void EmbeddedProfileOn(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRule<Dt>(core, params, Dt::ConstEnumMember_t::kFalse, Dt::ConstEnumMember_t::kTrue);
}

void PdfxOutputIntentRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdColourWorkResetsWhenTrue<DtPdfxOutputIntent>(core, params);
    if (!PdRuleIs<DtPdfxOutputIntent>(core, params, PdPdfxOutputIntent_e::kTrue)) return;
    PdChangeRule<DtColorManagement>(core, params, PdColorManagement_e::kByProfile,
                                    PdColorManagement_e::kManual);
    EmbeddedProfileOn<DtUseEmbeddedProfileRgb>(core, params);
    EmbeddedProfileOn<DtUseEmbeddedProfileCmyk>(core, params);
}

void UseColorConfigurationSettingsRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdRuleIs<DtUseColorConfigurationSettings>(core, params,
                                                  PdUseColorConfigurationSettings_e::kTrue)) {
        PdChangeRule<DtColorManagement>(core, params, PdColorManagement_e::kManual,
                                        PdColorManagement_e::kByProfile);
    }
}

}  // namespace

PD_RULES_BODY(DtUseEmbeddedProfileRgb, EmbeddedProfileRules<DtUseEmbeddedProfileRgb>)
PD_RULES_BODY(DtUseEmbeddedProfileCmyk, EmbeddedProfileRules<DtUseEmbeddedProfileCmyk>)
PD_RULES_BODY(DtPdfxOutputIntent, PdfxOutputIntentRules)
PD_RULES_BODY(DtUseColorConfigurationSettings, UseColorConfigurationSettingsRules)
