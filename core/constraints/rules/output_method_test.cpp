// The output-method and print-mode rules on their own: every other rule body holds to the generic
// body in the unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/forms_test_support.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

// The print modes each output method excludes; the last method and mode are beyond the options.
struct Exclusion {
    PdOutputMethod_e method;
    std::vector<PdPrintMode_e> modes;
};
std::vector<PdPrintMode_e> const kModesOfPrintedJobs = {
    PdPrintMode_e::kProofMode, PdPrintMode_e::kProofMode1st, PdPrintMode_e::kWait,
    PdPrintMode_e::kSpool};
Exclusion const kExclusions[] = {
    {PdOutputMethod_e::kPrint, {}},
    {PdOutputMethod_e::kHoldPrint, {PdPrintMode_e::kSpool}},
    {PdOutputMethod_e::kHold, kModesOfPrintedJobs},
    {PdOutputMethod_e::kSaveInUBAndP, {PdPrintMode_e::kSpool}},
    {PdOutputMethod_e::kSaveInUB, kModesOfPrintedJobs},
    {PdOutputMethod_e::kSecure, kModesOfPrintedJobs},
    {PdOutputMethod_e::kForm, kModesOfPrintedJobs},
    {pd_enum_OutputMethod::kOnePastTheOptions, {}},
};
constexpr PdEnumRange kEveryMode(PdPrintMode_e::kPrint, pd_enum_PrintMode::kOnePastTheOptions);

bool IsExcluded(Exclusion const& exclusion, PdPrintMode_e printMode) {
    return std::find(exclusion.modes.begin(), exclusion.modes.end(), printMode) !=
           exclusion.modes.end();
}

// Either side of an excluded pair goes back to "Print".
PdCaseValue const kPrintMethod = PdV<DtOutputMethod>(PdOutputMethod_e::kPrint);
PdCaseValue const kPrintMode = PdV<DtPrintMode>(PdPrintMode_e::kPrint);

// The same table read from either side: the setting changed takes the other back to "Print".
PD_RULE_TEST(OutputMethodRule, TakesBackTheExcludedPrintModes,
             PdHoldOtherRuleBodies<DtOutputMethod>) {
    std::vector<PdSwitchOffCase<DtOutputMethod>> cases;
    for (Exclusion const& exclusion : kExclusions) {
        for (PdPrintMode_e const printMode : kEveryMode) {
            PdCaseValue const mode = PdV<DtPrintMode>(printMode);
            cases.push_back({IsExcluded(exclusion, printMode) ? "excluded" : "allowed",
                             exclusion.method, mode,
                             IsExcluded(exclusion, printMode) ? kPrintMode : mode});
        }
    }
    PdCheckSwitchOffs<DtOutputMethod>(PdCoreDataBuilder().Build(), cases, unit);
}

PD_RULE_TEST(PrintModeRule, TakesBackTheExcludedOutputMethods, PdHoldOtherRuleBodies<DtPrintMode>) {
    std::vector<PdSwitchOffCase<DtPrintMode>> cases;
    for (Exclusion const& exclusion : kExclusions) {
        for (PdPrintMode_e const printMode : kEveryMode) {
            PdCaseValue const method = PdV<DtOutputMethod>(exclusion.method);
            cases.push_back({IsExcluded(exclusion, printMode) ? "excluded" : "allowed", printMode,
                             method, IsExcluded(exclusion, printMode) ? kPrintMethod : method});
        }
    }
    PdCheckSwitchOffs<DtPrintMode>(PdCoreDataBuilder().Build(), cases, unit);
}

PD_RULE_TEST(OutputMethodRule, SavingWhilePrintingSplitsNoBooklet,
             PdHoldOtherRuleBodies<DtOutputMethod>) {
    std::vector<PdSwitchOffCase<DtOutputMethod>> cases = {
        {"saved and printed", PdOutputMethod_e::kSaveInUBAndP,
         PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue),
         PdV<DtBookletSplitting>(PdBookletSplitting_e::kFalse)}};
    for (Exclusion const& exclusion : kExclusions) {
        if (exclusion.method == PdOutputMethod_e::kSaveInUBAndP) continue;
        cases.push_back({"any other method", exclusion.method,
                         PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue),
                         PdV<DtBookletSplitting>(PdBookletSplitting_e::kTrue)});
    }
    PdCheckSwitchOffs<DtOutputMethod>(PdCoreDataBuilder().Build(), cases, unit);
}

