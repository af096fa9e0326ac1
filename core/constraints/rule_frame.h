#pragma once
// The frame that every rule body shares, and the shapes in which rules change other settings.
//
// A rule body of setting X, in rules/<family of X>.cpp (its line in rule_bodies.def reads
// PD_RULE_BODY(X)):
//
//   template <>
//   void ConstrainedSetEx<DtX>(PdCoreData& core, DtX::ConstMember_t value,
//                              PdConstrainedSetExParams& params) {
//       PdRuleFrame<DtX>(core, value, params, [&] { XRules(core, params); },
//                        [&] { CheckPpsConstraints(core, params); });
//   }
//
// The frame puts X on the stack, stores the value and keeps the changed list, runs the rules
// and then the closing checks (both also when the rules end early), and takes X off the stack.
// Inside the rules:
//
//   PdChangeRule<DtCollate>(core, params, PdCollate_e::kGroup, PdCollate_e::kSort);
//   PdSetIfTouchable<DtGutter>(core, params, 0);
//   PdForceSet<DtDivideOutputPages>(core, params, 1);  // also while on the stack
//   if (params.IsTouchable<DtPosterPrint>(core)) PdSetFixed<DtPosterPrint>(core, params);
//
// Values are given as the setting's own enumeration (nothing else compiles), a number for a
// numeric setting, or for a text setting the index of the option whose code it is to hold.

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/fixed_rule_values.h"
#include "core/constraints/is_equal.h"
#include "core/constraints/text_option_codes.h"
#include "core/model/setting_text_option_values.h"
#include "core/model/setting_values.h"

// How deep rule bodies may nest in one chain, trials included. Real chains stay far below; a
// chain that gets here stops, and the record keeps what the chain stored so far.
inline constexpr std::size_t kMaxConstrainedSetDepth = 256;

// Keeps one setting on the stack of `params` for the lifetime of this object.
class PdSetStackEntry {
public:
    PdSetStackEntry(PdConstrainedSetExParams& params, PdDataTrait const& member)
        : m_params(params) {
        m_params.m_stack.push_back(PdDataTraitReference(member));
    }
    ~PdSetStackEntry() { m_params.m_stack.pop_back(); }
    PdSetStackEntry(PdSetStackEntry const&) = delete;
    PdSetStackEntry& operator=(PdSetStackEntry const&) = delete;

private:
    PdConstrainedSetExParams& m_params;
};

// The frame of the rule body of Dt: `rules`, then `closing`, with Dt on the stack. Once the chain
// is as deep as it may get it does nothing but count the stop.
template <typename Dt, typename Rules, typename Closing>
void PdRuleFrame(PdCoreData& core, typename Dt::ConstMember_t value,
                 PdConstrainedSetExParams& params, Rules&& rules, Closing&& closing) {
    if (params.Depth() >= kMaxConstrainedSetDepth) {
        params.RecordDepthStop();
        return;
    }
    PdSetStackEntry const entry(params, core.Member<Dt>());
    PdConstrainedSetExStore<Dt>(core, value, params);
    rules();
    closing();
}

template <typename Dt, typename Rules>
void PdRuleFrame(PdCoreData& core, typename Dt::ConstMember_t value,
                 PdConstrainedSetExParams& params, Rules&& rules) {
    PdRuleFrame<Dt>(core, value, params, static_cast<Rules&&>(rules), [] {});
}

// Whether Dt holds `value` as the rules compare it (installed options taken into account).
template <typename Dt, PdValueOf<Dt> V>
bool PdRuleIs(PdCoreData const& core, PdConstrainedSetExParams const& params, V value) {
    return PdIsEqual<Dt>(core, params.m_pInstallableOptions, value);
}

// What a value of setting Dt is given as to the rules: an enumerated setting's own enumerator,
// any other setting's number; for a text setting also the text or one of its own options.
template <typename V, typename Dt>
concept PdRuleValueOf = (PdEnumerated<Dt> && std::same_as<V, PdEnum_t<Dt>>) ||
                        (!PdEnumerated<Dt> && std::is_integral_v<V>) ||
                        (requires { typename Dt::CoreDataArrayMember_t; } &&
                         (std::is_convertible_v<V, typename Dt::ConstMember_t> ||
                          std::same_as<V, PdTextOptions_t<Dt>>));

