#pragma once
// The page-size repairs that the media of the tray feeding the job bring, shared by the input
// slot and the tray media rules: envelopes, and heavy paper with duplex.

#include "core/constraints/paper_size_resolution.h"

// While `slot` feeds the job and its tray (media type DtType) holds envelopes: automatic feed,
// the other binding side, the tray's type given up where that keeps the size, and the custom
// target size, the only size envelopes are matched to.
template <typename DtType>
void ResolveEnvelopePaperSize(PdCoreData& core, PdConstrainedSetExParams& params,
                              PdInputSlot_e slot) {
    auto const envelope = [&params, slot](PdCoreData const& record) {
        return PdRuleIs<DtInputSlot>(record, params, slot) &&
               PdRuleIs<DtType>(record, params, PdEnum_t<DtType>::kEnvelope);
    };
    ResolvePaperSizeConstraint<DtType>(core, params, envelope, PdPaperSizeConstraintEnvelope,
                                       PdEnum_t<DtType>::kNoSet, PdBestSizeCustom);
}

// Heavy paper in the tray that feeds the job: mid-heavy paper with face-down duplex, then Thick9
// paper with each output order and duplex; duplex gives way. The media are read before each of
// the two, so a repair of the first may end the second.
void ResolveHeavyPaperSizes(PdCoreData& core, PdConstrainedSetExParams& params);
