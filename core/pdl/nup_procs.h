#pragma once
// The N-up parameters of a job: page size, orientation and layout stored in the driver's
// dictionary, then the dictionary's N-up procedure run when the job defines it.

#include <string>

#include "core/model/core_data.h"

// Six statements, each ending in CR LF; `preludeWritten` is the caller's prelude flag.
std::string WritePostScriptNupProcs(bool& preludeWritten, PdCoreData const& record);
