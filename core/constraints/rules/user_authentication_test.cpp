// User authentication and its companions: each change with the settings it pulls along.

#include <gtest/gtest.h>

#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

TEST(AuthenticationRules, WhichSettingGivesWayDependsOnWhatChanged) {
    PdRuleCase const cases[] = {
        {"authentication off clears public",
         PdCoreDataBuilder()
             .Set<DtUserAuthentication>(1)
             .Set<DtUserAuthenticationPublic>(1)
             .Build(),
         PdSetBy<DtUserAuthentication>(0),
         "UserAuthentication UserAuthenticationPublic",
         {{"UserAuthenticationPublic", 0}}},
        {"external server keeps public",
         PdCoreDataBuilder()
             .Set<DtUserAuthentication>(1)
             .Set<DtUserAuthenticationPublic>(1)
             .Build(),
         PdSetBy<DtUserAuthentication>(2),
         "UserAuthentication",
         {{"UserAuthenticationPublic", 1}}},
        {"relay server clears account track",
         PdCoreDataBuilder().Set<DtUserAuthentication>(0).Set<DtAccountTrack>(1).Build(),
         PdSetBy<DtUserAuthentication>(3),
         "AccountTrack UserAuthentication",
         {{"AccountTrack", 0}}},
        {"account track leaves the relay server, which clears public",
         PdCoreDataBuilder()
             .Set<DtAccountTrack>(0)
             .Set<DtUserAuthentication>(3)
             .Set<DtUserAuthenticationPublic>(1)
             .Build(),
         PdSetBy<DtAccountTrack>(1),
         "AccountTrack UserAuthentication UserAuthenticationPublic",
         {{"UserAuthentication", 0}, {"UserAuthenticationPublic", 0}}},
        {"public needs an authentication",
         PdCoreDataBuilder()
             .Set<DtUserAuthentication>(0)
             .Set<DtUserAuthenticationPublic>(0)
             .Build(),
         PdSetBy<DtUserAuthenticationPublic>(1),
         "UserAuthentication UserAuthenticationPublic",
         {{"UserAuthentication", 1}}},
    };
    for (PdRuleCase const& c : cases) PdRunRuleCase(c);
}
