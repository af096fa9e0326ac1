/*
 * Walks three tables whose rows pair a duplex value and an output order with a size-constraint
 * kind, and hands each row to ResolvePaperSizeConstraint. Rows for any weight run first, then
 * those for mid-heavy paper, then those for "Thick9". All work on the same record, so a row meets
 * it as earlier rows left it.
 */
#include "core/constraints/rules/output_order_sizes.h"

#include <span>
#include <type_traits>

#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/shared_predicates.h"
#include "core/model/media_data.h"
#include "core/model/setting_values.h"

namespace {

struct OutputOrderGroup {
    PdDuplex_e duplex;
    PdFaceUp_e faceUp;
    PdPaperSizeConstraint_e kind;
};

// One-sided face-up output has no row in any of the three tables, so no size list is consulted for
// it.
constexpr OutputOrderGroup kAnyWeight[] = {
    {PdDuplex_e::kTrue, PdFaceUp_e::kTrue, PdPaperSizeConstraintDuplexFaceUp},
    {PdDuplex_e::kTrue, PdFaceUp_e::kFalse, PdPaperSizeConstraintDuplexFaceDown},
    {PdDuplex_e::kFalse, PdFaceUp_e::kFalse, PdPaperSizeConstraintSimplexFaceDown},
};
constexpr OutputOrderGroup kMidHeavy[] = {
    {PdDuplex_e::kTrue, PdFaceUp_e::kFalse, PdPaperSizeConstraintDuplexFaceDownMidHeavy},
};
constexpr OutputOrderGroup sc_thick9[] = {
    {PdDuplex_e::kTrue, PdFaceUp_e::kTrue, PdPaperSizeConstraintDuplexFaceUpThick9},
    {PdDuplex_e::kTrue, PdFaceUp_e::kFalse, PdPaperSizeConstraintDuplexFaceDownThick9},
    {PdDuplex_e::kFalse, PdFaceUp_e::kFalse, PdPaperSizeConstraintSimplexFaceDownThick9},
};

template <typename DtGiveWay>
void RunGroups(PdCoreData& core, PdConstrainedSetExParams& params,
               std::span<OutputOrderGroup const> groups) {
    for (OutputOrderGroup const& group : groups) {
        auto const holds = [&group, &params](PdCoreData const& record) {
            return PdRuleIs<DtDuplex>(record, params, group.duplex) &&
                   PdRuleIs<DtFaceUp>(record, params, group.faceUp);
        };
        // The setting that gives way takes the other of its two values.
        unsigned int const required = std::is_same_v<DtGiveWay, DtDuplex>
                                          ? PdNumberOf(group.duplex)
                                          : PdNumberOf(group.faceUp);
        // A row that requires number 0 offers 1 instead, any other offers 0, so the setting that
        // turns no longer fits the row.
        ResolvePaperSizeConstraint<DtGiveWay>(core, params, holds, group.kind,
                                              PdValueOfNumber<DtGiveWay>(required == 0 ? 1u : 0u),
                                              PdBestSizeLarge);
    }
}

PdMediaWeightAuto_e CurrentWeight(PdCoreData const& core) {
    return PdGetCurrentMediaData(core).m_nWeight;
}

}  // namespace

template <typename DtGiveWay>
void ResolveOutputOrderPaperSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    RunGroups<DtGiveWay>(core, params, kAnyWeight);
    if (PdIsMidHeavyPaperForFaceDownAndDuplex(CurrentWeight(core))) {
        RunGroups<DtGiveWay>(core, params, kMidHeavy);
    }
    // The weight is fetched again, since the mid-heavy repairs work on the same record and may
    // change the current medium.
    if (PdIsMediaWeightThick9(CurrentWeight(core))) RunGroups<DtGiveWay>(core, params, sc_thick9);
}

// The template body is visible only in this source, so a further setting would need its own
// instantiation here to link.
template void ResolveOutputOrderPaperSizes<DtDuplex>(PdCoreData&, PdConstrainedSetExParams&);
template void ResolveOutputOrderPaperSizes<DtFaceUp>(PdCoreData&, PdConstrainedSetExParams&);
