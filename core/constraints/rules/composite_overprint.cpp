// Composite overprint needs a colour job, and takes back the colour mappings, "Custom"
// screening ("Quality" only) and, with the "Appe" PDF RIP, CIE colour. "Off" asks for nothing.

#include "core/constraints/rule_frame.h"

namespace {

constexpr PdCompositeOverprint_e kOverprints[] = {PdCompositeOverprint_e::kSpeed,
                                                  PdCompositeOverprint_e::kQuality};

bool OverprintIs(PdCoreData const& core, PdConstrainedSetExParams const& params,
                 PdCompositeOverprint_e mode) {
    return PdRuleIs<DtCompositeOverprint>(core, params, mode);
}

template <typename Dt>
void MappingOff(PdCoreData& core, PdConstrainedSetExParams& params, PdCompositeOverprint_e mode) {
    if (OverprintIs(core, params, mode)) {
        PdChangeRule<Dt>(core, params, Dt::ConstEnumMember_t::kTrue, Dt::ConstEnumMember_t::kFalse);
    }
}

void CieColorOff(PdCoreData& core, PdConstrainedSetExParams& params, PdCompositeOverprint_e mode) {
    if (OverprintIs(core, params, mode) && PdRuleIs<DtPdfRip>(core, params, PdPdfRip_e::kAppe)) {
        PdChangeRule<DtUseCieColor>(core, params, PdUseCieColor_e::kTrue, PdUseCieColor_e::kFalse);
    }
}

void CompositeOverprintRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdCompositeOverprint_e const mode : kOverprints) {
        if (OverprintIs(core, params, mode)) {
            PdChangeRule<DtColorMode>(core, params, PdColorMode_e::kGrayScale,
                                      PdColorMode_e::kAuto);
        }
    }
    for (PdCompositeOverprint_e const mode : kOverprints) {
        MappingOff<DtCyanMapping>(core, params, mode);
        MappingOff<DtMagentaMapping>(core, params, mode);
        MappingOff<DtYellowMapping>(core, params, mode);
        MappingOff<DtBlackMapping>(core, params, mode);
    }
    if (OverprintIs(core, params, PdCompositeOverprint_e::kQuality)) {
        PdChangeRule<DtScreeningMode>(core, params, PdScreeningMode_e::kCustom,
                                      PdScreeningMode_e::kFixed);
    }
    for (PdCompositeOverprint_e const mode : kOverprints) CieColorOff(core, params, mode);
}

}  // namespace

template <>
void ConstrainedSetEx<DtCompositeOverprint>(PdCoreData& core,
                                            DtCompositeOverprint::ConstMember_t value,
                                            PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCompositeOverprint>(core, value, params,
                                      [&] { CompositeOverprintRules(core, params); });
}
