#pragma once
// Verification of a settings record from outside the process: a record of another schema is
// replaced by the defaults, every setting its definition does not allow is repaired to its
// default. Verifying a verified record leaves it unchanged.

#include "core/model/core_data.h"

// The message sink of the Name=Value import; the verification writes nothing to it.
class OutputHandler;

// Verifies and repairs `core` in place; true when the schema matched and every checked setting
// was valid.
[[nodiscard]] bool VerifyCoreDataEx(PdCoreData& core, OutputHandler const* handler);
// VerifyCoreDataEx without a message sink.
[[nodiscard]] bool PdVerifyCoreData(PdCoreData& core);
