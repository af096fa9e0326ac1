#include "device/device_paper_maps.h"

#include "core/features/feature_definitions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

char const* OptionName(PdEnumFeature const& feature, int value) {
    if (value < 0 || static_cast<std::uint32_t>(value) >= feature.optionCount) return "";
    return feature.options[value].name;
}

struct MapCase {
    int (*map)(int);
    int code;
    char const* option;  // empty: the fallback
};

struct Map {
    char const* name;
    int (*map)(int);
    PdEnumFeature const& feature;
    int fallback;
};

Map const kMaps[] = {
    {"media type", DeviceMediaType, gc_dfMediaTypeTray1, kDeviceMediaTypeFallback},
    {"media weight", DeviceMediaWeight, gc_dfMediaWeightTray1, kDeviceMediaWeightFallback},
    {"media colour", DeviceMediaColor, gc_dfMediaColorTray1, kDeviceMediaColorFallback},
    {"prepunched", DeviceMediaPrepunched, gc_dfMediaPrepunchedTray1,
     kDeviceMediaPrepunchedFallback},
    {"weight unit", DeviceWeightUnit, gc_dfWeightUnitTray1, kDeviceWeightUnitFallback},
};

TEST(DevicePaperMaps, CodesGiveTheNamedOptions) {
    MapCase const cases[] = {
        {DeviceMediaType, 1, "Plain"},
        {DeviceMediaType, 0, "NoSet"},
        {DeviceMediaType, 40, "Envelope"},
        {DeviceMediaType, 114, "MatteOffset"},
        {DeviceMediaType, 2, ""},
        {DeviceMediaWeight, 0, "Normal"},
        {DeviceMediaWeight, 0x21, "Thick"},
        {DeviceMediaWeight, 0x43, "Thick9"},
        {DeviceMediaWeight, 39, ""},
        {DeviceMediaColor, 12, "Custom"},
        {DeviceMediaColor, 13, "Red"},
        {DeviceMediaColor, 15, "NotWhite"},
        {DeviceMediaColor, 3, "Yellow"},
        {DeviceMediaColor, 2, ""},
        {DeviceMediaColor, 14, ""},
        {DeviceMediaColor, 16, ""},
        {DeviceMediaPrepunched, 0, "False"},
        {DeviceMediaPrepunched, 1, "True"},
        {DeviceMediaPrepunched, -1, ""},
        {DeviceWeightUnit, 4, "lb5"},
        {DeviceWeightUnit, 5, "lb4"},
        {DeviceWeightUnit, 10, "lb6"},
        {DeviceWeightUnit, 11, ""},
    };
    for (MapCase const& c : cases) {
        for (Map const& map : kMaps) {
            if (map.map != c.map) continue;
            int const value = c.map(c.code);
            if (*c.option == '\0') {
                EXPECT_EQ(value, map.fallback) << map.name << " " << c.code;
            } else {
                EXPECT_STREQ(OptionName(map.feature, value), c.option) << map.name << " " << c.code;
            }
        }
    }
    EXPECT_EQ(DeviceMediaColor(12), kDeviceMediaColorCustom);
}

TEST(DevicePaperMaps, FallbacksArePastTheLastOption) {
    for (Map const& map : kMaps) {
        EXPECT_EQ(static_cast<std::uint32_t>(map.fallback), map.feature.optionCount) << map.name;
    }
}

TEST(DevicePaperMaps, FeedDirectionAndPaperSize) {
    struct Case {
        int code;
        int feedDir;
        int pageSize;
        int target;
    };
    for (Case const c : {
             Case{1, 3, 26, 28},       // listed without a size
             Case{2, 1, 26, 28},       // listed without a size
             Case{3, 2, 26, 0},        // unlisted: Auto
             Case{260, 3, 1, 3},       // A4
             Case{259, 3, 0, 2},       // A3
             Case{0x460F, 3, 25, 27},  // QRLetterTab
             Case{999, 3, 26, 0},
         }) {
        EXPECT_EQ(DeviceFeedDir(c.code), c.feedDir) << c.code;
        EXPECT_EQ(DevicePageSize(c.code), c.pageSize) << c.code;
        EXPECT_EQ(DeviceTargetPaperSize(c.code), c.target) << c.code;
    }
    // The trays share the numbering of the main target paper size.
    EXPECT_STREQ(OptionName(gc_dfTargetPaperSize, DeviceTargetPaperSize(260)), "A4");
    EXPECT_STREQ(OptionName(gc_dfTargetPaperSize, DeviceTargetPaperSize(0x0C41)), "9x11");
    int value = -1;
    EXPECT_FALSE(ConvertDevicePageSize(999, &value));
    EXPECT_EQ(value, 26);
    EXPECT_TRUE(ConvertDevicePageSize(2, &value));
}

// Every code gives a value of the setting or the fallback.
TEST(DevicePaperMaps, MapsAreTotal) {
    std::vector<int> codes = {INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX};
    for (int code = -300; code <= 0x10000; ++code) codes.push_back(code);
    for (int const code : codes) {
        for (Map const& map : kMaps) {
            int const value = map.map(code);
            ASSERT_TRUE(value >= 0 && value <= map.fallback) << map.name << " " << code;
        }
        int const feedDir = DeviceFeedDir(code);
        ASSERT_TRUE(feedDir >= 1 && feedDir <= kDeviceFeedDirFallback) << code;
        int const pageSize = DevicePageSize(code);
        ASSERT_TRUE(pageSize >= 0 && pageSize <= kDeviceNoPageSize) << code;
        int const target = DeviceTargetPaperSize(code);
        ASSERT_TRUE(target >= 0 && target <= 28) << code;
    }
}

}  // namespace
