// The trays of the tab paper: a tab sheet cannot come from a tray of envelopes.

#include "core/constraints/rule_frame.h"

namespace {

// Clears the envelope media type of tray 3, 4 or 5 when a tab's paper is set to come from that
// tray. Both tab settings share this template and run it inside their rule frame. Only kEnvelope
// is replaced, by kNoSet, and only for the tray chosen: with tray 4 chosen, envelopes in tray 3
// stay.
template <typename DtTab>
void TabTrayRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdRuleIs<DtTab>(core, params, PdEnum_t<DtTab>::kTray3)) {
        PdChangeRule<DtMediaTypeTray3>(core, params, PdMediaTypeTray3_e::kEnvelope,
                                       PdMediaTypeTray3_e::kNoSet);
    }
    // The tab's tray is tested again for each tray, after any change the step before has made.
    if (PdRuleIs<DtTab>(core, params, PdEnum_t<DtTab>::kTray4)) {
        PdChangeRule<DtMediaTypeTray4>(core, params, PdMediaTypeTray4_e::kEnvelope,
                                       PdMediaTypeTray4_e::kNoSet);
    }
    if (PdRuleIs<DtTab>(core, params, PdEnum_t<DtTab>::kTray5)) {
        PdChangeRule<DtMediaTypeTray5>(core, params, PdMediaTypeTray5_e::kEnvelope,
                                       PdMediaTypeTray5_e::kNoSet);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtTab1Tray>(PdCoreData& core, DtTab1Tray::ConstMember_t value,
                                  PdConstrainedSetExParams& params) {
    PdRuleFrame<DtTab1Tray>(core, value, params, [&] { TabTrayRules<DtTab1Tray>(core, params); });
}

template <>
void ConstrainedSetEx<DtTab2Tray>(PdCoreData& core, DtTab2Tray::ConstMember_t value,
                                  PdConstrainedSetExParams& params) {
    PdRuleFrame<DtTab2Tray>(core, value, params, [&] { TabTrayRules<DtTab2Tray>(core, params); });
}
