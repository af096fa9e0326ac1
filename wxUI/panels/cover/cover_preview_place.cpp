// Where the Cover page's preview stands: beside the rows where both fit the page's width, else
// below them with its pictures side by side, as the perfect binder's rows need in some
// languages.

#include <wx/dc.h>
#include <wx/sizer.h>

#include <algorithm>

#include "wxUI/controls/label_wrap.h"
#include "wxUI/controls/measuring_dc.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/cover/cover_panel.h"

namespace {

// The preview box's frame and its items' borders on either side of a caption.
constexpr int kPreviewFrame = 24;

// The width the shown captions need beside the rows: their widest word, as they wrap.
int CaptionsWidth(wxWindow& panel) {
    int widest = 0;
    for (char const* name : {"COVER_LBL_COVERPREVIEW", "COVER_LBL_PERFECTBINDINGPREVIEW"}) {
        wxWindow* const caption = TvCcFindWindow(name, &panel, nullptr);
        if (caption == nullptr || !caption->IsShown()) continue;
        wxDC& dc = TvCcMeasuringDC(caption);
        dc.SetFont(caption->GetFont());
        widest =
            std::max(widest, static_cast<int>(TvCcGetWidestWordWidth(&dc, caption->GetLabel())));
    }
    return widest + kPreviewFrame;
}

}  // namespace

bool CoverPanel::Layout() {
    auto* const top = dynamic_cast<wxBoxSizer*>(GetSizer());
    wxWindow* const rows = TvCcFindWindow("COVER_PNL_COVER", this, nullptr);
    if (top == nullptr || top->GetItemCount() != 2 || rows == nullptr ||
        rows->GetSizer() == nullptr)
        return Base4Panels::Layout();
    auto* const preview = dynamic_cast<wxBoxSizer*>(top->GetItem(1)->GetSizer());
    if (preview == nullptr) return Base4Panels::Layout();
    int const rowsWidth = rows->GetSizer()->GetMinSize().x + rows->GetSize().x -
                          rows->GetClientSize().x + top->GetItem(std::size_t{0})->GetBorder();
    bool const below = rowsWidth + CaptionsWidth(*this) > GetClientSize().x;
    top->SetOrientation(below ? wxVERTICAL : wxHORIZONTAL);
    preview->SetOrientation(below ? wxHORIZONTAL : wxVERTICAL);
    return Base4Panels::Layout();
}
