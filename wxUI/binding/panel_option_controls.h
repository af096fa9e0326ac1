#pragma once
// The panel-side binders of the controls that show an enumerated setting's options: the radio
// panel, the separate radio buttons of a layout and the option text.

#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/static_text.h"

template <>
struct PdPanelControlTraits<PdCcRadioPanel> {
    static constexpr int kProportion = 1;
    static wxString Prefix() { return "PNL"; }
    static PdCcRadioPanel* Create(wxWindow* parent) {
        auto* panel = new PdCcRadioPanel;
        panel->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                      wxPanelNameStr);
        return panel;
    }
};

template <>
struct PdPanelControlTraits<PdCcStaticText> {
    static constexpr int kProportion = 1;
    static wxString Prefix() { return PdCcStaticText::GetNamePrefix(); }
    static PdCcStaticText* Create(wxWindow* parent) {
        auto* text = new PdCcStaticText;
        text->Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                     wxStaticTextNameStr);
        return text;
    }
};

// The feature name with "_" and the upper-cased option name appended; unchanged for an empty
// option name.
wxString AppendPanelControlNameSuffix(wxString const& featureName, char const* optionName);

// Binds the panel's "<KEY>_RB_<NAME>_<OPTION>" button (no label window) to the option at the
// index; null, binding nothing, when the panel has no such button.
PdCcRadioButton* GetOrCreatePanelRadioButton(Base4Panels* panel, wxString const& featureName,
                                             PdDataTrait const& setting, unsigned long optionIndex);

// The constraint icon right of such a button, lit only while the setting holds its option.
void AddPanelRadioButtonIcon(PdCcRadioButton* button, PdDataTrait const& setting,
                             PrinterDriverApp* app, unsigned long optionIndex);

PanelControlData BindPanelFeature(PanelBindOptions<PdCcRadioPanel> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent);
PanelControlData BindPanelFeature(PanelBindOptions<PdCcStaticText> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent);
