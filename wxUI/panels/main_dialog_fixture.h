#pragma once
// The main dialog's tests: the real application on the program's wx UI, its configuration in a
// temporary home, the embedded layouts, and the dialog made as the program makes it.

#include <gtest/gtest.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "app/config_file.h"
#include "app/printer_driver_app.h"
#include "core/model/core_data_members.h"
#include "util/base64.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/tools_scroller.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/secure_print_prompt.h"
#include "wxUI/panels/settings_resources.h"
#include "wxUI/panels/settings_ui.h"
#include "wxUI/panels/shared/custom_size_pages.h"
#include "wxUI/panels/stand_in_panels.h"
#include "wxUI/testing/gui_harness.h"

// The shown windows under `root` named with `prefix` that reach past `area` (screen
// coordinates) or were squeezed to nothing; inside a scrolled window only past its sides. GTK
// places a group box's window below its caption, so a box is judged by its rows.
inline void PdCollectClippedWindows(wxWindow* root, wxRect const& area, wxString const& prefix,
                                    std::vector<std::string>& clipped, bool scrolled = false) {
    for (wxWindow* child : root->GetChildren()) {
        if (!child->IsShown()) continue;
        wxRect const rect = child->GetScreenRect();
        bool const inside = !rect.IsEmpty() && (scrolled ? rect.GetLeft() >= area.GetLeft() &&
                                                               rect.GetRight() <= area.GetRight()
                                                         : area.Contains(rect));
        if (child->GetName().StartsWith(prefix) && !inside &&
            !child->IsKindOf(wxCLASSINFO(wxStaticBox)))
            clipped.push_back(child->GetName().ToStdString());
        PdCollectClippedWindows(child, area, prefix, clipped,
                                scrolled || dynamic_cast<wxScrolledWindow*>(child) != nullptr);
    }
}

// A real click on the panel's button, the tool bar scrolled to it first.
inline void PdClickPanelButton(MainDialog* dialog, wxString const& className) {
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(className);
    int shownBefore = 0;
    for (MainDialog::PanelEntry const* other = dialog->GetPanels().data(); other != entry; ++other)
        if (other->Button() != nullptr && other->Button()->IsShown()) ++shownBefore;
    dialog->ScrollToolsTo(shownBefore);
    EXPECT_TRUE(guitest::WaitForPaint(entry->Button()));
    guitest::Click(entry->Button());
}

// The panel's button clicked, then the panel current and painted; false when it did not become
// current.
[[nodiscard]] inline bool PdOpenPanelByClick(MainDialog* dialog, wxString const& className) {
    PdClickPanelButton(dialog, className);
    Base4Panels* const panel = dialog->FindPanelEntry(className)->Panel();
    if (!guitest::WaitUntil([&] { return dialog->GetCurrentPanel() == panel; })) return false;
    EXPECT_TRUE(guitest::WaitForPaint(dialog));
    return true;
}

// The choice's item of `value` picked from its popup by the keyboard, as a user does; false when
// the choice has no such item or did not take it.
[[nodiscard]] inline bool PdPickByKeyboard(PdCcChoice* choice, unsigned long value) {
    int const from = choice->GetSelection();
    int const to = choice->FindIndexByValue(value);
    if (to == wxNOT_FOUND) return false;
    guitest::Click(choice);
    guitest::WaitForIdle();
    for (int at = from; at != to; at += to > from ? 1 : -1)
        guitest::PressKey(to > from ? WXK_DOWN : WXK_UP);
    guitest::PressKey(WXK_RETURN);
    guitest::WaitForIdle();
    return choice->GetSelection() == to;
}

// The message that says why `field` cannot be kept: `text`, wrapped at spaces, in the line under
// the field, starting where the field starts and no wider, and drawn where the user sees it,
// not cut away by a window it lies in.
inline void PdExpectSaidUnder(wxWindow* field, wxStaticText* problem, wxString const& text) {
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->IsShownOnScreen());
    wxString said = problem->GetLabel();
    said.Replace("\n", " ");
    EXPECT_EQ(said, text);
    wxRect const under = field->GetScreenRect();
    wxRect const message = problem->GetScreenRect();
    EXPECT_GE(message.GetTop(), under.GetBottom()) << "under the field";
    EXPECT_LE(message.GetTop() - under.GetBottom(), under.GetHeight()) << "next to it";
    EXPECT_EQ(message.GetLeft(), under.GetLeft());
    EXPECT_LE(message.GetRight(), under.GetRight()) << "as wide as the field at most";
    for (wxWindow* window = problem->GetParent(); window != nullptr; window = window->GetParent()) {
        wxRect const client(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
        EXPECT_TRUE(client.Contains(message)) << "cut by " << window->GetName();
        if (window->IsTopLevel()) break;
    }
}

class MainDialogTest : public ::testing::Test {
protected:
    MainDialogTest() {
        ForgetCustomSizeRunForTesting();
        ui.SetApp(&app);
        app.GetPrinterId() = "q";
        app.SetConfigNames("App", "Vendor", "", 1);
    }
    ~MainDialogTest() override { ui.SetApp(nullptr); }

