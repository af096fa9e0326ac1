#pragma once
// The values one past a setting's options that stand for what no option says: media not given,
// no feed direction, no tray, no binding side.

#include "core/model/setting_enums.h"

// A tray's or paper profile's media that the printer did not give.
inline constexpr auto sc_nNoMediaType = pd_enum_MediaTypeAuto::sc_nOnePastTheOptions;
inline constexpr auto sc_nNoMediaWeight = pd_enum_MediaWeightAuto::sc_nOnePastTheOptions;
inline constexpr auto sc_nNoMediaColor = pd_enum_MediaColorAuto::sc_nOnePastTheOptions;
inline constexpr auto sc_nNoMediaPrepunched = pd_enum_MediaPrepunchedAuto::sc_nOnePastTheOptions;
inline constexpr auto sc_nNoWeightUnit = pd_enum_WeightUnitAuto::sc_nOnePastTheOptions;

// A paper profile without a feed direction of its own.
inline constexpr auto sc_nNoFeedDir = pd_enum_FeedDir::sc_nOnePastTheOptions;

// A tray that the input slots or the per-page trays do not number.
inline constexpr auto sc_nNoInputSlot = pd_enum_InputSlot::sc_nOnePastTheOptions;
inline constexpr auto sc_nNoPPSInputSlot = pd_enum_PPSInputSlot::sc_nOnePastTheOptions;

// Asking for the best perfect-bind cover tray: no particular tray; as its answer: no tray suits.
inline constexpr auto sc_nNoPerfectBindTray = pd_enum_PerfectBindTray::sc_nOnePastTheOptions;

// No binding side follows from the rules.
inline constexpr auto sc_nNoBinding = pd_enum_Binding::sc_nOnePastTheOptions;

// A final page whose orientation is not worked out.
inline constexpr auto sc_nNoOrientation = pd_enum_Orientation::sc_nOnePastTheOptions;
