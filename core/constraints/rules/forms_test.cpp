/*
 * Tests how a job's resolution, screening and colour mode follow a form chosen for it, and when
 * the form itself is dropped. The table kFollowCases gives the job before, the form's companions
 * and the job after; it drives both the tests that choose a form and those that change a
 * companion. JobRecord and WithForm build the start record, FormsExpected the wanted end. Changes
 * run with `unit` true or false, but exact results are compared only when it is true. The last
 * tests cover long overlay forms and chains in which one rule's change sets off another.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/forms_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

// Must differ from kNoForm, or the chosen and the unchosen records would be the same and the tests
// would prove nothing.
constexpr unsigned int sc_nForm = 12;
constexpr unsigned int sc_nOutside = 7;  // a companion value outside both options
PdCaseOf<DtResolution> const kOutsideResolution =
    PdCaseOf<DtResolution>::OfStoredNumber(sc_nOutside);
PdCaseOf<DtScreeningMode> const kOutsideScreening =
    PdCaseOf<DtScreeningMode>::OfStoredNumber(sc_nOutside);

// The job as it stands before the form is chosen.
struct Job {
    PdResolution_e resolution;
    PdScreeningMode_e screening;
    PdColorMode_e colorMode;
};

// A chosen form's companions: the job's resolution and screening, and the form's colour mode.
struct Made {
    // PdCaseOf takes an enumeration value or a stored number, so a row can give k600dpi or the
    // outside value 7 in the same field.
    PdCaseOf<DtResolution> resolution;
    PdCaseOf<DtScreeningMode> screening;
    // A plain number, because the form's colour constants, such as kGrayScaleForm, are separate
    // from the job's PdColorMode_e. It also lets a row give 7, which is neither of them.
    unsigned int colorMode;
};

// Settings other than these three keep what an empty builder gives them.
PdCoreData JobRecord(Job const& job) {
    return PdCoreDataBuilder()
        .Set<DtResolution>(job.resolution)
        .Set<DtScreeningMode>(job.screening)
        .Set<DtColorMode>(job.colorMode)
        .Build();
}

// `core` with a form of this kind chosen (or not) and made as `made`.
template <typename Kind>
PdCoreData WithForm(PdCoreData const& core, Made const& made, bool bChosen) {
    // Builds on a copy of `core`, so the job's settings stay as given. The companions are stored
    // even when no form is chosen, which lets a test choose the form afterwards with its
    // companions already in place.
    PdCoreDataBuilder builder(core);
    builder
        .template Set<typename Kind::Resolution>(
            PdValueOfNumber<typename Kind::Resolution>(made.resolution.Number()))
        .template Set<typename Kind::ScreeningMode>(
            PdValueOfNumber<typename Kind::ScreeningMode>(made.screening.Number()))
        .template Set<typename Kind::ColorMode>(
            PdValueOfNumber<typename Kind::ColorMode>(made.colorMode));
    // Page-range forms are kept as an encoded block of bytes, the other kinds as one number. `if
    // constexpr` discards the branch that does not apply, so Kind::Form is needed only from kinds
    // that store a number.
    if constexpr (std::is_same_v<Kind, PdPageRangeForms>) {
        // Chosen gives a block naming form 12 for pages 1 to 2; not chosen gives a zero-filled
        // one.
        PdFormsBlock const block = bChosen ? PdPageRangeFormsBlock(sc_nForm) : PdFormsBlock{};
        builder.template Set<DtPageSpecificForms>(block.data());
    } else {
        builder.template Set<typename Kind::Form>(
            PdValueOfNumber<typename Kind::Form>(bChosen ? sc_nForm : kNoForm));
    }
    return builder.Build();
}

// The tests that choose a form check all of `after` at once, while the companion tests take one
// setting of it at a time. A new row has to hold for both, so each value in `after` may depend
// only on the job's own value and the matching companion.
struct FollowCase {
    char const* name;
    Job job;
    Made made;
    Job after;
};

// How the job follows a chosen form, value by value; companion values outside the two options
// switch the job's value once.
FollowCase const kFollowCases[] = {
    {"same as the job",
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kColor},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, kColorForm},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kColor}},
    {"600 dpi form on a 1200 dpi job",
     {PdResolution_e::k1200dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kColor},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, kColorForm},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kColor}},
    {"1200 dpi custom form",
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kAuto},
     {PdResolution_e::k1200dpi, PdScreeningMode_e::kCustom, kColorForm},
     {PdResolution_e::k1200dpi, PdScreeningMode_e::kCustom, PdColorMode_e::kAuto}},
    {"fixed form on a custom job",
     {PdResolution_e::k600dpi, PdScreeningMode_e::kCustom, PdColorMode_e::kAuto},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, kColorForm},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kAuto}},
    {"grayscale form on a colour job",
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kColor},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, kGrayScaleForm},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kGrayScale}},
    {"colour form on a grayscale job",
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kGrayScale},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, kColorForm},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kAuto}},
    {"form of neither colour mode on a grayscale job",
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kGrayScale},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, sc_nOutside},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kAuto}},
    {"outside values switch 600 dpi and fixed once",
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kColor},
     {kOutsideResolution, kOutsideScreening, kColorForm},
     {PdResolution_e::k1200dpi, PdScreeningMode_e::kCustom, PdColorMode_e::kColor}},
    {"outside values switch 1200 dpi and custom once",
     {PdResolution_e::k1200dpi, PdScreeningMode_e::kCustom, PdColorMode_e::kColor},
     {kOutsideResolution, kOutsideScreening, kColorForm},
     {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kColor}},
};

// Overwrites just the three job settings and takes the rest from `start`, form companions
// included, so a rule that changed a companion would show as a difference. The new form is not set
// here: PdCheckRuleCase adds the changed value itself, and callers that run the rule directly must
// add it.
PdCoreData FormsExpected(PdCoreData const& start, Job const& after) {
    return PdWith(start,
                  {PdV<DtResolution>(after.resolution), PdV<DtScreeningMode>(after.screening),
                   PdV<DtColorMode>(after.colorMode)});
}

std::vector<PdCoreDataMember const*> const& JobTargets() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static std::vector<PdCoreDataMember const*> const targets =
        PdMembers<DtResolution, DtScreeningMode, DtColorMode>();
    return targets;
}

// Choosing a form by number: the job follows it; choosing none changes nothing else.
template <typename Kind>
void CheckChoosingAForm(bool unit) {
    using Form = typename Kind::Form;
    for (FollowCase const& c : kFollowCases) {
        SCOPED_TRACE(c.name);
        // The companions are already those of the form while the job still has its old values, so
        // choosing the number is the single change under test.
        PdCoreData const start = WithForm<Kind>(JobRecord(c.job), c.made, false);
        // Also repeats the change with the three job settings being set, where they must keep
        // their values. In the row "600 dpi form on a 1200 dpi job" the free run ends at 600 dpi,
        // the other at 1200 dpi.
        PdCheckRuleCase<Form>(start, sc_nForm, FormsExpected(start, c.after), JobTargets(), unit);
        // The form's companions set in the same change still let the job follow.
        PdRuleRunInputs companions;
        // Being set protects only the form's own settings here; the job's three stay free and must
        // still move.
        companions.beingSet = PdMembers<typename Kind::Resolution, typename Kind::ScreeningMode,
                                        typename Kind::ColorMode>();
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<Form>(path, start, sc_nForm, companions);
            if (unit) {
                // The form number is added by hand because PdRunOnPath is called directly and
                // FormsExpected leaves the form as it was in `start`.
                EXPECT_EQ(
                    PdDescribeDifferences(PdWith(FormsExpected(start, c.after),
                                                 {PdV<Form>(PdValueOfNumber<Form>(sc_nForm))}),
                                          after),
                    "");
            }
        }
        // The form is chosen but the job has not followed it, so in most rows they disagree. Going
        // to kNoForm must leave that as it is: a 1200 dpi job with a 600 dpi form stays at 1200
        // dpi.
        PdCoreData const chosen = WithForm<Kind>(JobRecord(c.job), c.made, true);
        PdCheckRuleCase<Form>(chosen, kNoForm, chosen, JobTargets(), unit);
    }
}

// The hold leaves the body of the named setting's rule working, so the end record can be predicted
// exactly. With `unit` false all rule bodies are in force and other rules may change more, which
// is why the exact comparisons depend on it.
PD_RULE_TEST(FormRules, ChoosingAnOverlayForm, PdHoldOtherRuleBodies<DtJobForm>) {
    CheckChoosingAForm<PdOverlayForm>(unit);
}

PD_RULE_TEST(FormRules, ChoosingAJobToPrepend, PdHoldOtherRuleBodies<DtPrepend>) {
    CheckChoosingAForm<PdPrependForm>(unit);
}

PD_RULE_TEST(FormRules, ChoosingAJobToAppend, PdHoldOtherRuleBodies<DtAppend>) {
    CheckChoosingAForm<PdAppendForm>(unit);
}

// Page-range forms: the same following for a list with entries; an empty list, or one that does
// not decode, changes nothing but the repeat mode, which it turns off.
PD_RULE_TEST(FormRules, ChoosingPageRangeForms, PdHoldOtherRuleBodies<DtPageSpecificForms>) {
    PdFormsBlock const withForm = PdPageRangeFormsBlock(sc_nForm);
    for (FollowCase const& c : kFollowCases) {
        SCOPED_TRACE(c.name);
        // Repeat mode starts on and is not touched in `expected`, so a list with entries that
        // switched it off would fail.
        PdCoreData const start =
            PdCoreDataBuilder(WithForm<PdPageRangeForms>(JobRecord(c.job), c.made, false))
                .Set<DtFormRepeatMode>(PdFormRepeatMode_e::kOn)
                .Build();
        PdCoreData const expected = FormsExpected(
            PdCoreDataBuilder(start).Set<DtPageSpecificForms>(withForm.data()).Build(), c.after);
        // `free` protects nothing, so the job may follow; `jobBeingSet` protects the three job
        // settings, so the list is stored and the job stays put.
        PdRuleRunInputs free, jobBeingSet;
        jobBeingSet.beingSet = JobTargets();
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after =
                PdRunOnPath<DtPageSpecificForms>(path, start, withForm.data(), free);
            PdCoreData const kept =
                PdRunOnPath<DtPageSpecificForms>(path, start, withForm.data(), jobBeingSet);
            if (unit) {
                EXPECT_EQ(PdDescribeDifferences(expected, after), "");
                // PdDescribeDifferences gives the names of the settings that differ, so this text
                // says that the list was stored and nothing else moved.
                EXPECT_EQ(PdDescribeDifferences(start, kept), "PageSpecificForms");
            }
        }
    }
    struct Cleared {
        char const* name;
        PdFormsBlock block;
    };
    // Both blocks must end alike, although the second one's count names two forms: a list that
    // cannot be read gives the job nothing to follow.
    Cleared const cleared[] = {{"empty", PdFormsBlock{}},
                               {"undecodable", PdUndecodableFormsBlock()}};
    for (Cleared const& c : cleared) {
        SCOPED_TRACE(c.name);
        // The job differs from the form in all three settings (1200 dpi against 600 dpi, custom
        // against fixed, grayscale against colour), so any following by mistake would show. The
        // old list has an entry, which makes clearing it a real change.
        PdCoreData const start =
            PdCoreDataBuilder(WithForm<PdPageRangeForms>(
                                  JobRecord({PdResolution_e::k1200dpi, PdScreeningMode_e::kCustom,
                                             PdColorMode_e::kGrayScale}),
                                  {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, kColorForm},
                                  true))
                .Set<DtFormRepeatMode>(PdFormRepeatMode_e::kOn)
                .Build();
        PdCoreData const expected = PdCoreDataBuilder(start)
                                        .Set<DtPageSpecificForms>(c.block.data())
                                        .Set<DtFormRepeatMode>(PdFormRepeatMode_e::kOff)
                                        .Build();
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<DtPageSpecificForms>(path, start, c.block.data());
            if (unit) {
                EXPECT_EQ(PdDescribeDifferences(expected, after), "");
            }
        }
        PdRuleRunInputs inputs;
        // With repeat mode set in the same change, the rule may not turn it off: it stays on, and
        // only the list differs from `start`.
        inputs.beingSet = PdMembers<DtFormRepeatMode>();
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after =
                PdRunOnPath<DtPageSpecificForms>(path, start, c.block.data(), inputs);
            if (unit) {
                EXPECT_EQ(PdDescribeDifferences(start, after), "PageSpecificForms");
            }
        }
    }
}

// A companion of a chosen form: the job's value follows it; of a form not chosen: nothing.
template <typename Kind, typename Companion, typename Job>
void CheckCompanion(bool unit) {
    // Inside this template `Job` is the job setting paired with the companion, such as
    // DtResolution, and hides the struct of the same name.
    for (FollowCase const& c : kFollowCases) {
        SCOPED_TRACE(c.name);
        // The companion changes from the job's own value to the form's.
        Made const before = {
            c.job.resolution, c.job.screening,
            c.job.colorMode == PdColorMode_e::kGrayScale ? kGrayScaleForm : kColorForm};
        // Writes the companion into an otherwise empty record and reads its number back, so the
        // value under test went through the same conversion as one stored by WithForm. This also
        // covers the outside value 7.
        auto const value = PdGetMemberNumber(WithForm<Kind>(PdCoreData(), c.made, true),
                                             PdGetCoreDataMember<Companion>());
        for (bool const bChosen : {true, false}) {
            // The companions begin in step with the job, a colour or automatic job counting as a
            // colour form, so what moves the job is the one companion changed below.
            PdCoreData const start = WithForm<Kind>(JobRecord(c.job), before, bChosen);
            // Picks a single value out of the row's `after`. In "1200 dpi custom form", changing
            // the resolution companion must bring the job to 1200 dpi but leave its screening
            // fixed, since the screening companion has not changed yet.
            long long const job =
                PdGetMemberNumber(FormsExpected(start, c.after), PdGetCoreDataMember<Job>());
            PdCoreData const expected =
                bChosen ? PdWith(start, {PdV<Job>(PdValueOfNumber<Job>(job))}) : start;
            // The paired job setting is the only target: when it is being set too, it keeps its
            // old value even though the form is chosen.
            PdCheckRuleCase<Companion>(start, value, expected, PdMembers<Job>(), unit);
        }
    }
}

// Pairs each companion with the job setting that follows it. The inner braces end one trace before
// the next begins, so a failure names just its own pair.
template <typename Kind>
void CheckCompanions(bool unit) {
    {
        SCOPED_TRACE("resolution");
        CheckCompanion<Kind, typename Kind::Resolution, DtResolution>(unit);
    }
    {
        SCOPED_TRACE("screening mode");
        CheckCompanion<Kind, typename Kind::ScreeningMode, DtScreeningMode>(unit);
    }
    {
        SCOPED_TRACE("colour mode");
        CheckCompanion<Kind, typename Kind::ColorMode, DtColorMode>(unit);
    }
}

// Leaves the rules of all three companions working, because one test goes through them in turn
// under a single hold.
template <typename Kind>
using CompanionHold = PdHoldOtherRuleBodies<typename Kind::Resolution, typename Kind::ScreeningMode,
                                            typename Kind::ColorMode>;

PD_RULE_TEST(FormRules, OverlayFormCompanions, CompanionHold<PdOverlayForm>) {
    CheckCompanions<PdOverlayForm>(unit);
}

PD_RULE_TEST(FormRules, PrependedJobCompanions, CompanionHold<PdPrependForm>) {
    CheckCompanions<PdPrependForm>(unit);
}

PD_RULE_TEST(FormRules, AppendedJobCompanions, CompanionHold<PdAppendForm>) {
    CheckCompanions<PdAppendForm>(unit);
}

// Here a chosen form is a list with one entry, yet a change to a companion must move the job just
// as it does for a form kept as a number.
PD_RULE_TEST(FormRules, PageRangeFormCompanions, CompanionHold<PdPageRangeForms>) {
    CheckCompanions<PdPageRangeForms>(unit);
}

// An overlay form of more than two pages is printed once: a long form makes the pattern "Once",
// and "Repeated" drops a long form.
PD_RULE_TEST(FormRules, LongOverlayFormMakesThePatternOnce,
             PdHoldOtherRuleBodies<DtJobFormPageCount>) {
    // `after` lists only what the rule changes besides the page count; an empty one means the rest
    // of the record stays as it was.
    struct Case {
        char const* name;
        unsigned int pages;
        PdFormPrintPattern_e pattern;
        PdValues after;
    };
    // Two and three pages stand on either side of the limit. The last row already prints once, so
    // a long form has nothing to change.
    Case const cases[] = {
        {"3 pages",
         3,
         PdFormPrintPattern_e::kRepeated,
         {PdV<DtFormPrintPattern>(PdFormPrintPattern_e::kOnce)}},
        {"2 pages", 2, PdFormPrintPattern_e::kRepeated, {}},
        {"3 pages once", 3, PdFormPrintPattern_e::kOnce, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at one page, below the limit, with a form chosen, so setting the count is what
        // makes the form long.
        PdCoreData const start =
            PdCoreDataBuilder()
                .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(sc_nForm))
                .Set<DtJobFormPageCount>(1)
                .Set<DtFormPrintPattern>(PdValueOfNumber<DtFormPrintPattern>(c.pattern))
                .Build();
        // When the print pattern is set in the same change it keeps its value, so "Repeated" then
        // stays even with 3 pages.
        PdCheckRuleCase<DtJobFormPageCount>(start, c.pages, PdWith(start, c.after),
                                            PdMembers<DtFormPrintPattern>(), unit);
    }
}

// The reverse of the test above: the page count is already there and the pattern changes, so the
// rule gives up the form and keeps the pattern just asked for.
PD_RULE_TEST(FormRules, RepeatingDropsALongOverlayForm, PdHoldOtherRuleBodies<DtFormPrintPattern>) {
    struct Case {
        char const* name;
        unsigned int pages;
        PdFormPrintPattern_e pattern;
        PdValues after;
    };
    Case const cases[] = {
        {"5 pages repeated",
         5,
         PdFormPrintPattern_e::kRepeated,
         {PdV<DtJobForm>(PdValueOfNumber<DtJobForm>(kNoForm))}},
        {"2 pages repeated", 2, PdFormPrintPattern_e::kRepeated, {}},
        {"5 pages once", 5, PdFormPrintPattern_e::kOnce, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Begins with "Once", under which a 5-page form may stay. In the first row the change to
        // "Repeated" removes the form number but leaves the page count at 5.
        PdCoreData const start = PdCoreDataBuilder()
                                     .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(sc_nForm))
                                     .Set<DtJobFormPageCount>(c.pages)
                                     .Set<DtFormPrintPattern>(PdFormPrintPattern_e::kOnce)
                                     .Build();
        PdCheckRuleCase<DtFormPrintPattern>(start, c.pattern, PdWith(start, c.after),
                                            PdMembers<DtJobForm>(), unit);
    }
}

// Chains among the form, screening, resolution and colour rules, every other rule held.
using FormChainHold =
    PdHoldOtherRuleBodies<DtColorMode, DtResolution, DtScreeningMode, DtBlurPrevention, DtJobForm,
                          DtAppend, DtPageSpecificForms>;

// Several rule bodies work here, so a value changed by one rule can set off the rule of that
// value. The expected records are those at the end of the chain.
PD_RULE_TEST(FormRules, ChainsBetweenFormsAndTheJob, FormChainHold) {
    // An appended job at 600 dpi brings the job there, and the resolution rule keeps it.
    PdCoreData const appendStart = WithForm<PdAppendForm>(
        JobRecord({PdResolution_e::k1200dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kColor}),
        {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, kColorForm}, false);
    // Screening and colour mode already match the appended job, so resolution is the only job
    // setting that moves.
    PdCoreData const appended =
        PdWith(appendStart, {PdV<DtAppend>(PdValueOfNumber<DtAppend>(sc_nForm)),
                             PdV<DtResolution>(PdResolution_e::k600dpi)});
    // With an empty target list PdCheckRuleCase does only the free runs, without a round in which
    // settings are being set.
    PdCheckRuleCase<DtAppend>(appendStart, sc_nForm, appended, {}, unit);

    // Grayscale page-range forms on a colour job: the job turns grayscale and the colour-mode
    // rule keeps the forms, which now fit.
    PdFormsBlock const forms = PdPageRangeFormsBlock(sc_nForm);
    PdCoreData const pagesStart = WithForm<PdPageRangeForms>(
        JobRecord({PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, PdColorMode_e::kColor}),
        {PdResolution_e::k600dpi, PdScreeningMode_e::kFixed, kGrayScaleForm}, false);
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtPageSpecificForms>(path, pagesStart, forms.data());
        // The change has run by now even when `unit` is false; only the two exact checks are
        // skipped.
        if (!unit) continue;
        EXPECT_TRUE(PdHolds<DtColorMode>(after, PdColorMode_e::kGrayScale));
        EXPECT_TRUE(after.Member<DtPageSpecificForms>() == forms.data());
    }

    // Blur prevention on "Custom" screening makes it "Fixed", and the screening rule then drops
    // the overlay form made with "Custom".
    PdCoreData const blurStart =
        PdCoreDataBuilder(WithForm<PdOverlayForm>(
                              JobRecord({PdResolution_e::k600dpi, PdScreeningMode_e::kCustom,
                                         PdColorMode_e::kColor}),
                              {PdResolution_e::k600dpi, PdScreeningMode_e::kCustom, kColorForm},
                              true))
            .Set<DtBlurPrevention>(PdBlurPrevention_e::kFalse)
            .Build();
    // Only the job's screening and the form number change. The form's own screening companion
    // stays at "Custom", as does the rest of `blurStart`.
    PdCoreData const blurAfter =
        PdWith(blurStart, {PdV<DtScreeningMode>(PdScreeningMode_e::kFixed),
                           PdV<DtJobForm>(PdValueOfNumber<DtJobForm>(kNoForm))});
    PdCheckRuleCase<DtBlurPrevention>(blurStart, PdBlurPrevention_e::kTrue, blurAfter, {}, unit);
}

}  // namespace
