#pragma once
// The one value that rules ever set some settings to (fixed_rule_values.def): a rule sets such a
// setting with PdSetFixed<Dt> (rule_frame.h) instead of spelling the value.

#include "core/model/core_data.h"
#include "core/model/setting_values.h"

template <typename Dt>
struct PdFixedRuleValue;

#define PD_FIXED_RULE_VALUE(Name, Enumerator)                                           \
    template <>                                                                         \
    struct PdFixedRuleValue<Dt##Name> {                                                 \
        static constexpr PdValue_t<Dt##Name> sc_value = PdEnum_t<Dt##Name>::Enumerator; \
    };
#define PD_FIXED_RULE_NUMBER(Name, Number)                                       \
    template <>                                                                  \
    struct PdFixedRuleValue<Dt##Name> {                                          \
        static constexpr auto sc_value = PdValueOfNumber<Dt##Name>(Number##ULL); \
    };
#include "core/constraints/fixed_rule_values.def"
