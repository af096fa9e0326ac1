// Tab on the pages of the settings window at its opening size, by real key presses: from a field
// the focus walks the page's next fields in their order (the parts of a password or spin field
// included) and leaves the page only after its last one, in every language's layout.

#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/testing/typing.h"

namespace {

// A step of a walk: a control by name, or one part of it.
struct Stop {
    char const* name;
    enum Part { kWhole, kPassword, kConfirmation, kSpinText } part = kWhole;
};

// The window that takes the focus for the stop; null when it is not found.
wxWindow* FocusTarget(wxWindow* dialog, Stop const& stop) {
    wxWindow* const window = wxWindow::FindWindowByName(stop.name, dialog);
    if (window == nullptr) return nullptr;
    switch (stop.part) {
        case Stop::kPassword:
            if (auto* password = dynamic_cast<PdCcPasswordCtrl*>(window))
                return password->GetPasswordField();
            return nullptr;
        case Stop::kConfirmation:
            if (auto* password = dynamic_cast<PdCcPasswordCtrl*>(window))
                return password->GetConfirmationField();
            return nullptr;
        case Stop::kSpinText:
            if (auto* spin = dynamic_cast<TvCcSpinCtrl*>(window)) return spin->GetTextCtrl();
            return nullptr;
        case Stop::kWhole:
            return window;
    }
    return nullptr;
}

// The focused window's own name, or its control's name for a part of one.
std::string NameOf(wxWindow* window) {
    if (window == nullptr) return "<none>";
    if (window->GetName() == "text" && window->GetParent() != nullptr)
        return window->GetParent()->GetName().ToStdString() + " (part)";
    return window->GetName().ToStdString();
}

class MainDialogTabOrderTest : public MainDialogSecurePrintTest {
protected:
    // The window that holds the focus after one Tab.
    static wxWindow* Tab() {
        wxWindow* const before = wxWindow::FindFocus();
        guitest::PressKey(WXK_TAB);
        EXPECT_TRUE(guitest::WaitUntil([before] { return wxWindow::FindFocus() != before; }));
        return wxWindow::FindFocus();
    }
};

TEST_F(MainDialogTabOrderTest, TabWalksThePageFieldsInOrderBeforeTheWindowButtons) {
    struct Case {
        char const* what;
        PdLanguage_e language;
        wchar_t const* page;
        bool chosenOnThePage;  // secure print chosen while the page shows, its fields disabled
                               // before
        char const* typeInto;  // a password typed first, so that its confirmation shows
        Stop start;
        std::vector<Stop> walk;
    } const cases[] = {
        {"workflow from the ID, German",
         PdLanguage_German,
         PdPanelName::kWorkflow,
         false,
         "WORKFLOW_PW_WAITMODEPASSWORD",
         {"WORKFLOW_TXT_WAITMODESECUREPRINTID"},
         {{"WORKFLOW_PW_WAITMODEPASSWORD", Stop::kPassword},
          {"WORKFLOW_PW_WAITMODEPASSWORD", Stop::kConfirmation},
          {"WORKFLOW_TXT_FILENAME"},
          {"MAIN_BTN_LOAD"}}},
        {"workflow from the password, Japanese",
         PdLanguage_Japanese,
         PdPanelName::kWorkflow,
         false,
         nullptr,
         {"WORKFLOW_PW_WAITMODEPASSWORD", Stop::kPassword},
         {{"WORKFLOW_TXT_FILENAME"}, {"MAIN_BTN_LOAD"}}},
        {"workflow from the ID enabled on the page",
         PdLanguage_USEnglish,
         PdPanelName::kWorkflow,
         true,
         nullptr,
         {"WORKFLOW_TXT_WAITMODESECUREPRINTID"},
         {{"WORKFLOW_PW_WAITMODEPASSWORD", Stop::kPassword}, {"WORKFLOW_TXT_FILENAME"}}},
        {"layout from the zoom, German",
         PdLanguage_German,
         PdPanelName::kLayout,
         false,
         nullptr,
         {"LAYOUT_SPIN_ZOOM", Stop::kSpinText},
         {{"LAYOUT_CHK_ROTATE180"}}},
        {"layout from the zoom, English",
         PdLanguage_USEnglish,
         PdPanelName::kLayout,
         false,
         nullptr,
         {"LAYOUT_SPIN_ZOOM", Stop::kSpinText},
         {{"LAYOUT_CHK_ROTATE180"}}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        app.ChangeLanguage(c.language);
        if (c.chosenOnThePage)
            app.GetCoreData().Member<DtOutputMethod>().Set(PdOutputMethod_e::kPrint);
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(guitest::ShowAt(dialog, wxRect(0, 0, 1024, 768)));
        MainDialog::PanelEntry* const page = dialog->FindPanelEntry(c.page);
        ASSERT_NE(page, nullptr);
        PdClickPanelButton(dialog, c.page);
        ASSERT_TRUE(guitest::WaitUntil([&] { return dialog->GetCurrentEntry() == page; }));
        if (c.chosenOnThePage) {
            guitest::WaitForIdle();
            app.SetValueWithUndo<DtOutputMethod>(PdOutputMethod_e::kSecure);
            guitest::WaitForIdle();
        }
        if (c.typeInto != nullptr) {
            wxWindow* const field = FocusTarget(dialog, {c.typeInto, Stop::kPassword});
            ASSERT_NE(field, nullptr);
            guitest::TypeOver(field, "pw12");
            wxWindow* const confirmation = FocusTarget(dialog, {c.typeInto, Stop::kConfirmation});
            ASSERT_TRUE(guitest::WaitUntil([&] { return confirmation->IsShownOnScreen(); }));
        }
        wxWindow* const start = FocusTarget(dialog, c.start);
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(start->IsShownOnScreen() && start->IsEnabled()) << c.start.name;
        ASSERT_TRUE(guitest::FocusAndSelectAll(start));
        for (Stop const& stop : c.walk) {
            wxWindow* const expected = FocusTarget(dialog, stop);
            ASSERT_NE(expected, nullptr) << stop.name;
            wxWindow* const focused = Tab();
            ASSERT_EQ(focused, expected)
                << "Tab went to " << NameOf(focused) << ", not to " << NameOf(expected);
        }
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }
    app.ChangeLanguage(PdLanguage_USEnglish);
}

}  // namespace
