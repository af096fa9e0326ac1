#include "device/device_paper_maps.h"

#include "core/model/paper_conversions.h"
#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"

#include <iterator>

namespace {

struct CodeValue {
    int code;
    int value;  // a value of the setting's enumeration
};

template <std::size_t N>
int Lookup(CodeValue const (&table)[N], int code, int fallback) {
    for (CodeValue const& row : table) {
        if (row.code == code) return row.value;
    }
    return fallback;
}

using MediaType = PdMediaTypeTray1_e;
constexpr CodeValue kMediaType[] = {
    {0, PdNumberOf(PdMediaTypeTray1_e::kNoSet)},
    {1, PdNumberOf(PdMediaTypeTray1_e::kPlain)},
    {24, PdNumberOf(PdMediaTypeTray1_e::kColorCopy)},
    {25, PdNumberOf(PdMediaTypeTray1_e::kFine)},
    {88, PdNumberOf(PdMediaTypeTray1_e::kGlossLaser)},
    {89, PdNumberOf(PdMediaTypeTray1_e::kMatteLaser)},
    {113, PdNumberOf(PdMediaTypeTray1_e::kGlossOffset)},
    {114, PdNumberOf(PdMediaTypeTray1_e::kMatteOffset)},
    {40, PdNumberOf(PdMediaTypeTray1_e::kEnvelope)},
};

// No code gives NoSet.
using MediaWeight = PdMediaWeightTray1_e;
constexpr CodeValue kMediaWeight[] = {
    {0, PdNumberOf(PdMediaWeightTray1_e::kNormal)},
    {0x21, PdNumberOf(PdMediaWeightTray1_e::kThick)},
    {0x22, PdNumberOf(PdMediaWeightTray1_e::kThick2)},
    {0x23, PdNumberOf(PdMediaWeightTray1_e::kThick3)},
    {0x24, PdNumberOf(PdMediaWeightTray1_e::kThick4)},
    {0x25, PdNumberOf(PdMediaWeightTray1_e::kThick5)},
    {0x26, PdNumberOf(PdMediaWeightTray1_e::kThick6)},
    {0x41, PdNumberOf(PdMediaWeightTray1_e::kThick7)},
    {0x42, PdNumberOf(PdMediaWeightTray1_e::kThick8)},
    {0x43, PdNumberOf(PdMediaWeightTray1_e::kThick9)},
};

// Codes 2 and 14 name no colour of the settings.
using MediaColor = PdMediaColorTray1_e;
constexpr CodeValue kMediaColor[] = {
    {0, PdNumberOf(PdMediaColorTray1_e::kNoSet)},
    {1, PdNumberOf(PdMediaColorTray1_e::kWhite)},
    {3, PdNumberOf(PdMediaColorTray1_e::kYellow)},
    {4, PdNumberOf(PdMediaColorTray1_e::kPink)},
    {5, PdNumberOf(PdMediaColorTray1_e::kBlue)},
    {6, PdNumberOf(PdMediaColorTray1_e::kGreen)},
    {7, PdNumberOf(PdMediaColorTray1_e::kGoldenrod)},
    {8, PdNumberOf(PdMediaColorTray1_e::kGray)},
    {9, PdNumberOf(PdMediaColorTray1_e::kIvory)},
    {10, PdNumberOf(PdMediaColorTray1_e::kOrange)},
    {11, PdNumberOf(PdMediaColorTray1_e::kCream)},
    {12, PdNumberOf(PdMediaColorTray1_e::kCustom)},
    {13, PdNumberOf(PdMediaColorTray1_e::kRed)},
    {15, PdNumberOf(PdMediaColorTray1_e::kNotWhite)},
};

constexpr CodeValue kMediaPrepunched[] = {
    {0, PdNumberOf(PdMediaPrepunchedTray1_e::kFalse)},
    {1, PdNumberOf(PdMediaPrepunchedTray1_e::kTrue)},
};

// The trays' two feed directions are 1 and 2 (their setting names no values); 0 is never
// produced.
constexpr CodeValue kFeedDir[] = {{2, 1}, {3, 2}};

using WeightUnit = PdWeightUnitTray1_e;
constexpr CodeValue kWeightUnit[] = {
    {0, PdNumberOf(PdWeightUnitTray1_e::kGm2)},  {1, PdNumberOf(PdWeightUnitTray1_e::kKg1)},
    {2, PdNumberOf(PdWeightUnitTray1_e::kKg4)},  {3, PdNumberOf(PdWeightUnitTray1_e::kLb1)},
    {4, PdNumberOf(PdWeightUnitTray1_e::kLb5)},  {5, PdNumberOf(PdWeightUnitTray1_e::kLb4)},
    {6, PdNumberOf(PdWeightUnitTray1_e::kKg2)},  {7, PdNumberOf(PdWeightUnitTray1_e::kKg3)},
    {8, PdNumberOf(PdWeightUnitTray1_e::kLb2)},  {9, PdNumberOf(PdWeightUnitTray1_e::kLb3)},
    {10, PdNumberOf(PdWeightUnitTray1_e::kLb6)},
};

// Code 1 is listed only while a paper profile need not name a page size.
constexpr int kProfileWithoutSizeCode = 1;

using PageSize = PdPageSize_e;
constexpr CodeValue kPageSize[] = {
    {0x0103, PdNumberOf(PdPageSize_e::kA3)},
    {0x0104, PdNumberOf(PdPageSize_e::kA4)},
    {0x0105, PdNumberOf(PdPageSize_e::kA5)},
    {0x0106, PdNumberOf(PdPageSize_e::kA6)},
    {0x0204, PdNumberOf(PdPageSize_e::kB4)},
    {0x0205, PdNumberOf(PdPageSize_e::kB5)},
    {0x0206, PdNumberOf(PdPageSize_e::kB6)},
    {0x0304, PdNumberOf(PdPageSize_e::kISOB4)},
    {0x0305, PdNumberOf(PdPageSize_e::kISOB5)},
    {0x0306, PdNumberOf(PdPageSize_e::kISOB6)},
    {0x0E03, PdNumberOf(PdPageSize_e::kPostcard)},
    {0x0913, PdNumberOf(PdPageSize_e::kSRA3)},
    {0x0914, PdNumberOf(PdPageSize_e::kSRA4)},
    {0x0605, PdNumberOf(PdPageSize_e::kTabloid)},
    {0x0604, PdNumberOf(PdPageSize_e::kTabloidExtra)},
    {0x0603, PdNumberOf(PdPageSize_e::k13x19)},
    {0x0C41, PdNumberOf(PdPageSize_e::k9x11)},
    {0x060B, PdNumberOf(PdPageSize_e::kLegal)},
    {0x0614, PdNumberOf(PdPageSize_e::k8x13)},
    {0x060F, PdNumberOf(PdPageSize_e::kLetter)},
    {0x0618, PdNumberOf(PdPageSize_e::kStatement)},
    {0x0803, PdNumberOf(PdPageSize_e::k8K)},
    {0x0804, PdNumberOf(PdPageSize_e::k16K)},
    {0x4104, PdNumberOf(PdPageSize_e::kQRA4Tab1)},
    {0x8104, PdNumberOf(PdPageSize_e::kQRA4Tab2)},
    {0x460F, PdNumberOf(PdPageSize_e::kQRLetterTab)},
    {0x0002, kDeviceNoPageSize},
    {kProfileWithoutSizeCode, kDeviceNoPageSize},
};

}  // namespace

