#include "core/model/core_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/core_texts.h"

namespace {

std::vector<unsigned char> CoreDataBytes(PdCoreData const& record, unsigned long offset,
                                         unsigned long size) {
    const auto* p = reinterpret_cast<unsigned char const*>(&record) + offset;
    return {p, p + size};
}

bool SameBytes(PdCoreData const& a, PdCoreData const& b) {
    return std::memcmp(&a, &b, sizeof(PdCoreData)) == 0;
}

// A record whose every byte differs from a default one.
PdCoreData PatternRecord() {
    PdCoreData record;
    auto* p = reinterpret_cast<unsigned char*>(&record);
    for (unsigned long i = 0; i < sizeof record; ++i)
        p[i] = static_cast<unsigned char>(i % 251 + 1);
    return record;
}

TEST(CoreDataLayout, MembersChainWithoutGapFromHeaderToLastByte) {
    const auto members = PdGetCoreDataMembers();
    ASSERT_EQ(members.size(), 451u);
    unsigned long expected = 4 + sizeof(PdCoreData::FavoriteSettingsData);
    unsigned expectedIndex = 2;
    for (const auto& m : members) {
        EXPECT_EQ(m.offset, expected) << m.name;
        EXPECT_EQ(m.index, expectedIndex) << m.name;
        EXPECT_EQ(m.size, PdStorageSize(m.storage, m.count)) << m.name;
        expected += m.size;
        ++expectedIndex;
    }
    EXPECT_EQ(expected, 27116u);
    EXPECT_EQ(sizeof(PdCoreData), 27116u);
    EXPECT_STREQ(members.front().name, "PageSize");
    EXPECT_EQ(members.back().offset, 27115u);
    EXPECT_STREQ(members.back().name, "CoreDataLoadedFromPdUi");
}

TEST(CoreDataLayout, StorageKindsAndNamesAreThoseOfTheMemberList) {
    std::map<PdStorage_e, int> counts;
    std::set<std::string> names;
    for (const auto& m : PdGetCoreDataMembers()) {
        ++counts[m.storage];
        EXPECT_TRUE(names.insert(m.name).second) << "twice: " << m.name;
    }
    EXPECT_EQ(counts[PdStorage_e::E8], 301);
    EXPECT_EQ(counts[PdStorage_e::E16], 14);
    EXPECT_EQ(counts[PdStorage_e::E32], 3);
    EXPECT_EQ(counts[PdStorage_e::U16], 21);
    EXPECT_EQ(counts[PdStorage_e::U32], 43);
    EXPECT_EQ(counts[PdStorage_e::I32], 14);
    EXPECT_EQ(counts[PdStorage_e::T], 51);
    EXPECT_EQ(counts[PdStorage_e::B], 4);
}

TEST(CoreDataLayout, SpotOffsetsOfOddPlacedAndLargeMembers) {
    struct Case {
        PdCoreDataMember const& member;
        unsigned long offset;
        unsigned long size;
    };
    const Case cases[] = {
        {PdGetCoreDataMember<DtCustomPageSizeWidth>(), 10, 4},
        {PdGetCoreDataMember<DtMainPaperProfileIndex>(), 149, 2},
        {PdGetCoreDataMember<DtCreep>(), 195, 4},
        {PdGetCoreDataMember<DtOffsetCopiesCount>(), 373, 2},
        {PdGetCoreDataMember<DtPageSpecificTrays>(), 1039, 18202},
        {PdGetCoreDataMember<DtRelayServerSettings>(), 26214, 884},
        {PdGetCoreDataMember<DtRelayServerScreenId>(), 27098, 17},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.member.offset, c.offset) << c.member.name;
        EXPECT_EQ(c.member.size, c.size) << c.member.name;
    }
    EXPECT_EQ(PdGetCoreDataMember<DtPageSpecificTrays>().offset + 18202, 19241u);
}

TEST(CoreDataLayout, EveryMemberAccessorReachesItsOffset) {
    PdCoreData record;
    const auto* base = reinterpret_cast<unsigned char const*>(&record);
    for (const auto& m : PdGetCoreDataMembers()) {
        PdDataTrait const& trait = m.trait(record);
        EXPECT_EQ(reinterpret_cast<unsigned char const*>(&trait), base + m.offset) << m.name;
        EXPECT_EQ(PdFindCoreDataMember(record, trait), &m) << m.name;
    }
    PdCoreData other;
    EXPECT_EQ(PdFindCoreDataMember(record, other.Member<DtStaple>()), nullptr);
    EXPECT_EQ(PdFindCoreDataMember(record, gc_invalidDataTrait), nullptr);
}

TEST(CoreData, DefaultRecordIsAllZero) {
    PdCoreData record = PatternRecord();
    new (&record) PdCoreData;
    EXPECT_EQ(CoreDataBytes(record, 0, sizeof record),
              std::vector<unsigned char>(sizeof record, 0));
}

TEST(CoreData, CopyAndAssignmentKeepEveryByte) {
    const PdCoreData source = PatternRecord();
    const PdCoreData copy(source);
    EXPECT_TRUE(SameBytes(copy, source));

    PdCoreData assigned;
    PdCoreData& result = (assigned = source);
    EXPECT_EQ(&result, &assigned);
    EXPECT_TRUE(SameBytes(assigned, source));

    PdCoreData self = source;
    PdCoreData& alias = self;
    self = alias;
    EXPECT_TRUE(SameBytes(self, source));
}

