// User authentication and its companions: the public user authentication needs it on, and
// account tracking does not go with authentication through the relay server.

#include "core/constraints/rule_frame.h"

template <>
void ConstrainedSetEx<DtUserAuthentication>(PdCoreData& core,
                                            DtUserAuthentication::ConstMember_t value,
                                            PdConstrainedSetExParams& params) {
    PdRuleFrame<DtUserAuthentication>(core, value, params, [&] {
        if (PdRuleIs<DtUserAuthentication>(core, params, PdUserAuthentication_e::kOff)) {
            PdChangeRule<DtUserAuthenticationPublic>(core, params,
                                                     PdUserAuthenticationPublic_e::kTrue,
                                                     PdUserAuthenticationPublic_e::kFalse);
        }
        if (PdRuleIs<DtUserAuthentication>(core, params, PdUserAuthentication_e::kRelayServer)) {
            PdChangeRule<DtAccountTrack>(core, params, PdAccountTrack_e::kTrue,
                                         PdAccountTrack_e::kFalse);
        }
    });
}

template <>
void ConstrainedSetEx<DtAccountTrack>(PdCoreData& core, DtAccountTrack::ConstMember_t value,
                                      PdConstrainedSetExParams& params) {
    PdRuleFrame<DtAccountTrack>(core, value, params, [&] {
        if (PdRuleIs<DtAccountTrack>(core, params, PdAccountTrack_e::kTrue)) {
            PdChangeRule<DtUserAuthentication>(core, params, PdUserAuthentication_e::kRelayServer,
                                               PdUserAuthentication_e::kOff);
        }
    });
}

template <>
void ConstrainedSetEx<DtUserAuthenticationPublic>(PdCoreData& core,
                                                  DtUserAuthenticationPublic::ConstMember_t value,
                                                  PdConstrainedSetExParams& params) {
    PdRuleFrame<DtUserAuthenticationPublic>(core, value, params, [&] {
        if (PdRuleIs<DtUserAuthenticationPublic>(core, params,
                                                 PdUserAuthenticationPublic_e::kTrue)) {
            PdChangeRule<DtUserAuthentication>(core, params, PdUserAuthentication_e::kOff,
                                               PdUserAuthentication_e::kMainBody);
        }
    });
}
