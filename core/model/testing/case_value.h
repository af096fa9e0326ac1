#pragma once
// A setting's value in a table of cases, made only from the setting's own type: PdCaseOf<Dt> in a
// table of one setting's values, PdCaseValue where each case names its setting.

#include <initializer_list>
#include <type_traits>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/setting_values.h"

// An enumerated setting's value is its own enumerator, any other setting's a number: what a
// table of cases that names its setting by type takes.
template <typename V, typename Dt>
concept PdCaseValueOf = PdValueOf<V, Dt> &&(PdEnumerated<Dt> || std::is_integral_v<V>);

// A value of setting Dt in a table of that setting's cases, as the record stores it.
template <typename Dt>
class PdCaseOf {
public:
    template <PdCaseValueOf<Dt> V>
    constexpr PdCaseOf(V value) : m_number(static_cast<long long>(NumberOf(value))) {}
    // A stored number that need not be one of Dt's values (one beyond its options): a case whose
    // point is what becomes of such a number.
    static constexpr PdCaseOf OfStoredNumber(long long number) { return PdCaseOf(number, 0); }

    constexpr long long Number() const { return m_number; }
    friend constexpr bool operator==(PdCaseOf const&, PdCaseOf const&) = default;

private:
    constexpr PdCaseOf(long long number, int) : m_number(number) {}
    template <typename V>
    static constexpr auto NumberOf(V value) {
        if constexpr (std::is_enum_v<V>) {
            return PdNumberOf(value);
        } else {
            return value;
        }
    }

    long long m_number;
};

// One setting of the record and a value of it, in a table of cases: made only by PdV<Dt>(value),
// so that a misspelt setting or another setting's value does not compile.
class PdCaseValue {
public:
    PdCoreDataMember const& Member() const { return *m_member; }
    char const* Name() const { return m_member->name; }
    // The number the record stores.
    long long Number() const { return m_number; }
    // Whether the value is one of setting Dt.
    template <typename Dt>
    bool Is() const {
        return m_member == &PdGetCoreDataMember<Dt>();
    }

    template <typename Dt, PdCaseValueOf<Dt> V>
    friend PdCaseValue PdV(V value);
    template <typename Dt>
    friend PdCaseValue PdV(PdCaseOf<Dt> value);
    // A setting that a walk over several settings (every tray, a mark and its partner) reaches
    // at run time, at the number the record stores; a table that names its setting writes PdV.
    static PdCaseValue OfWalked(PdCoreDataMember const& member, long long number) {
        return {member, number};
    }
    // Setting Dt at a stored number that need not be one of its values (its option count, one
    // beyond): a case whose point is what becomes of such a number.
    template <typename Dt>
    static PdCaseValue OfStoredNumber(long long number) {
        return {PdGetCoreDataMember<Dt>(), number};
    }

private:
    PdCaseValue(PdCoreDataMember const& member, long long number)
        : m_member(&member), m_number(number) {}

    PdCoreDataMember const* m_member;
    long long m_number;
};

// Setting Dt at `value`: its own enumerator, or the number of a numeric setting.
template <typename Dt, PdCaseValueOf<Dt> V>
PdCaseValue PdV(V value) {
    if constexpr (std::is_enum_v<V>) {
        return {PdGetCoreDataMember<Dt>(), static_cast<long long>(PdNumberOf(value))};
    } else {
        return {PdGetCoreDataMember<Dt>(), static_cast<long long>(value)};
    }
}

// Setting Dt at a value from a table of its own cases.
template <typename Dt>
PdCaseValue PdV(PdCaseOf<Dt> value) {
    return {PdGetCoreDataMember<Dt>(), value.Number()};
}

// Setting Dt at each of `values`.
template <typename Dt>
std::vector<PdCaseValue> PdVs(std::initializer_list<PdValue_t<Dt>> values) {
    std::vector<PdCaseValue> cases;
    for (PdValue_t<Dt> const value : values) cases.push_back(PdV<Dt>(value));
    return cases;
}
