#pragma once
// The password dialog brought by real keys to where it says why under both fields: an identifier
// typed and erased, a password typed once and not yet confirmed.

#include <wx/window.h>

#include "wxUI/controls/password_ctrl.h"
#include "wxUI/testing/gui_harness.h"
#include "wxUI/testing/typing.h"

// False when a field is missing or a message never shows.
[[nodiscard]] inline bool TypeWrongPasswordDialogEntries(wxWindow* dialog) {
    wxWindow* const id = dialog->FindWindow("PASSWORDPANEL_TXT_USERID");
    auto* const password =
        dynamic_cast<TvCcPasswordCtrl*>(dialog->FindWindow("PASSWORDPANEL_PW_PASSWORD"));
    if (id == nullptr || password == nullptr) return false;
    guitest::TypeOver(id, "a");
    guitest::TypeOver(id, "");
    guitest::TypeOver(password->GetPasswordField(), "a");
    bool const shown = guitest::WaitUntil([dialog] {
        for (char const* name :
             {"PASSWORDPANEL_LBL_USERIDPROBLEM", "PASSWORDPANEL_LBL_PASSWORDPROBLEM"}) {
            wxWindow* const message = dialog->FindWindow(name);
            if (message == nullptr || !message->IsShownOnScreen()) return false;
        }
        return true;
    });
    return shown && guitest::WaitForPaint(dialog);
}
