#pragma once
// What one composition of the print preview decides from its key, and the steps that draw the
// finishing marks and the page numbers on the three sheets.

#include <wx/image.h>

#include "core/model/core_data.h"
#include "wxUI/preview/illustration_keys.h"
#include "wxUI/preview/print_preview_sheets.h"

struct PrintPreviewFacts {
    PdLayout_e layout;    // values past the options draw as "None"
    PdNUpCount_e nup;     // values past the options draw as one page per side
    PdBinding_e binding;  // values past the options behave as left binding
    bool portraitPages;
    bool landscapeSheet;
    bool twoSided;
    bool blankFront;  // ring-bound front that shows its unprinted side
    bool blankBack;
    bool reverseOrder;
    bool TurnedCorners() const { return twoSided || blankFront || blankBack; }
    // Both faces of the three sheets when two-sided, else their fronts.
    unsigned long Sides() const { return twoSided ? 6 : 3; }
};

PrintPreviewFacts GetPrintPreviewFacts(const PrintPreviewImageKey& key);

// Punch holes, staples, stitches and rings, each on the front, the middle and the back sheet.
void AddPrintPreviewMarks(const PrintPreviewImageKey& key, const PrintPreviewFacts& facts,
                          const PrintPreviewSheets& stack, const PdCoreData& core);

// The page numbers of the three sheets and, when the picture has them, the turned corners.
void AddPrintPreviewNumbers(const PrintPreviewFacts& facts, const PrintPreviewSheets& stack);
