// The Options page of the settings window on a queue, at 1024x768, worked as a user worked it in
// German: accessories picked one after the other from their open lists by the pointer, boxes
// ticked, the page left and opened again, then a new window in Japanese, where a choice with the
// keyboard focus steps item by item under the arrow keys. The accessory rules answer some picks
// by replacing an earlier pick of the user (an FS30 finisher turns into an FS20 under a PK20
// punch unit, the saddle unit goes under the SD20 stitcher). After every step each accessory
// the rules hold away from the user's own pick shows its constraint icon, whatever the user
// picked since, and the reason on hover; the latest pick stays as the user made it.

#include <gtk/gtk.h>

#include <set>
#include <string>
#include <vector>

#include "wxUI/binding/choice.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/options/options_rows.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/program/settings_window_fixture.h"
#include "wxUI/testing/foreign_windows.h"
#include "wxUI/testing/tool_tips.h"

namespace {

// The toolkit's list of a choice while it is open on the screen; null while closed.
GtkWidget* OpenList(wxChoice* choice) {
    auto* const combo = static_cast<GtkWidget*>(choice->GetHandle());
    for (GList* menu = gtk_menu_get_for_attach_widget(combo); menu != nullptr; menu = menu->next)
        if (gtk_widget_get_mapped(GTK_WIDGET(menu->data))) return GTK_WIDGET(menu->data);
    return nullptr;
}

// Where the open list shows its item of the index, on the screen; empty without one.
wxRect ItemOnScreen(GtkWidget* list, int index) {
    GList* const items = gtk_container_get_children(GTK_CONTAINER(list));
    auto* const item = static_cast<GtkWidget*>(g_list_nth_data(items, static_cast<guint>(index)));
    g_list_free(items);
    if (item == nullptr || !gtk_widget_get_mapped(item)) return {};
    GtkWidget* const top = gtk_widget_get_toplevel(list);
    int x = 0;
    int y = 0;
    int left = 0;
    int upper = 0;
    if (!gtk_widget_translate_coordinates(item, top, 0, 0, &x, &y)) return {};
    gdk_window_get_origin(gtk_widget_get_window(top), &left, &upper);
    return {left + x, upper + y, gtk_widget_get_allocated_width(item),
            gtk_widget_get_allocated_height(item)};
}

enum class How { kPointer, kArrowKey, kBox };

struct Step {
    char const* row;
    unsigned long value;  // what the user picks; a box is clicked over to it
    How how;
    std::set<std::string> marked;  // the rows showing their icon afterwards
};

class SettingsWindowOptionsPicks : public PdSettingsQueueFixture<> {
protected:
    MainDialog* OpenOptions(PdLanguage_e language) {
        m_window.app.ChangeLanguage(language);
        MainDialog* const dialog = m_window.Open(kQueue);
        if (dialog == nullptr) return nullptr;
        m_options = dialog->FindPanelEntry(PdPanelName::kOptions)->Panel();
        EXPECT_TRUE(PdOpenPanelByClick(dialog, PdPanelName::kOptions));
        return dialog;
    }
    void Close() {
        m_window.Close();
        m_options = nullptr;
    }
    wxWindow* ControlOf(PdOptionsRow const& row) const {
        return m_options->FindWindow(PdOptionsRowControlName(row));
    }
    PdCcConstraintIcon* IconOf(PdOptionsRow const& row) const {
        return dynamic_cast<PdCcConstraintIcon*>(
            m_options->FindWindow(PdOptionsRowControlName(row) + "_ICON"));
    }
    unsigned long ValueOf(char const* row) {
        return static_cast<unsigned long>(PdFindOptionsRow(row)->setting().GetNumber(m_window.app));
    }

