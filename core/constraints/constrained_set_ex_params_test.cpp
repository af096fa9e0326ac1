/*
 * Exercises the change context mostly without running rules: the tests push settings on its stack
 * by hand and ask IsTouchable what is still free. One test drives the generic rule body to show
 * how the changed list follows the reference copy, and the last one checks wiping and copying of
 * whole records byte by byte. Each context points into the fixture's or the test's own record and
 * list, so those are declared before it.
 */
#include "core/constraints/constrained_set_ex_params.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>

#include "core/constraints/constrained_set_ex.h"
#include "core/model/defaults.h"

namespace {

// GoogleTest builds a new fixture for each test, so a changed record or list does not reach the
// next one.
class Params : public ::testing::Test {
protected:
    PdCoreData core = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
};

TEST_F(Params, ContextHoldsACopyOfTheRecordAsItWas) {
    core.Member<DtNumCopies>().SetVal(4);
    PdConstrainedSetExParams params(changed, nullptr, core);
    // Changed after the context was made: the record now holds 6, while the reference copy must
    // still hold 4.
    core.Member<DtNumCopies>().SetVal(6);
    EXPECT_EQ(params.m_pRelativeCoreData, &core);
    EXPECT_EQ(params.m_pChangedTraits, &changed);
    EXPECT_EQ(params.m_pPrinterData, nullptr);
    EXPECT_EQ(params.m_pReferenceCoreData->Member<DtNumCopies>().Val(), 4);
    EXPECT_TRUE(params.m_stack.empty());

    std::list<PdDataTraitReference> other;
    const PdConstrainedSetExParams bare(other);
    EXPECT_EQ(bare.m_pRelativeCoreData, nullptr);
    EXPECT_EQ(bare.m_pReferenceCoreData, nullptr);
    EXPECT_EQ(bare.m_pInstallableOptions, nullptr);
    EXPECT_EQ(bare.m_pChangedTraits, &other);
}

TEST_F(Params, TouchableUntilOnTheStack) {
    PdConstrainedSetExParams params(changed, nullptr, core);
    EXPECT_TRUE(params.IsTouchable<DtStaple>(core));
    params.m_stack.push_back(core.Member<DtStaple>());
    params.m_stack.push_back(core.Member<DtFold>());
    // Staple is pushed a second time, as by a nested change, so that one pop leaves an entry for
    // it.
    params.m_stack.push_back(core.Member<DtStaple>());
    EXPECT_FALSE(params.IsTouchable<DtStaple>(core));
    EXPECT_FALSE(params.IsTouchable<DtFold>(core));
    EXPECT_TRUE(params.IsTouchable<DtPunch>(core));
    params.m_stack.pop_back();
    // Still locked by the caller's entry below.
    EXPECT_FALSE(params.IsTouchable<DtStaple>(core));

    // The same settings of another record are free.
    const PdCoreData copy = core;
    // Stack entries refer to a member of one particular record, so equal settings in a copy do not
    // match them. This is why a trial context has to carry its stack over.
    EXPECT_TRUE(params.IsTouchable<DtStaple>(copy));
    EXPECT_TRUE(params.IsTouchable<DtFold>(copy));
}

TEST_F(Params, ArraysAndSignedRangesAreTestedAlike) {
    PdConstrainedSetExParams params(changed, nullptr, core);
    params.m_stack.push_back(core.Member<DtPageSpecificTrays>());
    params.m_stack.push_back(core.Member<DtGutter>());
    EXPECT_FALSE(params.IsTouchable<DtPageSpecificTrays>(core));
    EXPECT_FALSE(params.IsTouchable<DtGutter>(core));
    EXPECT_TRUE(params.IsTouchable<DtToneCurveImage>(core));
    EXPECT_TRUE(params.IsTouchable<DtZoom>(core));
}

TEST_F(Params, FeedDirectionLockedByMainPaperProfile) {
    struct Case {
        unsigned short profile;
        bool onStack;
        bool touchable;
    };
    // Either lock is enough on its own: touchable is true only for profile 0 with the feed
    // direction off the stack.
    const Case cases[] = {{0, false, true}, {0, true, false}, {3, false, false}, {3, true, false}};
    for (auto const& c : cases) {
        PdCoreData record = core;
        record.Member<DtMainPaperProfileIndex>().SetVal(c.profile);
        std::list<PdDataTraitReference> list;
        PdConstrainedSetExParams params(list, nullptr, record);
        if (c.onStack) params.m_stack.push_back(record.Member<DtFeedDir>());
        EXPECT_EQ(params.IsTouchable<DtFeedDir>(record), c.touchable)
            << c.profile << " " << c.onStack;
        // The index itself follows the plain test only.
        EXPECT_TRUE(params.IsTouchable<DtMainPaperProfileIndex>(record));
    }
    // A bare context suffices here, because the test reads just the stack and the record passed
    // in, not the context's own record pointer, which is null.
    std::list<PdDataTraitReference> list;
    const PdConstrainedSetExParams bare(list);
    PdCoreData record = core;
    record.Member<DtMainPaperProfileIndex>().SetVal(0);
    EXPECT_TRUE(bare.IsTouchable<DtFeedDir>(record));
    record.Member<DtMainPaperProfileIndex>().SetVal(1);
    EXPECT_FALSE(bare.IsTouchable<DtFeedDir>(record));
}

// The generic body: store, then list against the record as it was; a change back unlists.
TEST_F(Params, GenericBodyKeepsTheChangedList) {
    core.Member<DtTab1Height>().SetVal(10);
    PdConstrainedSetExParams params(changed, nullptr, core);
    // 20 and 30 both differ from the reference value 10, so each call appends an entry; going back
    // to 10 removes both at once.
    ConstrainedSetExWrapper<DtTab1Height>(core, 20, params);
    ConstrainedSetExWrapper<DtTab1Height>(core, 30, params);
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_EQ(core.Member<DtTab1Height>().Val(), 30u);
    ConstrainedSetExWrapper<DtTab1Height>(core, 10, params);
    EXPECT_TRUE(changed.empty());
    // The wrapper must also take its own entry off the stack, or the setting would stay locked for
    // the rest of the chain.
    EXPECT_TRUE(params.m_stack.empty());
}

TEST(PdWipeCoreData, ClearsEveryByte) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtUserAuthenticationPassword>().SetVal("secret");
    PdWipeCoreData::Wipe(core);
    const PdCoreData zero;
    // Compares the whole object, padding included, so a leftover byte of the password would show
    // wherever it lies.
    EXPECT_EQ(std::memcmp(&core, &zero, sizeof core), 0);
    PdCoreDataCopy_t copy = PdMakeCoreDataCopy(PdGetCoreDefaults());
    EXPECT_EQ(std::memcmp(copy.get(), &PdGetCoreDefaults(), sizeof(PdCoreData)), 0);
}

}  // namespace
