/*
 * Walks the member table beside a running id to prove that ids and entries correspond one to one,
 * and that both lookups agree on them.
 */
#include "core/model/feature_id.h"

#include <gtest/gtest.h>

#include <memory>

TEST(FeatureId, RunsFromPageSizeToLoadedFromPdUiWithoutGaps) {
    static_assert(PdFeatureIdOf<DtPageSize>() == 4);
    static_assert(PdFeatureIdOf<DtCoreDataLoadedFromPdUi>() == 454);
    auto const record = std::make_unique<PdCoreData>();
    EXPECT_EQ(PdFindFeatureTrait(*record, 4), &record->Member<DtPageSize>());
    EXPECT_EQ(PdFindFeatureTrait(*record, 454), &record->Member<DtCoreDataLoadedFromPdUi>());
    unsigned long expected = kPdFirstFeatureId;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        // Stops at the first gap, since every later id would be off as well.
        ASSERT_EQ(PdFeatureIdOf(member), expected) << member.name;
        EXPECT_EQ(PdFindFeatureMember(expected), &member);
        EXPECT_EQ(PdFindFeatureTrait(*record, expected), &member.trait(*record));
        ++expected;
    }
    EXPECT_EQ(expected, kPdLastFeatureId + 1);
}

TEST(FeatureId, IdsOutsideTheSettingsNameNothing) {
    auto const record = std::make_unique<PdCoreData>();
    // Ids 0 to 3 would wrap in the unsigned subtraction if they passed the range check; 455 is the
    // first id past the end.
    for (unsigned long const id : {0UL, 1UL, 2UL, 3UL, 455UL, 100000UL}) {
        EXPECT_EQ(PdFindFeatureMember(id), nullptr) << id;
        EXPECT_EQ(PdFindFeatureTrait(*record, id), nullptr) << id;
    }
}
