#pragma once
// The punch-unit conditions of the punch and output-bin rules.

#include "core/constraints/rule_frame.h"

// Any punch kit is installed.
inline bool PdPunchUnitInstalled(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return params.m_pInstallableOptions != nullptr &&
           !PdRuleIs<DtPunchUnit>(core, params, PdPunchUnit_e::kNone);
}

// One of the first four punch kit models is installed.
inline bool PdFirstPunchKitInstalled(PdCoreData const& core,
                                     PdConstrainedSetExParams const& params) {
    for (auto const unit : {PdPunchUnit_e::kCV_PK10_2H, PdPunchUnit_e::kCV_PK10_2H3H,
                            PdPunchUnit_e::kCV_PK10_2H4H, PdPunchUnit_e::kCV_PK10_4H}) {
        if (PdRuleIs<DtPunchUnit>(core, params, unit)) return true;
    }
    return false;
}
