#include "core/constraints/rules/colour_resets.h"

void PdGrayscaleReset(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdChangeRule<DtColorMode>(core, params, PdColorMode_e::kGrayScale, PdColorMode_e::kAuto);
}

namespace {

template <typename... Dt>
void MappingsOff(PdCoreData& core, PdConstrainedSetExParams& params) {
    (PdChangeRule<Dt>(core, params, Dt::ConstEnumMember_t::kTrue, Dt::ConstEnumMember_t::kFalse),
     ...);
}

}  // namespace

void PdMappingReset(PdCoreData& core, PdConstrainedSetExParams& params) {
    MappingsOff<DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping>(core, params);
}
