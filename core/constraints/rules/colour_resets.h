#pragma once
// The two groups every colour-management rule ends with: colour work cannot stay a grayscale job,
// and managed colour gives up the hand-set colour mappings.

#include "core/constraints/rule_frame.h"

// When the colour mode is touchable and "GrayScale": "Auto".
void PdGrayscaleReset(PdCoreData& core, PdConstrainedSetExParams& params);

// Cyan, magenta, yellow and black mapping, in this order: each touchable "True" becomes "False".
void PdMappingReset(PdCoreData& core, PdConstrainedSetExParams& params);
