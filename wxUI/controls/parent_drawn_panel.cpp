#include "wxUI/controls/parent_drawn_panel.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>

#include "wxUI/controls/images.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcParentDrawnPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TvCcSuccessFailurePanel, TvCcParentDrawnPanel);

namespace {

// Loaded at first use and kept: every indicator shows the same two pictures.
const wxImage& SuccessImage() {
    static const wxImage s_image = TvCcLoadImage("MISC_IMG_SUCCESS");
    return s_image;
}

const wxImage& FailureImage() {
    static const wxImage s_image = TvCcLoadImage("MISC_IMG_FAILURE");
    return s_image;
}

}  // namespace

wxBEGIN_EVENT_TABLE(TvCcSuccessFailurePanel, TvCcParentDrawnPanel)
    EVT_PAINT(TvCcSuccessFailurePanel::OnPaint) wxEND_EVENT_TABLE()

        int TvCcSuccessFailurePanel::SetState(int state) {
    const int previous = m_state;
    m_state = state;
    if (state == previous) return previous;
    // A tooltip tells about the state shown; a new state brings its own.
    UnsetToolTip();
    Refresh();
    return previous;
}

void TvCcSuccessFailurePanel::OnPaint(wxPaintEvent& event) {
    event.Skip();
    wxPaintDC dc(this);
    const wxImage* image = m_state == kSuccess   ? &SuccessImage()
                           : m_state == kFailure ? &FailureImage()
                                                 : nullptr;
    if (image && image->IsOk()) dc.DrawBitmap(wxBitmap(*image), 0, 0, true);
}
