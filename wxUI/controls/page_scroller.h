#pragma once
// The scrolled area of a settings page. A control that a click gives the focus stays where it
// is, also when it shows only in part: the user points at what the page shows, and a page that
// moves under the pointer between the press and the release moves the control away from it.
// The keyboard's focus still scrolls the control into view.

#include <wx/scrolwin.h>

class TvCcPageScroller : public wxScrolledWindow {
public:
    TvCcPageScroller() = default;

    bool ShouldScrollToChildOnFocus(wxWindow* child) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TvCcPageScroller);
};