// A number that a record or a table of numbers holds, as setting Dt takes it: an enumerator or
// number cut to the setting's type, for a text setting the code of option `number` (null when it
// has none).
template <typename Dt, typename N>
requires std::is_integral_v<N>
typename Dt::ConstMember_t PdRuleValueOfNumber(N number) {
    using Value_t = typename Dt::ConstMember_t;
    if constexpr (requires { typename Dt::CoreDataArrayMember_t; }) {
        return PdGetTextOptionCode<Dt>(static_cast<unsigned long>(number));
    } else if constexpr (std::is_enum_v<Value_t>) {
        return static_cast<Value_t>(static_cast<std::underlying_type_t<Value_t>>(number));
    } else {
        return static_cast<Value_t>(number);
    }
}

// `value` as setting Dt takes it; an option of a text setting is its code.
template <typename Dt, PdRuleValueOf<Dt> V>
typename Dt::ConstMember_t PdRuleValue(V value) {
    if constexpr (std::is_enum_v<V>) {
        return PdRuleValueOfNumber<Dt>(PdNumberOf(value));
    } else if constexpr (std::is_integral_v<V>) {
        return PdRuleValueOfNumber<Dt>(value);
    } else {
        return value;
    }
}

// Sets Dt := value through its rule body. A text option without a code sets nothing.
template <typename Dt, PdRuleValueOf<Dt> V>
void PdRuleSet(PdCoreData& core, PdConstrainedSetExParams& params, V value) {
    typename Dt::ConstMember_t const converted = PdRuleValue<Dt>(value);
    if constexpr (std::is_pointer_v<typename Dt::ConstMember_t>) {
        if (converted == nullptr) return;
    }
    ConstrainedSetExWrapper<Dt>(core, converted, params);
}

// Dt := its zero value, as a setting that copies another's value is released: no value, no length.
template <typename Dt>
void PdRuleClear(PdCoreData& core, PdConstrainedSetExParams& params) {
    static_assert(!std::is_pointer_v<typename Dt::ConstMember_t>, "a text is cleared with \"\"");
    ConstrainedSetExWrapper<Dt>(core, typename Dt::ConstMember_t{}, params);
}

// When Dt is touchable: Dt := to.
template <typename Dt, PdRuleValueOf<Dt> To>
void PdSetIfTouchable(PdCoreData& core, PdConstrainedSetExParams& params, To to) {
    if (params.IsTouchable<Dt>(core)) PdRuleSet<Dt>(core, params, to);
}

// The change rule: when Dt is touchable and holds `from`: Dt := to.
template <typename Dt, PdRuleValueOf<Dt> From, PdRuleValueOf<Dt> To>
void PdChangeRule(PdCoreData& core, PdConstrainedSetExParams& params, From from, To to) {
    if (params.IsTouchable<Dt>(core) && PdIsEqual<Dt>(core, params.m_pInstallableOptions, from)) {
        PdRuleSet<Dt>(core, params, to);
    }
}

// The forced set: Dt := to unless Dt is touchable and holds `to` already. A Dt on the stack is
// set all the same, and its rule body runs again inside its first run.
template <typename Dt, PdRuleValueOf<Dt> To>
void PdForceSet(PdCoreData& core, PdConstrainedSetExParams& params, To to) {
    if (params.IsTouchable<Dt>(core) && PdIsEqual<Dt>(core, params.m_pInstallableOptions, to)) {
        return;
    }
    PdRuleSet<Dt>(core, params, to);
}

// Dt := the one value that rules ever set it to; like the wrapper, it tests nothing.
template <typename Dt>
void PdSetFixed(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRuleSet<Dt>(core, params, PdFixedRuleValue<Dt>::sc_value);
}
