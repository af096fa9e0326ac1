// A user's walk through the settings window on a queue of a private cupsd, with real pointer
// and key events: every page the tool bar offers opened by its button (the bar paged on with its
// arrow where the button is out of sight), a change made with each kind of control, the settings
// saved, changed and loaded back, and OK. Nothing of it may make the toolkit warn.

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/model/feature_id.h"
#include "util/testing/temp_dir.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/tools_scroller.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/panels/settings_file_dialogs.h"
#include "wxUI/program/settings_window_fixture.h"
#include "wxUI/testing/typing.h"

namespace {

bool SameRecord(PdCoreData const& a, PdCoreData const& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class SettingsWindowWalk : public PdSettingsQueueFixture<> {
protected:
    // Pages the tool bar on until the button lies whole in sight, by clicks on the arrow.
    static void BringIntoSight(MainDialog* dialog, wxWindow* button) {
        PdCcToolsScroller* const strip = dialog->GetToolsScroller();
        auto const inSight = [&] {
            wxRect const shown = strip->GetScreenRect();
            return shown.Contains(button->GetScreenRect());
        };
        for (std::size_t k = 0; k < dialog->GetPanels().size() && !inSight(); ++k) {
            bool const right =
                button->GetScreenRect().GetRight() > strip->GetScreenRect().GetRight();
            guitest::Click(right ? dialog->GetNextButton() : dialog->GetPrevButton());
            EXPECT_TRUE(guitest::WaitForPaint(dialog));
        }
    }

    TvTestTempDir m_folder{"corvalith-settings-walk"};
    PdSettingsWindowOnQueue m_window;
};

TEST_F(SettingsWindowWalk, EveryPageByItsButtonAChangeOfEachKindSaveLoadAndOk) {
    std::string const path = m_folder.Path() + "/walk.pdcfg";
    PdSetSettingsFileDialogs({[&](wxWindow*, wxString const&, bool) { return path; },
                              [](wxWindow*, wxString const&) { return true; }});
    // What the toolkit says on standard error, step by step.
    std::string said;
    auto const step = [&](std::string const& what, std::function<void()> const& run) {
        testing::internal::CaptureStderr();
        run();
        guitest::WaitForIdle();
        for (wxString const& line :
             wxSplit(wxString::FromUTF8(testing::internal::GetCapturedStderr()), '\n', 0)) {
            if (line.Contains("WARNING") || line.Contains("CRITICAL"))
                said += what + ": " + line.utf8_string() + "\n";
        }
    };
    MainDialog* dialog = nullptr;
    step("opening", [&] { dialog = m_window.Open(kQueue); });
    ASSERT_NE(dialog, nullptr);
    PrinterDriverApp& app = m_window.app;

    // One control of each kind, on the page it lies on, and what the user does with it.
    struct Change {
        char const* page;
        char const* kind;
        std::function<void(MainDialog*)> make;
    };
    Change const changes[] = {
        {"general", "choice",
         [&](MainDialog*) {
             auto* const colour = m_window.AreaControl<PdCcChoice>(PdFeatureIdOf<DtColorMode>());
             ASSERT_NE(colour, nullptr);
             colour->SetFocus();
             ASSERT_TRUE(guitest::WaitUntil([colour] { return colour->HasFocus(); }));
             guitest::Wheel(colour, guitest::CentreOf(colour), -1);
         }},
        {"layout", "check box",
         [](MainDialog* d) {
             auto* const box = wxDynamicCast(d->FindWindow("LAYOUT_CHK_DUPLEX"), wxCheckBox);
             ASSERT_NE(box, nullptr);
             guitest::Click(box, wxPoint(8, box->GetSize().y / 2));
         }},
        {"finishing", "radio button",
         [](MainDialog* d) {
             auto* const radio =
                 wxDynamicCast(d->FindWindow("FINISHING_RB_COLLATE_GROUP"), wxRadioButton);
             ASSERT_NE(radio, nullptr);
             guitest::Click(radio, wxPoint(8, radio->GetSize().y / 2));
         }},
        {"tabsettings", "spin field",
         [](MainDialog* d) {
             auto* const spin =
                 wxDynamicCast(d->FindWindow("TABSETTINGS_SPIN_TAB1NUMOFTABS"), TvCcSpinCtrl);
             ASSERT_NE(spin, nullptr);
             guitest::TypeOver(spin->GetTextCtrl(), "7");
             guitest::PressKey(WXK_TAB);
         }},
    };
    std::size_t made = 0;
    for (MainDialog::PanelEntry& entry : dialog->GetPanels()) {
        PdCcBitmapButton* const button = entry.Button();
        if (button == nullptr || !button->IsShown()) continue;
        std::string const page = PdPageName(entry);
        SCOPED_TRACE(page);
        step(page, [&] {
            BringIntoSight(dialog, button);
            guitest::Click(button);
            EXPECT_TRUE(guitest::WaitUntil([&] { return dialog->GetCurrentEntry() == &entry; }));
            EXPECT_TRUE(guitest::WaitForPaint(dialog));
        });
        ASSERT_EQ(dialog->GetCurrentEntry(), &entry) << "its button opened another page";
        for (Change const& change : changes) {
            if (page != change.page) continue;
            SCOPED_TRACE(change.kind);
            PdCoreData const before = app.GetCoreData();
            step(page + " " + change.kind, [&] { change.make(dialog); });
            EXPECT_TRUE(guitest::WaitUntil([&] { return !SameRecord(app.GetCoreData(), before); }))
                << "the record did not change";
            ++made;
        }
    }
    EXPECT_EQ(made, std::size(changes)) << "a page with a change was not offered";

    PdCoreData const saved = app.GetCoreData();
    step("save", [&] { guitest::Click(dialog->FindWindow("MAIN_BTN_SAVE")); });
    ASSERT_TRUE(std::filesystem::exists(path));
    app.SetValueWithUndo<DtCollate>(PdCollate_e::kSort);
    ASSERT_FALSE(SameRecord(app.GetCoreData(), saved));
    step("load", [&] { guitest::Click(dialog->FindWindow("MAIN_BTN_LOAD")); });
    EXPECT_TRUE(app.GetCoreData().Member<DtCollate>() == saved.Member<DtCollate>())
        << "the loaded file's value";

    step("OK", [&] { guitest::Click(dialog->FindWindow(wxID_OK)); });
    EXPECT_TRUE(guitest::WaitUntil([&] { return m_window.ui.GetExitRequests() == 1; }))
        << "OK ends the run";
    EXPECT_EQ(said, "") << "the toolkit warned";
    PdSetSettingsFileDialogs({});
}

}  // namespace
