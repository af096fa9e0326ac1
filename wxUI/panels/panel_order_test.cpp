// The user's panel order through the real configuration store: applied, stored, capped, and the
// program's and the user's showing of buttons.

#include <algorithm>

#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"

namespace {

class PanelOrderTest : public MainDialogTest {
protected:
    PdConfigKey const& Key(int k) const { return gc_pdPanelOrderConfigKeys[k]; }

    // The count has no item index and is asked for with kPdNoConfigIndex; names and flags are
    // asked for by their position in the order.
    bool Stored(int k, unsigned long index) {
        return app.GetConfig(0)->HasEntry(Key(k), kPdNoConfigIndex, index);
    }
};

// The order is stored before Open, so the dialog must pick it up from the store while it opens.
TEST_F(PanelOrderTest, AStoredReverseOrderMovesTableAndButtons) {
    std::vector<wxString> reversed = BuiltInOrder();
    std::reverse(reversed.begin(), reversed.end());
    StorePanelOrder(reversed, 22);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TableOrder(dialog), reversed);
    EXPECT_EQ(ButtonOrder(dialog), reversed);
    EXPECT_EQ(dialog->GetCurrentEntry()->className, PdPanelName::kAbout)
        << "first in the user's order";

    // A reorder keeps the current panel where it went.
    PanelOrderList order;
    for (wxString const& name : BuiltInOrder()) order.push_back({name, true});
    dialog->ApplyPanelOrder(order);
    EXPECT_EQ(TableOrder(dialog), BuiltInOrder());
    EXPECT_EQ(ButtonOrder(dialog), BuiltInOrder());
    // About was in slot 0 of the reversed table. The first step of the reorder swaps slots 0 and
    // 21 to bring Generic to the front, and the current entry has to follow About to slot 21.
    EXPECT_EQ(dialog->GetCurrentEntry()->className, PdPanelName::kAbout);
    EXPECT_EQ(dialog->GetCurrentPanel(), dialog->FindPanelEntry(PdPanelName::kAbout)->Panel());
    EXPECT_EQ(dialog->FindPanelEntry(PdPanelName::kGeneric), &dialog->GetPanels().front());
    EXPECT_EQ(dialog->FindPanelEntry(""), nullptr);

    // One item short, the list fails ApplyPanelOrder's length test before any row is touched.
    order.pop_back();
    dialog->ApplyPanelOrder(order);
    EXPECT_EQ(dialog->GetCurrentEntry()->className, PdPanelName::kAbout)
        << "21 items change nothing";
}

// The built-in order is written out in full first, so the save has real entries to delete and the
// checks do not pass merely because the store was empty.
TEST_F(PanelOrderTest, TheBuiltInOrderIsNotStoredAndAUserHideIs) {
    StorePanelOrder(BuiltInOrder(), 22);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->SavePanelOrder();
    EXPECT_FALSE(Stored(0, kPdNoConfigIndex)) << "the built-in order deletes the stored one";
    EXPECT_FALSE(Stored(1, 0));

    // The colour-care panel hides its own row when the main window is built.
    EXPECT_FALSE(dialog->FindPanelEntry(PdPanelName::kQvsu)->Button()->IsShown())
        << "a program hide";
    dialog->SavePanelOrder();
    EXPECT_FALSE(Stored(0, kPdNoConfigIndex)) << "a program hide is not the user's order";

    // Hiding as the user leaves bHidden false with a hidden button, which is the combination
    // IsDefaultPanelOrder rejects, so this save writes the list.
    EXPECT_TRUE(dialog->ShowPanel(PdPanelName::kGeneric, false, PdPanelShownBy::kUser));
    EXPECT_FALSE(dialog->IsGeneralPanelButtonShown());
    dialog->SavePanelOrder();
    EXPECT_TRUE(Stored(0, kPdNoConfigIndex));
    // The read's default is true, so false can only come from a stored flag. Index 0 is the
    // Generic panel, since the order itself has not changed.
    EXPECT_FALSE(app.GetConfig(0)->Read(true, Key(2), kPdNoConfigIndex, 0));

    // A new dialog has to rebuild the hidden button from the store; checking the old one would
    // only show its live state.
    ui.DestroyMainDialog();
    guitest::WaitForIdle();
    MainDialog* const again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->FindPanelEntry(PdPanelName::kGeneric)->Button()->IsShown());
    EXPECT_EQ(again->GetCurrentEntry()->className, PdPanelName::kLayout) << "first shown panel";
}

