#pragma once
// Small predicates that many rules share.

#include "core/model/binding_side.h"
#include "core/model/setting_enums.h"

// "Thick5" to "Thick9"; the weight 11 (no weight given) is not heavy.
bool PdIsMidHeavyPaperForFaceDownAndDuplex(PdMediaWeightAuto_e weight);
bool PdIsMediaWeightThick9(PdMediaWeightAuto_e weight);