constexpr unsigned int kOverlay = 12;
constexpr unsigned int kPrepended = 13;
constexpr unsigned int kAppended = 14;
constexpr unsigned int kPageForm = 15;

PdCoreData WithEveryForm(PdFormsBlock const& pageForms) {
    return PdCoreDataBuilder()
        .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kOverlay))
        .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(kPrepended))
        .Set<DtAppend>(PdValueOfNumber<DtAppend>(kAppended))
        .Set<DtPageSpecificForms>(pageForms.data())
        .Build();
}

// Page-range forms of one form without pages whose count claims every entry the 16-bit count
// can: read, as the reader does, only as far as the block goes. With `bCutOff` the last but one
// entry claims a page range, so that the last runs past the block's end: it does not decode.
PdFormsBlock OvercountedFormsBlock(bool bCutOff) {
    PdFormRanges_t forms(1);
    forms.front().m_value = kPageForm;
    PdFormsBlock block{};
    EXPECT_TRUE(PdEncodeFromList(forms, block.data(), block.size(), nullptr));
    block[0] = 0xFF;
    block[1] = 0xFF;
    // Each entry is its form (4 bytes) and its count of ranges (2 bytes): 171 fill the block.
    constexpr std::size_t kEntries = (DtPageSpecificForms::kSize - 2) / 6;
    static_assert(kEntries * 6 + 2 == DtPageSpecificForms::kSize);
    if (bCutOff) block[block.size() - 7] = 1;
    EXPECT_EQ(PdDecodeToList(block.data(), block.size(), forms), !bCutOff);
    if (!bCutOff) {
        EXPECT_EQ(forms.size(), kEntries);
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
        {"page-range forms", PdPageRangeFormsBlock(kPageForm), true},
        {"a count beyond the block, entries to its end", OvercountedFormsBlock(false), true},
        {"a count beyond the block, the last entry cut off", OvercountedFormsBlock(true), false},
        {"a block that does not decode names no form", PdUndecodableFormsBlock(), false},
        {"a count of 0 names no form, whatever follows",
         [] {
             PdFormsBlock block = PdPageRangeFormsBlock(kPageForm);
             block[0] = block[1] = 0;
             return block;
         }(),
         false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = WithEveryForm(c.pageForms);
        PdCoreData expected = PdCoreDataBuilder(start)
                                  .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(kNoForm))
                                  .Set<DtPrepend>(PdValueOfNumber<DtPrepend>(kNoForm))
                                  .Set<DtAppend>(PdValueOfNumber<DtAppend>(kNoForm))
                                  .Build();
        if (c.bCleared) expected.Member<DtPageSpecificForms>().Set(cleared.data());
        PdCheckRuleCase<DtOutputMethod>(
            start, PdOutputMethod_e::kForm, expected,
            PdMembers<DtJobForm, DtPrepend, DtAppend, DtPageSpecificForms>(), unit);
        if (!unit) continue;
        PdCoreData const after =
            PdRunOnPath<DtOutputMethod>(PdRulePath::Wrapper, start, PdOutputMethod_e::kForm);
        auto const* bytes = after.Member<DtPageSpecificForms>().Val();
        EXPECT_EQ(std::memcmp(bytes, (c.bCleared ? cleared : c.pageForms).data(), cleared.size()),
                  0);
        EXPECT_EQ(PdChangeOrderAfter<DtOutputMethod>(start, PdOutputMethod_e::kForm),
                  c.bCleared ? "OutputMethod JobForm Prepend Append PageSpecificForms"
                             : "OutputMethod JobForm Prepend Append");
    }
    PdCoreData const start = WithEveryForm(PdPageRangeFormsBlock(kPageForm));
    for (Exclusion const& other : kExclusions) {
        if (other.method == PdOutputMethod_e::kForm) continue;
        SCOPED_TRACE(PdNumberOf(other.method));
        PdCheckRuleCase<DtOutputMethod>(start, other.method, start, {}, unit);
    }
}

static_assert(PdFixedRuleValue<DtOutputMethod>::sc_value == PdOutputMethod_e::kPrint);
static_assert(PdFixedRuleValue<DtPrintMode>::sc_value == PdPrintMode_e::kPrint);

}  // namespace
