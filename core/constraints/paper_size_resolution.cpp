#include "core/constraints/paper_size_resolution.h"

#include "core/constraints/change_rule_list.h"
#include "core/constraints/custom_size_adoption.h"
#include "core/constraints/rule_predicates.h"
#include "core/constraints/value_list.h"
#include "core/model/setting_values.h"

namespace {

// A table per setting the punch is checked with (Dt), run in this order: with duplex, with a
// staple, alone.
template <typename Dt>
struct PunchCheckWith {
    PdPunch_e punch;
    PdValue_t<Dt> with;
    PdPaperSizeConstraint_e kind;
};

constexpr PunchCheckWith<DtDuplex> kPunchDuplexChecks[] = {
    {PdPunch_e::k2Holes, PdDuplex_e::kTrue, PdPaperSizeConstraintPunch2HolesDuplex},
    {PdPunch_e::k2Holes, PdDuplex_e::kFalse, PdPaperSizeConstraintPunch2HolesSimplex},
};

constexpr PunchCheckWith<DtStaple> kPunchStapleChecks[] = {
    {PdPunch_e::k2Holes, PdStaple_e::k1Staple, PdPaperSizeConstraintPunch2HolesStaple},
    {PdPunch_e::k2Holes, PdStaple_e::k1StapleLeft, PdPaperSizeConstraintPunch2HolesStaple},
    {PdPunch_e::k2Holes, PdStaple_e::k1StapleRight, PdPaperSizeConstraintPunch2HolesStaple},
    {PdPunch_e::k2Holes, PdStaple_e::k2Staples, PdPaperSizeConstraintPunch2HolesStaple},
    {PdPunch_e::k2Holes, PdStaple_e::k2StaplesNarrow, PdPaperSizeConstraintPunch2HolesStaple},
    {PdPunch_e::k2Holes, PdStaple_e::k2StaplesNormal, PdPaperSizeConstraintPunch2HolesStaple},
    {PdPunch_e::k2Holes, PdStaple_e::k2StaplesWide, PdPaperSizeConstraintPunch2HolesStaple},
};

struct PunchCheck {
    PdPunch_e punch;
    PdPaperSizeConstraint_e kind;
};

constexpr PunchCheck kPunchChecks[] = {
    {PdPunch_e::k3Holes, PdPaperSizeConstraintPunch3Holes},
    {PdPunch_e::k4Holes, PdPaperSizeConstraintPunch4Holes},
};

struct StapledPunch {
    PdPunch_e punch;
    PdPaperSizeConstraint_e oneStaple, twoStaples;
};

constexpr StapledPunch kStapledPunches[] = {
    {PdPunch_e::k3Holes, PdPaperSizeConstraintPunch3Holes1Staple,
     PdPaperSizeConstraintPunch3Holes2Staples},
    {PdPunch_e::k4Holes, PdPaperSizeConstraintPunch4Holes1Staple,
     PdPaperSizeConstraintPunch4Holes2Staples},
};

auto PunchWithStaple(PdPunch_e punch, PdStaple_e staple) {
    return [punch, staple](PdCoreData const& core) {
        return PdHolds<DtPunch>(core, punch) && PdHolds<DtStaple>(core, staple);
    };
}

void RunPunchChecks(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PunchCheckWith<DtDuplex> const& check : kPunchDuplexChecks) {
        ResolvePaperSizeConstraint<DtDuplex>(
            core, params,
            [&check](PdCoreData const& record) {
                return PdHolds<DtPunch>(record, check.punch) &&
                       PdHolds<DtDuplex>(record, check.with);
            },
            check.kind, check.with == PdDuplex_e::kTrue ? PdDuplex_e::kFalse : PdDuplex_e::kTrue,
            PdBestSizeLarge);
    }
    for (PunchCheckWith<DtStaple> const& check : kPunchStapleChecks) {
        ResolvePaperSizeConstraint<DtStaple>(core, params, PunchWithStaple(check.punch, check.with),
                                             check.kind, PdStaple_e::kNone, PdBestSizeLarge);
    }
    for (PunchCheck const& check : kPunchChecks) {
        ResolvePaperSizeConstraint(
            core, params,
            [&check](PdCoreData const& record) { return PdHolds<DtPunch>(record, check.punch); },
            check.kind, PdBestSizeLarge);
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
    RunPunchChecks(core, params);
    for (StapledPunch const& punch : kStapledPunches) {
        for (PdStaple_e const staple : kOnePoint) {
            ResolvePaperSizeConstraint<DtStaple>(core, params, PunchWithStaple(punch.punch, staple),
                                                 punch.oneStaple, PdStaple_e::kNone,
                                                 PdBestSizeLarge);
        }
        for (PdStaple_e const staple : kTwoPoints) {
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