void ConvertDeviceMediaType(int code, int* value) {
    *value = Lookup(kMediaType, code, kDeviceMediaTypeFallback);
}

void ConvertDeviceMediaWeight(int code, int* value) {
    *value = Lookup(kMediaWeight, code, kDeviceMediaWeightFallback);
}

void ConvertDeviceMediaColor(int code, int* value) {
    *value = Lookup(kMediaColor, code, kDeviceMediaColorFallback);
}

void ConvertDeviceMediaPrepunched(int code, int* value) {
    *value = Lookup(kMediaPrepunched, code, kDeviceMediaPrepunchedFallback);
}

void ConvertDeviceFeedDir(int code, int* value) {
    *value = Lookup(kFeedDir, code, kDeviceFeedDirFallback);
}

void ConvertDeviceWeightUnit(int code, int* value) {
    *value = Lookup(kWeightUnit, code, kDeviceWeightUnitFallback);
}

bool ConvertDevicePageSize(int code, int* value) {
    *value = kDeviceNoPageSize;
    if (code == kProfileWithoutSizeCode && PdIsPageSizeInPaperProfileRequired()) return false;
    for (CodeValue const& row : kPageSize) {
        if (row.code == code) {
            *value = row.value;
            return true;
        }
    }
    return false;
}

void ConvertDeviceTargetPaperSize(int code, int* value) {
    int pageSize = kDeviceNoPageSize;
    *value =
        ConvertDevicePageSize(code, &pageSize)
            ? static_cast<int>(PdPageSizeToTargetPaperSize(PdEnumOfNumber<PdPageSize_e>(pageSize)))
            : 0;  // Auto
}

// A code the table does not list keeps the fallback.
#define PD_DEVICE_VALUE_FORM(Name, Fallback)     \
    int Device##Name(int code) {                 \
        int value = Fallback;                    \
        (void)ConvertDevice##Name(code, &value); \
        return value;                            \
    }
PD_DEVICE_VALUE_FORM(MediaType, kDeviceMediaTypeFallback)
PD_DEVICE_VALUE_FORM(MediaWeight, kDeviceMediaWeightFallback)
PD_DEVICE_VALUE_FORM(MediaColor, kDeviceMediaColorFallback)
PD_DEVICE_VALUE_FORM(MediaPrepunched, kDeviceMediaPrepunchedFallback)
PD_DEVICE_VALUE_FORM(FeedDir, kDeviceFeedDirFallback)
PD_DEVICE_VALUE_FORM(WeightUnit, kDeviceWeightUnitFallback)
PD_DEVICE_VALUE_FORM(PageSize, kDeviceNoPageSize)
PD_DEVICE_VALUE_FORM(TargetPaperSize, 0)
#undef PD_DEVICE_VALUE_FORM
