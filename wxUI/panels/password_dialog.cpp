/*
 * Runs a modal prompt for an identifier and a password, from the loaded layout to the returned
 * result. ShowPasswordDialog claims the one open flag, builds the dialog and reads the two texts
 * back only when the modal run ended with wxID_OK. Build wires the controls; from then on a change
 * event first recomputes the OK button and then the problem messages. m_userId and m_password have
 * two uses in turn: until OK they hold the opening texts that edits are compared with, afterwards
 * the accepted ones.
 */
#include "wxUI/panels/password_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/utf32_length.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/shared/dialog_open_flag.h"

wxIMPLEMENT_DYNAMIC_CLASS(PasswordDialog, wxDialog);

namespace {

constexpr int kMinimumWidth = 400;

// A single flag for the process, created at the first call, so that nested calls of
// ShowPasswordDialog compete for the same one.
PdDialogOpenFlag& OpenFlag() {
    static PdDialogOpenFlag s_flag;
    return s_flag;
}

}  // namespace

PasswordDialog::PasswordDialog(wxWindow* parent, PrinterDriverApp* app,
                               PasswordDialogRequest const& request)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_pApp(app) {
    // The order of the test matters: Build uses m_pApp unchecked, so it must not run without an
    // application.
    m_bComplete = app != nullptr && Build(request);
}

bool PasswordDialog::Build(PasswordDialogRequest const& request) {
    wxPanel* const layout = wxXmlResource::Get()->LoadPanel(this, "PasswordDialog");
    if (layout == nullptr) return false;
    m_pPassword = dynamic_cast<PdCcPasswordCtrl*>(
        TvCcFindWindow("PASSWORDPANEL_PW_PASSWORD", layout, wxCLASSINFO(TvCcPasswordCtrl)));
    m_pUserId = dynamic_cast<PdCcTextCtrl*>(
        TvCcFindWindow("PASSWORDPANEL_TXT_USERID", layout, wxCLASSINFO(TvCcTextCtrl)));
    if (m_pPassword == nullptr || m_pUserId == nullptr) return false;
    auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(layout, 1, wxEXPAND, 0);
    SetSizer(sizer);

    // Bound while m_pOk and the problem labels are still null: a change event sent during the
    // setup below gets no further than the null checks in UpdateOkButton and UpdateProblems.
    m_pPassword->Bind(TVCC_EVT_PASSWORD_CHANGED, &PasswordDialog::OnPasswordChanged, this);
    m_pPassword->SetMinLength(request.passwordMinLength);
    m_pPassword->SetMaxLength(request.passwordMaxLength);
    if (request.passwordValidator != nullptr) m_pPassword->SetValidator(*request.passwordValidator);
    m_pPassword->SetConfirmationLabel(request.confirmationLabel);
    // Kept in converted form, and before the control receives it, because OnPasswordChanged
    // compares the entries with it.
    m_password = TvCcConvertText(request.initialPassword, request.passwordValidator);
    m_pPassword->SetValue(m_password);
    m_pPassword->Enable(m_pPassword->IsThisEnabled());
    m_pPassword->FocusPassword();

    m_pUserId->Bind(wxEVT_TEXT, &PasswordDialog::OnUserIdEvent, this);
    m_pUserId->Bind(wxEVT_KILL_FOCUS, &PasswordDialog::OnUserIdEvent, this);
    m_pUserId->SetMinLength(request.userIdMinLength);
    m_pUserId->SetMaxLength(request.userIdMaxLength);
    if (request.userIdValidator != nullptr) m_pUserId->SetValidator(*request.userIdValidator);
    m_userId = TvCcConvertText(request.initialUserId, request.userIdValidator);
    m_pUserId->SetText(m_userId, false);
    m_pUserId->Enable(m_pUserId->IsThisEnabled());

    m_pOk = dynamic_cast<wxButton*>(FindWindow(wxID_OK));
    m_pCancel = dynamic_cast<wxButton*>(FindWindow(wxID_CANCEL));
    if (m_pOk == nullptr || m_pCancel == nullptr) return false;
    m_pOk->Bind(wxEVT_BUTTON, &PasswordDialog::OnOk, this);
    m_pApp->LocalizeWindow(m_pOk, L10N_CUSTOMPAPER_BTN_OK);
    m_pCancel->Bind(wxEVT_BUTTON, &PasswordDialog::OnCancel, this);
    m_pApp->LocalizeWindow(m_pCancel, L10N_CUSTOMPAPER_BTN_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &PasswordDialog::OnClose, this);
    // Sets the opening state directly, since the button pointers were null for any event that came
    // earlier.
    UpdateOkButton();
    m_pUserIdProblem = AddProblemLabel(m_pUserId, "PASSWORDPANEL_LBL_USERIDPROBLEM");
    m_pPasswordProblem = AddProblemLabel(m_pPassword, "PASSWORDPANEL_LBL_PASSWORDPROBLEM");
    if (m_pUserIdProblem == nullptr || m_pPasswordProblem == nullptr) return false;

    if (GetTitle() != request.title) SetTitle(request.title);
    TvCcSetLabel(TvCcFindWindow("PASSWORDPANEL_LBL_INFO", layout, nullptr), request.info);
    TvCcSetLabel(TvCcFindWindow("PASSWORDPANEL_LBL_USERID", layout, nullptr), request.userIdLabel);
    TvCcSetLabel(TvCcFindWindow("PASSWORDPANEL_LBL_PASSWORD", layout, nullptr),
                 request.passwordLabel);

    // Clears any minimum size first, so that Fit can shrink to the content. A fitted width of 320
    // is then raised to 400, one of 450 stays.
    SetMinSize(wxDefaultSize);
    Fit();
    if (GetSize().x < kMinimumWidth) SetSize(wxSize(kMinimumWidth, GetSize().y));
    Layout();
    Centre(wxBOTH);
    return true;
}

