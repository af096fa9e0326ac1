/*
 * Repairs the page size for heavy paper by trying fixed groups of output order and duplex in turn
 * on one job record, so that a duplex value changed for one group decides whether a later group
 * applies.
 */
#include "core/constraints/rules/tray_media_groups.h"

#include "core/constraints/shared_predicates.h"
#include "core/model/media_data.h"

namespace {

// One output order with one duplex state; duplex gives way to the other state.
struct HeavyPaperGroup {
    PdFaceUp_e faceUp;
    PdDuplex_e duplex;
    PdPaperSizeConstraint_e kind;
};

constexpr HeavyPaperGroup kMidHeavyGroup = {PdFaceUp_e::kFalse, PdDuplex_e::kTrue,
                                            PdPaperSizeConstraintDuplexFaceDownMidHeavy};

// The order matters: face-down duplex that gives way becomes face-down simplex, which the last
// entry then checks.
constexpr HeavyPaperGroup kThick9Groups[] = {
    {PdFaceUp_e::kTrue, PdDuplex_e::kTrue, PdPaperSizeConstraintDuplexFaceUpThick9},
    {PdFaceUp_e::kFalse, PdDuplex_e::kTrue, PdPaperSizeConstraintDuplexFaceDownThick9},
    {PdFaceUp_e::kFalse, PdDuplex_e::kFalse, PdPaperSizeConstraintSimplexFaceDownThick9},
};

void Resolve(PdCoreData& core, PdConstrainedSetExParams& params, HeavyPaperGroup const& group) {
    // A predicate over a record rather than a stored result, so the condition can be asked again
    // of a changed record.
    auto const inForce = [&params, &group](PdCoreData const& record) {
        return PdRuleIs<DtFaceUp>(record, params, group.faceUp) &&
               PdRuleIs<DtDuplex>(record, params, group.duplex);
    };
    PdDuplex_e const other =
        group.duplex == PdDuplex_e::kTrue ? PdDuplex_e::kFalse : PdDuplex_e::kTrue;
    ResolvePaperSizeConstraint<DtDuplex>(core, params, inForce, group.kind, other, PdBestSizeLarge);
}

}  // namespace

void ResolveHeavyPaperSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdIsMidHeavyPaperForFaceDownAndDuplex(PdGetCurrentMediaData(core).m_nWeight)) {
        Resolve(core, params, kMidHeavyGroup);
    }
    if (PdIsMediaWeightThick9(PdGetCurrentMediaData(core).m_nWeight)) {
        for (HeavyPaperGroup const& group : kThick9Groups) Resolve(core, params, group);
    }
}
