#include "core/constraints/rules/printed_side_checks.h"

#include "core/constraints/change_rule_list.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/model/setting_values.h"

namespace {

// Whether the record holds `face` on setting Dt (the top sheet's or the last sheet's face).
template <typename Dt, PdValue_t<Dt> face>
bool Faces(PdCoreData const& record) {
    return PdHolds<Dt>(record, face);
}

struct FaceCheck {
    bool (*inForce)(PdCoreData const&);
    PdPaperSizeConstraint_e kind;
};

constexpr FaceCheck kFaceChecks[] = {
    {&Faces<DtPrintedSideFirst, PdPrintedSideFirst_e::kInside>,
     PdPaperSizeConstraintRingBindingFirstInside},
    {&Faces<DtPrintedSideLast, PdPrintedSideLast_e::kOutside>,
     PdPaperSizeConstraintRingBindingLastOutside},
    {&Faces<DtPrintedSideFirst, PdPrintedSideFirst_e::kOutside>,
     PdPaperSizeConstraintRingBindingFirstOutside},
    {&Faces<DtPrintedSideLast, PdPrintedSideLast_e::kInside>,
     PdPaperSizeConstraintRingBindingLastInside},
};

}  // namespace

void CheckPrintedSides(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (core.Member<DtRingBinding>().Enum() != PdRingBinding_e::kTrue) return;
    for (FaceCheck const& check : kFaceChecks) {
        ResolvePaperSizeConstraint(core, params, check.inForce, check.kind, PdBestSizeLarge);
    }
}
