#include "wxUI/panels/customize_dialog_content.h"

#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

wxPanel* LoadCustomizeDialogContent(wxDialog& dialog, wxString const& layoutName) {
    wxPanel* const content = wxXmlResource::Get()->LoadPanel(&dialog, layoutName);
    if (content == nullptr) return nullptr;
    // The layout blocks its events at the panel, as a dialog of its own does: inside this
    // dialog, which blocks them itself, Escape would never reach the dialog's Cancel.
    content->SetExtraStyle(content->GetExtraStyle() & ~wxWS_EX_BLOCK_EVENTS);
    auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(content, 1, wxEXPAND);
    dialog.SetSizerAndFit(sizer);
    return content;
}
