#pragma once
// The password dialog brought by real keys to where it says why under a field: a password typed
// once into the field that has the focus as the dialog opens, not yet confirmed.

#include <wx/window.h>

#include "wxUI/controls/password_ctrl.h"
#include "wxUI/testing/gui_harness.h"
#include "wxUI/testing/typing.h"

// False when the field is missing or the message never shows.
inline bool TypeWrongPasswordDialogEntries(wxWindow* dialog) {
    auto* const password =
        dynamic_cast<TvCcPasswordCtrl*>(dialog->FindWindow("PASSWORDPANEL_PW_PASSWORD"));
    if (password == nullptr) return false;
    guitest::TypeOver(password->GetPasswordField(), "a");
    bool const shown = guitest::WaitUntil([dialog] {
        wxWindow* const message = dialog->FindWindow("PASSWORDPANEL_LBL_PASSWORDPROBLEM");
        return message != nullptr && message->IsShownOnScreen();
    });
    return shown && guitest::WaitForPaint(dialog);
}
