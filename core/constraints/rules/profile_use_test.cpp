#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using EmbeddedHeld = PdHoldOtherRuleBodies<DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk>;
using AllHeld =
    PdHoldOtherRuleBodies<DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk, DtPdfxOutputIntent>;

template <typename Dt>
void CheckEmbeddedProfile(bool unit) {
    using E = typename Dt::ConstEnumMember_t;
    PdValues const intentOn = {PdV<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kTrue)};
    PdCheckColourOptionCase<Dt>(E::kTrue, true, intentOn, {}, unit);
    PdCheckColourOptionCase<Dt>(E::kFalse, false, intentOn,
                                {PdV<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kFalse)}, unit);
    PdCheckColourOptionCase<Dt>(E::kFalse, false, {}, {}, unit);
}

PD_RULE_TEST(ProfileUseRules, EmbeddedProfiles, EmbeddedHeld) {
    {
        SCOPED_TRACE("RGB");
        CheckEmbeddedProfile<DtUseEmbeddedProfileRgb>(unit);
    }
    SCOPED_TRACE("CMYK");
    CheckEmbeddedProfile<DtUseEmbeddedProfileCmyk>(unit);
}

PD_RULE_TEST(ProfileUseRules, OutputIntent, PdHoldOtherRuleBodies<DtPdfxOutputIntent>) {
    struct Case {
        char const* name;
        PdPdfxOutputIntent_e value;
        bool bResets;
        PdValues before, after;
    };
    Case const cases[] = {
        {"on: manual management and both embedded profiles",
         PdPdfxOutputIntent_e::kTrue,
         true,
         {PdV<DtColorManagement>(PdColorManagement_e::kByProfile),
          PdV<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kFalse),
          PdV<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kFalse)},
         {PdV<DtColorManagement>(PdColorManagement_e::kManual),
          PdV<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kTrue),
          PdV<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kTrue)}},
        {"on with all of it in place",
         PdPdfxOutputIntent_e::kTrue,
         true,
         {PdV<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kTrue),
          PdV<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kTrue)},
         {}},
        {"off asks for nothing",
         PdPdfxOutputIntent_e::kFalse,
         false,
         {PdV<DtColorManagement>(PdColorManagement_e::kByProfile),
          PdV<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kFalse)},
         {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCheckColourOptionCase<DtPdfxOutputIntent>(c.value, c.bResets, c.before, c.after, unit);
    }
}

PD_RULE_TEST(ProfileUseRules, ColorConfigurationSettings,
             PdHoldOtherRuleBodies<DtUseColorConfigurationSettings>) {
    struct Case {
        char const* name;
        PdUseColorConfigurationSettings_e value;
        PdColorManagement_e management, after;
    };
    Case const cases[] = {
        {"on needs management by profile", PdUseColorConfigurationSettings_e::kTrue,
         PdColorManagement_e::kManual, PdColorManagement_e::kByProfile},
        {"on under management by profile", PdUseColorConfigurationSettings_e::kTrue,
         PdColorManagement_e::kByProfile, PdColorManagement_e::kByProfile},
        {"off asks for nothing", PdUseColorConfigurationSettings_e::kFalse,
         PdColorManagement_e::kManual, PdColorManagement_e::kManual},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start =
            PdWith(PdPlainColourJob().Build(), {PdV<DtColorManagement>(c.management)});
        PdCheckRuleCase<DtUseColorConfigurationSettings>(
            start, c.value, PdWith(start, {PdV<DtColorManagement>(c.after)}),
            PdMembers<DtColorManagement>(), unit);
    }
}

// The output intent brings both embedded profiles; giving up either drops the intent again,
// also with every rule in force.
PD_RULE_TEST(ProfileUseRules, OutputIntentAndEmbeddedProfilesFollowEachOther, AllHeld) {
    PdCoreData const start = PdPlainColourJob()
                                 .Set<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kFalse)
                                 .Set<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kFalse)
                                 .Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const on =
            PdRunOnPath<DtPdfxOutputIntent>(path, start, PdPdfxOutputIntent_e::kTrue);
        EXPECT_TRUE(PdHolds<DtUseEmbeddedProfileRgb>(on, PdUseEmbeddedProfileRgb_e::kTrue));
        EXPECT_TRUE(PdHolds<DtUseEmbeddedProfileCmyk>(on, PdUseEmbeddedProfileCmyk_e::kTrue));
        PdCoreData const off =
            PdRunOnPath<DtUseEmbeddedProfileCmyk>(path, on, PdUseEmbeddedProfileCmyk_e::kFalse);
        EXPECT_TRUE(PdHolds<DtPdfxOutputIntent>(off, PdPdfxOutputIntent_e::kFalse));
        EXPECT_TRUE(PdHolds<DtUseEmbeddedProfileRgb>(off, PdUseEmbeddedProfileRgb_e::kTrue));
    }
}

}  // namespace
