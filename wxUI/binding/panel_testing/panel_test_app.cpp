#include "wxUI/binding/panel_testing/panel_test_app.h"

#include <wx/tooltip.h>
#include <wx/xrc/xmlres.h>

#include "wxUI/controls/images.h"
#include "wxUI/resources/embedded_resources.h"

PdPanelTestApp::PdPanelTestApp() {
    ui.SetApp(&app);
    app.GetPrinterId() = "q";
    app.SetConfigNames("App", "Vendor", "", 1);
}

void PdInitPanelTestResources() {
    static bool const s_done = [] {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
        InitPanelImageResources();
        return true;
    }();
    (void)s_done;
}

wxString PdToolTipText(wxWindow* window) {
    return window->GetToolTip() != nullptr ? window->GetToolTip()->GetTip() : wxString();
}
