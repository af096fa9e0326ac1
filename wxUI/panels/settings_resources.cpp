/*
 * Prepares wxWidgets to build the settings windows from XML layouts. Picture decoders come first,
 * then the handlers that turn layout nodes into controls, and last the embedded bundles. The whole
 * sequence hangs on one static local, so a repeated call does nothing. A table of class infos at
 * namespace scope keeps classes linked that are otherwise known only by name.
 */
#include "wxUI/panels/settings_resources.h"

#include <wx/image.h>
#include <wx/xrc/xmlres.h>

#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/keychain_button.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/notebook.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/static_text.h"
#include "wxUI/binding/tab_list_box.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/binding/tools_scroller.h"
#include "wxUI/controls/images.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/min_size_panel.h"
#include "wxUI/controls/page_scroller.h"
#include "wxUI/controls/password_ctrl.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/panels/customize_general_panel_dialog.h"
#include "wxUI/panels/favorites_combo_box.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/stand_in_panels.h"
#include "wxUI/resources/embedded_resources.h"

// The classes the layouts create by name. Naming them in an object the program keeps links
// them in: the optimiser drops an unused local array, and with it the reference.
extern wxClassInfo const* const gc_pdLayoutClasses[];
// A layout finds its class at run time by the name in the XML, which the linker can't see; a class
// used in layouts alone needs an entry here. The extern declaration above matters as well: without
// it a const array has internal linkage and may be dropped.
wxClassInfo const* const gc_pdLayoutClasses[] = {
    wxCLASSINFO(MainDialog),
    wxCLASSINFO(PdCcToolsScroller),
    wxCLASSINFO(TvCcPageScroller),
    wxCLASSINFO(PdCcBitmapButton),
    wxCLASSINFO(PdCcFavoritesComboBox),
    wxCLASSINFO(PdCcSplitButton),
    wxCLASSINFO(PdStandInPanel),
    wxCLASSINFO(PdCcCheckBox),
    wxCLASSINFO(PdCcChoice),
    wxCLASSINFO(PdCcSpinCtrl),
    wxCLASSINFO(PdCcListCtrl),
    wxCLASSINFO(PdCcStaticText),
    wxCLASSINFO(PdCcRadioButton),
    wxCLASSINFO(TvCcMinHeightLikeComboBoxPanel),
    wxCLASSINFO(PdCcRadioPanel),
    wxCLASSINFO(PdCcParentDrawnPanel),
    wxCLASSINFO(CustomizeGeneralPanelDialog),
    wxCLASSINFO(PdCcNotebook),
    wxCLASSINFO(PdCcTextCtrl),
    wxCLASSINFO(PdCcPasswordCtrl),
    wxCLASSINFO(PdCcKeyChainButton),
    wxCLASSINFO(PdCcSuccessFailurePanel),
};

void PdInitSettingsResources() {
    // C++ runs the initialiser of a local static once, even when several threads arrive together;
    // the value itself carries no meaning.
    static bool const s_done = [] {
        // The lookup avoids a second decoder when something else has already added one. wxImage
        // takes ownership of the new handler, so nobody deletes it here.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        if (wxImage::FindHandler(wxBITMAP_TYPE_JPEG) == nullptr)
            wxImage::AddHandler(new wxJPEGHandler);
        if (wxImage::FindHandler(wxBITMAP_TYPE_TIFF) == nullptr)
            wxImage::AddHandler(new wxTIFFHandler);
        wxXmlResource* const resources = wxXmlResource::Get();
        // The resource object owns its handlers and asks them in the order they were added. The
        // program's own therefore go in before InitAllHandlers appends the toolkit's, and get the
        // first say on a node.
        resources->AddHandler(new TvCcSpinCtrlXmlHandler);
        resources->AddHandler(new TvCcPasswordCtrlXmlHandler);
        resources->AddHandler(new TvCcListCtrlXmlHandler);
        resources->AddHandler(new PdCcTabListBoxXmlHandler);
        resources->AddHandler(new wxImageXmlHandler);
        resources->InitAllHandlers();
        // After every panel class of the program registered itself.
        PdRegisterStandInPanels();
        InitMainLayoutResources();
        InitPanelImageResources();
        InitAboutLogoResources();
        return true;
    }();
    (void)s_done;
}
