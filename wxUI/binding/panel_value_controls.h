#pragma once
// The panel-side binders of the value controls: per control type its layout-name kind, its
// placement and its creation on another parent, and the options a panel passes.

#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/text_ctrl.h"

template <>
struct PdPanelControlTraits<PdCcTextCtrl> {
    static constexpr int kProportion = 1;
    static wxString Prefix() { return "TXT"; }
    static PdCcTextCtrl* Create(wxWindow* parent) {
        return new PdCcTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                0, wxDefaultValidator, wxTextCtrlNameStr);
    }
};

// A spin field keeps the width its value and button take: stretched over a row, it would set
// its number far from its unit.
template <>
struct PdPanelControlTraits<PdCcSpinCtrl> {
    static constexpr int kProportion = 0;
    static wxString Prefix() { return "SPIN"; }
    static PdCcSpinCtrl* Create(wxWindow* parent, PdCcSpinCtrl* spin = new PdCcSpinCtrl) {
        // Fails only without a parent.
        (void)spin->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "SpinCtrl");
        return spin;
    }
};

// On another parent a new password control has an empty name.
template <>
struct PdPanelControlTraits<PdCcPasswordCtrl> {
    static constexpr int kProportion = 1;
    static wxString Prefix() { return PdCcPasswordCtrl::GetNamePrefix(); }
    static PdCcPasswordCtrl* Create(wxWindow* parent) {
        auto* password = new PdCcPasswordCtrl;
        // Fails only without a parent.
        (void)password->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxEmptyString);
        return password;
    }
};

// The lengths and converter of a text field (null: texts pass unchanged).
template <>
struct PanelBindOptions<PdCcTextCtrl> : PanelBindOptionsBase {
    unsigned long minLength = 0;
    unsigned long maxLength = ~0UL;
    wxValidator* validator = nullptr;
};

// The lengths, converter and re-entry label text of a password control.
template <>
struct PanelBindOptions<PdCcPasswordCtrl> : PanelBindOptionsBase {
    unsigned long minLength = 0;
    unsigned long maxLength = PdCcPasswordCtrl::kMaxPasswordLength;
    wxValidator* validator = nullptr;
    unsigned long reentryTextId = static_cast<unsigned long>(-1);
};

// How a spin control shows its number: one unit form for a count, or two (millimetres
// and inches) for a length, which then follows the measuring-unit preference.
struct PdSpinUnitForm {
    unsigned long unitTextId = 0;
    int stepDivisor = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
};

// A row's units: one form for a count, two for a length.
struct PdSpinUnits {
    PdSpinUnitForm millimetres;
    PdSpinUnitForm inches{};
    bool twoUnits = false;
};

// A length, following the measuring unit: a tenth of a millimetre a step, or by default a
// hundredth of an inch, shown with two decimals.
constexpr PdSpinUnits PdLengthUnits(unsigned long millimetres, unsigned long inches,
                                    int inchStepDivisor = 100) {
    return {{millimetres, 10, 1, 1}, {inches, inchStepDivisor, 2, 2}, true};
}
// A count shown with its unit text.
constexpr PdSpinUnits PdCountUnits(unsigned long unitTextId) { return {{unitTextId, 1, 0, 0}}; }

// A plain count: one unit, no unit text.
inline constexpr PdSpinUnits kPdCountUnits{{static_cast<unsigned long>(-1), 1, 0, 0}};

// A spin control of its own class (null: PdCcSpinCtrl) made on another parent.
template <>
struct PanelBindOptions<PdCcSpinCtrl> : PanelBindOptionsBase {
    PdSpinUnitForm millimetres;
    PdSpinUnitForm inches;
    bool twoUnits = false;
    wxClassInfo const* spinClass = nullptr;
};

// The shared steps of these binders: the control found or made, its label and its type's
// placement; `bind(control, data)` binds them, then the constraint icon is attached (neither
// label nor icon for a bare one). `made`, where given, is the control made on another parent.
template <typename C, typename F>
PanelControlData PdBindPanelControl(PanelBindOptionsBase const& options,
                                    wxString const& featureName, PdDataTrait const& setting,
                                    wxWindow* otherParent, F bind, C* made = nullptr) {
    if (options.panel == nullptr) return {};
    C* const control = made != nullptr
                           ? made
                           : GetOrCreatePanelControl<C>(options.panel, featureName, otherParent);
    if (control == nullptr) return {};
    PanelControlData data;
    data.control = control;
    data.bindable = control;
    if (!options.bare && !options.withoutLabel)
        data.label = GetOrCreatePanelLabel(options.panel, featureName, otherParent);
    data.sizerFlags = GetDefaultSizerFlags<C>();
    bind(*control, data);
    if (options.bare) return data;
    wxWindow* const marked =
        options.iconBesideLabel && otherParent == nullptr && data.label != nullptr ? data.label
                                                                                   : control;
    if (PdCcConstraintIcon* icon = AttachConstraintIcon(options, marked, setting, otherParent))
        data.AddWindow(icon);
    return data;
}

// With another parent a new static text there; else the panel's "<KEY>_LBL_<NAME>UNIT".
// Registers the spin's units in millimetres and inches with the application, which applies
// those of the measuring unit at once (unless the spin is built for them) and on every later
// switch.
void PdRegisterSpinUnits(PrinterDriverApp& app, PdCcSpinCtrl& spin, PdSpinUnits const& units,
                         bool builtForMillimetres);

wxWindow* GetOrCreatePanelUnitLabel(Base4Panels* panel, wxString const& featureName,
                                    wxWindow* otherParent);

PanelControlData BindPanelFeature(PanelBindOptions<PdCcTextCtrl> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent);
PanelControlData BindPanelFeature(PanelBindOptions<PdCcPasswordCtrl> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent);
PanelControlData BindPanelFeature(PanelBindOptions<PdCcSpinCtrl> const& options,
                                  wxString const& featureName, PdDataTrait const& setting,
                                  wxWindow* otherParent);
