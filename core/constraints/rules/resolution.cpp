// The job's resolution: every chosen form made at another resolution is dropped.

#include "core/constraints/rules/forms.h"

template <>
void ConstrainedSetEx<DtResolution>(PdCoreData& core, DtResolution::ConstMember_t value,
                                    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtResolution>(core, value, params,
                              [&] { PdDropFormsMadeOtherwise<DtResolution>(core, params); });
}
