// The value model of the choice and the combo box, on real GTK controls.
#include "wxUI/controls/item_values.h"

#include <gtk/gtk.h>
#include <wx/stattext.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "wxUI/controls/choice.h"
#include "wxUI/controls/combo_box.h"
#include "wxUI/testing/gui_harness.h"

namespace {

// Runs the same typed tests against `TvCcChoice` and `TvCcComboBox`, checking that items are
// found, hidden, shown, disabled and selected by a 64-bit value rather than by position. The
// fixture creates an empty control on the harness panel and counts its selection events. Tests
// fill it through `Add`, change it, then read it back through `Values`, `SelectedValue` and the
// event counter. The last test drives the real pop-up with clicks, keys and the wheel, reading
// GTK's own menu widgets through `OpenEntries`.
template <class Control>
const wxEventTypeTag<wxCommandEvent>& SelectedEvent();
// The primary template has no body, so a control type added to `Controls` needs its own
// specialization here.
template <>
const wxEventTypeTag<wxCommandEvent>& SelectedEvent<TvCcChoice>() {
    return wxEVT_CHOICE;
}
template <>
const wxEventTypeTag<wxCommandEvent>& SelectedEvent<TvCcComboBox>() {
    return wxEVT_COMBOBOX;
}

// What derived controls reach: the label window member and the enabling of every value.
template <class Control>
class Exposed : public Control {
public:
    using Control::EnableAll;
    using Control::m_labelWindow;
};

template <class Control>
class ValueItemsTest : public guitest::FrameTest {
protected:
    void SetUp() override {
        guitest::FrameTest::SetUp();
        // Built in two steps, as `Exposed` inherits no constructors. The panel passed to `Create`
        // becomes the parent and deletes the control, so the fixture has no matching `delete`.
        m_control = new Exposed<Control>;
        // The combo box takes an initial text after the id and the choice does not. With `if
        // constexpr` the branch not taken is never instantiated, so the mismatched argument list
        // does not have to compile.
        if constexpr (std::is_same_v<Control, TvCcComboBox>) {
            m_control->Create(Panel(), wxID_ANY, "", wxPoint(10, 10), wxDefaultSize, 0, nullptr);
        } else {
            m_control->Create(Panel(), wxID_ANY, wxPoint(10, 10), wxDefaultSize, 0, nullptr);
        }
        // The handler holds its own copy of the shared pointer, so the counter outlives the
        // fixture if an event arrives late. Naming `m_events` in the lambda would capture `this`
        // instead.
        auto events = m_events;
        m_control->Bind(SelectedEvent<Control>(), [events](wxCommandEvent&) { ++*events; });
        guitest::WaitForIdle();
    }

    // Items with the given values, labelled "v<value>" with keyword "k<value>".
    void Fill(std::initializer_list<std::uint64_t> values) {
        for (std::uint64_t value : values) Add(value);
    }
    int Add(std::uint64_t value, const wxString& text = wxString()) {
        const std::string keyword = "k" + std::to_string(value);
        return m_control->AppendItem("v" + std::to_string(value),
                                     m_control->NewItemData(value, keyword.c_str(), text));
    }
    // Reads the values in control order. A hidden item is not in the control, so its value is
    // absent from the result.
    std::vector<std::uint64_t> Values() const {
        std::vector<std::uint64_t> values;
        for (unsigned i = 0; i < m_control->GetCount(); ++i) {
            values.push_back(m_control->GetItemValue(i));
        }
        return values;
    }
    // All ones stands for "nothing selected", so a selected item that carries this value could not
    // be told apart from no selection.
    std::uint64_t SelectedValue() const {
        const int selected = m_control->GetSelection();
        return selected < 0 ? ~std::uint64_t{0} : m_control->GetItemValue(unsigned(selected));
    }

