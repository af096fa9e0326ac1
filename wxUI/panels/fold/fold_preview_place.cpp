// Where the Fold page's preview stands: beside the rows where both fit the page's width, else
// below them with its pictures side by side, as the rows a ring binder or the saddle stitcher's
// units bring need in some languages. Beside the rows, the preview column keeps the width its
// pictures and captions need.

#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "wxUI/binding/radio_button.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/fold/fold_panel.h"

namespace {

// The preview column's items, from top to bottom.
enum PreviewItem : std::size_t { kPreviewCaption, kPreviewPicture, kFoldCaption, kFoldPicture };

// Below the rows, the pictures share the width as the rows and preview share the page.
constexpr int kPreviewPictureShare = 3;
constexpr int kFoldPictureShare = 2;
// The preview column's share of the width beside the rows, as the layout gives it.
constexpr int kPreviewShare = 2;

// At its least width, the widest row's control would touch its box's frame.
constexpr int kFrameRoom = 2;

// The width the rows need: their least width, the room beside their boxes' frames and the
// scrolled window's frame and bar.
int RowsWidth(wxWindow& rows, wxSizerItem const& item) {
    return rows.GetSizer()->GetMinSize().x + kFrameRoom + rows.GetSize().x -
           rows.GetClientSize().x + 2 * item.GetBorder();
}

// Where the rows are wider than the page, as the fold direction's buttons side by side make them
// in some languages, the buttons stand one under another.
void StackDirection(wxWindow& panel) {
    auto* const direction = dynamic_cast<PdCcRadioPanel*>(
        TvCcFindWindow("FOLD_PNL_FOLDDIRECTION", &panel, wxCLASSINFO(PdCcRadioPanel)));
    if (direction == nullptr) return;
    direction->StackButtons();
    direction->InvalidateBestSize();
}

void Arrange(wxBoxSizer& top, wxBoxSizer& pictures, bool below) {
    top.SetOrientation(below ? wxVERTICAL : wxHORIZONTAL);
    pictures.SetOrientation(below ? wxHORIZONTAL : wxVERTICAL);
    pictures.GetItem(kPreviewPicture)->SetProportion(below ? kPreviewPictureShare : 0);
    pictures.GetItem(kFoldPicture)->SetProportion(below ? kFoldPictureShare : 0);
}

}  // namespace

bool FoldPanel::Layout() {
    auto* const top = dynamic_cast<wxBoxSizer*>(GetSizer());
    if (top == nullptr || top->GetItemCount() != 2) return Base4Panels::Layout();
    wxSizerItem* const rowsItem = top->GetItem(std::size_t{0});
    wxSizerItem* const previewItem = top->GetItem(1);
    wxWindow* const rows = rowsItem->GetWindow();
    wxSizer* const box = previewItem->GetSizer();
    if (rows == nullptr || rows->GetSizer() == nullptr || box == nullptr ||
        box->GetItemCount() != 1)
        return Base4Panels::Layout();
    auto* const pictures = dynamic_cast<wxBoxSizer*>(box->GetItem(std::size_t{0})->GetSizer());
    if (pictures == nullptr || pictures->GetItemCount() != kFoldPicture + 1)
        return Base4Panels::Layout();
    // The captions' texts came after the layout was loaded.
    for (std::size_t caption : {kPreviewCaption, kFoldCaption})
        if (wxWindow* const window = pictures->GetItem(caption)->GetWindow())
            window->InvalidateBestSize();
    Arrange(*top, *pictures, false);
    int const width = GetClientSize().x;
    // Before the window is shown the page's width is not yet the one the user gets.
    wxWindow const* const window = wxGetTopLevelParent(this);
    if (window != nullptr && window->IsShown() && RowsWidth(*rows, *rowsItem) > width)
        StackDirection(*this);
    bool const below = RowsWidth(*rows, *rowsItem) + previewItem->CalcMin().x > width;
    Arrange(*top, *pictures, below);
    // Below the rows, the preview takes the height its pictures need and the rows the rest.
    previewItem->SetProportion(below ? 0 : kPreviewShare);
    return Base4Panels::Layout();
}
