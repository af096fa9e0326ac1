#pragma once
// The notebook of the settings panels: wx's own, registered under its name so that the layouts
// and the bindable layer can name it.

#include <wx/notebook.h>

class TvCcNotebook : public wxNotebook {
public:
    TvCcNotebook() = default;

    // The page starts at least at its best size: the toolkit sizes it only when it first shows
    // the notebook, and a layout before that would squeeze its rows into wx's default size.
    bool InsertPage(size_t index, wxWindow* page, const wxString& text, bool select = false,
                    int imageId = NO_IMAGE) override;
    // Each page grown to its best size again and laid out, for texts changed after the pages
    // were inserted (a translation longer than the layout's): until the toolkit first shows the
    // notebook, a page keeps the size it was inserted at, and the toolkit's first allocation
    // would take the rows as that size laid them out.
    void FitPagesToBestSize();

private:
    wxDECLARE_DYNAMIC_CLASS(TvCcNotebook);
};
