#pragma once
// Trials that tell the page-size remedies, before they change anything, what a change would do:
// each runs the change on a heap copy of the record under a trial context and never touches the
// caller's record, stack or changed list.

#include <cstddef>
#include <list>
#include <utility>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/rule_frame.h"
#include "core/constraints/size_catalogue.h"
#include "core/model/final_page_size.h"

// Which list of target paper sizes GetBestMatchingTargetPaperSize chooses from.
enum PdBestSizeFlags_e : unsigned int {
    PdBestSizeOffice = 0,    // Letter, A4
    PdBestSizeLarge = 1,     // Letter, Tabloid, A4, A3
    PdBestSizeTab = 2,       // the tab papers
    PdBestSizePostcard = 3,  // the postcard
    PdBestSizeCustom = 4,    // the custom target size
};

// How many trial copies of a record this thread has made so far.
std::size_t PdGetTrialCount();

// Runs `change(copy, copyParams)` on a heap copy of `core` under a trial context made from
// `params`, and returns `judge(copy)`. The copy is wiped and freed before it returns.
template <typename Change, typename Judge>
bool PdTryOnCopy(PdCoreData const& core, PdConstrainedSetExParams const& params, Change&& change,
                 Judge&& judge);

// Whether setting the feed direction to `dir` would change nothing else and make the final page
// size allowed under `c`. True without a trial while a main paper profile is chosen or the final
// page size is custom.
bool IsFeedDirAllowed(PdCoreData const& core, PdFeedDir_e dir,
                      PdConstrainedSetExParams const& params, PdPaperSizeConstraint_e c);

// Whether setting the binding to `side` would change nothing else and make the final page size
// allowed under `c`.
bool IsBindingAllowed(PdCoreData const& core, PdBinding_e side,
                      PdConstrainedSetExParams const& params, PdPaperSizeConstraint_e c);

// The target paper size that lets the final page size pass `c`: 0 (none) when the job fits
// without one, else the first fitting candidate of `flags` for the job's paper region, else the
// first candidate; 0 for unknown flags. Changes nothing.
PdTargetPaperSize_e GetBestMatchingTargetPaperSize(PdCoreData const& core,
                                                   PdConstrainedSetExParams const& params,
                                                   PdBestSizeFlags_e flags,
                                                   PdPaperSizeConstraint_e c);

// Whether setting Dt to `value` would change the final page size (its page size, or for a custom
// size its width and height).
template <typename Dt>
bool IsConstrainedToPaperSize(PdCoreData const& core, unsigned char value,
                              PdConstrainedSetExParams const& params);

namespace pd_detail {
PdCoreDataCopy_t MakeTrialCopy(PdCoreData const& core);
bool IsFinalPageSizeChanged(PdFinalPageSize const& before, PdCoreData const& after);
}  // namespace pd_detail

template <typename Change, typename Judge>
bool PdTryOnCopy(PdCoreData const& core, PdConstrainedSetExParams const& params, Change&& change,
                 Judge&& judge) {
    PdCoreDataCopy_t const copy = pd_detail::MakeTrialCopy(core);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams trialParams = params.ChangeRelativeCoreData(*copy, changed);
    std::forward<Change>(change)(*copy, trialParams);
    return std::forward<Judge>(judge)(static_cast<PdCoreData const&>(*copy));
}

template <typename Dt>
bool IsConstrainedToPaperSize(PdCoreData const& core, unsigned char value,
                              PdConstrainedSetExParams const& params) {
    PdFinalPageSize const before = PdGetFinalPageSize(core);
    return PdTryOnCopy(
        core, params,
        [value](PdCoreData& copy, PdConstrainedSetExParams& trialParams) {
            PdConstrainedSetWrapper<Dt>(copy, PdRuleValueOfNumber<Dt>(value), trialParams);
        },
        [&before](PdCoreData const& copy) {
            return pd_detail::IsFinalPageSizeChanged(before, copy);
        });
}
