#include "core/constraints/platform_data_merge.h"

#include "core/constraints/testing/change_checker.h"
#include "core/model/defaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>

namespace {

class PlatformDataMerge : public ::testing::Test {
protected:
    void SetUp() override {
        record.Member<DtInputSlot>().SetVal(2);
        record.Member<DtOrientation>().SetVal(0);
        record.Member<DtPageSizeType>().SetVal(0);
        platform.m_PageSize.Set(kNoPageSize);
        platform.m_PageSizeName.Set("Postcard");
        platform.m_CustomPageSizeWidth.SetVal(1000000);
        platform.m_CustomPageSizeHeight.SetVal(1480000);
    }
    bool Changed(const PdDataTrait& trait) const { return PdIsTraitInTraits(changed, trait); }

    PdCoreData record = PdGetCoreDefaults();
    PdPlatformData platform;
    std::list<PdDataTraitReference> changed;
};

TEST_F(PlatformDataMerge, InputSlotAndOrientationOnlyWhenGivenAndInRange) {
    struct Case {
        const char* name;
        unsigned char slot;
        unsigned char orientation;
        InputSlotHandling_e handling;
        unsigned expectedSlot;
        unsigned expectedOrientation;
    } const kPlatformDataMergeCases[] = {
        {"taken", 4, 1, InputSlotHandling_Take, 4, 1},
        {"kept by handling", 4, 1, InputSlotHandling_Keep, 2, 1},
        {"none given", 7, 2, InputSlotHandling_Take, 2, 0},
        {"out of range", 200, 9, InputSlotHandling_Take, 2, 0},
    };
    for (const auto& c : kPlatformDataMergeCases) {
        SetUp();
        changed.clear();
        platform.m_InputSlot.SetVal(c.slot);
        platform.m_Orientation.SetVal(c.orientation);
        PlatformData2CoreData(&record, &platform, nullptr, c.handling, &changed, nullptr);
        EXPECT_EQ(record.Member<DtInputSlot>().Enum(), PdValueOfNumber<DtInputSlot>(c.expectedSlot))
            << c.name;
        EXPECT_EQ(record.Member<DtOrientation>().Enum(),
                  PdValueOfNumber<DtOrientation>(c.expectedOrientation))
            << c.name;
    }
}

TEST_F(PlatformDataMerge, EqualOrientationIsNoChange) {
    platform.m_Orientation.SetVal(0);
    PlatformData2CoreData(&record, &platform, nullptr, InputSlotHandling_Keep, &changed, nullptr);
    EXPECT_FALSE(Changed(record.Member<DtOrientation>()));
    EXPECT_TRUE(Changed(record.Member<DtPageSizeName>()));
}

TEST_F(PlatformDataMerge, PageSizeGroup) {
    PlatformData2CoreData(&record, &platform, nullptr, InputSlotHandling_Keep, &changed, nullptr);
    EXPECT_STREQ(record.Member<DtPageSizeName>().Val(), "Postcard");
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdValueOfNumber<DtPageSize>(26));
    EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), 1000000u);
    EXPECT_EQ(record.Member<DtCustomPageSizeHeight>().Val(), 1480000u);

    // A named size takes no custom size, whatever the platform record holds.
    platform.m_PageSize.SetVal(1);
    PlatformData2CoreData(&record, &platform, nullptr, InputSlotHandling_Keep, &changed, nullptr);
    EXPECT_EQ(record.Member<DtPageSize>().Enum(), PdPageSize_e::kA4);
    EXPECT_EQ(record.Member<DtCustomPageSizeWidth>().Val(), 0u);
    EXPECT_EQ(record.Member<DtCustomPageSizeHeight>().Val(), 0u);

    // A page size past the custom one is not merged.
    const PdCoreData before = record;
    platform.m_PageSize.SetVal(27);
    PlatformData2CoreData(&record, &platform, nullptr, InputSlotHandling_Keep, &changed, nullptr);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

TEST_F(PlatformDataMerge, CustomPaperGivesItsType) {
    PdPageSizeData fromEngine;
    fromEngine.type = PdPageSizeType_e::kFromEngine;
    std::strcpy(fromEngine.name, "Postcard");
    PdPageSizeData other;
    std::strcpy(other.name, "Other");
    const std::list<PdPageSizeData> papers{other, fromEngine};
    PlatformData2CoreData(&record, &platform, nullptr, InputSlotHandling_Keep, &changed, &papers);
    EXPECT_EQ(record.Member<DtPageSizeType>().Enum(), PdPageSizeType_e::kFromEngine);

    record.Member<DtPageSizeType>().SetVal(2);
    platform.m_PageSizeName.Set("Unknown");
    PlatformData2CoreData(&record, &platform, nullptr, InputSlotHandling_Keep, &changed, &papers);
    EXPECT_EQ(record.Member<DtPageSizeType>().Enum(), PdPageSizeType_e::kBuiltInCustomSize)
        << "the record's type stays";
}

TEST_F(PlatformDataMerge, NullRecordsAreLeftAlone) {
    const PdCoreData before = record;
    PlatformData2CoreData(nullptr, &platform, nullptr, InputSlotHandling_Take, nullptr, nullptr);
    PlatformData2CoreData(&record, nullptr, nullptr, InputSlotHandling_Take, nullptr, nullptr);
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
}

}  // namespace

// A record from another process whose tray the paper then puts back: the list names only what
// differs in the end.
TEST(PlatformDataMergeList, ASettingMovedAndPutBackIsNotListed) {
    constexpr unsigned char kBytes[] = {
        0x50, 0x6f, 0x73, 0x74, 0x63, 0x61, 0x8d, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x6f, 0x73, 0x74, 0x63, 0x61, 0x72, 0x64, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xca, 0x80, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x16, 0x95, 0x40, 0x00, 0x0f,
        0x42, 0x40, 0x01, 0x01, 0x00, 0x01,
    };
    static_assert(sizeof kBytes == sizeof(PdPlatformData));
    PdPlatformData platform;
    std::memcpy(static_cast<void*>(&platform), kBytes, sizeof kBytes);
    PdCoreData record = PdGetCoreDefaults();
    PdCoreData const before = record;
    std::list<PdDataTraitReference> changed;
    PdPageSizeData paper;
    std::memcpy(paper.name, kBytes, sizeof paper.name - 1);
    std::list<PdPageSizeData> const papers{paper};
    PlatformData2CoreData(&record, &platform, nullptr, InputSlotHandling_Take, &changed, &papers);
    std::list<PdDataTraitReference> unused;
    PdConstrainedSetExParams const ended(unused);
    EXPECT_EQ(PdCheckConstrainedChange(before, record, changed, ended, 0), "");
}
