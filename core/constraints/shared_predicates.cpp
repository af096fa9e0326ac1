#include "core/constraints/shared_predicates.h"
#include "core/model/setting_markers.h"

bool PdIsMidHeavyPaperForFaceDownAndDuplex(PdMediaWeightAuto_e weight) {
    return weight > PdMediaWeightAuto_e::kThick4 && weight != kNoMediaWeight;
}

bool PdIsMediaWeightThick9(PdMediaWeightAuto_e weight) {
    return weight == PdMediaWeightAuto_e::kThick9;
}
