#pragma once
// The values one past a setting's options that stand for what no option says: media not given,
// no feed direction, no tray, no binding side.

#include "core/model/setting_enums.h"

// A tray's or paper profile's media that the printer did not give.
inline constexpr auto sc_nNoMediaType =
    static_cast<PdMediaTypeAuto_e>(PdMediaTypeAuto_e::kEnvelope + 1);
inline constexpr auto sc_nNoMediaWeight =
    static_cast<PdMediaWeightAuto_e>(PdMediaWeightAuto_e::kThick9 + 1);
inline constexpr auto sc_nNoMediaColor =
    static_cast<PdMediaColorAuto_e>(PdMediaColorAuto_e::kCustom + 1);
inline constexpr auto sc_nNoMediaPrepunched =
    static_cast<PdMediaPrepunchedAuto_e>(PdMediaPrepunchedAuto_e::kTrue + 1);
inline constexpr auto sc_nNoWeightUnit =
    static_cast<PdWeightUnitAuto_e>(PdWeightUnitAuto_e::kLb6 + 1);

// A paper profile without a feed direction of its own.
inline constexpr auto sc_nNoFeedDir = static_cast<PdFeedDir_e>(PdFeedDir_e::kShortEdge + 1);

// A tray that the input slots or the per-page trays do not number.
inline constexpr auto sc_nNoInputSlot = static_cast<PdInputSlot_e>(PdInputSlot_e::kMBT + 1);
inline constexpr auto sc_nNoPPSInputSlot =
    static_cast<PdPPSInputSlot_e>(PdPPSInputSlot_e::kPITray2 + 1);

// Asking for the best perfect-bind cover tray: no particular tray; as its answer: no tray suits.
inline constexpr auto sc_nNoPerfectBindTray =
    static_cast<PdPerfectBindTray_e>(PdPerfectBindTray_e::kPBTray + 1);

// No binding side follows from the rules.
inline constexpr auto sc_nNoBinding = static_cast<PdBinding_e>(PdBinding_e::kTop + 1);

// A final page whose orientation is not worked out.
inline constexpr auto sc_nNoOrientation = static_cast<PdOrientation_e>(PdOrientation_e::kLand + 1);