    Exposed<Control>* m_control = nullptr;
    // Events since the control was created; it is not reset between the steps of a test.
    std::shared_ptr<int> m_events = std::make_shared<int>(0);
};

// The entries of the pop-up that GTK shows, with their sensitivity and screen centres.
struct Entry {
    bool sensitive;
    wxPoint centre;
};

// GTK puts a menu into a toplevel window of its own, so the search goes over the toplevels and
// takes those whose child is a menu. Entries come in menu order, greyed ones included; the result
// is empty while no pop-up is shown.
std::vector<Entry> OpenEntries() {
    std::vector<Entry> entries;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* t = toplevels; t; t = t->next) {
        GtkWidget* window = GTK_WIDGET(t->data);
        GtkWidget* menu = GTK_IS_BIN(window) ? gtk_bin_get_child(GTK_BIN(window)) : nullptr;
        // A closed menu may still exist as a widget; only a mapped one is on screen.
        if (!menu || !GTK_IS_MENU(menu) || !gtk_widget_get_mapped(menu)) continue;
        GList* items = gtk_container_get_children(GTK_CONTAINER(menu));
        for (GList* i = items; i; i = i->next) {
            GtkWidget* item = GTK_WIDGET(i->data);
            GtkAllocation box;
            gtk_widget_get_allocation(item, &box);
            int x = 0;
            int y = 0;
            // A menu item has no window of its own: this is the origin of the window it is drawn
            // in, and the allocation is relative to that. With origin (100, 200) and an 80 by 24
            // box at (0, 24), the centre is (140, 236).
            gdk_window_get_origin(gtk_widget_get_window(item), &x, &y);
            entries.push_back({gtk_widget_is_sensitive(item) != FALSE,
                               wxPoint(x + box.x + box.width / 2, y + box.y + box.height / 2)});
        }
        // The list belongs to the caller, the widgets in it do not, so only the list is freed.
        g_list_free(items);
    }
    g_list_free(toplevels);
    return entries;
}

using Controls = ::testing::Types<TvCcChoice, TvCcComboBox>;
class ControlNames {
public:
    template <class T>
    static std::string GetName(int) {
        // Every type but the choice is named "ComboBox", so a third type needs a branch of its
        // own.
        return std::is_same_v<T, TvCcChoice> ? "Choice" : "ComboBox";
    }
};
TYPED_TEST_SUITE(ValueItemsTest, Controls, ControlNames);

using Values = std::vector<std::uint64_t>;

TYPED_TEST(ValueItemsTest, FindsByValueWithAProbeThenAScan) {
    // Value and index agree at first. Hiding 1 leaves 0, 2, 3, so value 2 moves to index 1 and
    // index 1 no longer means value 1.
    this->Fill({0, 1, 2, 3});
    auto* c = this->m_control;
    EXPECT_EQ(c->FindIndexByValue(2), 2);
    EXPECT_TRUE(c->HideValue(1));
    EXPECT_EQ(c->FindIndexByValue(2), 1);
    EXPECT_EQ(c->FindIndexByValue(1), -1);
    EXPECT_EQ(c->FindIndexByValue(7), -1);
    EXPECT_EQ(c->FindIndexByKeyword("k3"), 2);
    EXPECT_EQ(c->FindIndexByKeyword("K3"), -1);
    EXPECT_EQ(c->FindIndexByKeyword(nullptr), -1);
    EXPECT_EQ(c->FindIndexByKeyword("k1"), -1) << "hidden";
}

// A value shown again goes before the first item with a larger value, not back to its old index.
// From 5, 3, 1, 9, hiding 3 leaves 5, 1, 9; showing it finds 5 as the first larger value and gives
// 3, 5, 1, 9.
TYPED_TEST(ValueItemsTest, HidingAndShowingKeepsValueOrder) {
    struct Step {
        bool hide;
        std::uint64_t value;
        bool result;
    };
    struct Case {
        const char* what;
        Values items;
        std::vector<Step> steps;
        Values expected;
    };
    // The last case needs an unsigned comparison: read as signed, all ones less one would be -2,
    // and 0 would land after it.
    const Case cases[] = {
        {"shown back in reverse order",
         {0, 1, 2, 3},
         {{true, 1, true}, {true, 2, true}, {false, 2, true}, {false, 1, true}},
         {0, 1, 2, 3}},
        {"inserted before the first larger value",
         {5, 3, 1, 9},
         {{true, 3, true}, {false, 3, true}},
         {3, 5, 1, 9}},
        {"appended after every smaller value", {1, 2}, {{true, 2, true}, {false, 2, true}}, {1, 2}},
        {"hidden twice, shown twice",
         {0, 1},
         {{true, 1, true}, {true, 1, false}, {false, 1, true}, {false, 1, false}},
         {0, 1}},
        {"unknown values", {0}, {{true, 4, false}, {false, 4, false}}, {0}},
        {"values up to all ones",
         {0, ~std::uint64_t{0} - 1, ~std::uint64_t{0}},
         {{true, ~std::uint64_t{0}, true}, {true, 0, true}, {false, 0, true}},
         {0, ~std::uint64_t{0} - 1}},
    };
    for (const Case& c : cases) {
        // Drops the hidden records along with the items, so no case sees what the previous one
        // left.
        this->m_control->Clear();
        for (std::uint64_t value : c.items) this->Add(value);
        for (const Step& step : c.steps) {
            const bool result = step.hide ? this->m_control->HideValue(step.value)
                                          : this->m_control->ShowValue(step.value);
            EXPECT_EQ(result, step.result)
                << c.what << (step.hide ? " hide " : " show ") << step.value;
        }
        EXPECT_EQ(this->Values(), c.expected) << c.what;
    }
}