    // The list opened by a click, the item clicked in it.
    void PickByPointer(PdCcChoice* choice, unsigned long value) {
        int const index = choice->FindIndexByValue(value);
        ASSERT_NE(index, wxNOT_FOUND);
        guitest::Click(choice);
        GtkWidget* list = nullptr;
        ASSERT_TRUE(guitest::WaitUntil([&] { return (list = OpenList(choice)) != nullptr; }))
            << "the list opened";
        wxRect item;
        ASSERT_TRUE(
            guitest::WaitUntil([&] { return !(item = ItemOnScreen(list, index)).IsEmpty(); }));
        guitest::ClickOnScreen(wxPoint(item.x + item.width / 2, item.y + item.height / 2));
        ASSERT_TRUE(guitest::WaitUntil([&] { return OpenList(choice) == nullptr; }))
            << "the list closed";
        guitest::WaitForIdle();
    }
    // The choice keeps the keyboard focus of a click whose list Escape closed again; each arrow
    // key steps to the next item, and every item it passes is a pick.
    void StepByKey(PdCcChoice* choice, unsigned long value) {
        if (m_keyFocus != choice) {
            guitest::Click(choice);
            ASSERT_TRUE(guitest::WaitUntil([&] { return OpenList(choice) != nullptr; }));
            guitest::PressKey(WXK_ESCAPE);
            ASSERT_TRUE(guitest::WaitUntil([&] { return OpenList(choice) == nullptr; }));
            m_keyFocus = choice;
        }
        int const from = choice->GetSelection();
        int const to = choice->FindIndexByValue(value);
        ASSERT_EQ(std::abs(to - from), 1) << "one item further";
        guitest::PressKey(to > from ? WXK_DOWN : WXK_UP);
        ASSERT_TRUE(guitest::WaitUntil([&] { return choice->GetSelection() == to; }));
    }

    void Do(Step const& step) {
        PdOptionsRow const& row = *PdFindOptionsRow(step.row);
        wxWindow* const control = ControlOf(row);
        ASSERT_NE(control, nullptr);
        guitest::ScrollIntoView(control, guitest::CentreOf(control));
        ASSERT_TRUE(guitest::WaitForPaint(control));
        if (step.how != How::kArrowKey) m_keyFocus = nullptr;
        if (step.how == How::kBox) {
            guitest::Click(control, wxPoint(8, control->GetSize().y / 2));
        } else {
            auto* const choice = dynamic_cast<PdCcChoice*>(control);
            ASSERT_NE(choice, nullptr);
            if (step.how == How::kPointer)
                PickByPointer(choice, step.value);
            else
                StepByKey(choice, step.value);
        }
        guitest::WaitForIdle();
        EXPECT_EQ(ValueOf(step.row), step.value) << "the latest pick stays as the user made it";
    }

    // Every accessory row shows its icon exactly when it is marked: the step's pick with the text
    // that it changed others, any other with the text that the rules changed it.
    void ExpectMarks(Step const& step) {
        for (PdOptionsRow const& row : PdOptionsRows()) {
            PdCcConstraintIcon* const icon = IconOf(row);
            if (icon == nullptr) continue;
            SCOPED_TRACE(row.name);
            bool const marked = step.marked.contains(row.name);
            EXPECT_EQ(icon->IsShown(), marked) << "at " << ValueOf(row.name);
            if (!marked) continue;
            EXPECT_EQ(icon->GetToolTipTextId(), std::string_view(row.name) == step.row
                                                    ? kPdConstraintInfoForInitialFeature
                                                    : kPdConstraintInfoForFeature);
        }
    }
    void Replay(std::vector<Step> const& steps) {
        for (std::size_t at = 0; at < steps.size(); ++at) {
            SCOPED_TRACE(std::to_string(at + 1) + ": " + steps[at].row);
            ASSERT_NO_FATAL_FAILURE(Do(steps[at]));
            ExpectMarks(steps[at]);
        }
    }
    // The real pointer rests on the row's icon: GTK shows why the rules changed it.
    void ExpectReasonOnHover(char const* row) {
        SCOPED_TRACE(row);
        PdCcConstraintIcon* const icon = IconOf(*PdFindOptionsRow(row));
        ASSERT_NE(icon, nullptr);
        guitest::ScrollIntoView(icon, guitest::CentreOf(icon));
        EXPECT_EQ(guitest::HoverToolTip(icon),
                  m_window.app.LocalizeFeature(kPdConstraintInfoForFeature).utf8_string());
        guitest::MoveMouse(m_options, wxPoint(1, 1));
    }

