/*
 * Finds out which target paper size, feed direction or binding would let a job pass a paper-size
 * list, without changing the job. GetBestMatchingTargetPaperSize walks a row of candidates and
 * asks Fits about each; Fits tests the size directly and then retries on copies with another feed
 * direction or binding. IsFeedDirAllowed and IsBindingAllowed are stricter: their trial must leave
 * the other settings alone. The copies come from MakeTrialCopy, which also counts them.
 */
#include "core/constraints/trial_choosers.h"

#include <array>
#include <span>

#include "core/constraints/binding_feed_trial.h"
#include "core/constraints/target_size_defaulter.h"
#include "core/model/system_lookups.h"

namespace {

// Counted per thread and never reset, so a caller measures a stretch of work by the difference of
// two readings.
thread_local std::size_t t_nTrials = 0;

PdTargetPaperSize_e Target(unsigned int value) {
    return PdEnumOfNumber<PdTargetPaperSize_e>(value);
}

bool IsOnStack(PdConstrainedSetExParams const& params, PdDataTrait const& member) {
    return PdIsTraitInTraits(params.m_stack, member);
}

// The candidates of `flags` in the inch region and in the other regions.
struct Candidates {
    std::array<unsigned int, 4> inch;
    std::array<unsigned int, 4> other;
    std::size_t count;
};

// PdBestSizeFlags_e indexes this table, so its rows must stay in the order of the enumerators.
// `count` tells how many entries of each array are in use; the rest are zeros that the chooser's
// span leaves out.
constexpr Candidates sc_candidates[] = {
    {{21, 3}, {3, 21}, 2},   {{21, 15, 3, 2}, {3, 2, 21, 15}, 4},
    {{27, 25}, {25, 27}, 2}, {{12}, {12}, 1},
    {{28}, {28}, 1},
};

// Falls back from the final page size to the page size setting and then to the default page size.
// The result can still be kPdOtherRegion, which takes the `other` order.
PdPaperRegion_e PaperRegionOf(PdCoreData const& core) {
    PdPaperRegion_e region = PdGetPaperRegion(PdGetFinalPageSize(core).m_nPageSize);
    if (region == kPdOtherRegion) region = PdGetPaperRegion(core.Member<DtPageSize>().Enum());
    if (region == kPdOtherRegion) region = PdGetPaperRegion(PdGetDefaultPageSize());
    return region;
}

// Asks about the final page size the job would have with `target`; this makes no counted trial
// copy.
bool IsTestSizeAllowed(PdCoreData const& core, PdTargetPaperSize_e target,
                       PdConstrainedSetExParams const& params, PdPaperSizeConstraint_e c) {
    return PdIsPageSizeAllowed(Defaulter().MakeTestFinalPageSize(core, target), c,
                               params.m_pInstallableOptions);
}

PdBinding_e BestOtherBindingSide(PdCoreData const& core) {
    return PdGetBestOtherBindingSide(
        core.Member<DtBinding>().Enum(), core.Member<DtStaple>().Enum(),
        core.Member<DtNUpCount>().Enum(), core.Member<DtLayout>().Enum());
}

// Whether target size `t` lets the job pass `c`: directly, or after the feed direction went to
// automatic or the binding to its best other side (unless one of those is being set).
bool Fits(PdCoreData const& core, PdConstrainedSetExParams const& params, PdTargetPaperSize_e t,
          PdPaperSizeConstraint_e c) {
    if (IsTestSizeAllowed(core, t, params, c)) return true;
    // Either setting on the stack rules out both trials, so that a trial does not set again what
    // is being set.
    if (IsOnStack(params, core.Member<DtBinding>()) ||
        IsOnStack(params, core.Member<DtFeedDir>())) {
        return false;
    }
    // Judges the copy, so it sees the changed setting together with whatever the rules moved along
    // with it.
    auto const judge = [&](PdCoreData const& copy) {
        return IsTestSizeAllowed(copy, t, params, c);
    };
    bool const byFeedDir = PdTryOnCopy(
        core, params,
        [](PdCoreData& copy, PdConstrainedSetExParams& p) {
            PdConstrainedSetWrapper<DtFeedDir>(copy, PdRuleValue<DtFeedDir>(PdFeedDir_e::kAuto), p);
        },
        judge);
    if (byFeedDir) return true;
    // The side is worked out from `core`, not from the feed-direction copy: the two remedies are
    // tried separately, never combined.
    PdBinding_e const side = BestOtherBindingSide(core);
    bool const byBinding = PdTryOnCopy(
        core, params,
        [side](PdCoreData& copy, PdConstrainedSetExParams& p) {
            PdConstrainedSetWrapper<DtBinding>(copy, side, p);
        },
        judge);
    if (!byBinding) return false;
    // For the target size the job already has, the binding alone must be the remedy, so a further
    // trial also demands that nothing else changes. For another size the trial above is enough.
    return core.Member<DtTargetPaperSize>().Enum() != t || IsBindingAllowed(core, side, params, c);
}

}  // namespace

