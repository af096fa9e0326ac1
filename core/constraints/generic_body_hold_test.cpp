// Holding rule bodies to the generic body: the held setting stores its value and nothing else,
// the others keep their rules, and every hold gives back what it held.

#include "core/constraints/generic_body_hold.h"

#include <gtest/gtest.h>

#include <list>

#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

// What a change of Dt does to a record with the given authentication and the public one on.
template <typename Dt, typename Value>
std::string GenericBodyHoldChanged(PdUserAuthentication_e authentication, Value value) {
    const PdCoreData before =
        PdCoreDataBuilder()
            .Set<DtUserAuthentication>(authentication)
            .Set<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_e::kTrue)
            .Build();
    PdCoreData core = before;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<Dt>(core, value, params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
    return PdDescribeDifferences(before, core);
}

// User authentication off turns the public user authentication off too.
std::string ChangedBySwitchingAuthenticationOff() {
    return GenericBodyHoldChanged<DtUserAuthentication>(PdUserAuthentication_e::kMainBody,
                                                        PdUserAuthentication_e::kOff);
}

}  // namespace

TEST(GenericBodyHold, HeldSettingStoresItsValueOnly) {
    EXPECT_EQ(ChangedBySwitchingAuthenticationOff(), "UserAuthentication UserAuthenticationPublic");
    {
        PdHoldGenericBody<DtUserAuthentication> const hold;
        EXPECT_EQ(ChangedBySwitchingAuthenticationOff(), "UserAuthentication");
    }
    EXPECT_EQ(ChangedBySwitchingAuthenticationOff(), "UserAuthentication UserAuthenticationPublic");
}

TEST(GenericBodyHold, HeldDependentIsStoredWithoutItsRules) {
    // The public authentication's own rule would turn the authentication back on.
    PdHoldGenericBody<DtUserAuthenticationPublic> const hold;
    EXPECT_EQ(ChangedBySwitchingAuthenticationOff(), "UserAuthentication UserAuthenticationPublic");
}

TEST(GenericBodyHold, NestedHoldsGiveBackWhatTheyHeld) {
    PdHoldGenericBody<DtLayout> const outer;
    {
        PdHoldGenericBody<DtUserAuthentication, DtLayout> const inner;
        EXPECT_EQ(ChangedBySwitchingAuthenticationOff(), "UserAuthentication");
    }
    EXPECT_EQ(ChangedBySwitchingAuthenticationOff(), "UserAuthentication UserAuthenticationPublic");
}

TEST(GenericBodyHold, OtherRuleBodiesHeldLeaveOnlyTheRuleUnderTest) {
    // Account tracking leaves the relay server; authentication off would clear the public one.
    auto const changedByAccountTracking = [] {
        return GenericBodyHoldChanged<DtAccountTrack>(PdUserAuthentication_e::kRelayServer,
                                                      PdAccountTrack_e::kTrue);
    };
    EXPECT_EQ(changedByAccountTracking(),
              "AccountTrack UserAuthentication UserAuthenticationPublic");
    {
        PdHoldOtherRuleBodies<DtAccountTrack> const hold;
        EXPECT_EQ(changedByAccountTracking(), "AccountTrack UserAuthentication");
    }
    EXPECT_EQ(changedByAccountTracking(),
              "AccountTrack UserAuthentication UserAuthenticationPublic");
}
