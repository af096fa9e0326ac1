#include "device/device_paper_maps.h"

#include "core/model/paper_conversions.h"
#include "core/model/setting_enums.h"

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
    {0, MediaType::kNoSet},         {1, MediaType::kPlain},         {24, MediaType::kColorCopy},
    {25, MediaType::kFine},         {88, MediaType::kGlossLaser},   {89, MediaType::kMatteLaser},
    {113, MediaType::kGlossOffset}, {114, MediaType::kMatteOffset}, {40, MediaType::kEnvelope},
};

// No code gives NoSet.
using MediaWeight = PdMediaWeightTray1_e;
constexpr CodeValue kMediaWeight[] = {
    {0, MediaWeight::kNormal},    {0x21, MediaWeight::kThick},  {0x22, MediaWeight::kThick2},
    {0x23, MediaWeight::kThick3}, {0x24, MediaWeight::kThick4}, {0x25, MediaWeight::kThick5},
    {0x26, MediaWeight::kThick6}, {0x41, MediaWeight::kThick7}, {0x42, MediaWeight::kThick8},
    {0x43, MediaWeight::kThick9},
};

// Codes 2 and 14 name no colour of the settings.
using MediaColor = PdMediaColorTray1_e;
constexpr CodeValue kMediaColor[] = {
    {0, MediaColor::kNoSet},     {1, MediaColor::kWhite},     {3, MediaColor::kYellow},
    {4, MediaColor::kPink},      {5, MediaColor::kBlue},      {6, MediaColor::kGreen},
    {7, MediaColor::kGoldenrod}, {8, MediaColor::kGray},      {9, MediaColor::kIvory},
    {10, MediaColor::kOrange},   {11, MediaColor::kCream},    {12, MediaColor::kCustom},
    {13, MediaColor::kRed},      {15, MediaColor::kNotWhite},
};

constexpr CodeValue kMediaPrepunched[] = {
    {0, PdMediaPrepunchedTray1_e::kFalse},
    {1, PdMediaPrepunchedTray1_e::kTrue},
};

// The trays' two feed directions are 1 and 2 (their setting names no values); 0 is never
// produced.
constexpr CodeValue kFeedDir[] = {{2, 1}, {3, 2}};

using WeightUnit = PdWeightUnitTray1_e;
constexpr CodeValue kWeightUnit[] = {
    {0, WeightUnit::kGm2}, {1, WeightUnit::kKg1}, {2, WeightUnit::kKg4},  {3, WeightUnit::kLb1},
    {4, WeightUnit::kLb5}, {5, WeightUnit::kLb4}, {6, WeightUnit::kKg2},  {7, WeightUnit::kKg3},
    {8, WeightUnit::kLb2}, {9, WeightUnit::kLb3}, {10, WeightUnit::kLb6},
};

// Code 1 is listed only while a paper profile need not name a page size.
constexpr int kProfileWithoutSizeCode = 1;

using PageSize = PdPageSize_e;
constexpr CodeValue kPageSize[] = {
    {0x0103, PageSize::kA3},           {0x0104, PageSize::kA4},
    {0x0105, PageSize::kA5},           {0x0106, PageSize::kA6},
    {0x0204, PageSize::kB4},           {0x0205, PageSize::kB5},
    {0x0206, PageSize::kB6},           {0x0304, PageSize::kISOB4},
    {0x0305, PageSize::kISOB5},        {0x0306, PageSize::kISOB6},
    {0x0E03, PageSize::kPostcard},     {0x0913, PageSize::kSRA3},
    {0x0914, PageSize::kSRA4},         {0x0605, PageSize::kTabloid},
    {0x0604, PageSize::kTabloidExtra}, {0x0603, PageSize::k13x19},
    {0x0C41, PageSize::k9x11},         {0x060B, PageSize::kLegal},
    {0x0614, PageSize::k8x13},         {0x060F, PageSize::kLetter},
    {0x0618, PageSize::kStatement},    {0x0803, PageSize::k8K},
    {0x0804, PageSize::k16K},          {0x4104, PageSize::kQRA4Tab1},
    {0x8104, PageSize::kQRA4Tab2},     {0x460F, PageSize::kQRLetterTab},
    {0x0002, kDeviceNoPageSize},       {kProfileWithoutSizeCode, kDeviceNoPageSize},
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
            ? static_cast<int>(PdPageSizeToTargetPaperSize(static_cast<PdPageSize_e>(pageSize)))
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