std::size_t PdGetTrialCount() { return t_nTrials; }

PdCoreDataCopy_t pd_detail::MakeTrialCopy(PdCoreData const& core) {
    ++t_nTrials;
    return PdMakeCoreDataCopy(core);
}

bool pd_detail::IsFinalPageSizeChanged(PdFinalPageSize const& before, PdCoreData const& after) {
    PdFinalPageSize const size = PdGetFinalPageSize(after);
    return !before.IsEqual(size.m_nPageSize, size.m_nWidth, size.m_nHeight);
}

bool IsFeedDirAllowed(PdCoreData const& core, PdFeedDir_e dir,
                      PdConstrainedSetExParams const& params, PdPaperSizeConstraint_e c) {
    if (core.Member<DtMainPaperProfileIndex>().Enum() != PdMainPaperProfileIndex_e::kNone)
        return true;
    // kNoPageSize stands for a custom size. Both early returns come before PdTryOnCopy, so they
    // add nothing to the trial count.
    if (PdGetFinalPageSize(core).m_nPageSize == kNoPageSize) return true;
    return PdTryOnCopy(
        core, params,
        [dir](PdCoreData& copy, PdConstrainedSetExParams& p) {
            PdConstrainedSetWrapper<DtFeedDir>(copy, dir, p);
        },
        [&](PdCoreData const& copy) {
            // Compares the copy with the untouched `core`, so the answer is false when a rule
            // moved another setting, even if the size would then be allowed.
            return IsBindingOrFeedDirOrIsEqual(copy, core, params.m_pInstallableOptions, c);
        });
}

bool IsBindingAllowed(PdCoreData const& core, PdBinding_e side,
                      PdConstrainedSetExParams const& params, PdPaperSizeConstraint_e c) {
    return PdTryOnCopy(
        core, params,
        [side](PdCoreData& copy, PdConstrainedSetExParams& p) {
            PdConstrainedSetWrapper<DtBinding>(copy, side, p);
        },
        [&](PdCoreData const& copy) {
            return IsBindingOrFeedDirOrIsEqual(copy, core, params.m_pInstallableOptions, c);
        });
}

PdTargetPaperSize_e GetBestMatchingTargetPaperSize(PdCoreData const& core,
                                                   PdConstrainedSetExParams const& params,
                                                   PdBestSizeFlags_e flags,
                                                   PdPaperSizeConstraint_e c) {
    // Must come before the table is indexed: the table has five rows, so flags 5 returns 0 here.
    if (flags >= std::size(sc_candidates)) return Target(0);
    Candidates const& all = sc_candidates[flags];
    std::span<unsigned int const> const candidates(
        PaperRegionOf(core) == kPdInchRegion ? all.inch.data() : all.other.data(), all.count);
    // No target size is preferred to any candidate.
    if (Fits(core, params, Target(0), c)) return Target(0);
    // A lone candidate is not tested, since it would be returned either way: for flags 3 the
    // answer is 12 even when the list forbids 12.
    if (candidates.size() > 1) {
        for (unsigned int const t : candidates) {
            if (Fits(core, params, Target(t), c)) return Target(t);
        }
    }
    // Nothing fitted, or the lone candidate was not tested, so a result other than 0 does not
    // prove that the job passes `c`.
    return Target(candidates.front());
}
