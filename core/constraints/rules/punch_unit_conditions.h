#pragma once
// The punch-unit conditions of the punch and output-bin rules.

#include "core/constraints/punch_kits.h"
#include "core/constraints/rule_frame.h"

// Any punch kit is installed.
inline bool PdPunchUnitInstalled(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return params.m_pInstallableOptions != nullptr &&
           !PdRuleIs<DtPunchUnit>(core, params, PdPunchUnit_e::kNone);
}

// A kit of the first punch kit model is installed.
inline bool PdFirstPunchKitInstalled(PdCoreData const&, PdConstrainedSetExParams const& params) {
    return params.m_pInstallableOptions != nullptr &&
           PdFirstModelPunchKit(params.m_pInstallableOptions->Member<DtPunchUnit>().Enum());
}
