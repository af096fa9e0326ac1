#pragma once
// The value a setting holds, in the type-free form, for code that sets settings to the values
// they already hold or compares them with the installed options.

#include "core/constraints/constrained_value.h"

// The number `member` holds in `core`, or for a text or block a pointer to the record's own
// bytes (which the engine's store then leaves as they are).
PdConstrainedValue PdHeldValue(PdCoreData const& core, PdCoreDataMember const& member);
