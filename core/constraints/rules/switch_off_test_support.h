#pragma once
// What the tests of the switch-off rules share: a change of the rule's setting on a record with
// some settings given, checked as every change must be; in a unit test (`unit`, every other rule
// body held) also exactly which settings end different, and what a target on the stack keeps.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/constraints/rules/finishing_test_support.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

using PdNamedValues = std::vector<PdCaseValue>;

// One row: the rule's setting takes `value`; the target, the setting of `from` and `to`, goes from
// `from` to `to` and nothing else changes. A target on the stack keeps `from`, unless the rule
// sets it `forced` all the same.
template <typename Dt>
struct PdSwitchOffCase {
    char const* what;
    PdCaseOf<Dt> value;
    PdCaseValue from, to;
    PdInstallableOptions const* options = nullptr;
    bool forced = false;
};

template <typename Dt>
void PdCheckSwitchOff(PdCoreData const& base, PdSwitchOffCase<Dt> const& c, bool unit) {
    SCOPED_TRACE(std::string(c.what) + " (" +
                 PdValueText(PdGetCoreDataMember<Dt>(), c.value.Number()) + "; " +
                 PdCaseText(c.from) + ")");
    EXPECT_EQ(&c.from.Member(), &c.to.Member()) << c.from.Name() << " to " << c.to.Name();
    PdCoreDataMember const& member = c.from.Member();
    PdCoreData const start = PdWithValues(base, {c.from});
    PdCoreData const free = PdRunFinishingChange<Dt>(start, c.value, {c.options});
    PdCoreData const held = PdRunFinishingChange<Dt>(start, c.value, {c.options, {c.from.Name()}});
    if (!unit) return;
    PdCoreData expected = PdWithValues(start, {c.to});
    expected.Member<Dt>().Set(PdRuleValueOfNumber<Dt>(c.value.Number()));
    EXPECT_EQ(PdDescribeDifferences(start, free), PdDescribeDifferences(start, expected));
    EXPECT_EQ(PdGetMemberNumber(free, member), c.to.Number());
    EXPECT_EQ(PdGetMemberNumber(held, member), (c.forced ? c.to : c.from).Number())
        << "on the stack";
}

template <typename Dt>
void PdCheckSwitchOffs(PdCoreData const& base, std::vector<PdSwitchOffCase<Dt>> const& cases,
                       bool unit) {
    for (PdSwitchOffCase<Dt> const& c : cases) PdCheckSwitchOff<Dt>(base, c, unit);
}

// One change with several settings involved: from `start` (given on `base`) the rule's setting
// takes `value`, and the settings of `after` end with those values, the only ones that differ.
template <typename Dt>
struct PdChangeCase {
    char const* what;
    PdNamedValues start;
    PdCaseOf<Dt> value;
    PdNamedValues after;
    PdFinishingContext context = {};
};

template <typename Dt>
PdCoreData PdCheckChange(PdCoreData const& base, PdChangeCase<Dt> const& c, bool unit) {
    SCOPED_TRACE(c.what);
    PdCoreData const start = PdWithValues(base, c.start);
    PdCoreData const end = PdRunFinishingChange<Dt>(start, c.value, c.context);
    if (unit) {
        PdCoreData expected = PdWithValues(start, c.after);
        expected.Member<Dt>().Set(PdRuleValueOfNumber<Dt>(c.value.Number()));
        EXPECT_EQ(PdDescribeDifferences(start, end), PdDescribeDifferences(start, expected));
        for (PdCaseValue const& v : c.after) {
            EXPECT_EQ(PdGetMemberNumber(end, v.Member()), v.Number()) << v.Name();
        }
    }
    return end;
}

template <typename Dt>
void PdCheckChanges(PdCoreData const& base, std::vector<PdChangeCase<Dt>> const& cases, bool unit) {
    for (PdChangeCase<Dt> const& c : cases) PdCheckChange<Dt>(base, c, unit);
}

// The rows of a switch-off table: for each of `froms`, `value` takes their setting to `to`.
template <typename Dt>
void PdAddSwitchOffs(std::vector<PdSwitchOffCase<Dt>>& cases, char const* what,
                     std::type_identity_t<PdCaseOf<Dt>> value,
                     std::vector<PdCaseValue> const& froms, PdCaseValue const& to) {
    for (PdCaseValue const& from : froms) cases.push_back({what, value, from, to});
}

