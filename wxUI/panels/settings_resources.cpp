#include "wxUI/panels/settings_resources.h"

#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/tools_scroller.h"
#include "wxUI/controls/images.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/password_ctrl.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/panels/favorites_combo_box.h"
#include "wxUI/panels/generic_panel.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/stand_in_panels.h"
#include "wxUI/resources/embedded_resources.h"

namespace {

// The classes the layouts create by name; naming them links them in, through a store the
// optimiser keeps.
wxClassInfo const* volatile s_namedClass = nullptr;

void NameLayoutClasses() {
    wxClassInfo const* const classes[] = {
        wxCLASSINFO(MainDialog),       wxCLASSINFO(PdCcToolsScroller),
        wxCLASSINFO(PdCcBitmapButton), wxCLASSINFO(PdCcFavoritesComboBox),
        wxCLASSINFO(PdCcSplitButton),  wxCLASSINFO(PdStandInPanel),
        wxCLASSINFO(GenericPanel),     wxCLASSINFO(PdCcChoice),
        wxCLASSINFO(PdCcCheckBox),     wxCLASSINFO(PdCcSpinCtrl)};
    for (wxClassInfo const* info : classes) s_namedClass = info;
    (void)PdStandInPanelCount();
}

}  // namespace

void PdInitSettingsResources() {
    static bool const s_done = [] {
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        if (wxImage::FindHandler(wxBITMAP_TYPE_JPEG) == nullptr)
            wxImage::AddHandler(new wxJPEGHandler);
        if (wxImage::FindHandler(wxBITMAP_TYPE_TIFF) == nullptr)
            wxImage::AddHandler(new wxTIFFHandler);
        wxXmlResource* const resources = wxXmlResource::Get();
        resources->AddHandler(new TvCcSpinCtrlXmlHandler);
        resources->AddHandler(new TvCcPasswordCtrlXmlHandler);
        resources->AddHandler(new TvCcListCtrlXmlHandler);
        resources->AddHandler(new wxImageXmlHandler);
        resources->InitAllHandlers();
        NameLayoutClasses();
        InitMainLayoutResources();
        InitPanelImageResources();
        InitAboutLogoResources();
        return true;
    }();
    (void)s_done;
}
