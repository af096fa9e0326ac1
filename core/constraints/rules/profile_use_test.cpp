#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using EmbeddedHeld = PdHoldOtherRuleBodies<DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk>;
using AllHeld =
    PdHoldOtherRuleBodies<DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk, DtPdfxOutputIntent>;
using Intent = PdPdfxOutputIntent_e;
using Management = PdColorManagement_e;
using Rgb = PdUseEmbeddedProfileRgb_e;
using Cmyk = PdUseEmbeddedProfileCmyk_e;

template <typename Dt>
void CheckEmbeddedProfile(bool unit) {
    using E = typename Dt::ConstEnumMember_t;
    PdValues const intentOn = {PdV<DtPdfxOutputIntent>(Intent::kTrue)};
    PdCheckColourOptionCase<Dt>(E::kTrue, true, intentOn, {}, unit);
    PdCheckColourOptionCase<Dt>(E::kFalse, false, intentOn,
                                {PdV<DtPdfxOutputIntent>(Intent::kFalse)}, unit);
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
        Intent value;
        bool bResets;
        PdValues before, after;
    };
    Case const cases[] = {
        {"on: manual management and both embedded profiles",
         Intent::kTrue,
         true,
         {PdV<DtColorManagement>(Management::kByProfile), PdV<DtUseEmbeddedProfileRgb>(Rgb::kFalse),
          PdV<DtUseEmbeddedProfileCmyk>(Cmyk::kFalse)},
         {PdV<DtColorManagement>(Management::kManual), PdV<DtUseEmbeddedProfileRgb>(Rgb::kTrue),
          PdV<DtUseEmbeddedProfileCmyk>(Cmyk::kTrue)}},
        {"on with all of it in place",
         Intent::kTrue,
         true,
         {PdV<DtUseEmbeddedProfileRgb>(Rgb::kTrue), PdV<DtUseEmbeddedProfileCmyk>(Cmyk::kTrue)},
         {}},
        {"off asks for nothing",
         Intent::kFalse,
         false,
         {PdV<DtColorManagement>(Management::kByProfile),
          PdV<DtUseEmbeddedProfileRgb>(Rgb::kFalse)},
         {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCheckColourOptionCase<DtPdfxOutputIntent>(c.value, c.bResets, c.before, c.after, unit);
    }
}

PD_RULE_TEST(ProfileUseRules, ColorConfigurationSettings,
             PdHoldOtherRuleBodies<DtUseColorConfigurationSettings>) {
    using Use = PdUseColorConfigurationSettings_e;
    struct Case {
        char const* name;
        Use value;
        Management management, after;
    };
    Case const cases[] = {
        {"on needs management by profile", Use::kTrue, Management::kManual, Management::kByProfile},
        {"on under management by profile", Use::kTrue, Management::kByProfile,
         Management::kByProfile},
        {"off asks for nothing", Use::kFalse, Management::kManual, Management::kManual},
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
                                 .Set<DtUseEmbeddedProfileRgb>(Rgb::kFalse)
                                 .Set<DtUseEmbeddedProfileCmyk>(Cmyk::kFalse)
                                 .Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const on = PdRunOnPath<DtPdfxOutputIntent>(path, start, Intent::kTrue);
        EXPECT_TRUE(PdHolds<DtUseEmbeddedProfileRgb>(on, Rgb::kTrue));
        EXPECT_TRUE(PdHolds<DtUseEmbeddedProfileCmyk>(on, Cmyk::kTrue));
        PdCoreData const off = PdRunOnPath<DtUseEmbeddedProfileCmyk>(path, on, Cmyk::kFalse);
        EXPECT_TRUE(PdHolds<DtPdfxOutputIntent>(off, Intent::kFalse));
        EXPECT_TRUE(PdHolds<DtUseEmbeddedProfileRgb>(off, Rgb::kTrue));
    }
}

}  // namespace