// Each stored flag is overwritten with false, the Options panel's included, to give LoadPanelOrder
// the worst list it can meet.
TEST_F(PanelOrderTest, AStoredOrderNeverHidesTheOptionsPanel) {
    StorePanelOrder(BuiltInOrder(), 22);
    std::vector<wxString> const names = BuiltInOrder();
    for (std::size_t i = 0; i < names.size(); ++i)
        app.GetConfig(0)->Write(false, Key(2), kPdNoConfigIndex, i);
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->FindPanelEntry(PdPanelName::kOptions)->Button()->IsShown())
        << "the only way to the panel-order dialog";
    // The Layout button shows that the false flags were really read, and that only Options is
    // exempt.
    EXPECT_FALSE(dialog->FindPanelEntry(PdPanelName::kLayout)->Button()->IsShown());
}

TEST_F(PanelOrderTest, AProgramHideOutlastsAUserShow) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    PdCcBitmapButton* const button = dialog->FindPanelEntry(PdPanelName::kForms)->Button();
    EXPECT_TRUE(dialog->ShowPanel(PdPanelName::kForms, false, PdPanelShownBy::kProgram));
    // While the program's hide stands, a user's show is refused and reported as false. Only a show
    // by the program brings the button back.
    EXPECT_FALSE(dialog->ShowPanel(PdPanelName::kForms, true, PdPanelShownBy::kUser));
    EXPECT_FALSE(button->IsShown());
    EXPECT_TRUE(dialog->ShowPanel(PdPanelName::kForms, true, PdPanelShownBy::kProgram));
    EXPECT_TRUE(button->IsShown());
    EXPECT_FALSE(dialog->ShowPanel("NoSuchPanel", true, PdPanelShownBy::kProgram));
    EXPECT_FALSE(dialog->ShowPanel("", true, PdPanelShownBy::kProgram));
}

// Hiding Layout before scrolling lets it return in front of the visible part of the tool bar,
// where it pushes the later buttons along by one.
TEST_F(PanelOrderTest, ShowingAButtonBeforeTheFirstVisibleKeepsTheViewStill) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ShowPanel(PdPanelName::kLayout, false, PdPanelShownBy::kUser));
    dialog->ScrollToolsTo(3);
    guitest::WaitForIdle();
    wxPoint const before =
        dialog->FindPanelEntry(PdPanelName::kPaper)->Button()->GetScreenPosition();
    EXPECT_TRUE(dialog->ShowPanel(PdPanelName::kLayout, true, PdPanelShownBy::kUser));
    guitest::WaitForIdle();
    // With one more button ahead of the view, the start must go from 3 to 4 for the Paper button
    // to keep its screen position.
    EXPECT_EQ(ViewStart(dialog), 4);
    EXPECT_EQ(dialog->FindPanelEntry(PdPanelName::kPaper)->Button()->GetScreenPosition(), before);
}

// The same 22 names are passed for each case and only the count differs, so the outcome depends on
// how the count is read.
TEST_F(PanelOrderTest, StoredCountsAndNamesAreBounded) {
    struct Case {
        char const* what;
        long count;
        bool applied;
    };
    std::vector<wxString> reversed = BuiltInOrder();
    std::reverse(reversed.begin(), reversed.end());
    Case const cases[] = {
        {"a huge count reads 64 items at most", 2000000000L, true},
        {"a negative count reads none", -5, false},
        {"fewer than 22", 21, false},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        StorePanelOrder(reversed, c.count);
        MainDialog* const dialog = Open();
        ASSERT_NE(dialog, nullptr);
        // Comparing the match with the expected flag lets one check serve both outcomes: a
        // rejected list must leave the table in some order other than the reversed one.
        EXPECT_EQ(TableOrder(dialog) == reversed, c.applied);
        // The dialog is destroyed so that the next case opens a new one, which reads the count
        // just stored.
        ui.DestroyMainDialog();
        guitest::WaitForIdle();
    }

    // Saving removes the stored items whatever the count says, and no name decodes past its
    // bound.
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    StorePanelOrder({}, -1);
    dialog->SavePanelOrder();
    EXPECT_FALSE(Stored(1, 0));
    EXPECT_FALSE(Stored(0, kPdNoConfigIndex));
    std::vector<wxString> overlong = reversed;
    // One unusable name among 22 leaves 21 items, and LoadPanelOrder then refuses the list as a
    // whole.
    overlong[3] = wxString('A', 300);
    StorePanelOrder(overlong, 22);
    EXPECT_FALSE(dialog->LoadPanelOrder());
}

}  // namespace
