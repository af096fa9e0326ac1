#include "core/constraints/custom_size_adoption.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/printer_data.h"
#include "core/features/feature_definitions.h"
#include "core/model/custom_target_paper_size.h"
#include "util/unit_factors.h"
#include "util/utf8_text.h"

namespace {

// A printer size in micrometres in the unit of `feature`, computed in 64 bits and held within
// the feature's range.
unsigned int ToFeatureUnit(unsigned int micrometres, PdRangeFeature<unsigned int> const& feature) {
    std::uint64_t const unit = feature.unitFactor == 0 ? 1 : feature.unitFactor;
    std::uint64_t value = std::uint64_t{micrometres} * unit;
    value = unit < sc_nMicrometres ? (value + sc_nMicrometres / 2) / sc_nMicrometres
                                   : value / sc_nMicrometres;
    return static_cast<unsigned int>(
        std::clamp<std::uint64_t>(value, feature.minimum, feature.maximum));
}

}  // namespace

PdPageSizeData const* PdFindPrinterCustomPaper(PdConstrainedSetExParams const& params) {
    if (params.m_pPrinterData == nullptr) return nullptr;
    for (PdPageSizeData const& entry : params.m_pPrinterData->m_pageSizes) {
        if (entry.pageSize != kNoPageSize) continue;
        return entry.width != 0 && entry.height != 0 ? &entry : nullptr;
    }
    return nullptr;
}

bool PdAdoptCustomTargetPaperSize(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdPageSizeData const* const paper = PdFindPrinterCustomPaper(params);
    if (paper == nullptr) return false;
    // The printer's name may fill all of its bytes without a terminator.
    char raw[sizeof paper->name + 1] = {};
    std::memcpy(raw, paper->name, sizeof paper->name);
    char name[sizeof paper->name] = {};
    TvUtf8Copy(name, raw, sizeof name);

    ConstrainedSetExWrapper<DtCustomTargetPaperSizeWidth>(
        core, ToFeatureUnit(paper->width, gc_dfCustomTargetPaperSizeWidth), params);
    ConstrainedSetExWrapper<DtCustomTargetPaperSizeHeight>(
        core, ToFeatureUnit(paper->height, gc_dfCustomTargetPaperSizeHeight), params);
    ConstrainedSetExWrapper<DtTargetPaperSizeType>(core,
                                                   paper->type == PdPageSizeType_e::kFromEngine
                                                       ? PdTargetPaperSizeType_e::kFromEngine
                                                       : PdTargetPaperSizeType_e::kNotFromEngine,
                                                   params);
    ConstrainedSetExWrapper<DtTargetPaperSizeName>(core, name, params);
    return true;
}

void PdSetTargetPaperSize(PdCoreData& core, PdConstrainedSetExParams& params,
                          PdTargetPaperSize_e target) {
    if (target == kCustomTargetPaperSize && !PdAdoptCustomTargetPaperSize(core, params)) return;
    ConstrainedSetExWrapper<DtTargetPaperSize>(core, target, params);
}
