#include "wxUI/binding/panel_controls.h"

#include <wx/stattext.h>

wxString MakePanelControlName(wxString const& panelKey, wxString const& prefix,
                              wxString const& featureName) {
    return panelKey + "_" + prefix + "_" + featureName;
}

wxWindow* GetOrCreatePanelLabel(Base4Panels* panel, wxString const& featureName,
                                wxWindow* otherParent) {
    if (otherParent != nullptr)
        return new wxStaticText(otherParent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxDefaultSize, 0, wxStaticTextNameStr);
    if (panel == nullptr) return nullptr;
    return TvCcFindWindow(MakePanelControlName(panel->GetPanelKey(), "LBL", featureName), panel,
                          nullptr);
}

wxSizerFlags GetDefaultLabelSizerFlags() { return wxSizerFlags(1).Border(wxTOP | wxBOTTOM, 2); }

PdCcConstraintIcon* AttachConstraintIcon(PanelBindOptionsBase const& options, wxWindow* control,
                                         PdDataTrait const& setting, wxWindow* otherParent) {
    PrinterDriverApp* const app = options.panel != nullptr ? options.panel->GetApp() : nullptr;
    if (control == nullptr || app == nullptr || options.withoutIcon) return nullptr;
    auto* icon = new PdCcConstraintIcon;
    if (!icon->Create(control, otherParent != nullptr ? options.otherParentPlacement
                                                      : options.ownPlacement)) {
        delete icon;
        return nullptr;
    }
    icon->BindTrait(setting, app, 255);
    return icon;
}
