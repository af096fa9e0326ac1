#include "wxUI/controls/notebook.h"

wxIMPLEMENT_DYNAMIC_CLASS(TvCcNotebook, wxNotebook);

bool TvCcNotebook::InsertPage(size_t index, wxWindow* page, const wxString& text, bool select,
                              int imageId) {
    if (page != nullptr) {
        wxSize size = page->GetSize();
        size.IncTo(page->GetBestSize());
        page->SetSize(size);
    }
    return wxNotebook::InsertPage(index, page, text, select, imageId);
}
