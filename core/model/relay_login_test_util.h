#pragma once
// For tests of records that leave for storage: a relay-server login with a value in every kind
// of control, and the check that a stored record carries none of them.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/relay_server_settings.h"

namespace relay_login_test {

inline PdAuthServerControl Control(uint32_t type, char const* id) {
    PdAuthServerControl control;
    std::memset(&control, 0, sizeof control);
    control.type = type;
    std::strncpy(control.id, id, sizeof control.id - 1);
    return control;
}

// Six controls, one of each kind, each with a value.
inline std::vector<PdAuthServerControl> FilledLogin() {
    std::vector<PdAuthServerControl> controls;
    PdAuthServerControl user = Control(PdAuthControlType_Text, "user");
    user.SetTextValue("alice-login");
    PdAuthServerControl pin = Control(PdAuthControlType_Number, "pin");
    pin.SetNumber(918273);
    PdAuthServerControl remember = Control(PdAuthControlType_Toggle, "remember");
    remember.value[0] = 1;
    PdAuthServerControl since = Control(PdAuthControlType_DateTime, "since");
    since.SetDateTime({2026, 12, 17, 9, 30, 1, 0});
    PdAuthServerControl note = Control(PdAuthControlType_OtherText, "note");
    note.SetTextValue("room-42-key");
    PdAuthServerControl group = Control(PdAuthControlType_Selection, "group");
    group.SetTextValue("finance");
    return {user, pin, remember, since, note, group};
}

inline void SetFilledLogin(PdCoreData& record) {
    PdCoreDataMember const& member = PdGetCoreDataMember<DtRelayServerSettings>();
    ASSERT_TRUE(
        PdEncodeRelayServerSettings(FilledLogin(), PdGetMemberBytes(record, member), member.size));
}

// Every setting the table calls secret given a value: texts "s3cret", the login filled.
inline void FillEverySecret(PdCoreData& record) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret != PdSecretPolicy_e::Secret) continue;
        if (member.storage == PdStorage_e::T)
            std::memcpy(PdGetMemberBytes(record, member), "s3cret", 7);
        else
            SetFilledLogin(record);
    }
}

// The stored block still names the six controls, each with an empty value.
inline void ExpectBlankLogin(PdCoreData const& record) {
    PdCoreDataMember const& member = PdGetCoreDataMember<DtRelayServerSettings>();
    std::vector<PdAuthServerControl> controls;
    ASSERT_TRUE(
        PdDecodeRelayServerSettings(PdGetMemberBytes(record, member), member.size, controls));
    std::vector<PdAuthServerControl> const filled = FilledLogin();
    ASSERT_EQ(controls.size(), filled.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Copies: the control is packed, so its fields cannot be bound by reference.
        auto const type = controls[i].type;
        auto const expected = filled[i].type;
        EXPECT_EQ(type, expected) << i;
        EXPECT_STREQ(controls[i].id, filled[i].id) << i;
        EXPECT_EQ(PdAuthControlToString(controls[i]),
                  filled[i].type == PdAuthControlType_Toggle     ? "false"
                  : filled[i].type == PdAuthControlType_Number   ? "0"
                  : filled[i].type == PdAuthControlType_DateTime ? "0,0,0,0,0,0,0"
                                                                 : "")
            << i;
    }
}

}  // namespace relay_login_test
