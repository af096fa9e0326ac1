// The output-method and print-mode rules on their own: every other rule body holds to the generic
// body in the unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/forms_test_support.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

namespace method = pd_enum_OutputMethod;
namespace OutputMethodMode = pd_enum_PrintMode;

// The print modes each output method excludes; the last method and mode are beyond the options.
struct Exclusion {
    PdCaseNumber method;
    std::vector<PdCaseNumber> modes;
};
std::vector<PdCaseNumber> const sc_modesOfPrintedJobs = {
    OutputMethodMode::kProofMode, OutputMethodMode::kProofMode1st, OutputMethodMode::kWait,
    OutputMethodMode::kSpool};
Exclusion const sc_exclusions[] = {
    {method::kPrint, {}},
    {method::kHoldPrint, {OutputMethodMode::kSpool}},
    {method::kHold, sc_modesOfPrintedJobs},
    {method::kSaveInUBAndP, {OutputMethodMode::kSpool}},
    {method::kSaveInUB, sc_modesOfPrintedJobs},
    {method::kSecure, sc_modesOfPrintedJobs},
    {method::kForm, sc_modesOfPrintedJobs},
    {method::sc_nOnePastTheOptions, {}},
};
std::vector<PdCaseNumber> const sc_everyMode =
    PdValuesFrom(OutputMethodMode::kPrint, OutputMethodMode::sc_nOnePastTheOptions);

bool IsExcluded(Exclusion const& exclusion, long long printMode) {
    return std::find(exclusion.modes.begin(), exclusion.modes.end(), printMode) !=
           exclusion.modes.end();
}

// Either side of an excluded pair goes back to "Print".
constexpr PdCaseNumber sc_nPrintMethod = method::kPrint;
constexpr PdCaseNumber sc_nPrintMode = OutputMethodMode::kPrint;

// The same table read from either side: the setting changed takes the other back to "Print".
PD_RULE_TEST(OutputMethodRule, TakesBackTheExcludedPrintModes,
             PdHoldOtherRuleBodies<DtOutputMethod>) {
    std::vector<PdSwitchOffCase> cases;
    for (Exclusion const& exclusion : sc_exclusions) {
        for (PdCaseNumber const printMode : sc_everyMode) {
            cases.push_back({IsExcluded(exclusion, printMode) ? "excluded" : "allowed",
                             exclusion.method, "PrintMode", printMode,
                             IsExcluded(exclusion, printMode) ? sc_nPrintMode : printMode});
        }
    }
    PdCheckSwitchOffs<DtOutputMethod>(PdCoreDataBuilder().Build(), cases, unit);
}

PD_RULE_TEST(PrintModeRule, TakesBackTheExcludedOutputMethods, PdHoldOtherRuleBodies<DtPrintMode>) {
    std::vector<PdSwitchOffCase> cases;
    for (Exclusion const& exclusion : sc_exclusions) {
        for (PdCaseNumber const printMode : sc_everyMode) {
            cases.push_back(
                {IsExcluded(exclusion, printMode) ? "excluded" : "allowed", printMode,
                 "OutputMethod", exclusion.method,
                 IsExcluded(exclusion, printMode) ? sc_nPrintMethod : exclusion.method});
        }
    }
    PdCheckSwitchOffs<DtPrintMode>(PdCoreDataBuilder().Build(), cases, unit);
}

PD_RULE_TEST(OutputMethodRule, SavingWhilePrintingSplitsNoBooklet,
             PdHoldOtherRuleBodies<DtOutputMethod>) {
    std::vector<PdSwitchOffCase> cases = {{"saved and printed", method::kSaveInUBAndP,
                                           "BookletSplitting", PdBookletSplitting_e::kTrue,
                                           PdBookletSplitting_e::kFalse}};
    for (Exclusion const& exclusion : sc_exclusions) {
        if (exclusion.method == method::kSaveInUBAndP) continue;
        cases.push_back({"any other method", exclusion.method, "BookletSplitting",
                         PdBookletSplitting_e::kTrue, PdBookletSplitting_e::kTrue});
    }
    PdCheckSwitchOffs<DtOutputMethod>(PdCoreDataBuilder().Build(), cases, unit);
}

constexpr unsigned int sc_nOverlay = 12;
constexpr unsigned int sc_nPrepended = 13;
constexpr unsigned int sc_nAppended = 14;
constexpr unsigned int sc_nPageForm = 15;

