/*
 * Asks for the secure-print ID and password, through a replacement function if one is set and
 * otherwise through the password dialog. For the dialog it fills one request with localized texts,
 * validators and length limits, then converts the result to UTF-8.
 */
#include "wxUI/panels/secure_print_prompt.h"

#include <utility>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/panels/password_dialog.h"

namespace {

// Letters, digits and the space, full-width forms folded.
constexpr unsigned kSecurePrintMinLength = 1;
constexpr unsigned kSecurePrintMaxLength = 8;

PdSecurePrintPrompt& Prompt() {
    static PdSecurePrintPrompt s_prompt;
    return s_prompt;
}

}  // namespace

PdSecurePrintAnswer PdAskSecurePrintPassword(PrinterDriverApp* app, wxWindow* parent) {
    // The replacement comes before the application check, so it answers even when app is null.
    if (Prompt()) return Prompt()(parent);
    if (app == nullptr) return {};
    PasswordDialogRequest request;
    request.title = app->LocalizeFeature(L10N_PASSWORDPANEL_LBL_TITLE);
    request.info = app->LocalizeFeature(L10N_PASSWORDPANEL_LBL_INFO);
    request.userIdLabel = app->LocalizeFeature(L10N_PASSWORDPANEL_LBL_USERID);
    request.passwordLabel = app->LocalizeFeature(L10N_PASSWORDPANEL_LBL_PASSWORD);
    request.confirmationLabel = app->LocalizeFeature(L10N_LBL_WAITMODEPASSWORDAGAIN);
    request.userIdValidator = TvCcGetTextConverter(kTvCcTextLettersDigitsSpace);
    request.passwordValidator = TvCcGetTextConverter(kTvCcTextLettersDigitsSpace);
    request.userIdMinLength = request.passwordMinLength = kSecurePrintMinLength;
    request.userIdMaxLength = request.passwordMaxLength = kSecurePrintMaxLength;
    PasswordDialogResult const result = ShowPasswordDialog(app, parent, request);
    // Every outcome but 1 gives the default answer, not accepted and with empty strings, so text
    // typed before a cancel does not reach the caller.
    if (result.accepted != 1) return {};
    return {true, result.userId.utf8_string(), result.enteredPassword.utf8_string()};
}

void PdSetSecurePrintPrompt(PdSecurePrintPrompt prompt) { Prompt() = std::move(prompt); }
