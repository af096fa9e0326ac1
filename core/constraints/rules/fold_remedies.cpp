#include "core/constraints/rules/fold_remedies.h"

#include <array>
#include <cstddef>
#include <iterator>

#include "core/constraints/change_rule_list.h"
#include "core/constraints/fold_paper_sizes.h"
#include "core/constraints/installable_option_limits.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/media_rows.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/value_list.h"

namespace {

void ResolveFoldSizes(PdCoreData& core, PdConstrainedSetExParams& params,
                      PdFoldPaperSize const& sizes) {
    ResolvePaperSizeConstraint(
        core, params,
        [&sizes](PdCoreData const& record) { return PdHolds<DtFold>(record, sizes.fold); },
        sizes.constraint, PdBestSizeLarge);
}

bool FoldAndStaple(PdCoreData const& core, PdFold_e f, PdStaple_e s) {
    return PdHolds<DtFold>(core, f) && PdHolds<DtStaple>(core, s);
}

void ResolveStapledZFoldSizes(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdStaple_e const s : kStapleOrder) {
        ResolvePaperSizeConstraint<DtStaple>(
            core, params,
            [s](PdCoreData const& record) { return FoldAndStaple(record, PdFold_e::kZFold, s); },
            PdPaperSizeConstraintStapleZFold, PdStaple_e::kNone, PdBestSizeLarge);
    }
}

constexpr PdGiveWay const* kStapleGoesOff = &kPdGiveWay<DtStaple, PdStaple_e::kNone>;

constexpr PdMediaRow kFoldMediaFirst[] = {kPdCenterFoldMedia, kPdCreaseWithoutFoldMedia};

// Each staple with every fold but the Z-fold, the staple outermost.
constexpr auto kStapleWithFoldMedia = [] {
    std::array<PdMediaRow, std::size(kStapleOrder)> rows{};
    std::size_t n = 0;
    for (PdStaple_e const s : kStapleOrder) {
        rows[n++] = {PdEachOf<DtFold>(kFoldsButZFold), PdStoredOf<DtStaple>(s),
                     PdMediaDataConstraintStaple, kStapleGoesOff};
    }
    return rows;
}();

// After the Z-fold's staple substitution; the double parallel fold is checked a second time on
// what the rows before it left.
constexpr PdMediaRow kFoldMediaAfterSubstitution[] = {
    {PdEachOf<DtStaple>(kStapleOrder), PdStoredOf<DtFold>(PdFold_e::kZFold),
     PdMediaDataConstraintStapleZFold, kStapleGoesOff},
    kPdLetterFoldMedia,
    kPdZigZagMedia,
    kPdDoubleParallelMedia,
    kPdGateFoldMedia,
    kPdMultiLetterFoldCreaseMedia,
    kPdMultiCenterFoldCreaseMedia,
    kPdMultiLetterFoldMedia,
    kPdMultiCenterFoldMedia,
    kPdDoubleParallelMedia,
};

// A Z-fold without staples on media the folder takes only stapled: two staples where the
// options allow them, else the fold gives way.
void SubstituteZFoldStaple(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdInstallableOptions const* const pOptions = params.m_pInstallableOptions;
    if (pOptions == nullptr) return;
    bool const bCondition = FoldAndStaple(core, PdFold_e::kZFold, PdStaple_e::kNone);
    for (PdStaple_e const substitute : {PdStaple_e::k2Staples, PdStaple_e::k2StaplesNormal}) {
        if (!IsConstrainedToInstallableOptions<DtStaple>(substitute, *pOptions)) {
            ResolveMediaDataConstraint<DtStaple>(core, params, bCondition,
                                                 PdMediaDataConstraintZFold, substitute);
            return;
        }
    }
    ResolveMediaDataConstraint<DtFold>(core, params, bCondition, PdMediaDataConstraintZFold,
                                       PdFold_e::kNone);
}

}  // namespace

void RunFoldPageSizeRemedies(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PdFoldPaperSize const& sizes : kPdFoldPaperSizes) {
        // The stapled Z-fold's limits come before those of the multiple folds.
        if (sizes.fold == PdFold_e::kMultiLetterFold) ResolveStapledZFoldSizes(core, params);
        ResolveFoldSizes(core, params, sizes);
    }
}

void RunFoldCurrentMediaChecks(PdCoreData& core, PdConstrainedSetExParams& params) {
    auto const resolve = [&](PdMediaRow const& row) { ResolveMediaRow(core, params, row); };
    PdRunMediaRows(core, params, kFoldMediaFirst, resolve);
    PdRunMediaRows(core, params, kStapleWithFoldMedia, resolve);
    SubstituteZFoldStaple(core, params);
    PdRunMediaRows(core, params, kFoldMediaAfterSubstitution, resolve);
}
