#pragma once
// The settings whose enumerations still convert to numbers of their own accord, until the code
// that passes their values as numbers takes the enumeration. Every other setting's enumeration is
// scoped: a bare number or another setting's value does not compile where its value is wanted.
// Sorted, for the generator's binary search.

#include <string_view>

inline constexpr std::string_view gc_unscopedSettingEnums[] = {
    "BackCoverTray",
    "FeedDir",
    "FrontCoverTray",
    "InputSlot",
    "MeasureUnit",
    "MediaColorAuto",
    "MediaPrepunchedAuto",
    "MediaTypeAuto",
    "MediaTypeTray1",
    "MediaWeightAuto",
    "Orientation",
    "PIBackCoverTray",
    "PIFrontCoverTray",
    "PageSize",
    "PageSizeType",
    "PaperSources",
    "Tab1Tray",
    "TargetPaperSize",
};
