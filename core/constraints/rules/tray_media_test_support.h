#pragma once
// What the tests of the tray media and glossy rules share: the trays as the tests address them
// (by the names of their settings), a change of one of their settings chosen at run time, and
// the hold that keeps every rule body but the tray media ones to the generic body.

#include <gtest/gtest.h>

#include <cstddef>
#include <list>
#include <optional>
#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/rule_paths.h"
#include "core/model/member_by_name.h"
#include "core/model/testing/case_value.h"

using PdTrayMediaHold = PdHoldOtherRuleBodies<
    DtMediaTypeAuto, DtMediaWeightAuto, DtMediaPrepunchedAuto, DtMediaTypeTray1, DtMediaWeightTray1,
    DtMediaPrepunchedTray1, DtMediaTypeTray2, DtMediaWeightTray2, DtMediaPrepunchedTray2,
    DtMediaTypeTray3, DtMediaWeightTray3, DtMediaPrepunchedTray3, DtMediaTypeTray4,
    DtMediaWeightTray4, DtMediaPrepunchedTray4, DtMediaTypeTray5, DtMediaWeightTray5,
    DtMediaPrepunchedTray5, DtMediaTypePITray1, DtMediaWeightPITray1, DtMediaPrepunchedPITray1,
    DtMediaTypePITray2, DtMediaWeightPITray2, DtMediaPrepunchedPITray2, DtMediaTypeMBT,
    DtMediaWeightMBT, DtMediaPrepunchedMBT>;

// One tray as its settings name it ("Auto", "Tray1" ... "MBT", "PITray1", "PITray2").
struct PdTestTray {
    char const* suffix;
    std::optional<PdInputSlot_e> slot;  // the input slot that feeds from it
    std::optional<PdPerfectBindTray_e> cover;
    PdPerfectBindTray_e alternative = PdPerfectBindTray_e::kTray1;
    std::optional<PdTab1Tray_e> tab;  // the tab trays' value for it, where tab paper moves off
};

inline constexpr PdTestTray kTestTrays[] = {
    {"Auto", PdInputSlot_e::kAuto, {}, PdPerfectBindTray_e::kTray1, {}},
    {"Tray1", PdInputSlot_e::kTray1, PdPerfectBindTray_e::kTray1, PdPerfectBindTray_e::kTray2, {}},
    {"Tray2", PdInputSlot_e::kTray2, PdPerfectBindTray_e::kTray2, PdPerfectBindTray_e::kTray1, {}},
    {"Tray3", PdInputSlot_e::kTray3, PdPerfectBindTray_e::kTray3, PdPerfectBindTray_e::kTray1,
     PdTab1Tray_e::kTray3},
    {"Tray4", PdInputSlot_e::kTray4, PdPerfectBindTray_e::kTray4, PdPerfectBindTray_e::kTray1,
     PdTab1Tray_e::kTray4},
    {"Tray5", PdInputSlot_e::kTray5, PdPerfectBindTray_e::kTray5, PdPerfectBindTray_e::kTray1,
     PdTab1Tray_e::kTray5},
    {"MBT", PdInputSlot_e::kMBT, PdPerfectBindTray_e::kMBT, PdPerfectBindTray_e::kTray1, {}},
    {"PITray1", {}, {}, PdPerfectBindTray_e::kTray1, {}},
    {"PITray2", {}, {}, PdPerfectBindTray_e::kTray1, {}},
};

// The media setting `prefix` ("MediaType", "MediaWeight", "MediaColor", "MediaPrepunched") of
// `tray`.
inline PdCoreDataMember const& PdTrayMember(char const* prefix, PdTestTray const& tray) {
    PdCoreDataMember const* const member = PdFindCoreDataMember(std::string(prefix) + tray.suffix);
    EXPECT_NE(member, nullptr) << prefix << tray.suffix;
    return member != nullptr ? *member : PdGetCoreDataMember<DtMediaTypeAuto>();
}

// The setting of `change` := its value through the setting's wrapper on a copy of `start`, with
// `inputs.beingSet` on the stack; checks what every change leaves behind and returns the record
// afterwards. `changed`, when given, receives the changed list.
inline PdCoreData PdRunChange(PdCoreData const& start, PdCaseValue const& change,
                              PdRuleRunInputs const& inputs = {},
                              std::list<PdDataTraitReference>* changed = nullptr) {
    PdCoreDataMember const& member = change.Member();
    long long const value = change.Number();
    PdCoreData core = start;
    std::list<PdDataTraitReference> own;
    std::list<PdDataTraitReference>& list = changed != nullptr ? *changed : own;
    std::size_t const nStops = PdDepthLimitStops();
    PdConstrainedSetExParams params(list, inputs.options, core);
    params.m_pPrinterData = inputs.printer;
    for (PdCoreDataMember const* being : inputs.beingSet) {
        params.m_stack.push_back(PdDataTraitReference(being->trait(core)));
    }
    PdConstrainedSetWrapper(member, core, PdConstrainedValue{value, nullptr}, params);
    EXPECT_EQ(PdCheckConstrainedChange(start, core, list, params, inputs.beingSet.size()), "")
        << member.name << " := " << value;
    EXPECT_EQ(PdDepthLimitStops(), nStops) << "the chain reached the depth limit";
    return core;
}
