#include "core/constraints/rules/printed_side_checks.h"

#include "core/constraints/paper_size_resolution.h"
#include "core/model/setting_values.h"

namespace {

struct FaceCheck {
    bool bFirst;  // the top sheet's face, else the last sheet's
    unsigned int face;
    PdPaperSizeConstraint_e kind;
};

constexpr FaceCheck sc_faceChecks[] = {
    {true, PdNumberOf(PdPrintedSideFirst_e::kInside), PdPaperSizeConstraintRingBindingFirstInside},
    {false, PdNumberOf(PdPrintedSideLast_e::kOutside), PdPaperSizeConstraintRingBindingLastOutside},
    {true, PdNumberOf(PdPrintedSideFirst_e::kOutside),
     PdPaperSizeConstraintRingBindingFirstOutside},
    {false, PdNumberOf(PdPrintedSideLast_e::kInside), PdPaperSizeConstraintRingBindingLastInside},
};

}  // namespace

void CheckPrintedSides(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (core.Member<DtRingBinding>().Enum() != PdRingBinding_e::kTrue) return;
    for (FaceCheck const& check : sc_faceChecks) {
        auto const inForce = [&check](PdCoreData const& record) {
            unsigned int const face = check.bFirst ? record.Member<DtPrintedSideFirst>().Val()
                                                   : record.Member<DtPrintedSideLast>().Val();
            return face == check.face;
        };
        ResolvePaperSizeConstraint(core, params, inForce, check.kind, PdBestSizeLarge);
    }
}
