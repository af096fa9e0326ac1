#include "core/constraints/paper_size_resolution.h"

#include "core/constraints/custom_size_adoption.h"
#include "core/constraints/rule_predicates.h"
#include "core/constraints/staple_order.h"
#include "core/model/setting_values.h"

namespace {

enum class PunchWith { Nothing, Duplex, Staple };

struct PunchPaperSizeCheck {
    unsigned int punch;
    PunchWith with;
    unsigned int value;  // of duplex or staple
    PdPaperSizeConstraint_e kind;
};

constexpr PunchPaperSizeCheck sc_punchChecks[] = {
    {PdNumberOf(PdPunch_e::k2Holes), PunchWith::Duplex, PdNumberOf(PdDuplex_e::kTrue),
     PdPaperSizeConstraintPunch2HolesDuplex},
    {PdNumberOf(PdPunch_e::k2Holes), PunchWith::Duplex, PdNumberOf(PdDuplex_e::kFalse),
     PdPaperSizeConstraintPunch2HolesSimplex},
    {PdNumberOf(PdPunch_e::k2Holes), PunchWith::Staple, PdNumberOf(PdStaple_e::k1Staple),
     PdPaperSizeConstraintPunch2HolesStaple},
    {PdNumberOf(PdPunch_e::k2Holes), PunchWith::Staple, PdNumberOf(PdStaple_e::k1StapleLeft),
     PdPaperSizeConstraintPunch2HolesStaple},
    {PdNumberOf(PdPunch_e::k2Holes), PunchWith::Staple, PdNumberOf(PdStaple_e::k1StapleRight),
     PdPaperSizeConstraintPunch2HolesStaple},
    {PdNumberOf(PdPunch_e::k2Holes), PunchWith::Staple, PdNumberOf(PdStaple_e::k2Staples),
     PdPaperSizeConstraintPunch2HolesStaple},
    {PdNumberOf(PdPunch_e::k2Holes), PunchWith::Staple, PdNumberOf(PdStaple_e::k2StaplesNarrow),
     PdPaperSizeConstraintPunch2HolesStaple},
    {PdNumberOf(PdPunch_e::k2Holes), PunchWith::Staple, PdNumberOf(PdStaple_e::k2StaplesNormal),
     PdPaperSizeConstraintPunch2HolesStaple},
    {PdNumberOf(PdPunch_e::k2Holes), PunchWith::Staple, PdNumberOf(PdStaple_e::k2StaplesWide),
     PdPaperSizeConstraintPunch2HolesStaple},
    {PdNumberOf(PdPunch_e::k3Holes), PunchWith::Nothing, 0, PdPaperSizeConstraintPunch3Holes},
    {PdNumberOf(PdPunch_e::k4Holes), PunchWith::Nothing, 0, PdPaperSizeConstraintPunch4Holes},
};

struct StapledPunch {
    unsigned int punch;
    PdPaperSizeConstraint_e oneStaple, twoStaples;
};

constexpr StapledPunch sc_stapledPunches[] = {
    {PdNumberOf(PdPunch_e::k3Holes), PdPaperSizeConstraintPunch3Holes1Staple,
     PdPaperSizeConstraintPunch3Holes2Staples},
    {PdNumberOf(PdPunch_e::k4Holes), PdPaperSizeConstraintPunch4Holes1Staple,
     PdPaperSizeConstraintPunch4Holes2Staples},
};

auto PunchWithStaple(unsigned int punch, PdStaple_e staple) {
    return [punch, staple](PdCoreData const& core) {
        return core.Member<DtPunch>().Val() == punch && core.Member<DtStaple>().Enum() == staple;
    };
}

void RunPunchCheck(PdCoreData& core, PdConstrainedSetExParams& params,
                   PunchPaperSizeCheck const& check) {
    switch (check.with) {
        case PunchWith::Duplex:
            ResolvePaperSizeConstraint<DtDuplex>(
                core, params,
                [&check](PdCoreData const& record) {
                    return record.Member<DtPunch>().Val() == check.punch &&
                           record.Member<DtDuplex>().Val() == check.value;
                },
                check.kind,
                check.value == PdNumberOf(PdDuplex_e::kTrue) ? PdDuplex_e::kFalse
                                                             : PdDuplex_e::kTrue,
                PdBestSizeLarge);
            break;
        case PunchWith::Staple:
            ResolvePaperSizeConstraint<DtStaple>(
                core, params, PunchWithStaple(check.punch, PdValueOfNumber<DtStaple>(check.value)),
                check.kind, PdStaple_e::kNone, PdBestSizeLarge);
            break;
        case PunchWith::Nothing:
            ResolvePaperSizeConstraint(
                core, params,
                [&check](PdCoreData const& record) {
                    return record.Member<DtPunch>().Val() == check.punch;
                },
                check.kind, PdBestSizeLarge);
            break;
    }
}

}  // namespace

