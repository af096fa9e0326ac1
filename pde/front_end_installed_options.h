#pragma once
// A plain corvalith-print job from kept settings gets them fitted to the installed options that
// the settings window keeps for the queue, as the next window would take them, so that both
// routes from one stored state give one job.

#include <string>
#include <vector>

#include "core/model/installable_options.h"
#include "pde/pde_plugin.h"

// Fits the record that the print settings hold to `options` as the settings window does when it
// takes a record over, and writes it back. Returns the user's choices that it changed in the
// words of lp's job log, one line each.
std::vector<std::string> PdeFitToInstalledOptions(PdePrintSettings& settings,
                                                  PdInstallableOptions const& options);
