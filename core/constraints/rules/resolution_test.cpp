/*
 * Checks what a new job resolution does to the four form settings: job form, append, prepend and
 * page-specific forms. A companion setting beside each of them records the resolution its form was
 * made at, and that number is compared with the new job resolution. Three tests build a start
 * record and an expected record and hand both to PdCheckRuleCase with the new resolution; the
 * remaining one looks at the order in which the settings change. EveryForm supplies the start with
 * all four chosen, while the last two tests build smaller records of their own.
 */
#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/forms_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using ResolutionHold = PdHoldOtherRuleBodies<DtResolution>;

// The four numbers differ, so a form that lands in the wrong setting shows up when records are
// compared.
constexpr unsigned int kOverlay = 5, kAppended = 6, kPrepended = 7, kPageForm = 8;

// A 600 dpi job with every kind of form chosen, each made at `made`.
PdCoreData EveryForm(PdResolution_e madeAt) {
    // The companion settings each have a value type of their own, so the resolution goes through
    // its plain number and is turned back for each of them.
    auto const made = PdNumberOf(madeAt);
    // The job itself holds 600 dpi whatever `madeAt` says. EveryForm(k1200dpi) therefore starts
    // with forms that already disagree with their job.
    return PdCoreDataBuilder()
        .Set<DtResolution>(PdResolution_e::k600dpi)
        .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kOverlay))
        .Set<DtJobFormResolution>(PdValueOfNumber<DtJobFormResolution>(made))
        .Set<DtAppend>(PdValueOfNumber<DtAppend>(kAppended))
        .Set<DtAppendResolution>(PdValueOfNumber<DtAppendResolution>(made))
        .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(kPrepended))
        .Set<DtPrependResolution>(PdValueOfNumber<DtPrependResolution>(made))
        .Set<DtPageSpecificForms>(PdPageRangeFormsBlock(kPageForm).data())
        .Set<DtPageSpecificFormsResolution>(PdValueOfNumber<DtPageSpecificFormsResolution>(made))
        .Build();
}

// Expected content of the page-specific forms after a drop, and one of the two unchosen blocks in
// FormsNotChosenStay.
PdFormsBlock const kNoForms{};

// Every chosen form made at another resolution is dropped; forms at the new one stay.
PD_RULE_TEST(ResolutionRules, FormsMadeAtAnotherResolutionAreDropped, ResolutionHold) {
    struct Case {
        char const* name;
        PdResolution_e made;
        PdResolution_e resolution;
        bool bDropped;
    };
    // What counts is the forms' resolution against the new one, not a change of the job's
    // resolution. The row "1200 dpi forms, 600 dpi job" sets the 600 dpi the job already holds and
    // still expects a drop. The last row uses a number past the options, which equals no job
    // resolution.
    Case const cases[] = {
        {"600 dpi forms, 1200 dpi job", PdResolution_e::k600dpi, PdResolution_e::k1200dpi, true},
        {"1200 dpi forms, 1200 dpi job", PdResolution_e::k1200dpi, PdResolution_e::k1200dpi, false},
        {"600 dpi forms, 600 dpi job", PdResolution_e::k600dpi, PdResolution_e::k600dpi, false},
        {"1200 dpi forms, 600 dpi job", PdResolution_e::k1200dpi, PdResolution_e::k600dpi, true},
        {"forms of no known resolution", pd_enum_Resolution::kOnePastTheOptions,
         PdResolution_e::k600dpi, true},
    };
    // Only the forms are listed: a drop leaves the companion resolution as it was, so a dropped
    // job form still has its old number in the expected record.
    std::vector<PdCoreDataMember const*> const targets =
        PdMembers<DtJobForm, DtAppend, DtPrepend, DtPageSpecificForms>();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData const start = EveryForm(c.made);
        // The expected record keeps the start's 600 dpi even where the row sets 1200 dpi, because
        // the new value is passed to the check separately. Only the further changes are written
        // here.
        PdCoreData const expected = c.bDropped
                                        ? PdCoreDataBuilder(start)
                                              .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kNoForm))
                                              .Set<DtAppend>(PdValueOfNumber<DtAppend>(kNoForm))
                                              .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(kNoForm))
                                              .Set<DtPageSpecificForms>(kNoForms.data())
                                              .Build()
                                        : start;
        PdCheckRuleCase<DtResolution>(start, c.resolution, expected, targets, unit);
    }
}

PD_RULE_TEST(ResolutionRules, DropsAppendBeforePrepend, ResolutionHold) {
    // All four forms are at 600 dpi and the job goes to 1200 dpi, so every drop takes place and
    // has a position in the order.
    std::string const order = PdChangeOrderAfter<DtResolution>(EveryForm(PdResolution_e::k600dpi),
                                                               PdResolution_e::k1200dpi);
    // The order is compared only when `unit` is true; otherwise the change is run without this
    // expectation.
    if (unit) {
        EXPECT_EQ(order, "Resolution JobForm Append Prepend PageSpecificForms");
    }
}

// Forms not chosen are left alone whatever their resolution, also a block that does not decode.
PD_RULE_TEST(ResolutionRules, FormsNotChosenStay, ResolutionHold) {
    for (PdFormsBlock const& block : {kNoForms, PdUndecodableFormsBlock()}) {
        // The recorded resolutions are 600 dpi and the job goes to 1200 dpi, so a chosen form
        // would be dropped here. The records stay equal only because nothing counts as chosen.
        PdCoreData const start =
            PdCoreDataBuilder()
                .Set<DtResolution>(PdResolution_e::k600dpi)
                .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kNoForm))
                .Set<DtJobFormResolution>(
                    PdValueOfNumber<DtJobFormResolution>(PdNumberOf(PdResolution_e::k600dpi)))
                .Set<DtPageSpecificForms>(block.data())
                .Set<DtPageSpecificFormsResolution>(PdValueOfNumber<DtPageSpecificFormsResolution>(
                    PdNumberOf(PdResolution_e::k600dpi)))
                .Build();
        PdCheckRuleCase<DtResolution>(start, PdResolution_e::k1200dpi, start, {}, unit);
    }
}

// Every form number but "none" counts as chosen, whatever its value.
PD_RULE_TEST(ResolutionRules, AnyFormNumberButNoneIsChosen, ResolutionHold) {
    // The numbers include zero, both sides of the 32-bit sign bit and the highest value but one. A
    // rule that took zero for "none", or compared the numbers as signed, would fail here.
    for (unsigned int const form : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu}) {
        SCOPED_TRACE(form);
        PdCoreData const start = PdCoreDataBuilder()
                                     .Set<DtResolution>(PdResolution_e::k600dpi)
                                     .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(form))
                                     .Set<DtJobFormResolution>(PdValueOfNumber<DtJobFormResolution>(
                                         PdNumberOf(PdResolution_e::k600dpi)))
                                     .Build();
        PdCheckRuleCase<DtResolution>(start, PdResolution_e::k1200dpi,
                                      PdWith(start, {PdV<DtJobForm>(PdValueOfNumber<DtJobForm>(
                                                        PdValueOfNumber<DtJobForm>(kNoForm)))}),
                                      PdMembers<DtJobForm>(), unit);
    }
}

}  // namespace
