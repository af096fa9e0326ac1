// The wheel over the controls of a long page, through the X server: without the focus it scrolls
// the page, with the focus it is the control's, unless a gesture scrolling the page brought the
// control under the pointer.
#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/vlbox.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "wxUI/controls/choice.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/slider.h"
#include "wxUI/controls/spin_ctrl.h"
#include "wxUI/controls/wheel_gesture.h"
#include "wxUI/controls/wheel_guard.h"
#include "wxUI/testing/foreign_windows.h"
#include "wxUI/testing/gui_harness.h"

namespace {

constexpr int kPageHeight = 3000;

class WheelGuardTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        Pause();
        m_page =
            new wxScrolledWindow(Panel(), wxID_ANY, wxPoint(0, 0), wxSize(400, 300), wxVSCROLL);
        m_page->SetScrollRate(0, 8);
        m_rows = new wxBoxSizer(wxVERTICAL);
        m_outside = new wxButton(m_page, wxID_ANY, "elsewhere");
        m_rows->Add(m_outside);
        m_page->SetSizer(m_rows);
    }

    // Adds the control near the page's top and makes the page long.
    void Place(wxWindow* control) {
        m_rows->Add(control, 0, wxALL, 4);
        m_rows->Add(0, kPageHeight);
        m_page->FitInside();
        guitest::WaitForIdle();
    }

    int PageTop() const { return m_page->GetViewStart().y; }

    // The next wheel turn begins a gesture of its own, as after the user left the wheel.
    void Pause() { m_now += 2 * kTvCcWheelGesturePause; }

    // Empties the page for the next control.
    void ClearPage() {
        m_rows->Clear(true);
        m_outside = new wxButton(m_page, wxID_ANY, "elsewhere");
        m_rows->Add(m_outside);
        m_page->Scroll(0, 0);
    }

    // The rule as the settings window holds it, for this test only.
    std::optional<TvCcWheelGuard> m_guard{std::in_place};
    // Wheel events are timed by the test, never by how fast the machine runs.
    std::chrono::milliseconds m_now{0};
    TvCcScopedWheelClockForTesting m_clock{[this] { return m_now; }};
    wxScrolledWindow* m_page = nullptr;
    wxBoxSizer* m_rows = nullptr;
    wxButton* m_outside = nullptr;
};

struct Taker {
    const char* name;
    // GTK's combo box with a text field leaves the wheel to the page even with the focus.
    bool takesWheelWithFocus;
    // Makes the control on the page; returns it, the window the wheel turns over and its value.
    std::function<wxWindow*(wxWindow* page, wxWindow*& under, std::function<int()>& value)> make;
};

wxWindow* MakeChoice(wxWindow* page, wxWindow*& under, std::function<int()>& value) {
    auto* choice = new TvCcChoice;
    choice->Create(page, wxID_ANY);
    for (const char* item : {"one", "two", "three", "four", "five"}) choice->Append(item);
    choice->SetSelection(2);
    under = choice;
    value = [choice] { return choice->GetSelection(); };
    return choice;
}

wxWindow* MakeComboBox(wxWindow* page, wxWindow*& under, std::function<int()>& value) {
    const wxString items[] = {"one", "two", "three", "four", "five"};
    auto* combo = new wxComboBox(page, wxID_ANY, "three", wxDefaultPosition, wxDefaultSize, 5,
                                 items, wxCB_READONLY);
    under = combo;
    value = [combo] { return combo->GetSelection(); };
    return combo;
}

wxWindow* MakeSpin(wxWindow* page, wxWindow*& under, std::function<int()>& value) {
    auto* spin = new TvCcSpinCtrl;
    EXPECT_TRUE(spin->Create(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, "spin"));
    spin->SetValue(50);
    under = spin->GetTextCtrl();
    value = [spin] { return spin->GetValue(); };
    return spin;
}

wxWindow* MakeSlider(wxWindow* page, wxWindow*& under, std::function<int()>& value) {
    auto* slider = new TvCcSlider;
    slider->Create(page, wxID_ANY, 5, 0, 10, wxDefaultPosition, wxSize(200, -1));
    under = slider;
    value = [slider] { return slider->GetValue(); };
    return slider;
}

