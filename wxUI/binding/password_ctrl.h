#pragma once
// The password control bound to a password setting of the record or an SNMP password
// preference. It shows the setting masked and writes a new password only when an entry field is
// left with a confirmed password; typing alone changes nothing. The setting's field holds bytes:
// a character that would take the password past the field is refused with the bell, and a
// password that does not fit is never written shortened.

#include <cstdint>
#include <functional>

#include "wxUI/binding/bindable.h"
#include "wxUI/binding/field_problem.h"
#include "wxUI/controls/password_ctrl.h"

class PdCcPasswordCtrl : public TvCcPasswordCtrl, public PdCcBindableEx<PdCcPasswordCtrl> {
public:
    // No password control accepts more characters.
    static constexpr unsigned long kMaxPasswordLength = 64;

    PdCcPasswordCtrl() = default;
    ~PdCcPasswordCtrl() override;

    using TvCcPasswordCtrl::Bind;

    // "PW", the kind part of a password control's layout name.
    static wxString const& GetNamePrefix();

    // The loss of focus of either entry field.
    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;
    wxWindow* GetLabelWindow() const { return m_labelWindow; }
    // The most bytes the password's UTF-8 form may take; no limit at first.
    std::uint64_t GetMaxBytes() const { return m_maxBytes; }

    // Limits the lengths (at most 64 characters and the setting's bytes), takes the converter,
    // hides the re-entry field, shows the setting's password when it fits, localises the labels
    // and binds. A control not created yet is bound without any of that; without application
    // the control shows nothing of the setting and changes nothing.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app, wxWindow* label,
                       unsigned long minLength, unsigned long maxLength, wxValidator* validator,
                       unsigned long reentryTextId);
    void BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label,
                       unsigned long minLength, unsigned long maxLength, wxValidator* validator,
                       unsigned long reentryTextId);
    void OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data);

    // Says under the control why its password cannot be kept, in the text `say` gives for
    // GetProblemTextId(), until the password is confirmed; the text follows the typing.
    void ShowProblem(std::function<wxString(unsigned long textId)> say);
    // The localisation text that says why: an empty field that wants one character asks for it as
    // a text field does (no second field is shown for it); any other asks for the same password,
    // within its length, in both fields.
    unsigned long GetProblemTextId() const;
    wxStaticText* GetProblemLabel() const { return m_problem.GetLabel(); }
    // The colour of every message that says why a field cannot be taken.
    static wxColour const& GetProblemColour();

private:
    void OnChangedWhileProblem(wxCommandEvent& event);
    void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) override;
    // Both entry fields and both labels are laid out again.
    void ShowBound(wxWindow& control, bool show) override;

    void OnFieldChar(wxKeyEvent& event);

    std::uint64_t m_maxBytes = kNoLimit;
    PdCcFieldProblem m_problem{this};
    std::function<wxString(unsigned long textId)> m_sayProblem;
    unsigned long m_problemTextId = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcPasswordCtrl);
};

// The password control of the input screens the printer's web service describes; bound to no
// setting. Its validator reaches both entry fields, as the base control's does. The length limits
// act in the two entry fields only: the confirmation asks just that both fields agree.
class PdCcSoapPasswordCtrl : public PdCcPasswordCtrl {
public:
    PdCcSoapPasswordCtrl() = default;

    void SetMinLength(unsigned long n) override;
    void SetMaxLength(unsigned long n) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcSoapPasswordCtrl);
};
