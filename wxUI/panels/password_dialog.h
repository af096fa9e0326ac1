#pragma once
// The small modal dialog that asks for an identifier and a password (typed twice) and returns
// both; OK is enabled only for an identifier and a confirmed password within their limits, and
// a field the user edited says in red under it what is wrong while it is. Nothing is written to
// the settings while it is open, and only one may be open at a time.

#include <wx/dialog.h>

class PdCcPasswordCtrl;
class PdCcTextCtrl;
class PrinterDriverApp;
class wxButton;
class wxStaticText;
class wxValidator;

struct PasswordDialogResult {
    int accepted = 0;  // 1 when the user left the dialog with OK
    wxString userId;   // as entered, after its validator's conversion
    wxString enteredPassword;
};

// What the dialog asks: the texts (the layout's placeholders give way to them), the initial
// values and each field's converter (null: none) and lengths in characters.
struct PasswordDialogRequest {
    wxString initialUserId;
    wxString initialPassword;
    wxString title;
    wxString info;
    wxString userIdLabel;
    wxValidator* userIdValidator = nullptr;
    unsigned userIdMinLength = 0;
    unsigned userIdMaxLength = 0;
    wxString passwordLabel;
    wxString confirmationLabel;
    wxValidator* passwordValidator = nullptr;
    unsigned passwordMinLength = 0;
    unsigned passwordMaxLength = 0;
};

class PasswordDialog : public wxDialog {
public:
    // Builds nothing: for creation by class name.
    PasswordDialog() = default;
    // Builds the dialog on the parent from the layout "PasswordDialog"; without application, or
    // with a control or button of the layout missing, it stays incomplete and is never shown.
    PasswordDialog(wxWindow* parent, PrinterDriverApp* app, PasswordDialogRequest const& request);

    bool IsComplete() const { return m_bComplete; }
    // Filled by OK.
    wxString const& GetUserId() const { return m_userId; }
    wxString const& GetPassword() const { return m_password; }

private:
    [[nodiscard]] bool Build(PasswordDialogRequest const& request);
    // A hidden red message in a row of its own under the field's row, right under the field.
    wxStaticText* AddProblemLabel(wxWindow* field, char const* name);
    bool IsUserIdTooShort() const;
    // OK only for a confirmed password and an identifier of at least its minimum length.
    void UpdateOkButton();
    // Shows the message of each wrong field the user has edited and hides the others; the
    // dialog takes the height they need.
    void UpdateProblems();
    void OnPasswordChanged(wxCommandEvent& event);
    void OnUserIdEvent(wxEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void EndWith(int code);

    PrinterDriverApp* m_pApp = nullptr;
    PdCcPasswordCtrl* m_pPassword = nullptr;
    PdCcTextCtrl* m_pUserId = nullptr;
    wxButton* m_pOk = nullptr;
    wxButton* m_pCancel = nullptr;
    wxStaticText* m_pUserIdProblem = nullptr;
    wxStaticText* m_pPasswordProblem = nullptr;
    bool m_bComplete = false;
    bool m_bUserIdEdited = false;
    bool m_bPasswordEdited = false;
    // The texts the fields opened with, until OK takes the entered ones.
    wxString m_userId;
    wxString m_password;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PasswordDialog);
};

// Shows the dialog modally over the parent and returns what the user accepted; not accepted,
// with empty texts, without application, for an incomplete dialog, on Cancel or the close box,
// and at once while another one is open.
PasswordDialogResult ShowPasswordDialog(PrinterDriverApp* app, wxWindow* parent,
                                        PasswordDialogRequest const& request);
