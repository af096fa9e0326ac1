#pragma once
// Tests of the General panel in the main dialog, which opens on it.

#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/main_dialog_fixture.h"

class GenericPanelFixture : public MainDialogTest {
protected:
    // The General page, current after opening; null when the dialog failed.
    GenericPanel* OpenGeneral() {
        MainDialog* const dialog = Open();
        if (dialog == nullptr) return nullptr;
        return dynamic_cast<GenericPanel*>(dialog->GetCurrentPanel());
    }
};
