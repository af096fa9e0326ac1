#include "core/model/binding_side.h"

bool PdIsBindingSideRelevant(PdStaple_e staple, PdPunch_e punch, PdFold_e fold) {
    const auto s = static_cast<unsigned int>(staple);
    if (s >= 4 && s <= 7) return true;
    if (static_cast<unsigned int>(punch) != 0) return true;
    return static_cast<unsigned int>(fold) == 2 && s >= 1 && s <= 3;
}
