#pragma once
// A record in which every setting differs from a baseline, each with a value that the
// feature-info string can show, for the string's golden test, fuzzing and benchmark.

#include "app/printer_driver_app.h"

// The paper profile and colour preset that such a record names; the application is given them.
inline constexpr unsigned short kDifferingPaperProfile = 3;
inline constexpr int kDifferingColorPreset = 5;

// Every enumerated setting at the next option with an English text (the custom target size
// for the target paper size), every number at the other end of its range, every text and
// block other bytes: a paper profile, a colour preset, per-page settings with tabs.
PdCoreData PdEverySettingDiffers(PdCoreData const& baseline);

// Gives the application the paper profile and colour preset that the record names.
void PdAddDifferingProfiles(PrinterDriverApp& app);
