#include "wxUI/controls/notebook.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcNotebook, wxNotebook);

namespace {

void GrowToBestSize(wxWindow* page) {
    wxSize size = page->GetSize();
    size.IncTo(page->GetBestSize());
    page->SetSize(size);
}

}  // namespace

bool TvCcNotebook::InsertPage(size_t index, wxWindow* page, const wxString& text, bool select,
                              int imageId) {
    if (page != nullptr) GrowToBestSize(page);
    return wxNotebook::InsertPage(index, page, text, select, imageId);
}

void TvCcNotebook::FitPagesToBestSize() {
    for (std::size_t index = 0; index < GetPageCount(); ++index) {
        wxWindow* const page = GetPage(index);
        if (page == nullptr) continue;
        GrowToBestSize(page);
        page->Layout();
    }
}
