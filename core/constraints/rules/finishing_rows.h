#pragma once
// The shape of the long change-rule tables of the finishing rules: a row names the setting it
// changes (by its change rule), the values it takes back, the value it sets and a condition on
// the installed options; the rule walks its rows in order.

#include <cstddef>
#include <initializer_list>

#include "core/constraints/rule_frame.h"

// A short list of setting values, in the order a rule tests them.
class PdValueList {
public:
    constexpr PdValueList(std::initializer_list<unsigned int> values) {
        for (unsigned int const value : values) m_values[m_nCount++] = value;
    }
    constexpr unsigned int const* begin() const { return m_values; }
    constexpr unsigned int const* end() const { return m_values + m_nCount; }

private:
    unsigned int m_values[12]{};
    std::size_t m_nCount = 0;
};

// Every perfect-binding mode but "None".
inline constexpr PdValueList sc_perfectBindModes = {
    PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land,
    PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1};

// The output bins that cannot take stapled output: every bin but "Auto", the main trays of the
// multi-folder and the stapler, and the third-party finisher.
inline constexpr PdValueList sc_binsWithoutStaples = {
    PdOutputBin_e::kStackerAuto,  PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker1Sub,
    PdOutputBin_e::kStacker2Main, PdOutputBin_e::kStacker2Sub,  PdOutputBin_e::kMultiFoldSub,
    PdOutputBin_e::kSaddleSub,    PdOutputBin_e::kStaplerSub,   PdOutputBin_e::kBinderSub};

// The change rule of setting Dt: when Dt may change and holds `from`, Dt := to.
using PdChangeRuleFn = void (*)(PdCoreData&, PdConstrainedSetExParams&, unsigned int from,
                                unsigned int to);

template <typename Dt>
void PdChangeRuleOf(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int from,
                    unsigned int to) {
    PdChangeRule<Dt>(core, params, from, to);
}

// A condition on the installed options (PdRuleIs of an installed option is false without them).
using PdOptionsConditionFn = bool (*)(PdCoreData const&, PdConstrainedSetExParams const&);

// Whether the optional condition holds: a row without one always applies.
inline bool PdOptionsAllow(PdOptionsConditionFn condition, PdCoreData const& core,
                           PdConstrainedSetExParams const& params) {
    return condition == nullptr || condition(core, params);
}
