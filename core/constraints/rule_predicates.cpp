/*
 * Answers yes-or-no questions for the rules by reading the context and the record; nothing here
 * stores a value. Questions about a change in progress go through IsTouchable, which is false for
 * a setting on the stack, while the size and crease questions compare values.
 */
#include "core/constraints/rule_predicates.h"

#include "core/constraints/is_equal.h"

namespace {

bool FitsUnturned(unsigned int minWidth, unsigned int minHeight, unsigned int maxWidth,
                  unsigned int maxHeight, unsigned int width, unsigned int height) {
    return width >= minWidth && width <= maxWidth && height >= minHeight && height <= maxHeight;
}

}  // namespace

bool IsVaskMode(PdConstrainedSetExParams const& params) {
    return params.m_pPrinterData != nullptr && params.m_pPrinterData->m_bVaskMode;
}

bool IsSizeWithinBounds(unsigned int minWidth, unsigned int minHeight, unsigned int maxWidth,
                        unsigned int maxHeight, unsigned int width, unsigned int height,
                        PdFeedDir_e feedDir) {
    // Tested first because a zero would otherwise pass wherever the matching minimum is zero.
    if (width == 0 || height == 0) return false;
    switch (feedDir) {
        case PdFeedDir_e::kAuto:
            // With bounds of 100 to 300 by 200 to 400, a size of 350 by 250 fails as given but
            // fits once turned to 250 by 350.
            return FitsUnturned(minWidth, minHeight, maxWidth, maxHeight, width, height) ||
                   FitsUnturned(minWidth, minHeight, maxWidth, maxHeight, height, width);
        case PdFeedDir_e::kLongEdge:
            return FitsUnturned(minWidth, minHeight, maxWidth, maxHeight, height, width);
        // Every value other than the two above, unknown numbers included, is measured as given.
        default:
            return FitsUnturned(minWidth, minHeight, maxWidth, maxHeight, width, height);
    }
}

bool IsLikePageSize(PdCoreData const& core, PdConstrainedSetExParams const& params, bool bSkip) {
    if (bSkip) return false;
    return !params.IsTouchable<DtPageSize>(core) || !params.IsTouchable<DtTargetPaperSize>(core) ||
           !params.IsTouchable<DtOrientation>(core) ||
           !params.IsTouchable<DtCustomPageSizeWidth>(core) ||
           !params.IsTouchable<DtCustomPageSizeHeight>(core) ||
           !params.IsTouchable<DtCustomTargetPaperSizeWidth>(core) ||
           !params.IsTouchable<DtCustomTargetPaperSizeHeight>(core);
}

bool IsLikePaperDirection(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    // Either one alone is enough. FeedDir can be untouchable without being on the stack, as when a
    // main paper profile is chosen.
    return !params.IsTouchable<DtBinding>(core) || !params.IsTouchable<DtFeedDir>(core);
}

bool IsValidCheckCreaseNTo1FoldFaceUpCombination(PdCoreData const& core,
                                                 PdConstrainedSetExParams& params) {
    struct Row {
        bool bCreaseOff;
        PdCreaseSide_e side;
        PdFaceUp_e faceUp;
        PdNTo1_e nTo1;
    };
    // The crease counts only as off or not off, so the last two rows match any crease kind other
    // than kOff. A mix found in no row is refused, for example crease off with the side at the
    // front.
    static constexpr Row sc_rows[] = {
        {true, PdCreaseSide_e::kBack, PdFaceUp_e::kFalse, PdNTo1_e::kFalse},
        {true, PdCreaseSide_e::kBack, PdFaceUp_e::kTrue, PdNTo1_e::kFalse},
        {true, PdCreaseSide_e::kBack, PdFaceUp_e::kTrue, PdNTo1_e::kTrue},
        {false, PdCreaseSide_e::kFront, PdFaceUp_e::kTrue, PdNTo1_e::kFalse},
        {false, PdCreaseSide_e::kBack, PdFaceUp_e::kFalse, PdNTo1_e::kTrue},
    };
    PdInstallableOptions const* options = params.m_pInstallableOptions;
    const bool bCreaseOff = PdIsEqual<DtCrease>(core, options, PdCrease_e::kOff);
    for (Row const& row : sc_rows) {
        if (bCreaseOff == row.bCreaseOff && PdIsEqual<DtCreaseSide>(core, options, row.side) &&
            PdIsEqual<DtFaceUp>(core, options, row.faceUp) &&
            PdIsEqual<DtNTo1>(core, options, row.nTo1)) {
            return true;
        }
    }
    return false;
}