TYPED_TEST(ValueItemsTest, HiddenItemsComeBackWhole) {
    auto* c = this->m_control;
    int data = 0;
    const wxString label = wxString::FromUTF8("A && B\tÄ 日本語 ") + wxString('x', 400);
    // The pointer overload carries client data in place of a keyword, which is why the keyword is
    // expected to be empty below. Only the address of `data` matters.
    c->AppendItem(label, c->NewItemData(std::uint64_t{4}, &data, "tip"));
    this->Add(2);
    EXPECT_TRUE(c->HideValue(4));
    EXPECT_TRUE(c->IsValueHidden(4));
    EXPECT_EQ(this->Values(), Values({2}));
    EXPECT_TRUE(c->ShowValue(4));
    // Value 4 was added first but returns after 2, by value order, hence index 1 in the checks
    // that follow.
    EXPECT_EQ(this->Values(), Values({2, 4}));
    EXPECT_EQ(c->GetString(1), label);
    EXPECT_EQ(c->GetItemDataPointer(1), &data);
    const auto* container = dynamic_cast<const TvCcValueContainer*>(c->GetClientObject(1));
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetText(), "tip");
    EXPECT_EQ(container->GetKeyword(), "");
    EXPECT_EQ(container->template GetValueAs<std::uint8_t>(), 4);
    EXPECT_TRUE(c->SetItemDataPointer(0, &data));
    EXPECT_EQ(c->GetItemDataPointer(0), &data);
    // Index 5 is past the two items: the setter refuses, and the getter answers all ones.
    EXPECT_FALSE(c->SetItemDataPointer(5, &data));
    EXPECT_EQ(c->GetItemValue(5), ~std::uint64_t{0});
}

TYPED_TEST(ValueItemsTest, TheSelectedValueStaysSelectedWithoutEvents) {
    this->Fill({0, 1, 2, 3});
    auto* c = this->m_control;
    c->SetSelection(2);
    // The selection follows the value: with 1 gone, value 2 stays selected at index 1, and it is
    // back at index 2 once 1 is shown.
    EXPECT_TRUE(c->HideValue(1));
    EXPECT_EQ(this->SelectedValue(), 2u);
    EXPECT_TRUE(c->ShowValue(1));
    EXPECT_EQ(c->GetSelection(), 2);
    EXPECT_TRUE(c->HideValue(2));
    EXPECT_EQ(c->GetSelection(), -1);
    // Hiding the selected value clears the selection for good; showing the value again does not
    // restore it.
    EXPECT_TRUE(c->ShowValue(2));
    EXPECT_EQ(c->GetSelection(), -1);
    // Lets events that were only queued reach the handler, so that a count of zero means none was
    // sent.
    guitest::WaitForIdle();
    EXPECT_EQ(*this->m_events, 0);
}