// Setting Dt's values from `first` to `last`.
template <typename Dt>
std::vector<PdCaseValue> PdValuesFrom(PdValue_t<Dt> first, PdValue_t<Dt> last) {
    std::vector<PdCaseValue> values;
    for (PdValue_t<Dt> const value : PdEnumRange(first, last)) values.push_back(PdV<Dt>(value));
    return values;
}

// `values` without `dropped`.
inline std::vector<PdCaseValue> PdWithout(std::vector<PdCaseValue> values,
                                          PdCaseValue const& dropped) {
    std::erase_if(values, [&](PdCaseValue const& v) {
        return &v.Member() == &dropped.Member() && v.Number() == dropped.Number();
    });
    return values;
}

// The rule's own values from `first` to `last`.
template <typename Dt>
std::vector<PdCaseOf<Dt>> PdCasesFrom(PdValue_t<Dt> first, PdValue_t<Dt> last) {
    std::vector<PdCaseOf<Dt>> values;
    for (PdValue_t<Dt> const value : PdEnumRange(first, last)) values.push_back(value);
    return values;
}

// A value that excludes nothing, and the first value beyond the options (from a record that was
// not verified): no row matches either.
template <typename Dt>
std::vector<PdCaseOf<Dt>> PdOffAndBeyond(PdValue_t<Dt> off, PdValue_t<Dt> last) {
    return {off, PdCaseOf<Dt>::OfStoredNumber(PdCaseOf<Dt>(last).Number() + 1)};
}

// A target of a switch-off table: each of `froms` is taken back to `to`, a value of their setting.
struct PdTakeBack {
    std::vector<PdCaseValue> froms;
    PdCaseValue to;
};

// The rows of a table: each of `ons` takes every target's values back; each of `keeps` keeps them.
template <typename Dt>
std::vector<PdSwitchOffCase<Dt>> PdTakeBackCases(std::vector<PdTakeBack> const& rows,
                                                 std::vector<PdCaseOf<Dt>> const& ons,
                                                 std::vector<PdCaseOf<Dt>> const& keeps) {
    std::vector<PdSwitchOffCase<Dt>> cases;
    for (PdTakeBack const& row : rows) {
        for (PdCaseOf<Dt> const on : ons) {
            PdAddSwitchOffs(cases, "taken back", on, row.froms, row.to);
        }
        for (PdCaseOf<Dt> const keep : keeps) {
            for (PdCaseValue const& from : row.froms) {
                cases.push_back({"kept", keep, from, from});
            }
        }
    }
    return cases;
}

// What poster printing and separation both take back: every layout, two-sided output, every fold,
// divided output, every cover, perfect binding, chapters and grouping.
inline std::vector<PdTakeBack> PdOneSheetPerPageTakeBacks() {
    return {
        {PdValuesFrom<DtLayout>(PdLayout_e::kAdhBinding, PdLayout_e::k8Repeat),
         PdV<DtLayout>(PdLayout_e::kNone)},
        {PdVs<DtDuplex>({PdDuplex_e::kTrue}), PdV<DtDuplex>(PdDuplex_e::kFalse)},
        {PdVs<DtDivideOutput>({PdDivideOutput_e::kTrue}),
         PdV<DtDivideOutput>(PdDivideOutput_e::kFalse)},
        {PdValuesFrom<DtFold>(PdFold_e::kCenterFold, PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {PdVs<DtCollate>({PdCollate_e::kGroup}), PdV<DtCollate>(PdCollate_e::kSort)},
        {PdValuesFrom<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1,
                                          PdPIFrontCoverTray_e::kPITray2),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)},
        {PdValuesFrom<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1, PdFrontCoverTray_e::kMBT),
         PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone)},
        {PdValuesFrom<DtBackCoverTray>(PdBackCoverTray_e::kTray1, PdBackCoverTray_e::kMBT),
         PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone)},
        {PdValuesFrom<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1,
                                         PdPIBackCoverTray_e::kPITray2),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone)},
        {PdValuesFrom<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k3In1),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {PdVs<DtChapterMode>({PdChapterMode_e::kTrue}),
         PdV<DtChapterMode>(PdChapterMode_e::kFalse)},
    };
}
