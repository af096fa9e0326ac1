#include "core/model/binding_side.h"

bool PdIsBindingSideRelevant(PdStaple_e staple, PdPunch_e punch, PdFold_e fold) {
    if (staple >= PdStaple_e::k2Staples && staple <= PdStaple_e::k2StaplesNarrow) return true;
    if (punch != PdPunch_e::kNone) return true;
    return fold == PdFold_e::kZFold && staple >= PdStaple_e::k1StapleLeft &&
           staple <= PdStaple_e::k1Staple;
}
