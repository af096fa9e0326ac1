#include "core/constraints/paper_size_resolution.h"

#include "core/constraints/custom_size_adoption.h"
#include "core/constraints/rule_predicates.h"

namespace {

enum class PunchWith { Nothing, Duplex, Staple };

struct PunchPaperSizeCheck {
    unsigned int punch;
    PunchWith with;
    unsigned int value;  // of duplex or staple
    PdPaperSizeConstraint_e kind;
};

constexpr unsigned int sc_nTwoHoles = 1;
constexpr unsigned int sc_nThreeHoles = 2;
constexpr unsigned int sc_nFourHoles = 3;

// The staples in the order the checks try them: corner, left, right, then the two-staple ones.
constexpr unsigned int sc_oneStaples[] = {3, 1, 2};
constexpr unsigned int sc_twoStaples[] = {4, 7, 6, 5};

constexpr PunchPaperSizeCheck sc_punchChecks[] = {
    {sc_nTwoHoles, PunchWith::Duplex, 1, PdPaperSizeConstraintPunch2HolesDuplex},
    {sc_nTwoHoles, PunchWith::Duplex, 0, PdPaperSizeConstraintPunch2HolesSimplex},
    {sc_nTwoHoles, PunchWith::Staple, 3, PdPaperSizeConstraintPunch2HolesStaple},
    {sc_nTwoHoles, PunchWith::Staple, 1, PdPaperSizeConstraintPunch2HolesStaple},
    {sc_nTwoHoles, PunchWith::Staple, 2, PdPaperSizeConstraintPunch2HolesStaple},
    {sc_nTwoHoles, PunchWith::Staple, 4, PdPaperSizeConstraintPunch2HolesStaple},
    {sc_nTwoHoles, PunchWith::Staple, 7, PdPaperSizeConstraintPunch2HolesStaple},
    {sc_nTwoHoles, PunchWith::Staple, 6, PdPaperSizeConstraintPunch2HolesStaple},
    {sc_nTwoHoles, PunchWith::Staple, 5, PdPaperSizeConstraintPunch2HolesStaple},
    {sc_nThreeHoles, PunchWith::Nothing, 0, PdPaperSizeConstraintPunch3Holes},
    {sc_nFourHoles, PunchWith::Nothing, 0, PdPaperSizeConstraintPunch4Holes},
};

struct StapledPunch {
    unsigned int punch;
    PdPaperSizeConstraint_e oneStaple, twoStaples;
};

constexpr StapledPunch sc_stapledPunches[] = {
    {sc_nThreeHoles, PdPaperSizeConstraintPunch3Holes1Staple,
     PdPaperSizeConstraintPunch3Holes2Staples},
    {sc_nFourHoles, PdPaperSizeConstraintPunch4Holes1Staple,
     PdPaperSizeConstraintPunch4Holes2Staples},
};

auto PunchWithStaple(unsigned int punch, unsigned int staple) {
    return [punch, staple](PdCoreData const& core) {
        return core.Member<DtPunch>().Val() == punch && core.Member<DtStaple>().Val() == staple;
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
                check.kind, check.value == 1 ? 0 : 1, PdBestSizeLarge);
            break;
        case PunchWith::Staple:
            ResolvePaperSizeConstraint<DtStaple>(core, params,
                                                 PunchWithStaple(check.punch, check.value),
                                                 check.kind, 0, PdBestSizeLarge);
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
    if (!params.IsTouchable<DtFeedDir>(core) || core.Member<DtFeedDir>().Val() == 0) return;
    PdAllowedFeedDirs_t const every = PdAllowedFeedDirs_t(PdAllowedFeedDirAuto) |
                                      PdAllowedFeedDirs_t(PdAllowedFeedDirShortEdge) |
                                      PdAllowedFeedDirs_t(PdAllowedFeedDirLongEdge);
    if (!PdGetAllowedFeedingDirection(PdGetFinalPageSize(core)).IsSet(every) ||
        PdIsFinalPageSizeAllowed(core, params, kind) ||
        !IsFeedDirAllowed(core, PdFeedDir_e(0), params, kind)) {
        return;
    }
    PdRuleSet<DtFeedDir>(core, params, 0);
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
        for (unsigned int staple : sc_oneStaples) {
            ResolvePaperSizeConstraint<DtStaple>(core, params, PunchWithStaple(punch.punch, staple),
                                                 punch.oneStaple, 0, PdBestSizeLarge);
        }
        for (unsigned int staple : sc_twoStaples) {
            ResolvePaperSizeConstraint<DtStaple>(core, params, PunchWithStaple(punch.punch, staple),
                                                 punch.twoStaples, 0, PdBestSizeLarge);
        }
    }
    ResolvePaperSizeConstraint(
        core, params, [](PdCoreData const& record) { return record.Member<DtPunch>().Val() == 4; },
        PdPaperSizeConstraintGBCStreampunch, PdBestSizeLarge);
}
