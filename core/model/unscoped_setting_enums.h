#pragma once
// The settings whose enumerations still convert to numbers of their own accord, until the code
// that passes their values as numbers takes the enumeration. Every other setting's enumeration is
// scoped: a bare number or another setting's value does not compile where its value is wanted.
// Sorted, for the generator's binary search.

#include <string_view>

inline constexpr std::string_view gc_unscopedSettingEnums[] = {
    "ColorMode",
    "Crease",
    "CreaseSide",
    "CreasingUnit",
    "CreepInputUnit",
    "Fold",
    "FoldDirection",
    "GrayReplacementRgb",
    "PPSFeedDir",
    "PPSFinishStapling",
    "PPSGlossy",
    "PPSInputSlot",
    "PPSPrintType",
    "PPSPunch",
    "PPSStaple",
    "PerfectBindCrease",
    "PerfectBindMode",
    "PerfectBindPaperSize",
    "PerfectBindTray",
    "PrintMode",
    "PureBlack",
    "Resolution",
    "ScreeningMode",
    "Slit",
    "SquareFold",
    "TPPSInsert",
    "TPPSPageMode",
    "TPPSTabType",
    "TrimLine",
    "TrimLineColor",
    "TrimLineSize",
    "TrimUnit",
    "UserAuthentication",
};