TYPED_TEST(ValueItemsTest, OnlyTheNotifyingSetterSendsAnEvent) {
    this->Fill({0, 1, 2});
    auto* c = this->m_control;
    struct Step {
        int index;
        bool notify;
        // Running total after the step, not the events of this step alone.
        int events;
    };
    // Notifying sends an event even when the index does not change, as in the third step, and also
    // when -1 clears the selection.
    const Step steps[] = {{1, false, 0}, {1, true, 1},  {1, true, 2},  {2, true, 3},
                          {0, false, 3}, {-1, true, 4}, {-1, false, 4}};
    for (const Step& step : steps) {
        c->SetSelection(step.index, step.notify);
        EXPECT_EQ(c->GetSelection(), step.index);
        // Checked without waiting for idle: the handler has to have run before `SetSelection`
        // returns.
        EXPECT_EQ(*this->m_events, step.events) << step.index << " " << step.notify;
    }
    c->SetSelection(1);
    c->SetStringSelection("v2");
    guitest::WaitForIdle();
    EXPECT_EQ(*this->m_events, 4) << "the plain setters never notify";
}

TYPED_TEST(ValueItemsTest, DisabledMarksFollowTheValue) {
    this->Fill({0, 1, 2, 3});
    auto* c = this->m_control;
    EXPECT_TRUE(c->DisableValue(2));
    EXPECT_FALSE(c->DisableValue(2)) << "already disabled";
    EXPECT_TRUE(c->HideValue(2));
    EXPECT_TRUE(c->IsValueDisabled(2)) << "carried while hidden";
    EXPECT_TRUE(c->ShowValue(2));
    EXPECT_TRUE(c->IsValueDisabled(2));
    EXPECT_FALSE(c->EnableValue(1)) << "not disabled";
    EXPECT_TRUE(c->HideValue(3));
    EXPECT_TRUE(c->DisableValue(3)) << "marks the hidden record";
    EXPECT_TRUE(c->DisableValue(42)) << "recorded although no item carries it";
    EXPECT_TRUE(c->IsValueDisabled(42));
    // Clears the marks of the shown value 2, the hidden value 3 and value 42, which no item has.
    c->EnableAll();
    for (std::uint64_t value : {2u, 3u, 42u}) EXPECT_FALSE(c->IsValueDisabled(value)) << value;
    EXPECT_TRUE(c->ShowValue(3));
    EXPECT_FALSE(c->IsValueDisabled(3));

    EXPECT_TRUE(c->DisableValue(1));
    // Unlike hiding, which carries the disabled mark along, deleting drops it.
    c->DeleteItem(unsigned(c->FindIndexByValue(1)));
    EXPECT_FALSE(c->IsValueDisabled(1)) << "a deleted item's value is forgotten";
    EXPECT_TRUE(c->DisableValue(0));
    EXPECT_TRUE(c->HideValue(3));
    c->Clear();
    EXPECT_FALSE(c->IsValueDisabled(0));
    EXPECT_FALSE(c->IsValueHidden(3));
    this->Add(3);
    EXPECT_EQ(c->FindIndexByValue(3), 0);
    // Value 3 is an ordinary item now, so there is no hidden record to bring back.
    EXPECT_FALSE(c->ShowValue(3)) << "the record went with the clear";
}

TYPED_TEST(ValueItemsTest, TwoItemsOfOneValueFollowTheFirstMatch) {
    this->Fill({5, 5});
    auto* c = this->m_control;
    EXPECT_EQ(c->FindIndexByValue(5), 0);
    EXPECT_TRUE(c->HideValue(5));
    EXPECT_EQ(this->Values(), Values({5}));
    // The second 5 is still in the control, yet the lookup answers -1 because a hidden record for
    // 5 exists.
    EXPECT_EQ(c->FindIndexByValue(5), -1) << "the value counts as hidden";
    EXPECT_FALSE(c->HideValue(5, 0)) << "one record per value";
    EXPECT_TRUE(c->ShowValue(5));
    EXPECT_EQ(this->Values(), Values({5, 5}));
    EXPECT_FALSE(c->HideValue(4, 1)) << "the item at the index must carry the value";
}

TYPED_TEST(ValueItemsTest, LabelWindowsFollowAndMayGoFirst) {
    auto* c = this->m_control;
    auto* label = new wxStaticText(this->Panel(), wxID_ANY, "Caption");
    c->m_labelWindow = label;  // what SetLabelWindow stores
    c->Enable(false);
    EXPECT_FALSE(label->IsEnabled());
    c->Show(false);
    EXPECT_FALSE(label->IsShown());
    c->Show(true);
    c->Enable(true);
    EXPECT_TRUE(label->IsShown());
    EXPECT_TRUE(label->IsEnabled());
    // The control must notice that its label is gone: the stored reference becomes null, and the
    // later `Show` and `Enable` calls have to work without it.
    label->Destroy();
    guitest::WaitForIdle();
    EXPECT_EQ(c->m_labelWindow.get(), nullptr);
    c->Show(false);
    c->Enable(false);
    EXPECT_FALSE(c->IsShown());
}

