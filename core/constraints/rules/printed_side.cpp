// The printed faces of the first and last ring-bound sheet. The print-dialog extension's build
// defines PD_WITHOUT_PRINTED_SIDE_RULES: it never sets the faces under rules, and the generic
// body stands in (rule_bodies.def).
#ifndef PD_WITHOUT_PRINTED_SIDE_RULES

#include "core/constraints/paper_size_resolution.h"

namespace {

struct FaceCheck {
    bool bFirst;  // the top sheet's face, else the last sheet's
    unsigned int face;
    PdPaperSizeConstraint_e kind;
};

constexpr FaceCheck sc_faceChecks[] = {
    {true, 0, PdPaperSizeConstraintRingBindingFirstInside},
    {false, 1, PdPaperSizeConstraintRingBindingLastOutside},
    {true, 1, PdPaperSizeConstraintRingBindingFirstOutside},
    {false, 0, PdPaperSizeConstraintRingBindingLastInside},
};

// For each face in force whose sizes the final page size misses: automatic feed, the other
// binding side, then the best standard target size.
void CheckPrintedSides(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (core.Member<DtRingBinding>().Val() != PdRingBinding_e::kTrue) return;
    for (FaceCheck const& check : sc_faceChecks) {
        auto const inForce = [&check](PdCoreData const& record) {
            unsigned int const face = check.bFirst ? record.Member<DtPrintedSideFirst>().Val()
                                                   : record.Member<DtPrintedSideLast>().Val();
            return face == check.face;
        };
        ResolvePaperSizeConstraint(core, params, inForce, check.kind, PdBestSizeLarge);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtPrintedSideFirst>(PdCoreData& core, DtPrintedSideFirst::ConstMember_t value,
                                          PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPrintedSideFirst>(core, value, params, [&] { CheckPrintedSides(core, params); });
}

template <>
void ConstrainedSetEx<DtPrintedSideLast>(PdCoreData& core, DtPrintedSideLast::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPrintedSideLast>(core, value, params, [&] { CheckPrintedSides(core, params); });
}

#endif