PdCoreData WithEveryForm(PdFormsBlock const& pageForms) {
    return PdCoreDataBuilder()
        .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(sc_nOverlay))
        .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(sc_nPrepended))
        .Set<DtAppend>(PdValueOfNumber<DtAppend>(sc_nAppended))
        .Set<DtPageSpecificForms>(pageForms.data())
        .Build();
}

// Page-range forms of one form without pages whose count claims every entry the 16-bit count
// can: read, as the reader does, only as far as the block goes. With `bCutOff` the last but one
// entry claims a page range, so that the last runs past the block's end: it does not decode.
PdFormsBlock OvercountedFormsBlock(bool bCutOff) {
    PdFormRanges_t forms(1);
    forms.front().m_value = sc_nPageForm;
    PdFormsBlock block{};
    EXPECT_TRUE(PdEncodeFromList(forms, block.data(), block.size(), nullptr));
    block[0] = 0xFF;
    block[1] = 0xFF;
    // Each entry is its form (4 bytes) and its count of ranges (2 bytes): 171 fill the block.
    constexpr std::size_t sc_nEntries = (DtPageSpecificForms::sc_nSize - 2) / 6;
    static_assert(sc_nEntries * 6 + 2 == DtPageSpecificForms::sc_nSize);
    if (bCutOff) block[block.size() - 7] = 1;
    EXPECT_EQ(PdDecodeToList(block.data(), block.size(), forms), !bCutOff);
    if (!bCutOff) {
        EXPECT_EQ(forms.size(), sc_nEntries);
    }
    return block;
}

// Storing the job as a form drops every form chosen for it, overlay first, the page-range forms
// last, cleared to the empty list: a count of 0 and nothing else.
PD_RULE_TEST(OutputMethodRule, AFormDropsEveryChosenForm, PdHoldOtherRuleBodies<DtOutputMethod>) {
    PdFormsBlock const cleared{};
    struct Case {
        char const* what;
        PdFormsBlock pageForms;
        bool bCleared;
    };
    Case const cases[] = {
        {"page-range forms", PdPageRangeFormsBlock(sc_nPageForm), true},
        {"a count beyond the block, entries to its end", OvercountedFormsBlock(false), true},
        {"a count beyond the block, the last entry cut off", OvercountedFormsBlock(true), false},
        {"a block that does not decode names no form", PdUndecodableFormsBlock(), false},
        {"a count of 0 names no form, whatever follows",
         [] {
             PdFormsBlock block = PdPageRangeFormsBlock(sc_nPageForm);
             block[0] = block[1] = 0;
             return block;
         }(),
         false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = WithEveryForm(c.pageForms);
        PdCoreData expected = PdCoreDataBuilder(start)
                                  .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(sc_nNoForm))
                                  .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(sc_nNoForm))
                                  .Set<DtAppend>(PdValueOfNumber<DtAppend>(sc_nNoForm))
                                  .Build();
        if (c.bCleared) expected.Member<DtPageSpecificForms>().Set(cleared.data());
        PdCheckRuleCase<DtOutputMethod>(
            start, method::kForm, expected,
            PdMembers<DtJobForm, DtPrepend, DtAppend, DtPageSpecificForms>(), unit);
        if (!unit) continue;
        PdCoreData const after =
            PdRunOnPath<DtOutputMethod>(PdRulePath::Wrapper, start, method::kForm);
        auto const* bytes = after.Member<DtPageSpecificForms>().Val();
        EXPECT_EQ(std::memcmp(bytes, (c.bCleared ? cleared : c.pageForms).data(), cleared.size()),
                  0);
        EXPECT_EQ(PdChangeOrderAfter<DtOutputMethod>(start, method::kForm),
                  c.bCleared ? "OutputMethod JobForm Prepend Append PageSpecificForms"
                             : "OutputMethod JobForm Prepend Append");
    }
    PdCoreData const start = WithEveryForm(PdPageRangeFormsBlock(sc_nPageForm));
    for (Exclusion const& other : sc_exclusions) {
        if (other.method == method::kForm) continue;
        SCOPED_TRACE(other.method);
        PdCheckRuleCase<DtOutputMethod>(start, other.method, start, {}, unit);
    }
}

static_assert(PdFixedRuleValue<DtOutputMethod>::sc_value == method::kPrint);
static_assert(PdFixedRuleValue<DtPrintMode>::sc_value == OutputMethodMode::kPrint);

}  // namespace
