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
    {0, PdNumberOf(MediaType::kNoSet)},         {1, PdNumberOf(MediaType::kPlain)},
    {24, PdNumberOf(MediaType::kColorCopy)},    {25, PdNumberOf(MediaType::kFine)},
    {88, PdNumberOf(MediaType::kGlossLaser)},   {89, PdNumberOf(MediaType::kMatteLaser)},
    {113, PdNumberOf(MediaType::kGlossOffset)}, {114, PdNumberOf(MediaType::kMatteOffset)},
    {40, PdNumberOf(MediaType::kEnvelope)},
};

// No code gives NoSet.
using MediaWeight = PdMediaWeightTray1_e;
constexpr CodeValue kMediaWeight[] = {
    {0, PdNumberOf(MediaWeight::kNormal)},    {0x21, PdNumberOf(MediaWeight::kThick)},
    {0x22, PdNumberOf(MediaWeight::kThick2)}, {0x23, PdNumberOf(MediaWeight::kThick3)},
    {0x24, PdNumberOf(MediaWeight::kThick4)}, {0x25, PdNumberOf(MediaWeight::kThick5)},
    {0x26, PdNumberOf(MediaWeight::kThick6)}, {0x41, PdNumberOf(MediaWeight::kThick7)},
    {0x42, PdNumberOf(MediaWeight::kThick8)}, {0x43, PdNumberOf(MediaWeight::kThick9)},
};

// Codes 2 and 14 name no colour of the settings.
using MediaColor = PdMediaColorTray1_e;
constexpr CodeValue kMediaColor[] = {
    {0, PdNumberOf(MediaColor::kNoSet)},     {1, PdNumberOf(MediaColor::kWhite)},
    {3, PdNumberOf(MediaColor::kYellow)},    {4, PdNumberOf(MediaColor::kPink)},
    {5, PdNumberOf(MediaColor::kBlue)},      {6, PdNumberOf(MediaColor::kGreen)},
    {7, PdNumberOf(MediaColor::kGoldenrod)}, {8, PdNumberOf(MediaColor::kGray)},
    {9, PdNumberOf(MediaColor::kIvory)},     {10, PdNumberOf(MediaColor::kOrange)},
    {11, PdNumberOf(MediaColor::kCream)},    {12, PdNumberOf(MediaColor::kCustom)},
    {13, PdNumberOf(MediaColor::kRed)},      {15, PdNumberOf(MediaColor::kNotWhite)},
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
    {0, PdNumberOf(WeightUnit::kGm2)},  {1, PdNumberOf(WeightUnit::kKg1)},
    {2, PdNumberOf(WeightUnit::kKg4)},  {3, PdNumberOf(WeightUnit::kLb1)},
    {4, PdNumberOf(WeightUnit::kLb5)},  {5, PdNumberOf(WeightUnit::kLb4)},
    {6, PdNumberOf(WeightUnit::kKg2)},  {7, PdNumberOf(WeightUnit::kKg3)},
    {8, PdNumberOf(WeightUnit::kLb2)},  {9, PdNumberOf(WeightUnit::kLb3)},
    {10, PdNumberOf(WeightUnit::kLb6)},
};

// Code 1 is listed only while a paper profile need not name a page size.
constexpr int kProfileWithoutSizeCode = 1;

using PageSize = PdPageSize_e;
constexpr CodeValue kPageSize[] = {
    {0x0103, PdNumberOf(PageSize::kA3)},
    {0x0104, PdNumberOf(PageSize::kA4)},
    {0x0105, PdNumberOf(PageSize::kA5)},
    {0x0106, PdNumberOf(PageSize::kA6)},
    {0x0204, PdNumberOf(PageSize::kB4)},
    {0x0205, PdNumberOf(PageSize::kB5)},
    {0x0206, PdNumberOf(PageSize::kB6)},
    {0x0304, PdNumberOf(PageSize::kISOB4)},
    {0x0305, PdNumberOf(PageSize::kISOB5)},
    {0x0306, PdNumberOf(PageSize::kISOB6)},
    {0x0E03, PdNumberOf(PageSize::kPostcard)},
    {0x0913, PdNumberOf(PageSize::kSRA3)},
    {0x0914, PdNumberOf(PageSize::kSRA4)},
    {0x0605, PdNumberOf(PageSize::kTabloid)},
    {0x0604, PdNumberOf(PageSize::kTabloidExtra)},
    {0x0603, PdNumberOf(PageSize::k13x19)},
    {0x0C41, PdNumberOf(PageSize::k9x11)},
    {0x060B, PdNumberOf(PageSize::kLegal)},
    {0x0614, PdNumberOf(PageSize::k8x13)},
    {0x060F, PdNumberOf(PageSize::kLetter)},
    {0x0618, PdNumberOf(PageSize::kStatement)},
    {0x0803, PdNumberOf(PageSize::k8K)},
    {0x0804, PdNumberOf(PageSize::k16K)},
    {0x4104, PdNumberOf(PageSize::kQRA4Tab1)},
    {0x8104, PdNumberOf(PageSize::kQRA4Tab2)},
    {0x460F, PdNumberOf(PageSize::kQRLetterTab)},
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
