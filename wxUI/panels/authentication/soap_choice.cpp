/*
 * Remembers greyed values in a set, so that the greying can be repeated after the base class has
 * set the control's state.
 */
#include "wxUI/panels/authentication/soap_choice.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSoapChoice, PdCcChoice);

void PdCcSoapChoice::KeepValueDisabled(std::uint64_t value) {
    m_keptDisabled.insert(value);
    DisableValue(value);
}

void PdCcSoapChoice::EnableBound(wxWindow& control, PrinterDriverApp& app,
                                 PdBoundSetting const& setting, bool enable) {
    // Base first: its enabling could undo the greying.
    PdCcChoice::EnableBound(control, app, setting, enable);
    for (std::uint64_t value : m_keptDisabled) DisableValue(value);
}
