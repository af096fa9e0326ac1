#pragma once
// The label that check boxes and radio buttons wrap to the width the layout gives them: the
// full label, as the program set it, is held apart from the wrapped text shown, and the best size
// is always that of the full label.

#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

template <class Base>
class TvCcWrappingLabel : public Base {
public:
    TvCcWrappingLabel();

    // The full label; the control shows it wrapped at the next size event.
    void SetLabel(const wxString& label) override;
    // The shown label while wrapping runs, else the full label.
    wxString GetLabel() const override;

protected:
    wxSize DoGetBestSize() const override;
    // Whether the size handler wraps; the radio button can turn it off.
    virtual bool WrapsLabel() const { return true; }

private:
    // A label given only at creation counts as the full label.
    const wxString& FullLabel() const;
    void OnSize(wxSizeEvent& event);

    mutable wxString m_fullLabel;
    mutable bool m_hasFullLabel = false;
    bool m_wrapping = false;
};
