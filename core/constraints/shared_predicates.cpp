#include "core/constraints/shared_predicates.h"

bool PdIsMidHeavyPaperForFaceDownAndDuplex(PdMediaWeightAuto_e weight) {
    return weight > PdMediaWeightAuto_e::kThick4 && static_cast<unsigned int>(weight) != 11;
}

bool PdIsMediaWeightThick9(PdMediaWeightAuto_e weight) {
    return weight == PdMediaWeightAuto_e::kThick9;
}
