// The printed faces of the first and last ring-bound sheet. The print-dialog extension's build
// defines PD_WITHOUT_PRINTED_SIDE_RULES: it never sets the faces under rules, and the generic
// body stands in (rule_bodies.def).
#ifndef PD_WITHOUT_PRINTED_SIDE_RULES

#include "core/constraints/rule_frame.h"
#include "core/constraints/rules/printed_side_checks.h"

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
