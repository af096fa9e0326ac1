#pragma once
// The shared steps of the panels' binders: find a feature's control and label in the panel's
// layout by name (or create them on another parent, the General panel's user area), place them,
// bind them and attach the feature's constraint icon.

#include <wx/sizer.h>
#include <wx/string.h>

#include "core/model/data_trait.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_control_data.h"
#include "wxUI/controls/window_helpers.h"

// Per control type: the kind in its layout names, its sizer proportion and its creation on
// another parent (id -1, no label, default place and size, style 0, wx's default name).
template <typename C>
struct PdPanelControlTraits;

template <>
struct PdPanelControlTraits<PdCcCheckBox> {
    static constexpr int kProportion = 0;
    static wxString Prefix() { return "CHK"; }
    static PdCcCheckBox* Create(wxWindow* parent) {
        auto* box = new PdCcCheckBox;
        box->Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                    wxDefaultValidator, wxCheckBoxNameStr);
        return box;
    }
};

template <>
struct PdPanelControlTraits<PdCcChoice> {
    static constexpr int kProportion = 1;
    static wxString Prefix() { return "CH"; }
    static PdCcChoice* Create(wxWindow* parent, PdCcChoice* choice = new PdCcChoice) {
        choice->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                       wxDefaultValidator, wxChoiceNameStr);
        return choice;
    }
};

// "<KEY>_<PREFIX>_<NAME>", for example "LAYOUT_CHK_DUPLEX".
wxString MakePanelControlName(wxString const& panelKey, wxString const& prefix,
                              wxString const& featureName);

// How a panel's binder binds a feature: the panel, and where the icon goes beside a control
// made on another parent and beside one on the panel itself.
struct PanelBindOptionsBase {
    Base4Panels* panel = nullptr;
    PdIconPlacement otherParentPlacement{kConstraintIconAtOffset};
    PdIconPlacement ownPlacement{kConstraintIconAtOffset};
    // A companion behind another control on another parent: that control's label and icon
    // speak for it, so it has neither; a spin keeps the units it is made with, as the page it
    // comes from has no unit switch.
    bool bare = false;
    // A setting of another store: the panel gives it the icon it has, if any.
    bool withoutIcon = false;
    // Under another control on another parent, that control's label speaking for both.
    bool withoutLabel = false;
    // On the panel itself the icon stands beside the control's label instead of the control.
    bool iconBesideLabel = false;
};

template <typename C>
struct PanelBindOptions : PanelBindOptionsBase {};

// A choice of its own class (null: PdCcChoice) made on another parent, and its width there.
template <>
struct PanelBindOptions<PdCcChoice> : PanelBindOptionsBase {
    wxClassInfo const* choiceClass = nullptr;
    PdOtherParentWidth otherParentWidth{};
};

// With another parent a new control there; else the panel's descendant (the panel first) of the
// type named after the panel key and the feature name; null when there is none.
template <typename C>
C* GetOrCreatePanelControl(Base4Panels* panel, wxString const& featureName, wxWindow* otherParent) {
    if (otherParent != nullptr) return PdPanelControlTraits<C>::Create(otherParent);
    if (panel == nullptr) return nullptr;
    wxString const name =
        MakePanelControlName(panel->GetPanelKey(), PdPanelControlTraits<C>::Prefix(), featureName);
    return static_cast<C*>(TvCcFindWindow(name, panel, wxCLASSINFO(C)));
}

// With another parent a new static text there; else the panel's "<KEY>_LBL_<NAME>".
wxWindow* GetOrCreatePanelLabel(Base4Panels* panel, wxString const& featureName,
                                wxWindow* otherParent);

// Proportion by type, top and bottom border 0.
template <typename C>
wxSizerFlags GetDefaultSizerFlags() {
    return wxSizerFlags(PdPanelControlTraits<C>::kProportion).Border(wxTOP | wxBOTTOM, 0);
}
// A label: proportion 1, top and bottom border 2.
wxSizerFlags GetDefaultLabelSizerFlags();

// Creates the constraint icon of a bound control, placed as the options say, and binds it to
// the setting; null without control or application.
PdCcConstraintIcon* AttachConstraintIcon(PanelBindOptionsBase const& options, wxWindow* control,
                                         PdDataTrait const& setting, wxWindow* otherParent);

// The panel-side binders; a default PanelControlData without panel or control.
PanelControlData BindPanelFeature(PanelBindOptions<PdCcCheckBox> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent);
PanelControlData BindPanelFeature(PanelBindOptions<PdCcChoice> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent);
