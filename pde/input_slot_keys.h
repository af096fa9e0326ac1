#pragma once
// The record's tray in the print settings, where the host's paper feed reads it: "InputSlot" with
// the tray's PPD choice, or the automatic tray's key for a tray the PPD has no choice for.

#include "core/model/core_data.h"
#include "pde/pde_plugin.h"

inline constexpr char kPdeInputSlotKey[] = "InputSlot";
inline constexpr char kPdeAutoInputSlotKey[] = "AP_D_InputSlot";

// The PPD choice of the record's tray; null for the automatic tray.
char const* PdeInputSlotChoice(PdCoreData const& record);

// Sets the keys of the record's tray and removes those of any other.
void PdeWriteInputSlot(PdCoreData const& record, PdePrintSettings& settings);
