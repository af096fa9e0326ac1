/*
 * Tests how a rule chain's parameters are rebased onto another record, so that a change can be
 * tried on a copy. ChangeRelativeCoreData yields trial parameters whose stack names the same
 * settings in the new record, and it extends the caller's list of changed settings in the same
 * way. The trial keeps the chain's reference values, options and printer data. The last test runs
 * real changes through such a trial and checks that the original chain is untouched.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <vector>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/transcode_core_data_traits.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

// Turns the references into addresses, so that expectations tell a setting of one record from the
// same setting of another, even when their values are equal.
std::vector<PdDataTrait const*> RelativeCoreDataEntries(Traits const& list) {
    std::vector<PdDataTrait const*> entries;
    for (auto const& entry : list) entries.push_back(&entry.Trait());
    return entries;
}

// Declaration order matters: params is built from changed, options and core, so these come first.
// copy starts with the same values as core but has its own settings at other addresses.
class RelativeCoreData : public ::testing::Test {
protected:
    PdCoreData core = PdCoreDataBuilder().Set<DtNumCopies>(2).Build();
    Traits changed;
    const PdInstallableOptions options = PdInstallableOptionsBuilder().Build();
    PdPrinterDataBuilder printer;
    PdConstrainedSetExParams params{changed, &options, core};
    PdCoreData copy = core;
    Traits given;

    // The constructor of params takes no printer data, so it is attached here before each test.
    void SetUp() override { params.m_pPrinterData = printer.Get(); }
};

TEST_F(RelativeCoreData, EmptyStackAndListGiveAnEmptyTrialSharingOptionsAndPrinter) {
    // Moves core away from the 2 copies it had when params was built; the trial's reference must
    // match that of params, not the record's present value.
    core.Member<DtNumCopies>().SetVal(8);
    const PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(copy, given);
    EXPECT_TRUE(trial.m_stack.empty());
    EXPECT_TRUE(given.empty());
    EXPECT_EQ(trial.m_pChangedTraits, &given);
    EXPECT_EQ(trial.m_pRelativeCoreData, &copy);
    EXPECT_EQ(trial.m_pInstallableOptions, &options);
    EXPECT_EQ(trial.m_pPrinterData, params.m_pPrinterData);
    // The trial must own a separate reference record with the same bytes, not share the one in
    // params.
    ASSERT_NE(trial.m_pReferenceCoreData.get(), params.m_pReferenceCoreData.get());
    EXPECT_EQ(std::memcmp(trial.m_pReferenceCoreData.get(), params.m_pReferenceCoreData.get(),
                          sizeof(PdCoreData)),
              0);
}

// Pushes staple, page size, staple and expects page size, staple: the order comes from the record,
// and the repeat is dropped.
TEST_F(RelativeCoreData, StackIsCarriedInRecordOrderOnceEach) {
    params.m_stack.push_back(core.Member<DtStaple>());
    params.m_stack.push_back(core.Member<DtPageSize>());
    params.m_stack.push_back(core.Member<DtStaple>());
    const Traits stackBefore = params.m_stack;
    const PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(copy, given);
    EXPECT_EQ(
        RelativeCoreDataEntries(trial.m_stack),
        (std::vector<PdDataTrait const*>{&copy.Member<DtPageSize>(), &copy.Member<DtStaple>()}));
    EXPECT_EQ(params.m_stack, stackBefore);
    // The depth carries over even though the stack shrinks from three entries to two, so it can't
    // be read off the stack's size.
    EXPECT_EQ(trial.Depth(), params.Depth());
    // The stack blocks a setting by its identity: the copy's staple is on the trial's stack,
    // core's is not.
    EXPECT_FALSE(trial.IsTouchable<DtStaple>(copy));
    EXPECT_TRUE(trial.IsTouchable<DtStaple>(core));
}

// The entries already in the list stay in front. Fold and layout of core are then added as the
// copy's layout and fold, in record order; the punch entry belongs to a third record, so it adds
// nothing.
TEST_F(RelativeCoreData, GivenListGainsTheSameSettingsOfTheNewRecord) {
    given.push_back(core.Member<DtFold>());
    given.push_back(core.Member<DtLayout>());
    PdCoreData third = core;
    given.push_back(third.Member<DtPunch>());
    const PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(copy, given);
    EXPECT_EQ(RelativeCoreDataEntries(given),
              (std::vector<PdDataTrait const*>{&core.Member<DtFold>(), &core.Member<DtLayout>(),
                                               &third.Member<DtPunch>(), &copy.Member<DtLayout>(),
                                               &copy.Member<DtFold>()}));
}

TEST_F(RelativeCoreData, RebasingOntoTheSameRecord) {
    params.m_stack.push_back(core.Member<DtDuplex>());
    params.m_stack.push_back(core.Member<DtDuplex>());
    given.push_back(core.Member<DtCollate>());
    const PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(core, given);
    EXPECT_EQ(RelativeCoreDataEntries(trial.m_stack),
              (std::vector<PdDataTrait const*>{&core.Member<DtDuplex>()}));
    // The list is appended to without looking for entries it already holds, so with the same
    // record as source and target, collate appears twice.
    EXPECT_EQ(PdCountInTraits(given, core.Member<DtCollate>()), 2);
}

// The target keeps its single entry both times; in the second call, one entry is the invalid trait
// and the other belongs to the copy, not to the source record core.
TEST_F(RelativeCoreData, TranscodingAnEmptyListTouchesNothing) {
    Traits target{copy.Member<DtFold>()};
    TranscodeCoreDataTraits(core, Traits{}, copy, target);
    EXPECT_EQ(RelativeCoreDataEntries(target),
              (std::vector<PdDataTrait const*>{&copy.Member<DtFold>()}));
    // Neither do entries that point nowhere in the source.
    TranscodeCoreDataTraits(core, Traits{gc_invalidDataTrait, copy.Member<DtStaple>()}, copy,
                            target);
    EXPECT_EQ(target.size(), 1u);
}

TEST_F(RelativeCoreData, TrialOnACopyLeavesTheChainAsItWas) {
    PdConstrainedSetWrapper<DtNumCopies>(core, 3, params);
    params.m_stack.push_back(core.Member<DtNumCopies>());
    // Taken after the chain's own change and push, so that the comparison at the end sees only
    // what the trial did.
    const PdChainState state(core, params);

    auto trialCopy = PdMakeCoreDataCopy(core);
    Traits trialChanged;
    {
        PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(*trialCopy, trialChanged);
        // Picks a collate value that differs from the present one, so that the trial really asks
        // for a change.
        const PdCollate_e other = core.Member<DtCollate>().Enum() == PdCollate_e::kSort
                                      ? PdCollate_e::kGroup
                                      : PdCollate_e::kSort;
        PdConstrainedSetWrapper<DtCollate>(*trialCopy, other, trial);
        PdConstrainedSetWrapper<DtNumCopies>(*trialCopy, 2, trial);
        // Judged against the record as the chain began: 2 copies is no change there.
        EXPECT_EQ(PdCheckConstrainedChange(*trial.m_pReferenceCoreData, *trialCopy, trialChanged,
                                           trial, 1),
                  "");
        EXPECT_EQ(PdCountInTraits(trialChanged, trialCopy->Member<DtCollate>()), 1);
    }
    // Checked after the block has closed, so the destruction of the trial parameters is covered
    // too.
    EXPECT_EQ(PdCheckChainUnchanged(state, core, params), "");
}

}  // namespace
