// User authentication and its companions: each change with the settings it pulls along.

#include <gtest/gtest.h>

#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

TEST(AuthenticationRules, WhichSettingGivesWayDependsOnWhatChanged) {
    PdRuleCase const cases[] = {
        {"authentication off clears public",
         PdCoreDataBuilder()
             .Set<DtUserAuthentication>(PdUserAuthentication_e::kMainBody)
             .Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue)
             .Build(),
         PdSetBy<DtUserAuthentication>(PdUserAuthentication_e::kOff),
         "UserAuthentication UserAuthenticationPublic",
         {PdV<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kFalse)}},
        {"external server keeps public",
         PdCoreDataBuilder()
             .Set<DtUserAuthentication>(PdUserAuthentication_e::kMainBody)
             .Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue)
             .Build(),
         PdSetBy<DtUserAuthentication>(PdUserAuthentication_e::kExternalServer),
         "UserAuthentication",
         {PdV<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue)}},
        {"relay server clears account track",
         PdCoreDataBuilder()
             .Set<DtUserAuthentication>(PdUserAuthentication_e::kOff)
             .Set<DtAccountTrack>(PdAccountTrack_e::kTrue)
             .Build(),
         PdSetBy<DtUserAuthentication>(PdUserAuthentication_e::kRelayServer),
         "AccountTrack UserAuthentication",
         {PdV<DtAccountTrack>(PdAccountTrack_e::kFalse)}},
        {"account track leaves the relay server, which clears public",
         PdCoreDataBuilder()
             .Set<DtAccountTrack>(PdAccountTrack_e::kFalse)
             .Set<DtUserAuthentication>(PdUserAuthentication_e::kRelayServer)
             .Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue)
             .Build(),
         PdSetBy<DtAccountTrack>(PdAccountTrack_e::kTrue),
         "AccountTrack UserAuthentication UserAuthenticationPublic",
         {PdV<DtUserAuthentication>(PdUserAuthentication_e::kOff),
          PdV<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kFalse)}},
        {"public needs an authentication",
         PdCoreDataBuilder()
             .Set<DtUserAuthentication>(PdUserAuthentication_e::kOff)
             .Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kFalse)
             .Build(),
         PdSetBy<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue),
         "UserAuthentication UserAuthenticationPublic",
         {PdV<DtUserAuthentication>(PdUserAuthentication_e::kMainBody)}},
    };
    for (PdRuleCase const& c : cases) PdRunRuleCase(c);
}
