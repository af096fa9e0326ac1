#pragma once
// The image-shift illustration's parts: the page's content area and the pages-per-sheet classes
// with the steps a shift moves the pictured pages by.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "core/model/setting_enums.h"

// Where a page's content cells go inside the page image: 9 pixels in from each edge; a six-up
// sheet without a layout keeps only the middle three quarters along the page's long side.
wxRect GetShiftingContentRect(const wxImage& page, PdLayout_e layout, PdNUpCount_e nup);

enum class ShiftingPagesPerSheet { kOne, kTwo, kFour, kSix, kEight, kNine, kSixteen };

// The layout decides when it is one, else the N-up count.
ShiftingPagesPerSheet GetShiftingPagesPerSheet(PdLayout_e layout, PdNUpCount_e nup);

struct ShiftingSteps {
    int horizontal;  // K: pixels a horizontal shift moves a page
    int vertical;    // I
    int backOffset;  // p: how far the back page lies behind the front one
};
ShiftingSteps GetShiftingSteps(ShiftingPagesPerSheet pages, bool portrait);
