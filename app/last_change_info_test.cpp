/*
 * Tests how the settings passed to Add turn into lists, state bits and the answer about
 * consequences. The settings a, b and c come from one default data set, and each test starts with
 * an object that has had no Add.
 */
#include "app/last_change_info.h"

#include <gtest/gtest.h>

#include "core/model/core_data.h"
#include "core/model/defaults.h"

namespace {

class LastChangeInfoTest : public ::testing::Test {
protected:
    PdTraitListPointer List(std::initializer_list<PdDataTraitReference> traits) {
        return PdTraitListPointer(new std::list<PdDataTraitReference>(traits));
    }
    PdCoreData core = PdGetCoreDefaults();
    PdDataTrait const& a = core.Member<DtNumCopies>();
    PdDataTrait const& b = core.Member<DtCollate>();
    PdDataTrait const& c = core.Member<DtStaple>();
    PdLastChangeInfo info;
};

TEST_F(LastChangeInfoTest, NothingIsKnownBeforeTheFirstAdd) {
    // 2 is the highest list number; 3 and -1 belong to no list and give null with or without an
    // Add.
    for (int which : {0, 1, 2, 3, -1}) EXPECT_EQ(info.GetList(which), nullptr) << which;
    EXPECT_EQ(info.GetState(a).Get(), 0u);
    EXPECT_FALSE(info.HasConsequentialChanges());
}

TEST_F(LastChangeInfoTest, StatesOfTheLastAction) {
    struct Case {
        char const* what;
        int mode;
        bool topLevel;
        bool merged;
        unsigned stateA, stateB, stateC;
    };
    // The expected numbers combine state bits: 1 direct, 2 consequence, 4 merged, 8 extra. In the
    // mode 1 row, a goes to the extra list instead of the direct one but is still in the changed
    // list, so it gets 2 | 8 = 10. c is in the extra list alone and gets 0 in each row.
    const Case cases[] = {
        // a set directly (and reported changed by the rules too), b a consequence, c put back.
        {"a user action", 0, true, false, 1, 2, 0},
        {"a merged user action", 0, true, true, 1 | 4, 2 | 4, 0},
        {"part of the current action", 1, true, false, 2 | 8, 2, 0},
        {"a nested action", 0, false, false, 2 | 8, 2, 0},
    };
    for (Case const& c0 : cases) {
        PdLastChangeInfo fresh;
        fresh.Add(c0.mode, c0.topLevel, List({a}), List({a, b}), List({c}));
        // Add leaves this flag alone, and GetState reads it when called, so it can be set
        // afterwards.
        fresh.m_bMerged = c0.merged;
        EXPECT_EQ(fresh.GetState(a).Get(), c0.stateA) << c0.what;
        EXPECT_EQ(fresh.GetState(b).Get(), c0.stateB) << c0.what;
        EXPECT_EQ(fresh.GetState(c).Get(), c0.stateC) << c0.what;
        EXPECT_TRUE(fresh.HasConsequentialChanges()) << c0.what;
    }
}

TEST_F(LastChangeInfoTest, ResetKeepsValidityAndLeavesFormerListsToTheirHolders) {
    info.Add(0, true, List({a}), List({a, b}), List({}));
    std::list<PdDataTraitReference>* before = info.GetList(1);
    PdTraitListPointer held(new std::list<PdDataTraitReference>(*before));
    info.Reset();
    // Not null, because validity outlasts the Reset; the lists are there but empty.
    ASSERT_NE(info.GetList(1), nullptr);
    EXPECT_TRUE(info.GetList(0)->empty());
    EXPECT_TRUE(info.GetList(1)->empty());
    EXPECT_EQ(held->size(), 2u);
    EXPECT_FALSE(info.HasConsequentialChanges());
}

TEST_F(LastChangeInfoTest, EveryChangedSettingButTheDirectOnesIsAConsequence) {
    info.Add(0, true, List({a}), List({a}), List({}));
    EXPECT_FALSE(info.HasConsequentialChanges()) << "only the user's own setting changed";
    // A follow-up that joins the change (a panel moving a value after the user's pick).
    info.Add(1, true, List({b}), List({b}), List({}));
    // Mode 1 sent b to the extra list, so the direct list is still {a} while the changed list is
    // {a, b}.
    EXPECT_TRUE(info.HasConsequentialChanges());
    info.Reset();
    info.Add(0, true, List({}), List({c}), List({}));
    EXPECT_TRUE(info.HasConsequentialChanges());
}

}  // namespace
