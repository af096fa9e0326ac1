#pragma once
// The rows of the closing checks that walk a fixed list: a condition made of comparisons of
// stored values, one setting tested at each of several values in turn, and the setting that
// gives way with the value it takes then.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "core/constraints/rule_frame.h"
#include "core/constraints/value_list.h"
#include "core/model/core_data_members.h"

// Stored setting `index` is `value`; index 0 compares nothing and always holds.
struct PdStoredIs {
    unsigned int index = 0;
    long long value = 0;
};

template <typename Dt>
constexpr PdStoredIs PdStoredOf(PdEnum_t<Dt> value) {
    return {PdCoreDataMemberOf<Dt>::sc_nIndex, PdNumberOf(value)};
}

inline bool PdStoredHolds(PdCoreData const& core, PdStoredIs const& test) {
    return test.index == 0 ||
           PdGetMemberNumber(core, PdGetCoreDataMembers()[test.index - kPdFirstMemberIndex]) ==
               test.value;
}

// Stored setting `index` at each of `values`, one after the other.
struct PdStoredEach {
    unsigned int index = 0;
    std::array<long long, 8> values{};
    std::size_t count = 0;

    constexpr PdStoredIs At(std::size_t i) const { return {index, values[i]}; }
};

template <typename Dt>
constexpr PdStoredEach PdEachOf(std::span<PdEnum_t<Dt> const> values) {
    PdStoredEach each{PdCoreDataMemberOf<Dt>::sc_nIndex};
    for (PdEnum_t<Dt> const value : values) each.values[each.count++] = PdNumberOf(value);
    return each;
}

template <typename Dt>
constexpr PdStoredEach PdEachOf(PdValueList<PdEnum_t<Dt>> const& values) {
    PdStoredEach each{PdCoreDataMemberOf<Dt>::sc_nIndex};
    for (PdEnum_t<Dt> const value : values) each.values[each.count++] = PdNumberOf(value);
    return each;
}

template <typename Dt>
constexpr PdStoredEach PdEachOf(std::initializer_list<PdEnum_t<Dt>> values) {
    return PdEachOf<Dt>(std::span<PdEnum_t<Dt> const>(values.begin(), values.size()));
}

// The setting that gives way, set through its rule to the value it then takes.
struct PdGiveWay {
    bool (*isTouchable)(PdCoreData const&, PdConstrainedSetExParams const&);
    void (*set)(PdCoreData&, PdConstrainedSetExParams&);
};

template <typename Dt, PdEnum_t<Dt> V>
inline constexpr PdGiveWay kPdGiveWay{
    [](PdCoreData const& core, PdConstrainedSetExParams const& params) {
        return params.IsTouchable<Dt>(core);
    },
    [](PdCoreData& core, PdConstrainedSetExParams& params) { PdRuleSet<Dt>(core, params, V); }};
