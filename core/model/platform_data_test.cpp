#include "core/model/platform_data.h"

#include "core/model/paper_conversions.h"
#include "core/model/system_lookups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(PlatformData, InitialBytes) {
    PdPlatformData data;
    unsigned char expected[141] = {};
    expected[128] = static_cast<unsigned char>(PdGetDefaultPageSize());
    EXPECT_EQ(std::memcmp(&data, expected, sizeof expected), 0);
}

TEST(PlatformData, SizesAreBigEndianTenThousandthsOfAMillimetre) {
    PdPlatformData data;
    data.m_CustomPageSizeHeight.SetVal(2970000);
    data.m_CustomPageSizeWidth.SetVal(2100000);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&data);
    EXPECT_EQ(std::memcmp(bytes + 129, "\x00\x2D\x51\x90\x00\x20\x0B\x20", 8), 0);
    EXPECT_EQ(data.GetWidth(1000), 210000u);
    EXPECT_EQ(data.GetHeight(1), 297u);

    struct Case {
        unsigned long width;
        unsigned long height;
        unsigned long tolerance;
        bool near;
    } const kCases[] = {
        {210000, 297000, 0, true}, {210001, 297000, 0, false},   {210001, 296999, 1, true},
        {0, 297000, 10, false},    {209000, 297000, 999, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(data.IsPageSizeNear(c.width, c.height, 1000, c.tolerance), c.near)
            << c.width << "x" << c.height << "~" << c.tolerance;
    }
    data.m_CustomPageSizeWidth.SetVal(0);
    EXPECT_FALSE(data.IsPageSizeNear(0, 0, 1000, 1000000));
    EXPECT_FALSE(data.IsPageSizeNear(1, 1, 1000, 1000000));
}

TEST(PlatformData, PageSizeDataBothWays) {
    PdPageSizeData entry;
    entry.pageSize = PdPageSize_e{3};
    entry.width = 100000;
    entry.height = 148000;
    std::strcpy(entry.name, "Caf\xC3\xA9");

    PdPlatformData data;
    EXPECT_FALSE(data.SetPageSizeData(nullptr));
    EXPECT_TRUE(data.SetPageSizeData(&entry));
    EXPECT_EQ(data.m_CustomPageSizeWidth.Val(), 0u) << "a named size from no engine";
    entry.type = PdPageSizeType_e{1};
    EXPECT_TRUE(data.SetPageSizeData(&entry));
    EXPECT_EQ(data.m_CustomPageSizeWidth.Val(), 1000000u);
    EXPECT_EQ(data.m_CustomPageSizeHeight.Val(), 1480000u);
    EXPECT_TRUE(data.IsPageSizeEqual(L"Caf\u00E9"));
    EXPECT_TRUE(data.IsPageSizeDataEqual(&entry));
    EXPECT_FALSE(data.IsPageSizeEqual(L"Cafe"));
    EXPECT_FALSE(data.IsPageSizeEqual(L""));
    EXPECT_FALSE(data.IsPageSizeEqual(nullptr));
    EXPECT_FALSE(data.IsPageSizeDataEqual(nullptr));

    PdPageSizeData out;
    std::memset(out.name, 'x', sizeof out.name);
    EXPECT_FALSE(data.GetPageSizeData(nullptr));
    EXPECT_TRUE(data.GetPageSizeData(&out));
    EXPECT_EQ(static_cast<unsigned>(out.type), 0u);
    EXPECT_EQ(static_cast<unsigned>(out.pageSize), 3u);
    EXPECT_EQ(out.width, 100000u);
    EXPECT_EQ(out.height, 148000u);
    EXPECT_STREQ(out.name, "Caf\xC3\xA9");
    EXPECT_EQ(out.name[127], '\0');

    // A 128-byte name without a terminator compares on its 128 bytes.
    std::memset(data.m_PageSizeName.Data(), 'n', 128);
    EXPECT_TRUE(data.IsPageSizeEqual(std::wstring(128, L'n').c_str()));
}

}  // namespace