TYPED_TEST(ValueItemsTest, UpdateLocksCount) {
    auto* c = this->m_control;
    {
        typename TypeParam::UpdateLock first(c);
        typename TypeParam::UpdateLock second;
        second.Attach(c);
        // Attaching again to the same control must not count twice: `first` and `second` make two.
        // Attaching null gives up one, and the end of the scope releases the other.
        second.Attach(c);
        EXPECT_EQ(c->GetUpdateLockCount(), 2u);
        second.Attach(nullptr);
        EXPECT_EQ(c->GetUpdateLockCount(), 1u);
    }
    EXPECT_EQ(c->GetUpdateLockCount(), 0u);
}

TYPED_TEST(ValueItemsTest, BestWidthIsForty) {
    this->Add(1);
    EXPECT_EQ(this->m_control->GetBestSize().x, 40);
    this->m_control->AppendItem(wxString('W', 200), nullptr);
    // wxWidgets caches the best size; without this the second check could pass on the old value,
    // whatever the long label does.
    this->m_control->InvalidateBestSize();
    EXPECT_EQ(this->m_control->GetBestSize().x, 40);
    EXPECT_EQ(this->m_control->FindIndexByValue(1), 0) << "items without container are passed over";
}

TYPED_TEST(ValueItemsTest, DisabledEntriesCannotBePicked) {
    this->Fill({0, 1, 2, 3});
    auto* c = this->m_control;
    c->SetSelection(0);
    ASSERT_TRUE(c->DisableValue(1));
    ASSERT_TRUE(guitest::WaitForPaint(c));
    // The arrow: a combo box's centre is its text field.
    const wxPoint arrow(c->GetClientSize().x - 8, c->GetClientSize().y / 2);
    // True once all four entries are on screen; greyed entries count too. Later uses of
    // `OpenEntries()[1]` rely on this.
    const auto open = [&] {
        guitest::Click(c, arrow);
        return guitest::WaitUntil([] { return OpenEntries().size() == 4; });
    };
    const auto closed = [] { return OpenEntries().empty(); };

    ASSERT_TRUE(open());
    std::vector<bool> sensitive;
    for (const Entry& entry : OpenEntries()) sensitive.push_back(entry.sensitive);
    EXPECT_EQ(sensitive, std::vector<bool>({true, false, true, true}));
    // The centre is in screen coordinates, while `Click` takes a point relative to the control.
    guitest::Click(c, c->ScreenToClient(OpenEntries()[1].centre));
    guitest::WaitForIdle();
    EXPECT_EQ(c->GetSelection(), 0) << "a click on the greyed entry picks nothing";
    // Escape is sent only while the pop-up is open, as the click may already have closed it.
    if (!closed()) guitest::PressKey(WXK_ESCAPE);
    ASSERT_TRUE(guitest::WaitUntil(closed));

    ASSERT_TRUE(open());
    // Starting from the selected index 0, one step down skips the disabled 1 and reaches 2.
    guitest::PressKey(WXK_DOWN);
    guitest::PressKey(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitUntil(closed));
    EXPECT_EQ(c->GetSelection(), 2) << "the arrow key passes over the greyed entry";

    c->SetSelection(0);
    guitest::Wheel(c, arrow, -1);
    EXPECT_TRUE(guitest::WaitUntil([c] { return c->GetSelection() == 2; }))
        << "the wheel passes over it too; selection " << c->GetSelection();

    // Counter-check: with 1 enabled again, the same two keys from index 0 stop at 1, so the skip
    // above came from the disabled mark.
    ASSERT_TRUE(c->EnableValue(1));
    c->SetSelection(0);
    ASSERT_TRUE(open());
    EXPECT_TRUE(OpenEntries()[1].sensitive);
    guitest::PressKey(WXK_DOWN);
    guitest::PressKey(WXK_RETURN);
    ASSERT_TRUE(guitest::WaitUntil(closed));
    EXPECT_EQ(c->GetSelection(), 1);
}

}  // namespace
