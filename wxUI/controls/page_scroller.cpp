#include "wxUI/controls/page_scroller.h"

#include "wxUI/controls/native_glue.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcPageScroller, wxScrolledWindow);

bool TvCcPageScroller::ShouldScrollToChildOnFocus(wxWindow* child) {
    return !TvCcIsHandlingClick() && wxScrolledWindow::ShouldScrollToChildOnFocus(child);
}
