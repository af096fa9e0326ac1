#include "wxUI/controls/choice_dialog.h"

#include <gtest/gtest.h>
#include <wx/listbox.h>

#include <algorithm>
#include <memory>

#include "wxUI/testing/gui_harness.h"

namespace {

wxArrayString Queues(int count) {
    wxArrayString queues;
    for (int i = 1; i <= count; ++i) queues.Add(wxString::Format("Corvalith_%d", i));
    return queues;
}

// The list shows its rows (up to ten; more scroll) without the toolkit's complaint about a list
// too short for its scroll bar, which the harness turns into a failure, and the keyboard picks a
// row as a user does.
TEST(ChoiceDialog, TheListShowsItsRowsAndTheKeyboardPicksOne) {
    for (int count : {2, 3, 6, 14}) {
        SCOPED_TRACE(count);
        TvCcChoiceDialog dialog(nullptr, "Open the settings of which queue?", "Corvalith",
                                Queues(count));
        auto shownRows = std::make_shared<int>(0);
        guitest::ModalScript script([shownRows](wxDialog* shown) {
            EXPECT_TRUE(guitest::WaitUntil([shown] { return shown->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForLayout(shown));
            auto* const list = static_cast<TvCcChoiceDialog*>(shown)->List();
            *shownRows = list->GetCountPerPage();
            guitest::PressKey(WXK_DOWN);
            guitest::PressKey(WXK_RETURN);
            EXPECT_TRUE(guitest::WaitUntil([shown] { return !shown->IsModal(); }));
            if (shown->IsModal()) shown->EndModal(wxID_ABORT);
        });
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        EXPECT_GE(*shownRows, std::min(count, TvCcChoiceDialog::kShownRows));
        EXPECT_LE(*shownRows, TvCcChoiceDialog::kShownRows + 1);
        EXPECT_EQ(dialog.GetSelection(), 1);
    }
}

// Escape leaves the dialog as its Cancel does: nothing picked.
TEST(ChoiceDialog, EscapeCancelsThePick) {
    TvCcChoiceDialog dialog(nullptr, "Open the settings of which queue?", "Corvalith", Queues(3));
    guitest::ModalScript script([](wxDialog* shown) {
        EXPECT_TRUE(guitest::WaitUntil([shown] { return shown->IsShownOnScreen(); }));
        guitest::PressKey(WXK_DOWN);
        guitest::PressKey(WXK_ESCAPE);
        EXPECT_TRUE(guitest::WaitUntil([shown] { return !shown->IsModal(); }));
        if (shown->IsModal()) shown->EndModal(wxID_ABORT);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

}  // namespace
