#pragma once
// The values one past a setting's options that stand for what no option says: media not given,
// no feed direction, no tray, no binding side.

#include "core/model/setting_enums.h"

// A tray's or paper profile's media that the printer did not give.
inline constexpr auto kNoMediaType = pd_enum_MediaTypeAuto::kOnePastTheOptions;
inline constexpr auto kNoMediaWeight = pd_enum_MediaWeightAuto::kOnePastTheOptions;
inline constexpr auto kNoMediaColor = pd_enum_MediaColorAuto::kOnePastTheOptions;
inline constexpr auto kNoMediaPrepunched = pd_enum_MediaPrepunchedAuto::kOnePastTheOptions;
inline constexpr auto kNoWeightUnit = pd_enum_WeightUnitAuto::kOnePastTheOptions;

// A paper profile without a feed direction of its own.
inline constexpr auto kNoFeedDir = pd_enum_FeedDir::kOnePastTheOptions;

// A tray that the input slots or the per-page trays do not number.
inline constexpr auto kNoInputSlot = pd_enum_InputSlot::kOnePastTheOptions;
inline constexpr auto kNoPPSInputSlot = pd_enum_PPSInputSlot::kOnePastTheOptions;

// Asking for the best perfect-bind cover tray: no particular tray; as its answer: no tray suits.
inline constexpr auto kNoPerfectBindTray = pd_enum_PerfectBindTray::kOnePastTheOptions;

// No binding side follows from the rules.
inline constexpr auto kNoBinding = pd_enum_Binding::kOnePastTheOptions;

// A final page whose orientation is not worked out.
inline constexpr auto kNoOrientation = pd_enum_Orientation::kOnePastTheOptions;
