/*
 * Takes a positive scroll step along an axis as the sign of scrolling; a window that is no
 * wxScrollHelperBase scrolls neither way.
 */
#include "wxUI/testing/scroll_axes.h"

#include <wx/scrolwin.h>

namespace guitest {

bool ScrollsAlong(wxWindow* window, int orientation) {
    auto* const scroller = dynamic_cast<wxScrollHelperBase*>(window);
    if (scroller == nullptr) return false;
    int x = 0;
    int y = 0;
    scroller->GetScrollPixelsPerUnit(&x, &y);
    return (orientation == wxHORIZONTAL ? x : y) > 0;
}

}  // namespace guitest
