#pragma once
// The choice of a paper profile for one of the six profile groups (main paper, the four covers,
// the perfect-binding cover): "No Setting" and every profile the group may use, labelled with
// the profile's name; the selected profile's description is the control's tooltip. A pick
// applies the profile to its whole group in one change; the list follows the profiles.

#include "wxUI/binding/choice.h"

struct PdPaperProfileData;

class PdCcPaperProfileChoice : public PdCcChoice {
public:
    PdCcPaperProfileChoice() = default;

    using PdCcChoice::BindToSetting;
    // A profile index setting binds with its profiles; any other (the input tray) as a choice.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                       wxWindow* label) override;
    // The feature's option, then the profiles the feature may use. When `value` is on offer it
    // is selected without event; when it is not, item 0 is selected with an event, so the
    // setting follows through a normal pick.
    void SetOptions(PdEnumFeature const& feature, PrinterDriverApp* app, unsigned long value);
    // The selected item's description as the control's tooltip.
    void UpdateToolTip();
    // Lines "label: value": number, size, feed direction, type, weight, colour, pre-punched;
    // empty for a null profile or application.
    static wxString MakeProfileDescription(PdPaperProfileData const* profile,
                                           PrinterDriverApp* app);

    void OnProfileEvent(wxEvent& event, BindablePrivateDataEx* data);
    void OnProfilesUpdate(PdUpdateFlags flags, BindablePrivateDataEx const& data);

private:
    wxString ToolTipOf(unsigned index) const;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcPaperProfileChoice);
};
