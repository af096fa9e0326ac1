// The cover tray of perfect binding. A request for a paper tray becomes the best tray whose media
// suit the cover (only where the chain first asks for the cover tray), and the binder's own cover
// tray becomes a post-inserter tray while the cover is being creased. Then only a blank cover
// comes from the post-inserter and binder trays, the tray's media are checked, a blank cover from
// another tray switches the other covers off, and the binder's tray can neither crease nor slit.

#include "core/constraints/accessory_limits.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rule_frame.h"
#include "core/model/setting_markers.h"

namespace {

// How often the cover tray's rule body runs on this chain, this run included. The public
// constrained set's own entry for a setting it stored is not a run of the body.
std::size_t CoverTrayRuns(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    std::size_t runs = 0;
    std::size_t position = 0;
    for (PdDataTraitReference const& entry : params.m_stack) {
        if (position++ >= params.m_nStoredByEntry && entry == core.Member<DtPerfectBindTray>()) {
            ++runs;
        }
    }
    return runs;
}

// The first post-inserter tray the installed options leave; options not known leave both.
PdPerfectBindTray_e FirstPostInserterTray(PdInstallableOptions const* options) {
    if (options == nullptr) return PdPerfectBindTray_e::kPITray1;
    PdUniversalTray_e const answer = PdGetFirstAvailablePostInserter(*options, nullptr);
    for (PdPerfectBindTray_e const tray :
         {PdPerfectBindTray_e::kPITray1, PdPerfectBindTray_e::kPITray2}) {
        if (PdConvertTray(tray) == answer) return tray;
    }
    return PdPerfectBindTray_e::kPBTray;
}

PdPerfectBindTray_e ChooseCoverTray(PdCoreData const& core, PdPerfectBindTray_e requested,
                                    PdConstrainedSetExParams const& params) {
    bool const normal = requested <= PdPerfectBindTray_e::kTray5;
    bool const crease =
        !PdRuleIs<DtPerfectBindCrease>(core, params, PdPerfectBindCrease_e::kNone) &&
        !params.IsTouchable<DtPerfectBindCrease>(core);
    PdPerfectBindTray_e tray = requested;
    if (CoverTrayRuns(core, params) <= 1 && normal) {
        tray =
            PdGetBestNormalPerfectBindTray(core, params.m_pInstallableOptions, requested, crease);
    }
    if (tray == kNoPerfectBindTray) tray = PdPerfectBindTray_e::kPBTray;
    if (crease && tray == PdPerfectBindTray_e::kPBTray)
        tray = FirstPostInserterTray(params.m_pInstallableOptions);
    return tray;
}

// Only a blank cover comes from the post-inserter trays and the binder's cover tray.
struct BlankCoverRule {
    PdPerfectBindTray_e tray;
    PdPerfectBindMode_e mode;
};

constexpr BlankCoverRule kBlankCoverRules[] = {
    {PdPerfectBindTray_e::kPITray1, PdPerfectBindMode_e::k1In1Port},
    {PdPerfectBindTray_e::kPITray1, PdPerfectBindMode_e::k1In1Land},
    {PdPerfectBindTray_e::kPITray2, PdPerfectBindMode_e::k1In1Port},
    {PdPerfectBindTray_e::kPITray2, PdPerfectBindMode_e::k1In1Land},
    {PdPerfectBindTray_e::kPBTray, PdPerfectBindMode_e::k1In1Port},
    {PdPerfectBindTray_e::kPBTray, PdPerfectBindMode_e::k1In1Land},
    {PdPerfectBindTray_e::kPITray1, PdPerfectBindMode_e::k2In1},
    {PdPerfectBindTray_e::kPITray2, PdPerfectBindMode_e::k2In1},
    {PdPerfectBindTray_e::kPBTray, PdPerfectBindMode_e::k2In1},
    {PdPerfectBindTray_e::kPITray1, PdPerfectBindMode_e::k3In1},
    {PdPerfectBindTray_e::kPITray2, PdPerfectBindMode_e::k3In1},
    {PdPerfectBindTray_e::kPBTray, PdPerfectBindMode_e::k3In1},
};

bool BlankCoverFromAnotherTray(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return !PdRuleIs<DtPerfectBindTray>(core, params, PdPerfectBindTray_e::kPBTray) &&
           PdRuleIs<DtPerfectBindMode>(core, params, PdPerfectBindMode_e::kBlank);
}

template <typename Dt, typename V>
void OtherCoverOff(PdCoreData& core, PdConstrainedSetExParams& params, V none) {
    if (BlankCoverFromAnotherTray(core, params)) PdForceSet<Dt>(core, params, none);
}

void CoverTrayRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (BlankCoverRule const& rule : kBlankCoverRules) {
        if (PdRuleIs<DtPerfectBindTray>(core, params, rule.tray)) {
            PdChangeRule<DtPerfectBindMode>(core, params, rule.mode, PdPerfectBindMode_e::kBlank);
        }
    }
    ResolvePerfectBindTraysMedia(core, params);
    OtherCoverOff<DtFrontCoverTray>(core, params, PdFrontCoverTray_e::kNone);
    OtherCoverOff<DtBackCoverTray>(core, params, PdBackCoverTray_e::kNone);
    OtherCoverOff<DtPIFrontCoverTray>(core, params, PdPIFrontCoverTray_e::kNone);
    OtherCoverOff<DtPIBackCoverTray>(core, params, PdPIBackCoverTray_e::kNone);
    for (auto const crease : {PdPerfectBindCrease_e::kSpine, PdPerfectBindCrease_e::kGutter,
                              PdPerfectBindCrease_e::kBoth}) {
        if (PdRuleIs<DtPerfectBindTray>(core, params, PdPerfectBindTray_e::kPBTray)) {
            PdChangeRule<DtPerfectBindCrease>(core, params, crease, PdPerfectBindCrease_e::kNone);
        }
    }
    if (PdRuleIs<DtPerfectBindTray>(core, params, PdPerfectBindTray_e::kPBTray)) {
        PdChangeRule<DtPerfectBindSlit>(core, params, PdPerfectBindSlit_e::kTrue,
                                        PdPerfectBindSlit_e::kFalse);
    }
}

}  // namespace

// The frame of the other rules, but the tray stored is chosen once the body stands on the stack.
template <>
void ConstrainedSetEx<DtPerfectBindTray>(PdCoreData& core, DtPerfectBindTray::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    if (params.Depth() >= kMaxConstrainedSetDepth) {
        params.RecordDepthStop();
        return;
    }
    PdSetStackEntry const entry(params, core.Member<DtPerfectBindTray>());
    PdConstrainedSetExStore<DtPerfectBindTray>(core, ChooseCoverTray(core, value, params), params);
    CoverTrayRules(core, params);
    CheckPpsConstraints(core, params);
}
