#pragma once
// The settings application's front to the user's named custom papers: adding one, and
// remembering which were added during this run, so that the paper-size choices can tell them
// from the others.

#include "core/model/paper_conversions.h"

class PrinterDriverApp;

// Writes the paper to the user's custom papers; on success a copy joins this run's list. False
// without an application or when the write fails.
[[nodiscard]] bool AddCustomPaper(PrinterDriverApp* app, PdPageSizeData const& paper);
// Whether a paper of exactly this name (byte for byte) was added during this run; false for a
// null or empty name.
bool IsCustomPaperAddedInSession(char const* name);
