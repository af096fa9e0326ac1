// The screen types and the tone curve: each change with the settings it pulls along.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/forms_test_support.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

// Checks the screening rules from both sides: what a change pulls along, and what it must leave
// alone. The first test runs complete changes and compares the names of the changed settings as
// well as their values. The ScreeningRules tests hold the other rule bodies back and go through
// PdCheckRuleCase, which gets a start record, the value to set, the expected record and the
// settings to watch. Their `unit` flag tells whether this rule is looked at alone; comparisons
// made directly in a test body are skipped when it is false.
TEST(ScreenRules, ErrorDiffusionTakesTextAndGraphicsAlong) {
    // A case gives the start record, the change, the names of all changed settings, some values to
    // find afterwards and, where it matters, the text of the tone curve. The names do not follow
    // the order of change: in "image error" the curve is named first, although the rule sets it
    // last. "tone curve same as image" is the counterpart in which error diffusion survives.
    PdRuleCase const cases[] = {
        {"image error",
         PdCoreDataBuilder()
             .Set<DtScreenTypeImage>(PdScreenTypeImage_e::kDot1)
             .Set<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kDot2)
             .Set<DtToneCurveTextGraphics>("OFF")
             .Build(),
         PdSetBy<DtScreenTypeImage>(PdScreenTypeImage_e::kError),
         "ToneCurveTextGraphics ScreenTypeImage ScreenTypeTextGraphics",
         {PdV<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kSameAsImage)},
         "_SAMEASIMAGE"},
        {"text and graphics screen of their own",
         PdCoreDataBuilder()
             .Set<DtScreenTypeImage>(PdScreenTypeImage_e::kError)
             .Set<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kSameAsImage)
             .Build(),
         PdSetBy<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kDot1),
         "ScreenTypeImage ScreenTypeTextGraphics",
         {PdV<DtScreenTypeImage>(PdScreenTypeImage_e::kDot1)}},
        {"tone curve of their own",
         PdCoreDataBuilder()
             .Set<DtScreenTypeImage>(PdScreenTypeImage_e::kError)
             .Set<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kSameAsImage)
             .Set<DtToneCurveTextGraphics>("_SAMEASIMAGE")
             .Build(),
         PdSetBy<DtToneCurveTextGraphics>("OFF"),
         "ToneCurveTextGraphics ScreenTypeImage",
         {PdV<DtScreenTypeImage>(PdScreenTypeImage_e::kDot1)},
         "OFF"},
        {"tone curve same as image",
         PdCoreDataBuilder()
             .Set<DtScreenTypeImage>(PdScreenTypeImage_e::kError)
             .Set<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kSameAsImage)
             .Set<DtToneCurveTextGraphics>("OFF")
             .Build(),
         PdSetBy<DtToneCurveTextGraphics>("_SAMEASIMAGE"),
         "ToneCurveTextGraphics",
         {PdV<DtScreenTypeImage>(PdScreenTypeImage_e::kError)},
         "_SAMEASIMAGE"},
    };
    for (PdRuleCase const& c : cases) PdRunRuleCase(c);
}

namespace {

// The numbers differ from kind to kind, so a form that ended up under the wrong kind would show
// when the records are compared.
constexpr unsigned int kOverlay = 5, kAppended = 6, kPrepended = 7, kPageForm = 8;

// Every image-quality option on, with composite overprint `overprint`.
PdCoreData ImageQualityOn(PdScreeningMode_e screening, PdCompositeOverprint_e overprint) {
    // The screening test passes kFixed here, the mode in which all these options may be on
    // together; setting kCustom afterwards then has every one of them to take back.
    return PdCoreDataBuilder()
        .Set<DtScreeningMode>(PdValueOfNumber<DtScreeningMode>(screening))
        .Set<DtThinning>(PdThinning_e::kTrue)
        .Set<DtSmoothing>(PdSmoothing_e::kTrue)
        .Set<DtEnhancement>(PdEnhancement_e::kTrue)
        .Set<DtAutoTrapping>(PdAutoTrapping_e::kTrue)
        .Set<DtBlurPrevention>(PdBlurPrevention_e::kTrue)
        .Set<DtCompositeOverprint>(PdValueOfNumber<DtCompositeOverprint>(overprint))
        .Build();
}

// Composite overprint is left out on purpose of this shared list, because its result depends on
// the case: kQuality goes off, kSpeed stays.
PdValues const kImageQualityOff = {
    PdV<DtThinning>(PdThinning_e::kFalse), PdV<DtSmoothing>(PdSmoothing_e::kFalse),
    PdV<DtEnhancement>(PdEnhancement_e::kFalse), PdV<DtAutoTrapping>(PdAutoTrapping_e::kFalse),
    PdV<DtBlurPrevention>(PdBlurPrevention_e::kFalse)};

// Every kind of form chosen, each made with screening `made`; no image-quality option on.
PdCoreData ScreenTypeEveryForm(PdScreeningMode_e job, PdScreeningMode_e madeWith) {
    // Each kind of form records its mode in a setting of its own type, so the mode travels as a
    // plain number and is turned into the fitting type four times. A value past the known options
    // passes through in the same way.
    auto const made = PdNumberOf(madeWith);
    return PdCoreDataBuilder()
        .Set<DtThinning>(PdThinning_e::kFalse)
        .Set<DtEnhancement>(PdEnhancement_e::kFalse)
        .Set<DtScreeningMode>(job)
        .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kOverlay))
        .Set<DtJobFormScreeningMode>(PdValueOfNumber<DtJobFormScreeningMode>(made))
        .Set<DtAppend>(PdValueOfNumber<DtAppend>(kAppended))
        .Set<DtAppendScreeningMode>(PdValueOfNumber<DtAppendScreeningMode>(made))
        .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(kPrepended))
        .Set<DtPrependScreeningMode>(PdValueOfNumber<DtPrependScreeningMode>(made))
        .Set<DtPageSpecificForms>(PdPageRangeFormsBlock(kPageForm).data())
        .Set<DtPageSpecificFormsScreeningMode>(
            PdValueOfNumber<DtPageSpecificFormsScreeningMode>(made))
        .Build();
}

