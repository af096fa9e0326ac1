/*
 * Checks that switching on any of the four colour mappings takes back the settings it excludes,
 * and that switching one off changes nothing else. Start records are built with the excluded
 * settings on, a mapping is set, and the result is compared with the start overlaid by the
 * expected values. One list of taken-back values supplies both the expected record and the members
 * to watch, so the two cannot drift apart. Two further tests run the change on each rule path and
 * look at single settings in the resulting record.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using ColourMappingHold =
    PdHoldOtherRuleBodies<DtCyanMapping, DtMagentaMapping, DtYellowMapping, DtBlackMapping>;

// Calls f<Dt>() for each of the four mappings, cyan first.
template <typename F>
void ForEachMapping(F&& f) {
    // The mapping type cannot be deduced from a call without arguments, so it is named explicitly,
    // and the `template` keyword is required because the type of `f` depends on a template
    // parameter.
    f.template operator()<DtCyanMapping>();
    f.template operator()<DtMagentaMapping>();
    f.template operator()<DtYellowMapping>();
    f.template operator()<DtBlackMapping>();
}

// Everything a mapping takes back, on, under colour management by profile; the four mappings on.
PdCoreData EverythingItExcludes() {
    // The grayscale output comes from the base job and not from the list below. The mappings are
    // on from the start, so a rule that touched one of the other three would show up.
    return PdGrayscaleMappedJob()
        .Set<DtColorManagement>(PdColorManagement_e::kByProfile)
        .Set<DtUseCieColor>(PdUseCieColor_e::kTrue)
        .Set<DtCompositeOverprint>(PdCompositeOverprint_e::kQuality)
        .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
        .Set<DtRGBSimulation>(PdRGBSimulation_e::kTrue)
        .Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation)
        .Set<DtPaperSimulation>(PdPaperSimulation_e::kTrue)
        .Set<DtPaperTypeLink>(PdPaperTypeLink_e::kTrue)
        .Set<DtPureBlack>(PdPureBlack_e::kTextGraphics)
        .Set<DtBlackOverprint>(PdBlackOverprint_e::kTrue)
        .Set<DtSpotColor>(PdSpotColor_e::kTrue)
        .Set<DtAlternativeColor>(PdAlternativeColor_e::kTrue)
        .Set<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kTrue)
        .Set<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kTrue)
        .Set<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kAll)
        .Set<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kAll)
        .Set<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kTrue)
        .Set<DtTonerSave>(PdTonerSave_e::kStrong)
        .Build();
}

// Grayscale goes to kAuto, not to kColor. No mapping appears here, which is how the expected
// record states that they stay as they are.
PdValues const kAllTakenBack = {
    PdV<DtColorManagement>(PdColorManagement_e::kManual),
    PdV<DtUseCieColor>(PdUseCieColor_e::kFalse),
    PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kOff),
    PdV<DtColorMode>(PdColorMode_e::kAuto),
    PdV<DtRGBConversion>(PdRGBConversion_e::kOff),
    PdV<DtRGBSimulation>(PdRGBSimulation_e::kFalse),
    PdV<DtCMYKConversion>(PdCMYKConversion_e::kOff),
    PdV<DtPaperSimulation>(PdPaperSimulation_e::kFalse),
    PdV<DtPaperTypeLink>(PdPaperTypeLink_e::kFalse),
    PdV<DtPureBlack>(PdPureBlack_e::kOff),
    PdV<DtBlackOverprint>(PdBlackOverprint_e::kFalse),
    PdV<DtSpotColor>(PdSpotColor_e::kFalse),
    PdV<DtAlternativeColor>(PdAlternativeColor_e::kFalse),
    PdV<DtUseEmbeddedProfileRgb>(PdUseEmbeddedProfileRgb_e::kFalse),
    PdV<DtUseEmbeddedProfileCmyk>(PdUseEmbeddedProfileCmyk_e::kFalse),
    PdV<DtGrayReplacementRgb>(PdGrayReplacementRgb_e::kOff),
    PdV<DtGrayReplacementCmyk>(PdGrayReplacementCmyk_e::kOff),
    PdV<DtPdfxOutputIntent>(PdPdfxOutputIntent_e::kFalse),
    PdV<DtTonerSave>(PdTonerSave_e::kOff),
};

std::vector<PdCoreDataMember const*> MembersOf(PdValues const& values) {
    // Keeps the order of the values and does not remove duplicates; an empty list gives an empty
    // result, as the case without changes needs.
    std::vector<PdCoreDataMember const*> members;
    for (PdCaseValue const& v : values) members.push_back(&v.Member());
    return members;
}

// Turning one mapping on takes back all of it and leaves the other three mappings alone; turning
// it off takes back nothing.
PD_RULE_TEST(ColourMappingRules, OnTakesBackEverythingItExcludes, ColourMappingHold) {
    PdCoreData const start = EverythingItExcludes();
    // The same checks run once for each mapping, with the mapping type passed as the template
    // argument.
    ForEachMapping([&]<typename Dt>() {
        using E = typename Dt::ConstEnumMember_t;
        // Adds the mapping's name to a failure message, since the four rounds share the same
        // lines.
        SCOPED_TRACE(PdGetCoreDataMember<Dt>().name);
        PdCheckRuleCase<Dt>(start, E::kTrue, PdWith(start, kAllTakenBack), MembersOf(kAllTakenBack),
                            unit);
        // The start still has everything on that a mapping excludes, so an unchanged record shows
        // that the rows act only on "True".
        PdCheckRuleCase<Dt>(start, E::kFalse, start, {}, unit);
    });
}

// Each value of a row that lists several, alone, with the other mappings off.
PD_RULE_TEST(ColourMappingRules, EveryListedValueIsTested, ColourMappingHold) {
    // Copied, because the function returns a shared static list and the cases added below must not
    // end up in it.
    std::vector<PdTakeBackCase> cases = PdLaterListedColourValues();
    // Weak toner save comes from the shared list and strong from the test above, which leaves
    // medium to be added here.
    cases.push_back({"toner save medium",
                     {PdV<DtTonerSave>(PdTonerSave_e::kMedium)},
                     {PdV<DtTonerSave>(PdTonerSave_e::kOff)}});
    // Nothing is expected to change: the colour mode is kColor, and the row for it reacts only to
    // kGrayScale.
    cases.push_back({"a colour job under manual colour management stays", {}, {}});
    for (PdTakeBackCase const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const before = PdWith(PdPlainColourJob().Build(), c.before);
        PdCheckRuleCase<DtMagentaMapping>(before, PdMagentaMapping_e::kTrue,
                                          PdWith(before, c.after), MembersOf(c.after), unit);
    }
}

// The mapping stays on the stack while the settings it takes back run their rules, which turn
// mappings off: it ends "True" with every rule in force too.
PD_RULE_TEST(ColourMappingRules, MappingSurvivesTheRulesItCalls, ColourMappingHold) {
    // Colour management by profile is the critical start value, because its own rules switch
    // mappings off.
    PdCoreData const start = PdPlainColourJob()
                                 .Set<DtColorManagement>(PdColorManagement_e::kByProfile)
                                 .Set<DtRGBConversion>(PdRGBConversion_e::kSource)
                                 .Set<DtTonerSave>(PdTonerSave_e::kMedium)
                                 .Build();
    for (PdRulePath const path : kRulePaths) {
        // These checks do not depend on `unit`, so they apply to both kinds of run, and they look
        // at four settings only because other rules may change more.
        PdCoreData const after = PdRunOnPath<DtCyanMapping>(path, start, PdCyanMapping_e::kTrue);
        EXPECT_TRUE(PdHolds<DtCyanMapping>(after, PdCyanMapping_e::kTrue));
        EXPECT_TRUE(PdHolds<DtColorManagement>(after, PdColorManagement_e::kManual));
        EXPECT_TRUE(PdHolds<DtRGBConversion>(after, PdRGBConversion_e::kOff));
        EXPECT_TRUE(PdHolds<DtTonerSave>(after, PdTonerSave_e::kOff));
    }
}

// Spot colour taken back by a mapping does not come back when the mapping goes.
PD_RULE_TEST(ColourMappingRules, MappingOffGivesNothingBack, ColourMappingHold) {
    PdCoreData const start = PdPlainColourJob().Set<DtSpotColor>(PdSpotColor_e::kTrue).Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const on = PdRunOnPath<DtYellowMapping>(path, start, PdYellowMapping_e::kTrue);
        // Starts from the record the first change left, on the same path, so spot colour is
        // already off when the mapping goes.
        PdCoreData const off = PdRunOnPath<DtYellowMapping>(path, on, PdYellowMapping_e::kFalse);
        EXPECT_TRUE(PdHolds<DtSpotColor>(off, PdSpotColor_e::kFalse));
        EXPECT_TRUE(PdHolds<DtYellowMapping>(off, PdYellowMapping_e::kFalse));
    }
}

}  // namespace