bool PdIsFinalPageSizeAllowed(PdCoreData const& core, PdConstrainedSetExParams const& params,
                              PdPaperSizeConstraint_e kind) {
    return PdIsPageSizeAllowed(PdGetFinalPageSize(core), kind, params.m_pInstallableOptions);
}

void PdRepairFeedDir(PdCoreData& core, PdConstrainedSetExParams& params,
                     PdPaperSizeConstraint_e kind) {
    if (!params.IsTouchable<DtFeedDir>(core) ||
        core.Member<DtFeedDir>().Enum() == PdFeedDir_e::kAuto)
        return;
    PdAllowedFeedDirs_t const every = PdAllowedFeedDirs_t(PdAllowedFeedDirAuto) |
                                      PdAllowedFeedDirs_t(PdAllowedFeedDirShortEdge) |
                                      PdAllowedFeedDirs_t(PdAllowedFeedDirLongEdge);
    if (!PdGetAllowedFeedingDirection(PdGetFinalPageSize(core)).IsSet(every) ||
        PdIsFinalPageSizeAllowed(core, params, kind) ||
        !IsFeedDirAllowed(core, PdFeedDir_e::kAuto, params, kind)) {
        return;
    }
    PdRuleSet<DtFeedDir>(core, params, PdFeedDir_e::kAuto);
}

void PdRepairBinding(PdCoreData& core, PdConstrainedSetExParams& params,
                     PdPaperSizeConstraint_e kind) {
    if (!params.IsTouchable<DtBinding>(core) || PdIsFinalPageSizeAllowed(core, params, kind)) {
        return;
    }
    PdBinding_e const side =
        PdGetBestOtherBindingSide(core.Member<DtBinding>().Enum(), core.Member<DtStaple>().Enum(),
                                  core.Member<DtNUpCount>().Enum(), core.Member<DtLayout>().Enum());
    if (IsBindingAllowed(core, side, params, kind)) PdRuleSet<DtBinding>(core, params, side);
}

void PdRepairTargetSize(PdCoreData& core, PdConstrainedSetExParams& params,
                        PdPaperSizeConstraint_e kind, PdBestSizeFlags_e flags,
                        bool bLikePageSizeTest) {
    if (!params.IsTouchable<DtTargetPaperSize>(core) ||
        (bLikePageSizeTest && IsLikePageSize(core, params, false)) ||
        PdIsFinalPageSizeAllowed(core, params, kind)) {
        return;
    }
    PdSetTargetPaperSize(core, params, GetBestMatchingTargetPaperSize(core, params, flags, kind));
}

void ResolvePunchPaperSizeConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PunchPaperSizeCheck const& check : sc_punchChecks) RunPunchCheck(core, params, check);
    for (StapledPunch const& punch : sc_stapledPunches) {
        for (PdStaple_e const staple : sc_oneStaplesInCheckOrder) {
            ResolvePaperSizeConstraint<DtStaple>(core, params, PunchWithStaple(punch.punch, staple),
                                                 punch.oneStaple, PdStaple_e::kNone,
                                                 PdBestSizeLarge);
        }
        for (PdStaple_e const staple : sc_twoStaplesInCheckOrder) {
            ResolvePaperSizeConstraint<DtStaple>(core, params, PunchWithStaple(punch.punch, staple),
                                                 punch.twoStaples, PdStaple_e::kNone,
                                                 PdBestSizeLarge);
        }
    }
    ResolvePaperSizeConstraint(
        core, params,
        [](PdCoreData const& record) {
            return record.Member<DtPunch>().Enum() == PdPunch_e::kGBCStreampunch;
        },
        PdPaperSizeConstraintGBCStreampunch, PdBestSizeLarge);
}
