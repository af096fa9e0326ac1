#pragma once
// The job's settings as entries of the driver's PostScript dictionary, for PostScript running
// later in the job or on the printer.

#include <string>

#include "core/model/core_data.h"

// Mode 0: every entry with the N-up block (the filter's document setup). Mode 1: zoom and tray
// media only (the plug-in's overrides). Any other mode: "". A non-empty text starts with the
// dictionary prelude; every statement ends in CR LF.
std::string WritePostScriptSettingsDict(PdCoreData const& record, unsigned int mode);
