#pragma once
// Small questions that many rules ask about the change in progress and about sizes.

#include "core/constraints/constrained_set_ex_params.h"

// True while a plug-in call is served: the context carries printer data with that flag set.
bool IsVaskMode(PdConstrainedSetExParams const& params);

// Whether width by height lies within the bounds, all inclusive. Long-edge feed (1) turns the
// size first; automatic feed (0) accepts either way round; a zero width or height never fits.
bool IsSizeWithinBounds(unsigned int minWidth, unsigned int minHeight, unsigned int maxWidth,
                        unsigned int maxHeight, unsigned int width, unsigned int height,
                        PdFeedDir_e feedDir);

// Whether the change in progress is a change of the page or target paper size or of the
// orientation (one of them is on the stack); always false with `bSkip`.
bool IsLikePageSize(PdCoreData const& core, PdConstrainedSetExParams const& params, bool bSkip);

// Whether the binding or the feed direction is locked against the rules.
bool IsLikePaperDirection(PdCoreData const& core, PdConstrainedSetExParams const& params);

// Whether crease, crease side, face-up output and N-to-1 form one of the allowed combinations.
bool IsValidCheckCreaseNTo1FoldFaceUpCombination(PdCoreData const& core,
                                                 PdConstrainedSetExParams& params);
