// A colour mapping set by hand replaces colour management: turning one on gives up managed and
// CIE colour, composite overprint, grayscale output, the conversions and simulations, paper type
// link, black treatment, spot and alternative colours, the embedded profiles, gray replacement,
// the output intent and toner save. The four mappings share these rules; none touches another.

#include "core/constraints/rules/rule_body.h"
#include "core/constraints/rules/switch_off_rows.h"

namespace {

template <typename Dt>
constexpr PdSwitchOffRow TrueToFalse() {
    using E = typename Dt::ConstEnumMember_t;
    return {PdChangeRuleOf<Dt>, {E::kTrue}, E::kFalse};
}

template <typename Dt>
constexpr PdSwitchOffRow GrayReplacementSwitchOff(PdEnum_t<Dt> from) {
    return {PdChangeRuleOf<Dt>, {from}, Dt::ConstEnumMember_t::kOff};
}

constexpr PdSwitchOffRow kMappingRows[] = {
    {PdChangeRuleOf<DtColorManagement>,
     {PdColorManagement_e::kByProfile},
     PdColorManagement_e::kManual},
    TrueToFalse<DtUseCieColor>(),
    {PdChangeRuleOf<DtCompositeOverprint>,
     {PdCompositeOverprint_e::kSpeed, PdCompositeOverprint_e::kQuality},
     PdCompositeOverprint_e::kOff},
    {PdChangeRuleOf<DtColorMode>, {PdColorMode_e::kGrayScale}, PdColorMode_e::kAuto},
    {PdChangeRuleOf<DtRGBConversion>,
     {PdRGBConversion_e::kDeviceLink, PdRGBConversion_e::kSource},
     PdRGBConversion_e::kOff},
    TrueToFalse<DtRGBSimulation>(),
    {PdChangeRuleOf<DtCMYKConversion>,
     {PdCMYKConversion_e::kDeviceLink, PdCMYKConversion_e::kSimulation},
     PdCMYKConversion_e::kOff},
    TrueToFalse<DtPaperSimulation>(),
    TrueToFalse<DtPaperTypeLink>(),
    {PdChangeRuleOf<DtPureBlack>,
     {PdPureBlack_e::kText, PdPureBlack_e::kTextGraphics},
     PdPureBlack_e::kOff},
    TrueToFalse<DtBlackOverprint>(),
    TrueToFalse<DtSpotColor>(),
    TrueToFalse<DtAlternativeColor>(),
    TrueToFalse<DtUseEmbeddedProfileRgb>(),
    TrueToFalse<DtUseEmbeddedProfileCmyk>(),
    GrayReplacementSwitchOff<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kAll),
    GrayReplacementSwitchOff<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kAll),
    GrayReplacementSwitchOff<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kTextGraphics),
    GrayReplacementSwitchOff<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kTextGraphics),
    TrueToFalse<DtPdfxOutputIntent>(),
    {PdChangeRuleOf<DtTonerSave>,
     {PdTonerSave_e::kWeak, PdTonerSave_e::kMedium, PdTonerSave_e::kStrong},
     PdTonerSave_e::kOff},
};

template <typename Dt>
void ColourMappingRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunSwitchOffRows(core, params, kMappingRows,
                       [&] { return PdRuleIs<Dt>(core, params, Dt::ConstEnumMember_t::kTrue); });
}

}  // namespace

PD_RULES_BODY(DtCyanMapping, ColourMappingRules<DtCyanMapping>)
PD_RULES_BODY(DtMagentaMapping, ColourMappingRules<DtMagentaMapping>)
PD_RULES_BODY(DtYellowMapping, ColourMappingRules<DtYellowMapping>)
PD_RULES_BODY(DtBlackMapping, ColourMappingRules<DtBlackMapping>)
