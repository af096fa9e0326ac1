#include "core/constraints/shared_predicates.h"

bool PdIsMidHeavyPaperForFaceDownAndDuplex(PdMediaWeightAuto_e weight) {
    const auto w = static_cast<unsigned int>(weight);
    return w > 5 && w != 11;
}

bool PdIsMediaWeightThick9(PdMediaWeightAuto_e weight) {
    return static_cast<unsigned int>(weight) == 10;
}