    PdSettingsWindowOnQueue m_window;
    Base4Panels* m_options = nullptr;
    wxWindow* m_keyFocus = nullptr;  // the choice the arrow keys step
};

using enum How;

TEST_F(SettingsWindowOptionsPicks, APickTheRulesReplacedKeepsItsIconThroughEveryLaterPick) {
    ASSERT_TRUE(guitest::SetScreenSize(wxSize(1024, 768)));
    MainDialog* const dialog = OpenOptions(PdLanguage_German);
    ASSERT_NE(dialog, nullptr);
    std::set<std::string> const undone = {
        "STAPLER",  "MULTIFOLDER",    "STACKER",    "BINDER",     "SADDLESTITCHER", "CREASINGUNIT",
        "TRIMUNIT", "SQUAREFOLDUNIT", "SADDLEUNIT", "RINGBINDER", "MULTIHOLEPUNCH"};
    auto with = [](std::set<std::string> rows, std::set<std::string> const& more) {
        rows.insert(more.begin(), more.end());
        return rows;
    };
    Replay({
        {"STAPLER", PdNumberOf(PdStapler_e::kCV_FS30), kPointer, {}},
        {"PUNCHUNIT", PdNumberOf(PdPunchUnit_e::kCV_PK20_2H3H), kPointer, {"STAPLER", "PUNCHUNIT"}},
        {"SADDLEUNIT", 1, kBox, {"STAPLER"}},
        {"POSTINSERTER", 1, kBox, {"STAPLER"}},
        {"SADDLESTITCHER",
         PdNumberOf(PdSaddleStitcher_e::kCV_SD20),
         kPointer,
         {"STAPLER", "SADDLEUNIT", "SADDLESTITCHER"}},
        {"CREASINGUNIT", 1, kBox, {"STAPLER", "SADDLEUNIT"}},
        {"SQUAREFOLDUNIT", 1, kBox, {"STAPLER", "SADDLEUNIT"}},
        {"TRIMUNIT", 1, kBox, {"STAPLER", "SADDLEUNIT"}},
        {"BINDER", 1, kBox, {"STAPLER", "SADDLEUNIT"}},
    });
    EXPECT_EQ(ValueOf("STAPLER"), PdNumberOf(PdStapler_e::kCV_FS20));
    EXPECT_EQ(ValueOf("SADDLEUNIT"), 0u);
    ExpectReasonOnHover("SADDLEUNIT");
    ExpectReasonOnHover("STAPLER");
    Replay({
        {"RINGBINDER",
         PdNumberOf(PdRingBinder_e::kCV_RB10),
         kPointer,
         {"STAPLER", "SADDLEUNIT", "BINDER", "RINGBINDER"}},
        {"MULTIHOLEPUNCH",
         1,
         kBox,
         {"STAPLER", "SADDLEUNIT", "BINDER", "RINGBINDER", "MULTIHOLEPUNCH"}},
        {"PAPERSOURCES",
         PdNumberOf(PdPaperSources_e::kCV_PF20),
         kPointer,
         {"STAPLER", "SADDLEUNIT", "BINDER", "RINGBINDER"}},
        {"STACKER",
         PdNumberOf(PdStacker_e::kCV_LS10),
         kPointer,
         {"STAPLER", "SADDLEUNIT", "BINDER", "RINGBINDER", "MULTIHOLEPUNCH", "STACKER"}},
        {"MULTIFOLDER",
         PdNumberOf(PdMultiFolder_e::kCV_MF20),
         kPointer,
         {"STAPLER", "SADDLEUNIT", "BINDER", "RINGBINDER", "MULTIHOLEPUNCH", "PUNCHUNIT",
          "POSTINSERTER", "MULTIFOLDER"}},
    });
    EXPECT_EQ(ValueOf("STAPLER"), 0u);
    ExpectReasonOnHover("STAPLER");
    Replay({
        {"STAPLER", PdNumberOf(PdStapler_e::kCV_FS30), kPointer,
         with(undone, {"PUNCHUNIT", "POSTINSERTER"})},
        {"PUNCHUNIT", PdNumberOf(PdPunchUnit_e::kCV_PK20_2H3H), kPointer,
         with(undone, {"PUNCHUNIT", "POSTINSERTER"})},
        {"POSTINSERTER", 1, kBox, undone},
    });
    EXPECT_EQ(ValueOf("STAPLER"), PdNumberOf(PdStapler_e::kCV_FS20));

    // Another page and back: coming back asks the printer for its accessories (the queue's device
    // is a file, which does not answer) and the marks stay.
    ASSERT_TRUE(PdOpenPanelByClick(dialog, PdPanelName::kFinishing));
    ASSERT_TRUE(PdOpenPanelByClick(dialog, PdPanelName::kOptions));
    ExpectMarks({"POSTINSERTER", 1, kBox, undone});
    guitest::SaveScreenshot("options-picks-de", dialog);

    // The window opened again on what it stored starts without marks; a pick there marks what
    // the rules replaced, whichever of the combinations that agree as well they took.
    Close();
    ASSERT_NE(OpenOptions(PdLanguage_German), nullptr);
    ExpectMarks({"STAPLER", 0, kPointer, {}});
    Replay({{"STAPLER", PdNumberOf(PdStapler_e::kCV_FS30), kPointer, {"STAPLER", "PUNCHUNIT"}}});
    EXPECT_NE(ValueOf("PUNCHUNIT"), PdNumberOf(PdPunchUnit_e::kCV_PK20_2H3H));
}

TEST_F(SettingsWindowOptionsPicks, AnItemTheArrowKeysPassedMarksThePickItReplaced) {
    ASSERT_TRUE(guitest::SetScreenSize(wxSize(1024, 768)));
    MainDialog* const dialog = OpenOptions(PdLanguage_Japanese);
    ASSERT_NE(dialog, nullptr);
    // The PK10 punch unit for two and four holes already needs the FS20 finisher.
    Replay({
        {"STAPLER", PdNumberOf(PdStapler_e::kCV_FS30), kPointer, {}},
        {"PUNCHUNIT", PdNumberOf(PdPunchUnit_e::kCV_PK10_2H), kArrowKey, {}},
        {"PUNCHUNIT", PdNumberOf(PdPunchUnit_e::kCV_PK10_2H3H), kArrowKey, {}},
        {"PUNCHUNIT", PdNumberOf(PdPunchUnit_e::kCV_PK10_2H4H), kArrowKey, {}},
        {"PUNCHUNIT", PdNumberOf(PdPunchUnit_e::kCV_PK10_4H), kArrowKey, {}},
        {"PUNCHUNIT", PdNumberOf(PdPunchUnit_e::kCV_PK20_2H), kArrowKey, {"STAPLER", "PUNCHUNIT"}},
        {"PUNCHUNIT", PdNumberOf(PdPunchUnit_e::kCV_PK20_2H3H), kArrowKey, {"STAPLER"}},
    });
    EXPECT_EQ(ValueOf("STAPLER"), PdNumberOf(PdStapler_e::kCV_FS20));
    ExpectReasonOnHover("STAPLER");
    guitest::SaveScreenshot("options-picks-ja", dialog);
}

}  // namespace
