#include "core/uistate/trait_has_value.h"

#include <gtest/gtest.h>

#include <map>

#include "core/constraints/testing/record_builder.h"
#include "core/model/core_data_members.h"
#include "core/model/defaults.h"

namespace {

TEST(TraitHasValue, ComparesByTheMembersWidth) {
    PdCoreData const record =
        PdCoreDataBuilder()
            .Set<DtScreeningMode>(PdScreeningMode_e::kCustom)
            .Set<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(256))
            .Set<DtFrontCoverPaperProfileIndex>(PdValueOfNumber<DtFrontCoverPaperProfileIndex>(7))
            .Set<DtJobForm>(PdValueOfNumber<DtJobForm>(3))
            .Set<DtZoom>(100)
            .Build();
    struct Case {
        char const* name;
        PdDataTrait const& setting;
        unsigned char value;
        bool expected;
    };
    Case const cases[] = {
        {"one byte holding 1", record.Member<DtScreeningMode>(), 1, true},
        {"one byte, another value", record.Member<DtScreeningMode>(), 0, false},
        {"a 16-bit index is not cut to a byte", record.Member<DtMainPaperProfileIndex>(), 0, false},
        {"a 16-bit index", record.Member<DtFrontCoverPaperProfileIndex>(), 7, true},
        {"a 32-bit form", record.Member<DtJobForm>(), 3, true},
        {"a number outside the table", record.Member<DtZoom>(), 100, false},
        {"a text", record.Member<DtPageSizeName>(), 0, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(PdTraitHasValue(c.setting, record, c.value), c.expected) << c.name;
}

TEST(TraitHasValue, AMemberOfAnotherRecordNeverMatches) {
    PdCoreData const record =
        PdCoreDataBuilder().Set<DtScreeningMode>(PdScreeningMode_e::kCustom).Build();
    PdCoreData const other = record;
    EXPECT_FALSE(PdTraitHasValue(other.Member<DtScreeningMode>(), record, 1));
}

// The members the test answers for: every one-byte member, the fourteen paper-profile indexes
// and the three forms; nothing else, whatever its bytes.
TEST(TraitHasValue, AnswersFor318MembersOnly) {
    PdCoreData record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    std::map<unsigned long, int> matchingBySize;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (PdTraitHasValue(member.trait(record), record, 0)) ++matchingBySize[member.size];
    EXPECT_EQ(matchingBySize, (std::map<unsigned long, int>{{1, 301}, {2, 14}, {4, 3}}));
}

}  // namespace