    void TearDown() override {
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }

    // The dialog, created and shown; null when creation failed.
    MainDialog* Open() {
        PdInitSettingsResources();
        ui.CreateMainDialog();
        MainDialog* const dialog = ui.GetMainDialog();
        if (dialog != nullptr) {
            EXPECT_TRUE(guitest::WaitUntil([&] { return dialog->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForPaint(dialog));
        }
        return dialog;
    }

    // A click on OK that the dialog refuses: it stays open, on the page of the field at fault.
    void ExpectOkRefused(MainDialog* dialog, MainDialog::PanelEntry const* page) {
        int const exits = ui.GetExitRequests();
        guitest::Click(dialog->FindWindow(wxID_OK));
        guitest::WaitForIdle();
        EXPECT_EQ(ui.GetExitRequests(), exits) << "the dialog stays open";
        EXPECT_EQ(dialog->GetCurrentEntry(), page) << "the field's page shows";
        EXPECT_TRUE(guitest::WaitForPaint(dialog));
    }

    static PdStandInPanel* StandIn(MainDialog::PanelEntry const* entry) {
        return entry != nullptr ? dynamic_cast<PdStandInPanel*>(entry->Panel()) : nullptr;
    }
    PdStandInPanel* StandIn(MainDialog* dialog, wxString const& className) {
        return StandIn(dialog->FindPanelEntry(className));
    }
    // Puts a stand-in that records the dialog's calls in the panel's place in the row of
    // `className`, made as the dialog makes its panels (pre-initialised and hidden), so that the
    // calls can be read whatever class the row has; null without that row. Call it right after
    // Open, before the row's panel was shown.
    static PdStandInPanel* RecordCallsIn(MainDialog* dialog, wxString const& className) {
        MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(className);
        if (entry == nullptr || entry->Panel() == nullptr) return nullptr;
        Base4Panels* const replaced = entry->Panel();
        auto* const recorder = new PdStandInPanel;
        recorder->SetMainDialog(dialog);
        recorder->Create(dialog->GetClientPanel(), wxID_ANY);
        recorder->SetSizer(new wxBoxSizer(wxVERTICAL));
        recorder->Hide();
        dialog->GetClientPanel()->GetSizer()->Replace(replaced, recorder);
        entry->panel = recorder;
        replaced->Destroy();
        recorder->PreInitialize();
        return recorder;
    }
    static int ViewStart(MainDialog* dialog) {
        int x = 0;
        int y = 0;
        dialog->GetToolsScroller()->GetViewStart(&x, &y);
        return x;
    }
    static std::vector<wxString> TableOrder(MainDialog* dialog) {
        std::vector<wxString> names;
        for (MainDialog::PanelEntry const& entry : dialog->GetPanels())
            names.push_back(entry.className);
        return names;
    }
    // The class names of the tool bar's buttons in sizer order.
    static std::vector<wxString> ButtonOrder(MainDialog* dialog) {
        std::vector<wxString> names;
        for (wxSizerItem const* item : dialog->GetToolsScroller()->GetSizer()->GetChildren())
            for (MainDialog::PanelEntry const& entry : dialog->GetPanels())
                if (entry.button.get() == item->GetWindow()) names.push_back(entry.className);
        return names;
    }

    static std::vector<wxString> BuiltInOrder() {
        std::vector<wxString> names;
        for (MainDialog::PanelRow const& row : MainDialog::kMainDialogPanels)
            names.push_back(row.szClassName);
        return names;
    }
    // Stores items 0 .. names.size() - 1 of a panel order, all shown, and the count.
    void StorePanelOrder(std::vector<wxString> const& names, long count) {
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
        ASSERT_NE(config.Get(), nullptr);
        PdConfigKey const* const keys = gc_pdPanelOrderConfigKeys;
        for (std::size_t i = 0; i < names.size(); ++i) {
            config->Write(TvBase64Encode(names[i].utf8_string()), keys[1], kPdNoConfigIndex, i,
                          true);
            config->Write(true, keys[2], kPdNoConfigIndex, i);
        }
        config->Write(count, keys[0], kPdNoConfigIndex, kPdNoConfigIndex);
    }

    PdSettingsUi ui;
    PrinterDriverApp app{ui};
};

// Secure print chosen, the keychain off and the prompt on OK answered empty, so that the
// Workflow page shows its ID and password fields and OK asks nothing.
class MainDialogSecurePrintTest : public MainDialogTest {
protected:
    MainDialogSecurePrintTest() {
        PdSetSecurePrintPrompt([](wxWindow*) { return PdSecurePrintAnswer{}; });
        app.GetPreferences().keyChain.SetVal(0);
        app.GetCoreData().Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    }
    ~MainDialogSecurePrintTest() override { PdSetSecurePrintPrompt({}); }
};