wxWindow* MakeList(wxWindow* page, wxWindow*& under, std::function<int()>& value) {
    auto* list = new TvCcListCtrl;
    EXPECT_TRUE(list->Create(page, wxID_ANY, wxDefaultPosition, wxSize(200, 120)));
    list->AppendColumn("C", 0, 150);
    for (int i = 0; i < 50; ++i) list->AppendRow(wxString::Format("row %d", i), nullptr);
    under = list;
    value = [list] { return static_cast<int>(list->GetTopRow()); };
    return list;
}

const Taker kTakers[] = {
    {"choice", true, MakeChoice},   {"read-only combo box", false, MakeComboBox},
    {"spin field", true, MakeSpin}, {"slider", true, MakeSlider},
    {"list", true, MakeList},
};

TEST_F(WheelGuardTest, WithoutTheFocusTheWheelScrollsThePageAndWithItTheControlTakesIt) {
    for (const Taker& taker : kTakers) {
        SCOPED_TRACE(taker.name);
        wxWindow* under = nullptr;
        std::function<int()> value;
        wxWindow* const control = taker.make(m_page, under, value);
        Place(control);
        const int before = value();

        m_outside->SetFocus();
        ASSERT_TRUE(guitest::WaitUntil([&] { return m_outside->HasFocus(); }));
        Pause();
        guitest::Wheel(under, guitest::CentreOf(under), -1);
        EXPECT_TRUE(guitest::WaitUntil([&] { return PageTop() > 0; })) << "the page scrolled";
        EXPECT_EQ(value(), before) << "the control kept its value";

        m_page->Scroll(0, 0);
        under->SetFocus();
        ASSERT_TRUE(guitest::WaitUntil([&] { return under->HasFocus(); }));
        Pause();
        guitest::Wheel(under, guitest::CentreOf(under), -1);
        if (taker.takesWheelWithFocus) {
            EXPECT_TRUE(guitest::WaitUntil([&] { return value() != before; }))
                << "the focused control took the wheel";
            EXPECT_EQ(PageTop(), 0) << "the page stayed";
        } else {
            EXPECT_EQ(value(), before);
        }

        ClearPage();
    }
}

TEST_F(WheelGuardTest, AControlOnAPageThatCannotScrollKeepsItsValue) {
    wxWindow* under = nullptr;
    std::function<int()> value;
    wxWindow* const choice = MakeChoice(m_page, under, value);
    m_rows->Add(choice);
    m_page->FitInside();
    m_outside->SetFocus();
    ASSERT_TRUE(guitest::WaitUntil([&] { return m_outside->HasFocus(); }));
    for (int notches : {-1, 1, -2}) {
        guitest::Wheel(under, guitest::CentreOf(under), notches);
        EXPECT_EQ(value(), 2) << notches << " notches";
    }
}

TEST_F(WheelGuardTest, AChoiceFocusedByAClickTakesTheWheel) {
    wxWindow* under = nullptr;
    std::function<int()> value;
    wxWindow* const choice = MakeChoice(m_page, under, value);
    Place(choice);
    m_outside->SetFocus();
    ASSERT_TRUE(guitest::WaitUntil([&] { return m_outside->HasFocus(); }));
    // The click opens the list and Escape closes it; the choice keeps the focus.
    guitest::Click(choice);
    guitest::PressKey(WXK_ESCAPE);
    guitest::Wheel(under, guitest::CentreOf(under), -1);
    EXPECT_TRUE(guitest::WaitUntil([&] { return value() == 3; })) << "selection " << value();
    EXPECT_EQ(PageTop(), 0);
}

// The rule lasts while a guard holds it: another guard's end keeps it, the last one's ends it, and
// a field without the focus takes the wheel again as the toolkit's own does, so no test's
// outcome depends on a guard an earlier one held.
TEST_F(WheelGuardTest, TheRuleEndsWithItsLastGuard) {
    wxWindow* under = nullptr;
    std::function<int()> value;
    Place(MakeSpin(m_page, under, value));
    const int before = value();
    m_outside->SetFocus();
    ASSERT_TRUE(guitest::WaitUntil([&] { return m_outside->HasFocus(); }));

    std::optional<TvCcWheelGuard> other(std::in_place);
    m_guard.reset();
    guitest::Wheel(under, guitest::CentreOf(under), -1);
    EXPECT_TRUE(guitest::WaitUntil([&] { return PageTop() > 0; })) << "the page scrolled";
    EXPECT_EQ(value(), before) << "another guard still holds the rule";

    m_page->Scroll(0, 0);
    other.reset();
    guitest::Wheel(under, guitest::CentreOf(under), -1);
    EXPECT_TRUE(guitest::WaitUntil([&] { return value() != before; }))
        << "without a guard the field took the wheel";
    EXPECT_EQ(PageTop(), 0);
}