bool PasswordDialog::IsUserIdTooShort() const {
    // With a minimum of 3, "id" is too short (2 < 3) and "id1" is not; with a minimum of 0 even an
    // empty text passes.
    return TvGetUtf32Length(m_pUserId->GetValue()) < m_pUserId->GetMinLength();
}

void PasswordDialog::UpdateOkButton() {
    if (m_pOk == nullptr || m_pPassword == nullptr || m_pUserId == nullptr) return;
    TvCcEnable(m_pOk, m_pPassword->IsPasswordConfirmed() && !IsUserIdTooShort());
}

// A field counts as edited from its first text other than the one it opened with: a focus
// that comes and goes, or a refused key, leaves its message hidden.
void PasswordDialog::OnPasswordChanged(wxCommandEvent& event) {
    event.Skip();
    UpdateOkButton();
    // The flag never falls back: with an empty opening text, typing "pw1" and erasing it again
    // still counts as edited. It is set before UpdateProblems, which reads it.
    m_bPasswordEdited = m_bPasswordEdited ||
                        m_pPassword->GetPasswordField()->GetValue() != m_password ||
                        m_pPassword->GetConfirmationField()->GetValue() != m_password;
    UpdateProblems();
}

void PasswordDialog::OnUserIdEvent(wxEvent& event) {
    event.Skip();
    // Enabling again recolours a text below its minimum.
    m_pUserId->Enable(m_pUserId->IsThisEnabled());
    UpdateOkButton();
    m_bUserIdEdited = m_bUserIdEdited || m_pUserId->GetValue() != m_userId;
    UpdateProblems();
}

// The buttons' and the close box's events end here: the dialog's own handling would end the
// modal run a second time.
void PasswordDialog::OnOk(wxCommandEvent&) {
    // Both texts are stored before the modal run ends, because ShowPasswordDialog reads them right
    // after ShowModal returns.
    m_password = m_pPassword->GetValue();
    m_userId = TvCcConvertText(m_pUserId->GetValue(), m_pUserId->GetValidator());
    TvCcEndEditing(this);
    EndWith(wxID_OK);
}

void PasswordDialog::OnCancel(wxCommandEvent&) {
    TvCcEndEditing(this);
    EndWith(wxID_CANCEL);
}

void PasswordDialog::OnClose(wxCloseEvent&) {
    TvCcEndEditing(this);
    EndWith(wxID_CANCEL);
}

void PasswordDialog::EndWith(int code) {
    // EndModal is valid only during a modal run, so a second way out taken after the first does
    // nothing.
    if (IsModal()) EndModal(code);
}

PasswordDialogResult ShowPasswordDialog(PrinterDriverApp* app, wxWindow* parent,
                                        PasswordDialogRequest const& request) {
    if (app == nullptr) return {};
    // Named, so that the claim lives through the modal loop: a call made from inside that loop
    // finds the flag taken and returns an empty result.
    PdDialogOpenFlag::Claim const claim(OpenFlag());
    if (!claim.IsTaken()) return {};
    PasswordDialogResult result;
    auto* const dialog = new PasswordDialog(parent, app, request);
    if (dialog->IsComplete() && dialog->ShowModal() == wxID_OK)
        result = {1, dialog->GetUserId(), dialog->GetPassword()};
    // Reached for an incomplete dialog too. The result must be filled before this, as the getters
    // return references into the dialog.
    dialog->Destroy();
    return result;
}
