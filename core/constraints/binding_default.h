#pragma once
// The binding side that the paper, its feed directions, the layout and the orientation imply.

#include "core/model/core_data.h"

// 3 when no rule applies.
PdBinding_e PdGetBindingDefault(PdCoreData const& record);
