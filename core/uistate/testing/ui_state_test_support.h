#pragma once
// What the rule tests of the UI state share: settings by name, so that case tables read like
// the rule tables, and one evaluation of a rule set.

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "core/model/core_data_members.h"
#include "core/uistate/ui_rule.h"

// The entry of the setting with the name; fails the test when there is none.
inline PdCoreDataMember const* PdUiMemberByName(std::string_view name) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (name == member.name) return &member;
    ADD_FAILURE() << "no setting " << name;
    return nullptr;
}

// The member of `record` with the name.
inline PdDataTrait const& PdUiSettingByName(PdCoreData const& record, std::string_view name) {
    PdCoreDataMember const* member = PdUiMemberByName(name);
    return member ? member->trait(record) : gc_invalidDataTrait;
}

// Whether the rules disabled (or hid) the setting, or one value of it when value >= 0.
inline bool PdUiIsOff(PdUiState const& state, PdUiRuleForm_e form, PdDataTrait const& setting,
                      long value) {
    bool const disable = form == PdUiRuleForm_e::Disable;
    if (value < 0) return disable ? !state.IsEnabled(setting) : !state.IsShown(setting);
    auto const option = static_cast<unsigned long>(value);
    return disable ? !state.IsOptionEnabled(setting, option)
                   : !state.IsOptionShown(setting, option);
}