TEST(CoreData, MultiByteSettingsAreBigEndianInPlace) {
    PdCoreData record;
    record.Member<DtCustomPageSizeWidth>().SetVal(2100000);
    EXPECT_EQ(CoreDataBytes(record, 10, 4), (std::vector<unsigned char>{0x00, 0x20, 0x0B, 0x20}));
    EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), 2100000u);

    record.Member<DtMainPaperProfileIndex>().SetVal(258);
    EXPECT_EQ(CoreDataBytes(record, 149, 2), (std::vector<unsigned char>{0x01, 0x02}));

    record.Member<DtCreep>().SetVal(-2);
    EXPECT_EQ(CoreDataBytes(record, 195, 4), (std::vector<unsigned char>{0xFF, 0xFF, 0xFF, 0xFE}));

    record.SetCoreDataVersion(0x0A0B0C0D);
    EXPECT_EQ(CoreDataBytes(record, 0, 4), (std::vector<unsigned char>{0x0A, 0x0B, 0x0C, 0x0D}));
    EXPECT_EQ(record.CoreDataVersion(), 0x0A0B0C0Du);
}

TEST(CoreData, DefaultFavoriteData) {
    PdCoreData record = PatternRecord();
    PdGetCoreDefaults(record.GetFavoriteSettingsData());
    EXPECT_EQ(CoreDataBytes(record, 4, 5),
              (std::vector<unsigned char>{0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(CoreDataBytes(record, 9, 1), CoreDataBytes(PatternRecord(), 9, 1));
}

TEST(CoreData, SettingCopyNormalisesTextButRecordCopyKeepsBytes) {
    PdCoreData record;
    auto& name = record.Member<DtMainPaperProfileCustomMediaColorName>();
    std::memset(name.Data(), 'x', 21);

    const DtMainPaperProfileCustomMediaColorName copy(name);
    EXPECT_EQ(std::string(copy.Val()), std::string(20, 'x'));
    EXPECT_EQ(copy.Val()[20], 0);

    const PdCoreData recordCopy(record);
    EXPECT_EQ(CoreDataBytes(recordCopy, 155, 21), std::vector<unsigned char>(21, 'x'));
}

TEST(CoreData, NumberAccessByTableMatchesTypedAccess) {
    struct Case {
        PdCoreDataMember const& member;
        long long value;
        long long readBack;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {PdGetCoreDataMember<DtStaple>(), 0x1FF, 0xFF, {0xFF}},
        {PdGetCoreDataMember<DtMainPaperProfileIndex>(), 0x1234, 0x1234, {0x12, 0x34}},
        {PdGetCoreDataMember<DtJobForm>(), 0xDEADBEEF, 0xDEADBEEF, {0xDE, 0xAD, 0xBE, 0xEF}},
        {PdGetCoreDataMember<DtZoom>(), 65536 + 7, 7, {0x00, 0x07}},
        {PdGetCoreDataMember<DtCustomPageSizeWidth>(), 2100000, 2100000, {0x00, 0x20, 0x0B, 0x20}},
        {PdGetCoreDataMember<DtGutter>(), -1, -1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {PdGetCoreDataMember<DtPageSizeName>(), 5, 0, {0x00}},
    };
    for (const auto& c : cases) {
        PdCoreData record;
        PdSetMemberNumber(record, c.member, c.value);
        EXPECT_EQ(PdGetMemberNumber(record, c.member), c.readBack) << c.member.name;
        EXPECT_EQ(CoreDataBytes(record, c.member.offset, c.bytes.size()), c.bytes) << c.member.name;
    }
    PdCoreData record;
    record.Member<DtGutter>().SetVal(-123456);
    EXPECT_EQ(PdGetMemberNumber(record, PdGetCoreDataMember<DtGutter>()), -123456);
}

TEST(CoreTexts, ConstantsAndPredicates) {
    EXPECT_EQ(kFeatureValueSeparator, "=");
    EXPECT_EQ(kNewFeature, "\n");
    EXPECT_EQ(kExecuteTabCode.substr(0, 2), "\r\n");
    EXPECT_EQ(kExecuteTabCode.substr(kExecuteTabCode.size() - 2), "\r\n");
    EXPECT_TRUE(PdIsWithoutFeatureValueSeparator("abc"));
    EXPECT_FALSE(PdIsWithoutFeatureValueSeparator("a=b"));
    EXPECT_TRUE(PdIsWithoutNewFeature("a=b"));
    EXPECT_FALSE(PdIsWithoutNewFeature("a\nb"));
}

TEST(CoreTexts, JobCommentIsUsedOnlyWhenPlacedOnASide) {
    struct Case {
        char const* comment;
        unsigned char jobInfo;
        bool used;
    };
    const Case cases[] = {
        {"note", 1, true},  {"note", 4, true}, {"note", 0, false},
        {"note", 5, false}, {"", 1, false},    {"note", 6, true},
    };
    for (const auto& c : cases) {
        const DtPIComment comment(c.comment);
        const DtJobInfo info(c.jobInfo);
        EXPECT_EQ(PdIsJobCommentUsed(comment, info), c.used) << c.comment << " " << +c.jobInfo;
    }
}

}  // namespace