// Every case starts in kFixed with all five options on, so the new mode and the overprint value
// alone decide what changes.
PD_RULE_TEST(ScreeningRules, CustomTakesBackImageQualityAndQualityOverprint,
             PdHoldOtherRuleBodies<DtScreeningMode>) {
    // `after` names only what differs from the start record; an empty list means that every
    // watched setting must keep its value.
    struct Case {
        char const* name;
        PdScreeningMode_e screening;
        PdCompositeOverprint_e overprint;
        PdValues after;
    };
    // The copy grows from five expected changes to six: the options and, for kQuality only, the
    // overprint going to kOff.
    PdValues offWithQuality = kImageQualityOff;
    offWithQuality.push_back(PdV<DtCompositeOverprint>(PdCompositeOverprint_e::kOff));
    Case const cases[] = {
        {"custom, speed stays", PdScreeningMode_e::kCustom, PdCompositeOverprint_e::kSpeed,
         kImageQualityOff},
        {"custom, quality off", PdScreeningMode_e::kCustom, PdCompositeOverprint_e::kQuality,
         offWithQuality},
        {"fixed keeps everything", PdScreeningMode_e::kFixed, PdCompositeOverprint_e::kQuality, {}},
    };
    // Overprint is watched in each case, so "custom, speed stays" also fails if the rule touches
    // kSpeed.
    std::vector<PdCoreDataMember const*> const targets =
        PdMembers<DtThinning, DtSmoothing, DtEnhancement, DtAutoTrapping, DtBlurPrevention,
                  DtCompositeOverprint>();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = ImageQualityOn(PdScreeningMode_e::kFixed, c.overprint);
        PdCheckRuleCase<DtScreeningMode>(start, c.screening, PdWith(start, c.after), targets, unit);
    }
}

// Both modes drop every chosen form made with the other one, the overlay form first, then the
// appended, the prepended job and the page-range forms.
PD_RULE_TEST(ScreeningRules, FormsMadeWithTheOtherModeAreDropped,
             PdHoldOtherRuleBodies<DtScreeningMode>) {
    // Page-range forms are a block of data and not a form number, so their dropped state is an
    // empty block where the other kinds have kNoForm.
    PdFormsBlock const noForms{};
    // `job` is the mode being set, `made` the mode recorded with the forms; the forms survive only
    // where the two agree.
    struct Case {
        char const* name;
        PdScreeningMode_e job;
        PdScreeningMode_e made;
        bool bDropped;
    };
    // The last row records a mode that is neither kFixed nor kCustom. It differs from the job's
    // mode like any other mismatch, so those forms are dropped too.
    Case const cases[] = {
        {"custom job, fixed forms", PdScreeningMode_e::kCustom, PdScreeningMode_e::kFixed, true},
        {"fixed job, custom forms", PdScreeningMode_e::kFixed, PdScreeningMode_e::kCustom, true},
        {"custom job, custom forms", PdScreeningMode_e::kCustom, PdScreeningMode_e::kCustom, false},
        {"forms of no known mode", PdScreeningMode_e::kFixed,
         pd_enum_ScreeningMode::kOnePastTheOptions, true},
    };
    std::vector<PdCoreDataMember const*> const targets =
        PdMembers<DtJobForm, DtAppend, DtPrepend, DtPageSpecificForms>();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // The job begins in the opposite mode, which makes setting `c.job` a real change. In the
        // third case a fixed job holding custom forms becomes a custom job, and the forms stay.
        PdScreeningMode_e const other = c.job == PdScreeningMode_e::kFixed
                                            ? PdScreeningMode_e::kCustom
                                            : PdScreeningMode_e::kFixed;
        PdCoreData const start = ScreenTypeEveryForm(other, c.made);
        // A drop clears the four form choices and nothing more: the screening modes recorded with
        // them are expected as they were.
        PdCoreData const expected = c.bDropped
                                        ? PdCoreDataBuilder(start)
                                              .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kNoForm))
                                              .Set<DtAppend>(PdValueOfNumber<DtAppend>(kNoForm))
                                              .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(kNoForm))
                                              .Set<DtPageSpecificForms>(noForms.data())
                                              .Build()
                                        : start;
        PdCheckRuleCase<DtScreeningMode>(start, c.job, expected, targets, unit);
    }
    // Final values cannot show the sequence, so it is checked by name. A fixed job with fixed
    // forms set to kCustom has to drop all four kinds, which makes each of them appear.
    std::string const order = PdChangeOrderAfter<DtScreeningMode>(
        ScreenTypeEveryForm(PdScreeningMode_e::kFixed, PdScreeningMode_e::kFixed),
        PdScreeningMode_e::kCustom);
    // The exact list holds for this rule alone; with the other rule bodies at work, further
    // settings could join it.
    if (unit) {
        EXPECT_EQ(order, "ScreeningMode JobForm Append Prepend PageSpecificForms");
    }
}

