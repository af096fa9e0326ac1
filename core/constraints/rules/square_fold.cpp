// The rules of square folding and its strength: square folding takes back creasing, the
// post-inserter covers and poster printing, needs stitching and must fit the paper sizes and
// media it takes; a strength other than "Normal" needs square folding, and turning square
// folding off brings the strength back to "Normal".

#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/rules/keyed_rows.h"

namespace {

constexpr PdKeyedRow<DtSquareFold> kSquareFoldRows[] = {
    {{PdSquareFold_e::kTrue}, PdChangeRuleOf<DtCrease>, kCreasesOn, PdCrease_e::kOff},
    {{PdSquareFold_e::kTrue},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kPIFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{PdSquareFold_e::kTrue},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kPIBackCoverTrays,
     PdPIBackCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{PdSquareFold_e::kTrue},
     PdChangeRuleOf<DtStitch>,
     {PdStitch_e::kNone},
     PdStitch_e::k2Positions},
    {{PdSquareFold_e::kTrue}, PdChangeRuleOf<DtPosterPrint>, kPosterModes, PdPosterPrint_e::kOff},
};

constexpr PdKeyedRow<DtSquareFold> kStrengthRows[] = {
    {{PdSquareFold_e::kFalse},
     PdChangeRuleOf<DtSquareFoldStrength>,
     kStrengthsButNormal,
     PdSquareFoldStrength_e::kNormal},
};

constexpr PdKeyedRow<DtSquareFoldStrength> kSquareFoldNeededRows[] = {
    {kStrengthsButNormal,
     PdChangeRuleOf<DtSquareFold>,
     {PdSquareFold_e::kFalse},
     PdSquareFold_e::kTrue},
};

bool SquareFolding(PdCoreData const& core) {
    return PdHolds<DtSquareFold>(core, PdSquareFold_e::kTrue);
}

void SquareFoldRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtSquareFold>(core, params, kSquareFoldRows);
    ResolvePaperSizeConstraint(core, params, SquareFolding, PdPaperSizeConstraintSquareFold,
                               PdBestSizeLarge);
    ResolveMediaDataConstraint<DtSquareFold>(
        core, params, SquareFolding(core), PdMediaDataConstraintSquareFold, PdSquareFold_e::kFalse);
    PdRunKeyedRows<DtSquareFold>(core, params, kStrengthRows);
}

}  // namespace

template <>
void ConstrainedSetEx<DtSquareFold>(PdCoreData& core, DtSquareFold::ConstMember_t value,
                                    PdConstrainedSetExParams& params) {
    PdRuleFrame<DtSquareFold>(core, value, params, [&] { SquareFoldRules(core, params); });
}

template <>
void ConstrainedSetEx<DtSquareFoldStrength>(PdCoreData& core,
                                            DtSquareFoldStrength::ConstMember_t value,
                                            PdConstrainedSetExParams& params) {
    PdRuleFrame<DtSquareFoldStrength>(core, value, params, [&] {
        PdRunKeyedRows<DtSquareFoldStrength>(core, params, kSquareFoldNeededRows);
    });
}
