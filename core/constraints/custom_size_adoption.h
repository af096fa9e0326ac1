#pragma once
// Taking over the printer's custom paper as the custom target paper size. Every rule that may
// choose the custom target size (28) goes through PdSetTargetPaperSize, so that the custom
// target is only chosen when the printer really reports a custom paper of some size.

#include "core/constraints/constrained_set_ex_params.h"

// The printer's custom paper: the first entry of page size 26 in the printer data's list, with a
// non-zero width and height; null without printer data or without such an entry.
PdPageSizeData const* PdFindPrinterCustomPaper(PdConstrainedSetExParams const& params);

// Sets the custom target width, height, type and name, in this order and each through its
// step, from the printer's custom paper. Returns false, setting nothing, when there is none.
[[nodiscard]] bool PdAdoptCustomTargetPaperSize(PdCoreData& core, PdConstrainedSetExParams& params);

// DtTargetPaperSize := target through its rule. The custom target size first adopts the
// printer's custom paper and, when there is none, leaves the target paper size alone.
void PdSetTargetPaperSize(PdCoreData& core, PdConstrainedSetExParams& params,
                          PdTargetPaperSize_e target);