// An image-quality option turned on takes "Custom" screening back; blur prevention also lifts
// grayscale.
template <typename Dt>
void CheckImageQualityOption(bool unit, PdValues const& alsoOnGray) {
    using E = typename Dt::ConstEnumMember_t;
    // bToFixed expects the mode to end at kFixed. bOnGray adds whatever the caller expects of a
    // grayscale job, whether or not the mode changes too.
    struct Case {
        char const* name;
        E value;
        PdScreeningMode_e screening;
        PdColorMode_e colorMode;
        bool bToFixed, bOnGray;
    };
    // The second row shows that lifting grayscale does not hang on kCustom. The "off" row offers
    // both things that could be taken back and expects neither to move.
    Case const cases[] = {
        {"on with custom, grayscale", E::kTrue, PdScreeningMode_e::kCustom,
         PdColorMode_e::kGrayScale, true, true},
        {"on with fixed, grayscale", E::kTrue, PdScreeningMode_e::kFixed, PdColorMode_e::kGrayScale,
         false, true},
        {"on with custom, colour", E::kTrue, PdScreeningMode_e::kCustom, PdColorMode_e::kColor,
         true, false},
        {"off", E::kFalse, PdScreeningMode_e::kCustom, PdColorMode_e::kGrayScale, false, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start =
            PdCoreDataBuilder()
                .Set<DtScreeningMode>(PdValueOfNumber<DtScreeningMode>(c.screening))
                .template Set<DtColorMode>(c.colorMode)
                .Build();
        // For the first row, blur prevention expects kAuto and kFixed, whereas thinning, whose
        // extra list is empty, expects kFixed alone. The "off" row leaves the list empty.
        PdValues after;
        if (c.bOnGray) after = alsoOnGray;
        if (c.bToFixed) after.push_back(PdV<DtScreeningMode>(PdScreeningMode_e::kFixed));
        // Colour mode is watched for every option, so an option that wrongly lifted grayscale
        // would fail as well.
        PdCheckRuleCase<Dt>(start, c.value, PdWith(start, after),
                            PdMembers<DtScreeningMode, DtColorMode>(), unit);
    }
}

// The empty list is a demand in itself: thinning must leave a grayscale job in grayscale. The same
// goes for smoothing, enhancement and auto trapping below.
PD_RULE_TEST(ScreeningRules, ThinningTakesBackCustomScreening, PdHoldOtherRuleBodies<DtThinning>) {
    CheckImageQualityOption<DtThinning>(unit, {});
}

PD_RULE_TEST(ScreeningRules, SmoothingTakesBackCustomScreening,
             PdHoldOtherRuleBodies<DtSmoothing>) {
    CheckImageQualityOption<DtSmoothing>(unit, {});
}

PD_RULE_TEST(ScreeningRules, EnhancementTakesBackCustomScreening,
             PdHoldOtherRuleBodies<DtEnhancement>) {
    CheckImageQualityOption<DtEnhancement>(unit, {});
}

PD_RULE_TEST(ScreeningRules, AutoTrappingTakesBackCustomScreening,
             PdHoldOtherRuleBodies<DtAutoTrapping>) {
    CheckImageQualityOption<DtAutoTrapping>(unit, {});
}

// The one option with a second effect, so its list names the colour mode that a grayscale job ends
// in.
PD_RULE_TEST(ScreeningRules, BlurPreventionTakesBackCustomScreeningAndGrayscale,
             PdHoldOtherRuleBodies<DtBlurPrevention>) {
    CheckImageQualityOption<DtBlurPrevention>(unit, {PdV<DtColorMode>(PdColorMode_e::kAuto)});
}

}  // namespace