// A gesture over a page with a focused control further down, the pointer still near the view's
// top: the page scrolls the control under the pointer. Then one more turn, after a pause and a
// pointer move as the case says.
struct GestureCase {
    const char* name;
    std::chrono::milliseconds pause;
    wxPoint drift;
    bool controlTakesTheTurn;
};

const GestureCase kGestureCases[] = {
    {"the gesture goes on", std::chrono::milliseconds(0), wxPoint(0, 0), false},
    {"the gesture goes on after its longest pause", kTvCcWheelGesturePause, wxPoint(0, 0), false},
    {"the pointer drifts as a hand on the mouse does", std::chrono::milliseconds(0),
     wxPoint(kTvCcWheelPointerSlack, -kTvCcWheelPointerSlack), false},
    {"a new turn after a longer pause", kTvCcWheelGesturePause + std::chrono::milliseconds(1),
     wxPoint(0, 0), true},
    {"a new turn after the pointer moved", std::chrono::milliseconds(0), wxPoint(12, 0), true},
};

// The toolkit's keyboard focus is in the window or in a widget inside it (a choice focused by a
// click holds it in its inner button).
bool HoldsToolkitFocus(wxWindow* window) {
    auto* const widget = static_cast<GtkWidget*>(window->GetHandle());
    GtkWidget* const focus = gtk_window_get_focus(GTK_WINDOW(gtk_widget_get_toplevel(widget)));
    return focus != nullptr && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

struct FocusedTaker {
    const char* name;
    std::function<wxWindow*(wxWindow* page, wxWindow*& under, std::function<int()>& value)> make;
    // Gives the control the focus as a user does.
    std::function<void(wxWindow* under)> focus;
};

const FocusedTaker kFocusedTakers[] = {
    // An item picked from the list the click opened: the focus stays in the choice.
    {"choice", MakeChoice,
     [](wxWindow* under) {
         guitest::Click(under);
         guitest::PressKey(WXK_DOWN);
         guitest::PressKey(WXK_RETURN);
     }},
    {"spin field", MakeSpin, [](wxWindow* under) { guitest::Click(under); }},
};

TEST_F(WheelGuardTest, AFocusedControlThatTheScrolledPageBringsUnderThePointerLetsItScrollOn) {
    constexpr int kBelowTheTop = 200;
    for (const FocusedTaker& taker : kFocusedTakers) {
        for (const GestureCase& c : kGestureCases) {
            SCOPED_TRACE(std::string(taker.name) + ", " + c.name);
            ClearPage();
            Pause();
            wxWindow* under = nullptr;
            std::function<int()> value;
            wxWindow* const control = taker.make(m_page, under, value);
            m_rows->Add(0, kBelowTheTop);
            Place(control);
            taker.focus(under);
            ASSERT_TRUE(guitest::WaitUntil([&] { return HoldsToolkitFocus(under); }));
            m_page->Scroll(0, 0);
            ASSERT_TRUE(guitest::WaitForLayout(m_page));
            const int before = value();
            const wxRect view = m_page->GetScreenRect();
            wxPoint pointer(under->GetScreenRect().GetX() + under->GetSize().x / 2, view.y + 12);
            guitest::MoveMouseOnScreen(pointer);
            // A turn without a pause, the page settled after it as on a real screen; false when
            // the page did not scroll on or the control changed.
            const auto turn = [&] {
                const int top = PageTop();
                guitest::WheelOnScreen(pointer, -1);
                const bool scrolled = guitest::WaitUntil([&] { return PageTop() > top; }) &&
                                      guitest::WaitForLayout(m_page);
                EXPECT_TRUE(scrolled) << "the page scrolled on from " << top;
                EXPECT_EQ(value(), before) << "the control kept its value";
                return scrolled && value() == before;
            };
            bool underPointer = false;
            for (int turns = 0; turns < 40 && !underPointer && turn(); ++turns)
                underPointer = under->GetScreenRect().Contains(pointer);
            if (!underPointer) {
                ADD_FAILURE() << "the control never came under the pointer unchanged";
                continue;
            }

            m_now += c.pause;
            pointer += c.drift;
            if (c.controlTakesTheTurn) {
                const int top = PageTop();
                guitest::WheelOnScreen(pointer, -1);
                EXPECT_TRUE(guitest::WaitUntil([&] { return value() != before; }))
                    << "the focused control took the turn";
                EXPECT_EQ(PageTop(), top) << "the page stayed";
            } else {
                // The trial's case: the page scrolls the control by under a still pointer.
                while (under->GetScreenRect().GetBottom() >= pointer.y && turn()) {
                }
            }
        }
    }
}

// A list drawn row by row, as the tab page's list is.
class DrawnList : public wxVListBox {
public:
    DrawnList(wxWindow* parent, std::size_t rows)
        : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 120)) {
        SetItemCount(rows);
    }

private:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override {
        dc.DrawText(wxString::Format("row %zu", row), rect.GetPosition());
    }
    wxCoord OnMeasureItem(size_t) const override { return 20; }
};

struct ListKind {
    const char* name;
    // Makes a list of 50 rows on the page; gives its selected row and its top row.
    std::function<wxWindow*(wxWindow* page, std::function<int()>& selected,
                            std::function<int()>& top)>
        make;
};

const ListKind kLists[] = {
    {"our list",
     [](wxWindow* page, std::function<int()>& selected, std::function<int()>& top) {
         auto* list = new TvCcListCtrl;
         EXPECT_TRUE(list->Create(page, wxID_ANY, wxDefaultPosition, wxSize(200, 120)));
         list->SetSelectionMode(1);
         list->AppendColumn("C", 0, 150);
         for (int i = 0; i < 50; ++i) list->AppendRow(wxString::Format("row %d", i), nullptr);
         selected = [list] {
             std::vector<std::uint64_t> rows;
             list->GetRows(rows, TvCcListModel::kSelectedRows);
             return rows.size() == 1 ? static_cast<int>(rows[0]) : -1;
         };
         top = [list] { return static_cast<int>(list->GetTopRow()); };
         return list;
     }},
    {"a list drawn row by row",
     [](wxWindow* page, std::function<int()>& selected, std::function<int()>& top) {
         auto* list = new DrawnList(page, 50);
         selected = [list] { return list->GetSelection(); };
         top = [list] { return static_cast<int>(list->GetVisibleRowsBegin()); };
         return list;
     }},
};

// As in GTK's lists: the wheel moves the rows under the pointer, never the selection; once the
// focused list shows its last row, the page scrolls on.
TEST_F(WheelGuardTest, AFocusedListScrollsItsRowsNotItsSelectionAndAtItsEndThePage) {
    for (const ListKind& kind : kLists) {
        SCOPED_TRACE(kind.name);
        std::function<int()> selected;
        std::function<int()> top;
        wxWindow* const list = kind.make(m_page, selected, top);
        Place(list);
        guitest::Click(list, wxPoint(40, 30));
        ASSERT_TRUE(guitest::WaitUntil([&] { return list->HasFocus() && selected() >= 0; }));
        const int chosen = selected();

        Pause();
        guitest::Wheel(list, guitest::CentreOf(list), -1);
        EXPECT_TRUE(guitest::WaitUntil([&] { return top() > 0; })) << "the rows scrolled";
        EXPECT_EQ(selected(), chosen) << "the selection stayed";
        EXPECT_EQ(PageTop(), 0) << "the page stayed";

        for (int turn = 0; turn < 40 && PageTop() == 0; ++turn)
            guitest::Wheel(list, guitest::CentreOf(list), -1);
        EXPECT_GT(PageTop(), 0) << "past the last row the page scrolled";
        EXPECT_EQ(selected(), chosen);
        EXPECT_GT(top(), 0);

        ClearPage();
    }
}

}  // namespace
