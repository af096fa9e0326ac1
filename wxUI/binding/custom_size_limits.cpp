/*
 * Gives the size limits as return values: each public function passes one paper-conversion getter,
 * with the caller's unit factor, to Limit.
 */
#include "wxUI/binding/custom_size_limits.h"

#include "core/model/paper_conversions.h"

namespace {

// Takes a plain function pointer, so a getter has to have exactly this signature, filling its
// first argument.
TvDimension Limit(void (*get)(TvDimension&, unsigned int), unsigned int factor) {
    TvDimension result;
    get(result, factor);
    return result;
}

}  // namespace

TvDimension PdGetTrimLineCustomSizeMin(unsigned int factor) {
    return Limit(PdGetMinCustomPageSize, factor);
}

TvDimension PdGetTrimLineCustomSizeMax(unsigned int factor) {
    return Limit(PdGetMaxCustomPageSize, factor);
}

TvDimension PdGetTrimLineCustomSizeMaxForPlugIn(unsigned int factor) {
    return Limit(PdGetMaxPluginCustomPageSize, factor);
}

TvDimension PdGetPerfectBindCoverSizeMin(unsigned int factor) {
    return Limit(PdGetMinPerfectBindPageSize, factor);
}

TvDimension PdGetPerfectBindCoverSizeMax(unsigned int factor) {
    return Limit(PdGetMaxPerfectBindPageSize, factor);
}
