#pragma once
// The printer's own paper codes turned into setting values. Each map is total: a code it does
// not list gives its fallback, which callers store like any other value. The results count
// the options of the Tray1 settings, which all eight trays share.

#include "core/model/setting_enums.h"

// Filling forms: write the result (the fallback included) through the pointer.
void ConvertDeviceMediaType(int code, int* value);        // DtMediaTypeTray1; fallback 9
void ConvertDeviceMediaWeight(int code, int* value);      // DtMediaWeightTray1; fallback 11
void ConvertDeviceMediaColor(int code, int* value);       // DtMediaColorTray1; fallback 14
void ConvertDeviceMediaPrepunched(int code, int* value);  // DtMediaPrepunchedTray1; fallback 2
void ConvertDeviceFeedDir(int code, int* value);          // DtFeedDirTray1; fallback 3
void ConvertDeviceWeightUnit(int code, int* value);       // DtWeightUnitTray1; fallback 11
// A PdPageSize_e value; false (and 26, no size) for a code the table does not list.
[[nodiscard]] bool ConvertDevicePageSize(int code, int* value);
// The target paper size of the page size; 0 ("Auto") for a code the table does not list.
void ConvertDeviceTargetPaperSize(int code, int* value);

// Value forms.
int DeviceMediaType(int code);
int DeviceMediaWeight(int code);
int DeviceMediaColor(int code);
int DeviceMediaPrepunched(int code);
int DeviceFeedDir(int code);
int DeviceWeightUnit(int code);
int DevicePageSize(int code);
int DeviceTargetPaperSize(int code);

// The fallbacks: one past the last option of the setting (the feed direction: 3).
inline constexpr int kDeviceMediaTypeFallback = static_cast<int>(PdMediaTypeTray1_e::kEnvelope) + 1;
inline constexpr int kDeviceMediaWeightFallback =
    static_cast<int>(PdMediaWeightTray1_e::kThick9) + 1;
inline constexpr int kDeviceMediaColorFallback = static_cast<int>(PdMediaColorTray1_e::kCustom) + 1;
inline constexpr int kDeviceMediaPrepunchedFallback =
    static_cast<int>(PdMediaPrepunchedTray1_e::kTrue) + 1;
inline constexpr int kDeviceFeedDirFallback = 3;
inline constexpr int kDeviceWeightUnitFallback = static_cast<int>(PdWeightUnitTray1_e::kLb6) + 1;
// The page size of a listed code without a size, and of every unlisted one: no page size.
inline constexpr int kDeviceNoPageSize = static_cast<int>(PdPageSize_e::kQRLetterTab) + 1;

// The colour after which the custom colour name is read.
inline constexpr int kDeviceMediaColorCustom = static_cast<int>(PdMediaColorTray1_e::kCustom);
