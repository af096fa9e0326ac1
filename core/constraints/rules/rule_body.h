#pragma once
// A rule body that is nothing but the frame around one rules function, for families of settings
// whose bodies differ only in the function (or template instance) they run:
//
//   PD_RULES_BODY(DtThinning, ImageQualityRules<DtThinning>)

#include "core/constraints/rule_frame.h"

#define PD_RULES_BODY(Dt, ...)                                                    \
    template <>                                                                   \
    void ConstrainedSetEx<Dt>(PdCoreData & core, Dt::ConstMember_t value,         \
                              PdConstrainedSetExParams & params) {                \
        PdRuleFrame<Dt>(core, value, params, [&] { __VA_ARGS__(core, params); }); \
    }
