#pragma once
// What the tests of the switch-off rules share: a change of the rule's setting on a record with
// some settings given, checked as every change must be; in a unit test (`unit`, every other rule
// body held) also exactly which settings end different, and what a target on the stack keeps.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/constraints/rules/finishing_test_support.h"
#include "core/model/testing/case_value.h"

using PdNamedValues = std::vector<PdCaseValue>;

// One row: the rule's setting takes `value`; `target` goes from `from` to `to` and nothing else
// changes. A target on the stack keeps `from`, unless the rule sets it `forced` all the same.
struct PdSwitchOffCase {
    char const* what;
    PdCaseNumber value;
    char const* target;
    PdCaseNumber from, to;
    PdInstallableOptions const* options = nullptr;
    bool forced = false;
};

template <typename Dt>
void PdCheckSwitchOff(PdCoreData const& base, PdSwitchOffCase const& c, bool unit) {
    SCOPED_TRACE(std::string(c.what) + " (" + std::to_string(c.value) + "; " + c.target + " " +
                 std::to_string(c.from) + ")");
    PdCoreDataMember const& member = *PdFindCoreDataMember(c.target);
    PdCoreData const start = PdWithNamedValue(base, c.target, c.from);
    PdCoreData const free = PdRunFinishingChange<Dt>(start, c.value, {c.options});
    PdCoreData const held = PdRunFinishingChange<Dt>(start, c.value, {c.options, {c.target}});
    if (!unit) return;
    PdCoreData expected = PdWithNamedValue(start, c.target, c.to);
    expected.Member<Dt>().Set(PdRuleValue<Dt>(c.value));
    EXPECT_EQ(PdDescribeDifferences(start, free), PdDescribeDifferences(start, expected));
    EXPECT_EQ(PdGetMemberNumber(free, member), c.to);
    EXPECT_EQ(PdGetMemberNumber(held, member), c.forced ? c.to : c.from) << "on the stack";
}

template <typename Dt>
void PdCheckSwitchOffs(PdCoreData const& base, std::vector<PdSwitchOffCase> const& cases,
                       bool unit) {
    for (PdSwitchOffCase const& c : cases) PdCheckSwitchOff<Dt>(base, c, unit);
}

// One change with several settings involved: from `start` (given on `base`) the rule's setting
// takes `value`, and the settings of `after` end with those values, the only ones that differ.
struct PdChangeCase {
    char const* what;
    PdNamedValues start;
    PdCaseNumber value;
    PdNamedValues after;
    PdFinishingContext context = {};
};

template <typename Dt>
PdCoreData PdCheckChange(PdCoreData const& base, PdChangeCase const& c, bool unit) {
    SCOPED_TRACE(c.what);
    PdCoreData const start = PdWithValues(base, c.start);
    PdCoreData const end = PdRunFinishingChange<Dt>(start, c.value, c.context);
    if (unit) {
        PdCoreData expected = PdWithValues(start, c.after);
        expected.Member<Dt>().Set(PdRuleValue<Dt>(c.value));
        EXPECT_EQ(PdDescribeDifferences(start, end), PdDescribeDifferences(start, expected));
        for (PdCaseValue const& v : c.after) {
            EXPECT_EQ(PdGetMemberNumber(end, v.Member()), v.Number()) << v.Name();
        }
    }
    return end;
}

template <typename Dt>
void PdCheckChanges(PdCoreData const& base, std::vector<PdChangeCase> const& cases, bool unit) {
    for (PdChangeCase const& c : cases) PdCheckChange<Dt>(base, c, unit);
}

// The rows of a switch-off table: for each of `froms`, `value` takes `target` to `to`.
inline void PdAddSwitchOffs(std::vector<PdSwitchOffCase>& cases, char const* what,
                            PdCaseNumber value, char const* target,
                            std::vector<PdCaseNumber> const& froms, PdCaseNumber to) {
    for (PdCaseNumber const from : froms) cases.push_back({what, value, target, from, to});
}

// The values from `first` to `last`.
inline std::vector<PdCaseNumber> PdValuesFrom(PdCaseNumber first, PdCaseNumber last) {
    std::vector<PdCaseNumber> values;
    for (long long value = first; value <= last; ++value) values.push_back(value);
    return values;
}

// A value that excludes nothing, and the first value beyond the options (from a record that was
// not verified): no row matches either.
inline std::vector<PdCaseNumber> PdOffAndBeyond(PdCaseNumber off, PdCaseNumber last) {
    return {off, last + 1};
}

// A target of a switch-off table: each of `froms` is taken back to `to`.
struct PdTakeBack {
    char const* target;
    std::vector<PdCaseNumber> froms;
    PdCaseNumber to;
};

// The rows of a table: each of `ons` takes every target's values back; each of `keeps` keeps them.
inline std::vector<PdSwitchOffCase> PdTakeBackCases(std::vector<PdTakeBack> const& rows,
                                                    std::vector<PdCaseNumber> const& ons,
                                                    std::vector<PdCaseNumber> const& keeps) {
    std::vector<PdSwitchOffCase> cases;
    for (PdTakeBack const& row : rows) {
        for (PdCaseNumber const on : ons) {
            PdAddSwitchOffs(cases, "taken back", on, row.target, row.froms, row.to);
        }
        for (PdCaseNumber const keep : keeps) {
            for (PdCaseNumber const from : row.froms) {
                cases.push_back({"kept", keep, row.target, from, from});
            }
        }
    }
    return cases;
}

// What poster printing and separation both take back: every layout, two-sided output, every fold,
// divided output, every cover, perfect binding, chapters and grouping.
inline std::vector<PdTakeBack> PdOneSheetPerPageTakeBacks() {
    return {
        {"Layout", PdValuesFrom(PdLayout_e::kAdhBinding, PdLayout_e::k8Repeat), PdLayout_e::kNone},
        {"Duplex", {PdDuplex_e::kTrue}, PdDuplex_e::kFalse},
        {"DivideOutput", {PdDivideOutput_e::kTrue}, PdDivideOutput_e::kFalse},
        {"Fold", PdValuesFrom(PdFold_e::kCenterFold, PdFold_e::kMultiCenterFold), PdFold_e::kNone},
        {"Collate", {PdCollate_e::kGroup}, PdCollate_e::kSort},
        {"PIFrontCoverTray",
         PdValuesFrom(PdPIFrontCoverTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray2),
         PdPIFrontCoverTray_e::kNone},
        {"FrontCoverTray", PdValuesFrom(PdFrontCoverTray_e::kTray1, PdFrontCoverTray_e::kMBT),
         PdFrontCoverTray_e::kNone},
        {"BackCoverTray", PdValuesFrom(PdBackCoverTray_e::kTray1, PdBackCoverTray_e::kMBT),
         PdBackCoverTray_e::kNone},
        {"PIBackCoverTray",
         PdValuesFrom(PdPIBackCoverTray_e::kPITray1, PdPIBackCoverTray_e::kPITray2),
         PdPIBackCoverTray_e::kNone},
        {"PerfectBindMode", PdValuesFrom(PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k3In1),
         PdPerfectBindMode_e::kNone},
        {"ChapterMode", {PdChapterMode_e::kTrue}, PdChapterMode_e::kFalse},
    };
}
