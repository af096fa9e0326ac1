/*
 * Opens the main dialog once normally and once with the plug-in launch flag, and checks that the
 * Forms panel exists both times while its button is shown only in the normal run.
 */
#include "wxUI/panels/forms/forms_panel.h"

#include "wxUI/binding/check_box.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

TEST_F(MainDialogTest, APlugInHostSeesNeitherTheFormsPanelNorItsButton) {
    struct Case {
        PdLaunchFlags_e flags;
        bool shown;
    };
    for (Case const c : {Case{kLaunchNone, true}, Case{kLaunchVask, false}}) {
        SCOPED_TRACE(c.flags);
        // Set before Open, so the dialog is built under these flags.
        app.SetLaunchFlags(PdLaunchFlags(c.flags));
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        MainDialog::PanelEntry const* entry = dialog->FindPanelEntry(PdPanelName::kForms);
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(dynamic_cast<FormsPanel*>(entry->Panel()), nullptr);
        ASSERT_NE(entry->Button(), nullptr);
        EXPECT_EQ(entry->Button()->IsShown(), c.shown);
        EXPECT_EQ(entry->bHidden, !c.shown);
        // Removes the dialog before the next case opens its own.
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
}

}  // namespace
