// Creasing and slitting of the perfect-bound cover: either rules out the Z-fold and the binder's
// own cover tray; a crease also needs perfect binding and changes which media the cover trays may
// hold.

#include "core/constraints/media_resolution.h"
#include "core/constraints/rule_frame.h"

namespace {

constexpr unsigned int kCreases[] = {PdNumberOf(PdPerfectBindCrease_e::kSpine),
                                     PdNumberOf(PdPerfectBindCrease_e::kGutter),
                                     PdNumberOf(PdPerfectBindCrease_e::kBoth)};

// For each crease in turn, while the cover crease is that one: target := to where it holds from.
template <typename Dt, typename From, typename To>
void CreaseRows(PdCoreData& core, PdConstrainedSetExParams& params, From from, To to) {
    for (unsigned int const crease : kCreases) {
        if (PdRuleIs<DtPerfectBindCrease>(core, params,
                                          PdValueOfNumber<DtPerfectBindCrease>(crease))) {
            PdChangeRule<Dt>(core, params, from, to);
        }
    }
}

void PerfectBindCreaseRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CreaseRows<DtFold>(core, params, PdFold_e::kZFold, PdFold_e::kNone);
    CreaseRows<DtPerfectBindMode>(core, params, PdPerfectBindMode_e::kNone,
                                  PdPerfectBindMode_e::kBlank);
    CreaseRows<DtPerfectBindTray>(core, params, PdPerfectBindTray_e::kPBTray,
                                  PdPerfectBindTray_e::kTray1);
    for (auto const mode : {PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port,
                            PdPerfectBindMode_e::k1In1Land}) {
        if (PdRuleIs<DtPerfectBindCrease>(core, params, PdPerfectBindCrease_e::kNone) &&
            PdRuleIs<DtPerfectBindMode>(core, params, mode)) {
            PdForceSet<DtPerfectBindTrimSpine>(core, params,
                                               PdFixedRuleValue<DtPerfectBindTrimSpine>::sc_value);
        }
    }
    ResolvePerfectBindTraysMedia(core, params);
}

void PerfectBindSlitRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (PdRuleIs<DtPerfectBindSlit>(core, params, PdPerfectBindSlit_e::kTrue)) {
        PdChangeRule<DtFold>(core, params, PdFold_e::kZFold, PdFold_e::kNone);
    }
    if (PdRuleIs<DtPerfectBindSlit>(core, params, PdPerfectBindSlit_e::kTrue)) {
        PdChangeRule<DtPerfectBindTray>(core, params, PdPerfectBindTray_e::kPBTray,
                                        PdPerfectBindTray_e::kTray1);
    }
}

}  // namespace

template <>
void ConstrainedSetEx<DtPerfectBindCrease>(PdCoreData& core,
                                           DtPerfectBindCrease::ConstMember_t value,
                                           PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindCrease>(core, value, params,
                                     [&] { PerfectBindCreaseRules(core, params); });
}

template <>
void ConstrainedSetEx<DtPerfectBindSlit>(PdCoreData& core, DtPerfectBindSlit::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    PdRuleFrame<DtPerfectBindSlit>(core, value, params,
                                   [&] { PerfectBindSlitRules(core, params); });
}
