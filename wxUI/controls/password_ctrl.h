#pragma once
// The password entry: a masked password field and, only while the typed password differs from
// the stored one, a masked confirmation field with a label between them. A password is stored
// when it is confirmed (both fields match, its length is within the limits and the validator
// leaves it unchanged) and a field is left. Fields that are wrong are red. The texts are never
// shown, copied out or logged.

#include <wx/event.h>
#include <wx/panel.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>

#include "util/flag_set.h"
#include "wxUI/controls/text_ctrl.h"

class TvCcPasswordCtrl;
class wxStaticText;

// Sent from the control (its id, the control as object) after a field changed by SetValue, after
// every text change and after every loss of focus.
wxDECLARE_EVENT(TVCC_EVT_PASSWORD_CHANGED, wxCommandEvent);

enum class PasswordStateFlags_e : std::uint32_t {
    kNone = 0,
    // The password's length is outside the limits.
    kLengthInvalid = 1,
    // Always set when the control's parts and layout are intact.
    kValid = 2,
    // The confirmation differs from the password.
    kConfirmationDiffers = 4,
    // The password differs from the stored value.
    kPasswordChanged = 8,
    // No valid state.
    kUnknown = 0xFFFFFFFF,
};
using PasswordStateFlags = TvFlagSet<PasswordStateFlags_e, 0>;

// One of the two masked fields of the control.
class TvCcPasswordSubCtrl : public TvCcTextCtrl {
public:
    enum Kind { kPassword = 0, kConfirmation = 1 };

    TvCcPasswordSubCtrl(TvCcPasswordCtrl* owner, const wxString& value, int kind);

    // The set minimum size, its width limited to 30 (an unset width gives 30).
    wxSize GetMinSize() const override;

private:
    void OnText(wxCommandEvent& event);
    void OnKillFocus(wxEvent& event);
    // Copying or cutting a password out is refused.
    void OnCopy(wxClipboardTextEvent& event);

    TvCcPasswordCtrl* m_owner;
    int m_kind;
};

class TvCcPasswordCtrl : public wxPanel {
public:
    static constexpr std::uint64_t kNoLimit = UINT64_MAX;

    TvCcPasswordCtrl() = default;

    // Makes the panel (style wxTAB_TRAVERSAL | wxNO_BORDER), the two fields, the label and the
    // sizers; false, with nothing made, when the panel cannot be made.
    [[nodiscard]] bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position,
                              const wxSize& size, const wxString& name);

    // The typed password once it is confirmed, else the stored value.
    virtual wxString GetValue() const;
    // Stores the value and puts it into both fields; TVCC_EVT_PASSWORD_CHANGED when a field
    // changed.
    virtual void SetValue(const wxString& value);
    virtual void SetMinLength(unsigned long n);
    virtual void SetMaxLength(unsigned long n);

    // False for a value outside the limits or equal to GetValue(); else SetValue.
    [[nodiscard]] bool SetValueChecked(const wxString& value);
    bool IsPasswordConfirmed() const;
    PasswordStateFlags GetPasswordState() const;
    // Commits a confirmed password when asked, then brings the parts up to date.
    void UpdateFromFields(int kind, bool commit);
    void SetConfirmationLabel(const wxString& text);
    void FocusPassword();
    // Puts the confirmation field after the password field in the Tab order while it is enabled.
    void LinkKeyViews();

    // The set minimum size, its width limited to 100 (an unset width gives 100).
    wxSize GetMinSize() const override;
    bool Show(bool show = true) override;
    bool Enable(bool enable = true) override;
    // Each field gets its own copy too.
    void SetValidator(const wxValidator& validator) override;

    std::uint64_t GetMinLength() const { return m_minLength; }
    std::uint64_t GetMaxLength() const { return m_maxLength; }
    TvCcPasswordSubCtrl* GetPasswordField() const { return m_password; }
    TvCcPasswordSubCtrl* GetConfirmationField() const { return m_confirmation; }
    wxStaticText* GetConfirmationLabel() const { return m_label; }

    // Sends TVCC_EVT_PASSWORD_CHANGED.
    void SendChanged();

protected:
    // Shown and enabled with the password field; written by subclasses and binding code.
    wxWindow* m_labelWindow = nullptr;

private:
    wxStaticText* m_label = nullptr;
    std::uint64_t m_minLength = 0;
    std::uint64_t m_maxLength = kNoLimit;
    wxString m_storedValue;
    wxColour m_normalBackground{255, 255, 255, 255};
    TvCcPasswordSubCtrl* m_password = nullptr;
    TvCcPasswordSubCtrl* m_confirmation = nullptr;

    wxDECLARE_DYNAMIC_CLASS(TvCcPasswordCtrl);
};

// Creates "TvCcPasswordCtrl" nodes (or their subclass) from the resources: id, position, size,
// name and the standard window properties; the style is fixed.
class TvCcPasswordCtrlXmlHandler : public wxXmlResourceHandler {
public:
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(TvCcPasswordCtrlXmlHandler);
};
