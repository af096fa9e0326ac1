/*
 * Feeds the checks hand-made changes, sound and broken, and compares the exact fault text they
 * return. No rule runs here: records, changed list and stack are altered directly, so each fault
 * has a single known cause.
 */
#include "core/constraints/testing/change_checker.h"

#include <gtest/gtest.h>

#include "core/constraints/testing/record_builder.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

TEST(ChangeChecker, ReportsEachBrokenInvariant) {
    const PdCoreData before =
        PdCoreDataBuilder().Set<DtNumCopies>(1).Set<DtStaple>(PdStaple_e::kNone).Build();
    struct Case {
        char const* name;
        // A plain function pointer, so the lambdas capture nothing and reach both records, the
        // list and the parameters through their arguments alone.
        void (*change)(PdCoreData& after, PdCoreData& elsewhere, Traits& changed,
                       PdConstrainedSetExParams& params);
        char const* faults;
    };
    const Case cases[] = {
        {"a sound change",
         [](PdCoreData& after, PdCoreData&, Traits& changed, PdConstrainedSetExParams&) {
             after.Member<DtNumCopies>().SetVal(3);
             changed.push_back(after.Member<DtNumCopies>());
         },
         ""},
        {"a change left unlisted",
         [](PdCoreData& after, PdCoreData&, Traits&, PdConstrainedSetExParams&) {
             after.Member<DtStaple>().SetVal(4);
         },
         "Staple changed, unlisted\n"},
        {"a listed setting that ended as it was",
         [](PdCoreData& after, PdCoreData&, Traits& changed, PdConstrainedSetExParams&) {
             changed.push_back(after.Member<DtNumCopies>());
         },
         "NumCopies listed, unchanged\n"},
        {"an entry of another record",
         [](PdCoreData&, PdCoreData& elsewhere, Traits& changed, PdConstrainedSetExParams&) {
             // `elsewhere` holds the same values as `after`, so only the record the entry refers
             // into can give it away. NumCopies of `after` does not count as listed, hence the
             // single fault.
             changed.push_back(elsewhere.Member<DtNumCopies>());
         },
         "changed list names a setting outside the record\n"},
        {"an entry left on the stack",
         [](PdCoreData& after, PdCoreData&, Traits&, PdConstrainedSetExParams& params) {
             params.m_stack.push_back(after.Member<DtNumCopies>());
         },
         "stack holds 1 entries, not 0\n"},
    };
    for (auto const& c : cases) {
        // Fresh copies for each case keep one case's changes out of the next.
        PdCoreData after = before;
        PdCoreData elsewhere = before;
        Traits changed;
        PdConstrainedSetExParams params(changed, nullptr, after);
        c.change(after, elsewhere, changed, params);
        EXPECT_EQ(PdCheckConstrainedChange(before, after, changed, params, 0), c.faults) << c.name;
    }
}

TEST(ChangeChecker, TextsCompareUpToTheirEnd) {
    PdCoreData before = PdCoreDataBuilder().Set<DtPageSizeName>("Custom").Build();
    // Bytes behind the end of a text are no change.
    reinterpret_cast<char*>(&before.Member<DtPageSizeName>())[20] = 'x';
    const PdCoreData after = PdCoreDataBuilder(before).Set<DtPageSizeName>("Custom").Build();
    EXPECT_EQ(PdDescribeDifferences(before, after), "");
    // The temporary builder lives until the whole expression ends, so the reference Build()
    // returns stays valid during the call.
    EXPECT_EQ(
        PdDescribeDifferences(before, PdCoreDataBuilder(before).Set<DtPageSizeName>("A").Build()),
        "PageSizeName");
}

TEST(ChangeChecker, ChainStateShowsWhatATrialTouched) {
    PdCoreData core = PdCoreDataBuilder().Build();
    Traits changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    // Must be taken before anything is touched, as the later check compares with it.
    const PdChainState state(core, params);
    EXPECT_EQ(PdCheckChainUnchanged(state, core, params), "");
    // Adding one to the stored value makes a difference whatever the default is.
    core.Member<DtNumCopies>().SetVal(core.Member<DtNumCopies>().Val() + 1);
    params.m_stack.push_back(core.Member<DtStaple>());
    changed.push_back(core.Member<DtNumCopies>());
    // Staple is on the stack but keeps its value, so the record line names NumCopies alone. The
    // faults come in the fixed order record, stack, changed list.
    EXPECT_EQ(
        PdCheckChainUnchanged(state, core, params),
        "record changed: NumCopies\nstack [Staple] was []\nchanged list [NumCopies] was []\n");
}

}  // namespace
