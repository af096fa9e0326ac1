#pragma once
// The choice of the lists the printer's web service sends (its authentication servers, a
// selection field of its input screen). Items the setting cannot hold stay greyed whatever the
// setting's enabled state says.

#include <cstdint>
#include <set>

#include "wxUI/binding/choice.h"

class PdCcSoapChoice : public PdCcChoice {
public:
    PdCcSoapChoice() = default;

    // Greys the value's item now and after every enabling of the control.
    void KeepValueDisabled(std::uint64_t value);
    // Forgets the greyed values, as a refill does.
    void ForgetDisabledValues() { m_keptDisabled.clear(); }

private:
    void EnableBound(wxWindow& control, PrinterDriverApp& app, PdBoundSetting const& setting,
                     bool enable) override;

    std::set<std::uint64_t> m_keptDisabled;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcSoapChoice);
};
