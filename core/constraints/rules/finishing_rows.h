#pragma once
// The shape of the long change-rule tables of the finishing rules: a row names the setting it
// changes (by its change rule), the values it takes back, the value it sets and a condition on
// the installed options; the rule walks its rows in order.

#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "core/constraints/rule_frame.h"
#include "core/constraints/value_list.h"

// The number a row keeps of a setting's value.
template <typename V>
constexpr unsigned int PdRowNumber(V value) {
    if constexpr (std::is_enum_v<V>) {
        return PdNumberOf(value);
    } else {
        return static_cast<unsigned int>(value);
    }
}

// How a row changes a setting, given the numbers the row keeps.
using PdChangeRuleFn = void (*)(PdCoreData&, PdConstrainedSetExParams&, unsigned int from,
                                unsigned int to);

// A row's change of setting Dt: a row takes it only with values of Dt.
template <typename Dt>
struct PdRowChange {
    PdChangeRuleFn fn;
};

// The change rule of setting Dt: when Dt may change and holds `from`, Dt := to.
template <typename Dt>
inline constexpr PdRowChange<Dt> PdChangeRuleOf{
    [](PdCoreData& core, PdConstrainedSetExParams& params, unsigned int from, unsigned int to) {
        PdChangeRule<Dt>(core, params, PdValueOfNumber<Dt>(from), PdValueOfNumber<Dt>(to));
    }};

// The numbers a row keeps of the values it takes back: the rows of one table change different
// settings, so a row keeps numbers, made only from values of the setting it changes and read back
// only by that setting's change.
class PdRowNumbers {
public:
    template <typename E>
    constexpr explicit PdRowNumbers(PdValueList<E> const& values) {
        for (E const value : values) m_numbers[m_nCount++] = PdRowNumber(value);
    }
    constexpr unsigned int const* begin() const { return m_numbers; }
    constexpr unsigned int const* end() const { return m_numbers + m_nCount; }

private:
    unsigned int m_numbers[kPdValueListRoom]{};
    std::size_t m_nCount = 0;
};

// The part every change row shares: the change, the values it takes back and the one it sets.
struct PdRowChangeOf {
    template <typename Dt>
    constexpr PdRowChangeOf(PdRowChange<Dt> rowChange, PdValuesOf<Dt> const& rowFroms,
                            PdValue_t<Dt> rowTo)
        : change(rowChange.fn), froms(rowFroms), to(PdRowNumber(rowTo)) {}
    PdChangeRuleFn change;
    PdRowNumbers froms;
    unsigned int to;
};

// A condition on the installed options (PdRuleIs of an installed option is false without them).
using PdOptionsConditionFn = bool (*)(PdCoreData const&, PdConstrainedSetExParams const&);

// Whether the optional condition holds: a row without one always applies.
inline bool PdOptionsAllow(PdOptionsConditionFn condition, PdCoreData const& core,
                           PdConstrainedSetExParams const& params) {
    return condition == nullptr || condition(core, params);
}
