// The Options panel's customise buttons, the panel-order dialog opened by a real
// click, and which panel is current once a customise dialog has ended.

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>

#include "wxUI/panels/customize_panel_order_dialog.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/options/options_panel.h"
#include "wxUI/panels/panel_names.h"

namespace {

class OptionsCustomizeTest : public MainDialogTest {
protected:
    // The dialog open, with the Options panel current.
    OptionsPanel* OpenOptions() {
        MainDialog* const dialog = Open();
        if (dialog == nullptr) return nullptr;
        MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kOptions);
        EXPECT_TRUE(dialog->SelectPanelEntry(entry));
        auto* const panel = dynamic_cast<OptionsPanel*>(entry->Panel());
        // The buttons are on the Driver page.
        if (auto* pages = dynamic_cast<wxNotebook*>(dialog->FindWindow("OPTIONS_NTB_OPTIONS")))
            pages->ChangeSelection(1);
        // At the page's end, scrolled to.
        if (auto* page = dynamic_cast<wxScrolledWindow*>(dialog->FindWindow("OPTIONS_PNL_DRIVER")))
            page->Scroll(0, page->GetVirtualSize().y);
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
        guitest::SaveScreenshot("options-panel-driver-main-dialog", dialog);
        return panel;
    }
    static wxButton* Button(wxWindow* panel, char const* name) {
        return dynamic_cast<wxButton*>(panel->FindWindow(name));
    }
};

TEST_F(OptionsCustomizeTest, TheOrderButtonOpensThePanelOrderDialogAndTheOptionsPanelStaysCurrent) {
    OptionsPanel* const options = OpenOptions();
    ASSERT_NE(options, nullptr);
    wxButton* const general = Button(options, "OPTIONS_BTN_CUSTOMIZEGENERALPANEL");
    wxButton* const order = Button(options, "OPTIONS_BTN_CUSTOMIZEPANELORDER");
    ASSERT_NE(general, nullptr);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(general->GetLabel(), wxString::FromUTF8("Configure General Panel…"));
    EXPECT_EQ(order->GetLabel(), wxString::FromUTF8("Customize Panel Order…"));

    auto seen = std::make_shared<wxString>();
    guitest::ModalScript script([seen](wxDialog* shown) {
        if (wxDynamicCast(shown, CustomizePanelOrderDialog) != nullptr) *seen = shown->GetTitle();
        guitest::Click(shown->FindWindow(wxID_CANCEL));
    });
    guitest::Click(order);
    EXPECT_TRUE(guitest::WaitUntil([&] { return !seen->empty(); }));
    EXPECT_EQ(*seen, "Customize Panel Order");
    EXPECT_EQ(ui.GetMainDialog()->GetCurrentEntry()->className, PdPanelName::kOptions);
}

// A customise dialog stand-in that makes the General panel current, as the General panel's
// dialog does, and ends with OK or Cancel.
template <int kResult>
int SelectGeneralPanel(PrinterDriverApp* app) {
    MainDialog* const dialog = PdGetMainDialog(app);
    EXPECT_TRUE(dialog->SelectPanelEntry(dialog->FindPanelEntry(PdPanelName::kGeneric)));
    return kResult;
}

TEST_F(OptionsCustomizeTest, TheGeneralPanelStaysCurrentOnlyAfterOKWithItsButtonShown) {
    struct Case {
        char const* name;
        int (*show)(PrinterDriverApp*);
        int result;
        bool generalShown;
        wchar_t const* current;
    };
    Case const cases[] = {
        {"OK, button shown", SelectGeneralPanel<wxID_OK>, wxID_OK, true, PdPanelName::kGeneric},
        {"OK, button hidden", SelectGeneralPanel<wxID_OK>, wxID_OK, false, PdPanelName::kOptions},
        {"Cancel, button shown", SelectGeneralPanel<wxID_CANCEL>, wxID_CANCEL, true,
         PdPanelName::kOptions},
    };
    OptionsPanel* const options = OpenOptions();
    ASSERT_NE(options, nullptr);
    MainDialog* const dialog = ui.GetMainDialog();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(dialog->SelectPanelEntry(dialog->FindPanelEntry(PdPanelName::kOptions)));
        dialog->ShowPanel(PdPanelName::kGeneric, c.generalShown, PdPanelShownBy::kUser);
        EXPECT_EQ(options->RunCustomizeDialog(c.show), c.result);
        EXPECT_EQ(dialog->GetCurrentEntry()->className, c.current);
    }
}

}  // namespace
