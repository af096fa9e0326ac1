// The rules of square folding and its strength: square folding takes back creasing, the
// post-inserter covers and poster printing, needs stitching and must fit the paper sizes and
// media it takes; a strength other than "Normal" needs square folding, and turning square
// folding off brings the strength back to "Normal".

#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/rules/keyed_rows.h"

namespace {

namespace crease = pd_enum_Crease;
namespace poster = pd_enum_PosterPrint;
namespace squareFold = pd_enum_SquareFold;
namespace strength = pd_enum_SquareFoldStrength;

constexpr PdValueList kStrengthsButNormal = {strength::kWeak2, strength::kWeak, strength::kStrong,
                                             strength::kStrong2};

constexpr PdKeyedRow<DtSquareFold> kSquareFoldRows[] = {
    {{squareFold::kTrue},
     PdChangeRuleOf<DtCrease>,
     {crease::k1Piece, crease::k2Pieces, crease::k3Pieces, crease::k4Pieces},
     crease::kOff},
    {{squareFold::kTrue},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kPdPostInserterTrays,
     PdPIFrontCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{squareFold::kTrue},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kPdPostInserterBackTrays,
     PdPIBackCoverTray_e::kNone,
     PdPostInserterInstalled},
    {{squareFold::kTrue}, PdChangeRuleOf<DtStitch>, {PdStitch_e::kNone}, PdStitch_e::k2Positions},
    {{squareFold::kTrue},
     PdChangeRuleOf<DtPosterPrint>,
     {poster::kCentral, poster::kPartial, poster::kDivided, poster::kCentralDivided},
     poster::kOff},
};

constexpr PdKeyedRow<DtSquareFold> kStrengthRows[] = {
    {{squareFold::kFalse},
     PdChangeRuleOf<DtSquareFoldStrength>,
     kStrengthsButNormal,
     strength::kNormal},
};

constexpr PdKeyedRow<DtSquareFoldStrength> kSquareFoldNeededRows[] = {
    {kStrengthsButNormal, PdChangeRuleOf<DtSquareFold>, {squareFold::kFalse}, squareFold::kTrue},
};

bool SquareFolding(PdCoreData const& core) {
    return PdHolds<DtSquareFold>(core, squareFold::kTrue);
}

void SquareFoldRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtSquareFold>(core, params, kSquareFoldRows);
    ResolvePaperSizeConstraint(core, params, SquareFolding, PdPaperSizeConstraintSquareFold,
                               PdBestSizeLarge);
    ResolveMediaDataConstraint<DtSquareFold>(core, params, SquareFolding(core),
                                             PdMediaDataConstraintSquareFold, squareFold::kFalse);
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
