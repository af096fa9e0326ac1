// Editing cells in place with real editors, real keys and real focus changes: what the list
// reports, how often, and that nothing is left behind.
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wxUI/controls/choice.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/list_editor.h"
#include "wxUI/controls/text_ctrl.h"
#include "wxUI/testing/gui_harness.h"

namespace {

// Used here as a row that can never be opened for editing.
constexpr std::uint64_t kListEditNone = TvCcListModel::kNone;

// One edit event reduced to a label and its row, so a whole sequence of events can be compared
// with a literal list.
struct Reported {
    std::string what;
    std::uint64_t row;
    bool operator==(const Reported&) const = default;
};

// Lets GoogleTest print a log entry readably. The signed cast shows a row with all bits set as -1
// instead of a twenty-digit number.
void PrintTo(const Reported& r, std::ostream* out) {
    *out << r.what << "@" << static_cast<std::int64_t>(r.row);
}

using Log = std::vector<Reported>;

// Records every edit event of the list; the log outlives the list's handlers.
std::shared_ptr<Log> Record(TvCcListCtrl* list) {
    // Each handler holds its own reference, and the caller another one, so a test can still read
    // the log after the list is destroyed.
    auto log = std::make_shared<Log>();
    const std::pair<wxEventTypeTag<TvCcListCtrlEvent>, const char*> types[] = {
        {TVCC_EVT_LIST_TEXT_EDIT_STARTED, "text started"},
        {TVCC_EVT_LIST_TEXT_EDIT_DONE, "text done"},
        {TVCC_EVT_LIST_TEXT_EDIT_CANCELLED, "text cancelled"},
        {TVCC_EVT_LIST_CHOICE_EDIT_STARTED, "choice started"},
        {TVCC_EVT_LIST_CHOICE_EDIT_DONE, "choice done"},
        {TVCC_EVT_LIST_CHOICE_EDIT_CANCELLED, "choice cancelled"},
    };
    for (const auto& [type, name] : types) {
        // wxWidgets calls the handler bound last first. A handler that a test adds later for one
        // of these events therefore runs before this one and must call Skip, or the event never
        // reaches the log.
        list->Bind(type, [log, what = std::string(name), list](TvCcListCtrlEvent& event) {
            EXPECT_EQ(event.GetEventObject(), list);
            // A label that begins with "choice" selects the choice editor; the other events must
            // carry a text editor.
            const bool choice = what.rfind("choice", 0) == 0;
            EXPECT_NE(choice ? event.GetChoiceEditor() : event.GetTextEditor(), nullptr) << what;
            log->push_back({what, event.GetRow()});
            // Passes the event on, so recording does not keep other handlers from seeing it.
            event.Skip();
        });
    }
    return log;
}

// Editor windows still alive among the list's children.
int EditorWindows(TvCcListCtrl* list) {
    int count = 0;
    // Looks at direct children, shown or hidden. An editor whose deletion is still pending is
    // counted too, so tests wait for 0 after an edit ends.
    for (wxWindow* child : list->GetChildren()) {
        if (dynamic_cast<wxTextCtrl*>(child) || dynamic_cast<wxChoice*>(child)) ++count;
    }
    return count;
}

// Returns the editor of the current edit, or null when no edit is open or its editor is not a text
// control. It waits for the focus because simulated keys go to the focused window.
wxTextCtrl* OpenTextEditor(TvCcListCtrl* list) {
    auto* wrapper = list->GetCurrentEditor();
    if (wrapper == nullptr) return nullptr;
    auto* editor = dynamic_cast<wxTextCtrl*>(wrapper->GetEditor());
    if (editor != nullptr) {
        EXPECT_TRUE(guitest::WaitUntil([editor] { return editor->HasFocus(); }));
    }
    return editor;
}

// Selects rows the way the selection code stores them.
class EditList : public TvCcListCtrl {
public:
    // Replaces the stored selection and keeps the given order, which decides the order of the
    // reports after an accept.
    void Select(std::vector<std::uint64_t> rows) { m_selectedRows = std::move(rows); }
};

class ListEditTest : public guitest::FrameTest {
protected:
    // Rows "r0".."r<n-1>" in a text-edit column (kind 2) and a second text column.
    EditList* MakeList(wxWindow* parent, wxSize size, int rows, int kind = 2) {
        auto* list = new EditList;
        EXPECT_TRUE(list->Create(parent, wxID_ANY, wxPoint(10, 10), size));
        list->AppendColumn("Name", 0, 120);
        list->AppendColumn("Other", 0, 90);
        // Only the first column gets the edit kind; the second keeps the default.
        list->SetColumnDefaultKind(0, kind);
        for (int i = 0; i < rows; ++i) {
            list->AppendRow(wxString::Format("r%d", i), nullptr);
            list->SetCellText(static_cast<std::uint64_t>(i), 1, "x");
        }
        guitest::WaitForIdle();
        return list;
    }

    // Somewhere else for the focus to go.
    wxButton* AddButton() {
        // Placed at y = 240, below the lists, which start at 10 and are at most 200 high, so a
        // click on it is not caught by a list.
        auto* button = new wxButton(Panel(), wxID_ANY, "other", wxPoint(10, 240));
        guitest::WaitForIdle();
        return button;
    }
};

TEST_F(ListEditTest, EditorIsPlacedOverTheCellAtLeastAHundredPixelsWide) {
    // Columns of 150 and 40 put the second cell at x = 150, close to the right edge of a list only
    // 200 wide.
    EditList* list = MakeList(Panel(), wxSize(200, 160), 3);
    list->SetColumnWidth(0, 150);
    list->SetColumnWidth(1, 40);
    const wxSize client = list->GetClientSize();

    // BeginTextEdit also opens on column 1, which was given no edit kind.
    list->BeginTextEdit(1, 1);
    wxTextCtrl* editor = OpenTextEditor(list);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(editor->GetValue(), "x");
    wxRect cell;
    ASSERT_TRUE(list->GetCellRect(1, 1, cell));
    const wxRect placed = editor->GetRect();
    // The cell is 40 wide, so the minimum of 100 applies. Starting at x = 150 the editor would end
    // at 250, past the client edge, and it has to move left.
    EXPECT_EQ(placed.width, 100);
    // GetRight is the last pixel inside the rectangle; one more gives the edge to compare with the
    // client width.
    EXPECT_EQ(placed.GetRight() + 1, client.x) << "moved left to end at the client edge";
    EXPECT_EQ(placed.y, cell.y);
    // Allows the editor to be up to 8 pixels lower than the cell.
    EXPECT_GE(placed.height, cell.height - 8) << "its own best height";
    long from = 0;
    long to = 0;
    editor->GetSelection(&from, &to);
    // The cell text is "x", so a selection of length 1 is the whole text, and typing replaces it.
    EXPECT_EQ(to - from, 1) << "the text starts selected";

    // Nothing opens outside the table, on a hidden row or for a missing column; the open edit
    // stays open.
    for (const auto& [row, column] :
         std::vector<std::pair<std::uint64_t, std::uint64_t>>{{7, 0}, {kListEditNone, 0}, {0, 5}}) {
        list->BeginTextEdit(row, column);
        EXPECT_EQ(list->GetCurrentEditor()->GetEditor(), editor);
    }
    EXPECT_TRUE(list->EndEdit(TvCcListCtrl::EditEnd::kCancel));
    // The first call closed the edit, so the second finds nothing to end and returns false.
    EXPECT_FALSE(list->EndEdit(TvCcListCtrl::EditEnd::kCancel));
    list->ShowRow(2, false);
    list->BeginTextEdit(2, 0);
    // Row 2 exists but is hidden, which is enough to refuse the edit.
    EXPECT_EQ(list->GetCurrentEditor(), nullptr);
    guitest::SaveScreenshot("list-edit-placed", Frame());
}

TEST_F(ListEditTest, EnterReportsEverySelectedRowAndEscapeOneCancel) {
    EditList* list = MakeList(Panel(), wxSize(300, 200), 6);
    auto log = Record(list);
    // Neither sorted nor starting with the edited row, so the expected log reveals the order of
    // the reports.
    list->Select({2, 0, 4});

    list->BeginTextEdit(4, 0);
    // A weak reference turns null when the control is destroyed. A plain pointer could not be
    // tested after the deletion further down.
    wxWeakRef<wxTextCtrl> editor = OpenTextEditor(list);
    ASSERT_NE(editor, nullptr);
    auto keyUps = std::make_shared<Log>();
    list->Bind(TVCC_EVT_LIST_TEXT_EDIT_KEY_UP, [keyUps](TvCcListCtrlEvent& event) {
        EXPECT_NE(event.GetTextEditor(), nullptr);
        keyUps->push_back({"key up", event.GetRow()});
    });
    // The old text "r4" starts selected, so the first letter replaces it.
    guitest::TypeText("new");
    EXPECT_EQ(editor->GetValue(), "new");
    // One key-up event for each of the three letters, carrying the edited row. The parentheses
    // select the vector constructor that takes a count and a value.
    EXPECT_EQ(*keyUps, Log(3, {"key up", 4}));
    guitest::PressKey(WXK_RETURN);
    // The edited row is reported first, then the other selected rows in stored order: 4, then 2
    // and 0 from {2, 0, 4}. Row 4 is not reported twice.
    EXPECT_EQ(*log,
              (Log{{"text started", 4}, {"text done", 4}, {"text done", 2}, {"text done", 0}}));
    EXPECT_EQ(list->GetCurrentEditor(), nullptr);
    // EndEdit clears the current editor at once, but the window is deleted later from the event
    // loop.
    EXPECT_TRUE(guitest::WaitUntil([list] { return EditorWindows(list) == 0; }))
        << "the wrapper goes after the event, and the editor with it";
    EXPECT_FALSE(editor) << "destroyed with its wrapper";
    // Closing the editor gives the focus back to the list, so the keyboard keeps working there.
    EXPECT_TRUE(list->HasFocus());
    EXPECT_EQ(list->GetCellText(4, 0), "r4") << "kind 2 leaves the text to the application";

    log->clear();
    list->BeginTextEdit(1, 0);
    ASSERT_NE(OpenTextEditor(list), nullptr);
    guitest::TypeText("zz");
    guitest::PressKey(WXK_ESCAPE);
    // The selection of three rows is still stored, yet a cancel is reported for the edited row
    // alone.
    EXPECT_EQ(*log, (Log{{"text started", 1}, {"text cancelled", 1}}));
    EXPECT_EQ(list->GetCurrentEditor(), nullptr);
    EXPECT_EQ(list->GetCellText(1, 0), "r1");
}

TEST_F(ListEditTest, LosingTheFocusAcceptsAndRowChangesCancel) {
    EditList* list = MakeList(Panel(), wxSize(300, 200), 5);
    wxButton* other = AddButton();
    auto log = Record(list);

    list->BeginTextEdit(1, 0);
    ASSERT_NE(OpenTextEditor(list), nullptr);
    guitest::Click(other);
    // The accept follows from the focus change, which arrives through the event loop after the
    // click.
    EXPECT_TRUE(guitest::WaitUntil([log] { return log->size() == 2; }));
    EXPECT_EQ(*log, (Log{{"text started", 1}, {"text done", 1}}));
    EXPECT_EQ(list->GetCurrentEditor(), nullptr);

    struct Change {
        const char* name;
        void (*change)(TvCcListCtrl*);
    };
    // The first two changes touch other rows than the edited one, and the edit is cancelled all
    // the same. Deleting everything comes last because each round needs row 1 to exist and be
    // visible.
    for (const Change& c : {Change{"delete a row", [](TvCcListCtrl* l) { l->DeleteRow(3); }},
                            Change{"hide a row", [](TvCcListCtrl* l) { l->ShowRow(0, false); }},
                            Change{"delete all", [](TvCcListCtrl* l) { l->DeleteAllRows(); }}}) {
        log->clear();
        list->BeginTextEdit(1, 0);
        ASSERT_NE(OpenTextEditor(list), nullptr) << c.name;
        c.change(list);
        EXPECT_EQ(*log, (Log{{"text started", 1}, {"text cancelled", 1}})) << c.name;
        EXPECT_EQ(list->GetCurrentEditor(), nullptr) << c.name;
    }
    EXPECT_TRUE(guitest::WaitUntil([list] { return EditorWindows(list) == 0; }));
}

TEST_F(ListEditTest, VetoLeavesNoEditorAndSuppliedEditorsAreUsed) {
    EditList* list = MakeList(Panel(), wxSize(300, 200), 3);
    auto log = Record(list);
    // Bound after Record, so it runs first. Skip lets the veto test still find "text started" in
    // the log; with the veto, neither a done nor a cancelled report follows.
    list->Bind(TVCC_EVT_LIST_TEXT_EDIT_STARTED, [](TvCcListCtrlEvent& event) {
        // Only row 0 is vetoed, so the edit of row 2 further down goes ahead.
        if (event.GetRow() == 0) event.Veto();
        event.Skip();
    });
    list->BeginTextEdit(0, 0);
    EXPECT_EQ(list->GetCurrentEditor(), nullptr);
    EXPECT_TRUE(guitest::WaitUntil([list] { return EditorWindows(list) == 0; }));
    EXPECT_EQ(*log, (Log{{"text started", 0}}));

    // A handler of the begin event hands in its own editor.
    auto supplied = std::make_shared<wxTextCtrl*>(nullptr);
    list->Bind(TVCC_EVT_LIST_TEXT_EDIT_BEGIN, [supplied](TvCcListCtrlEvent& event) {
        *supplied = new wxTextCtrl;
        // The control is only default-constructed at this point. The list creates its window, as
        // the parent and name checks below show.
        event.SetTextEditor(*supplied);
    });
    list->BeginTextEdit(2, 0);
    ASSERT_NE(list->GetCurrentEditor(), nullptr);
    EXPECT_EQ(list->GetCurrentEditor()->GetEditor(), *supplied);
    EXPECT_EQ((*supplied)->GetParent(), list);
    EXPECT_EQ((*supplied)->GetName(), "text");
    EXPECT_TRUE(list->EndEdit(TvCcListCtrl::EditEnd::kAsOnFocusLoss))
        << "a text editor that loses the focus accepts";
    EXPECT_EQ(log->back(), (Reported{"text done", 2}));
}

TEST_F(ListEditTest, StoredTextCellsTakeTheAcceptedTextAndRefitTheColumn) {
    EditList* list = MakeList(Panel(), wxSize(400, 200), 3, TvCcListModel::kCellTextEditStored);
    // Turns on fitting to contents, so the accepted text can widen the column.
    list->SetColumnWidth(0, -1);
    const std::int64_t narrow = list->GetColumnWidth(0);
    list->BeginTextEdit(1, 0);
    wxTextCtrl* editor = OpenTextEditor(list);
    ASSERT_NE(editor, nullptr);
    long from = 0;
    long to = 0;
    editor->GetSelection(&from, &to);
    // The two characters of "r1" are selected, so the typed text replaces them completely.
    EXPECT_EQ(to - from, 2);
    guitest::TypeText("a much longer name");
    // The Enter key of the number pad accepts just like Return.
    guitest::PressKey(WXK_NUMPAD_ENTER);
    // This kind writes the accepted text into the cell by itself, unlike kind 2.
    EXPECT_EQ(list->GetCellText(1, 0), "a much longer name");
    EXPECT_GT(list->GetColumnWidth(0), narrow + 50);

    // Not on a disabled cell, and not on kind 2.
    list->EnableCell(2, 0, false);
    // A disabled cell still opens an editor, but the accepted "q" is not stored.
    list->BeginTextEdit(2, 0);
    ASSERT_NE(OpenTextEditor(list), nullptr);
    guitest::TypeText("q");
    guitest::PressKey(WXK_RETURN);
    EXPECT_EQ(list->GetCellText(2, 0), "r2");
}

// Handlers that end, reopen or run event loops inside the reports: accept and cancel still
// happen once each at most, and no wrapper is deleted under a running call.
TEST_F(ListEditTest, ReentrantHandlersAcceptOrCancelOnce) {
    EditList* list = MakeList(Panel(), wxSize(300, 200), 4);
    wxButton* other = AddButton();
    auto log = Record(list);
    // Two selected rows give two done reports for one accept, so the handler below runs twice.
    list->Select({0, 2});
    // Runs before the recording handler because it was bound later. A nested report caused by the
    // calls inside would enter the log ahead of the current one and show up in the final
    // comparison.
    list->Bind(TVCC_EVT_LIST_TEXT_EDIT_DONE, [list, other](TvCcListCtrlEvent& event) {
        event.Skip();
        // The focus leaves, the edit is ended twice more and an event loop runs.
        other->SetFocus();
        // Either the call reports success or no edit is current any more; both are valid while the
        // accept is still being reported.
        EXPECT_TRUE(list->EndEdit(TvCcListCtrl::EditEnd::kCancel) ||
                    list->GetCurrentEditor() == nullptr);
        list->EndEdit(TvCcListCtrl::EditEnd::kAccept);
        // Runs the event loop inside the report. A wrapper queued for deletion must survive this,
        // because the call that reports the accept is still using it.
        guitest::WaitForIdle();
    });
    list->BeginTextEdit(0, 0);
    ASSERT_NE(OpenTextEditor(list), nullptr);
    guitest::PressKey(WXK_RETURN);
    guitest::WaitForIdle();
    // One done report for each selected row and no cancel, despite the focus change and the extra
    // calls to EndEdit.
    EXPECT_EQ(*log, (Log{{"text started", 0}, {"text done", 0}, {"text done", 2}}));
    EXPECT_TRUE(guitest::WaitUntil([list] { return EditorWindows(list) == 0; }));
}

TEST_F(ListEditTest, DestroyingTheListWithAnOpenEditSendsNothing) {
    EditList* list = MakeList(Panel(), wxSize(300, 200), 2);
    auto log = Record(list);
    list->BeginTextEdit(0, 0);
    ASSERT_NE(OpenTextEditor(list), nullptr);
    // Ends the first edit without letting the event loop run, so its wrapper is still queued when
    // the next edit opens.
    list->EndEdit(TvCcListCtrl::EditEnd::kCancel);
    list->BeginTextEdit(1, 0);
    ASSERT_NE(OpenTextEditor(list), nullptr);
    // One wrapper is waiting for deletion, one is open.
    list->Destroy();
    guitest::WaitForIdle();
    // Row 1 has a start but neither a done nor a cancelled report: destroying the list drops the
    // open edit silently.
    EXPECT_EQ(*log, (Log{{"text started", 0}, {"text cancelled", 0}, {"text started", 1}}));
}

TEST_F(ListEditTest, EscapeInADialogCancelsTheEditButNotTheDialog) {
    auto* dialog = new wxDialog(Frame(), wxID_ANY, "edit", wxPoint(60, 60), wxSize(360, 300));
    // With the default escape id, a dialog turns Escape into a press of its wxID_CANCEL button, so
    // this button is what makes the second Escape close it.
    new wxButton(dialog, wxID_CANCEL, "Cancel", wxPoint(10, 230));
    EditList* list = MakeList(dialog, wxSize(300, 200), 3);
    auto log = Record(list);
    auto stillShown = std::make_shared<bool>(false);
    // ShowModal blocks until the dialog closes, so the steps have to be set up beforehand and run
    // inside its event loop.
    guitest::ModalScript script([list, stillShown](wxDialog* shown) {
        shown->Raise();
        // Keys reach the active window, so typing before the dialog is active would miss the
        // editor.
        ASSERT_TRUE(guitest::WaitUntil([shown] { return shown->IsActive(); }));
        list->BeginTextEdit(1, 0);
        ASSERT_NE(OpenTextEditor(list), nullptr);
        // While an edit is open the dialog's escape id is wxID_NONE, which keeps Escape from
        // closing it.
        EXPECT_EQ(shown->GetEscapeId(), wxID_NONE);
        guitest::PressKey(WXK_ESCAPE);
        *stillShown = shown->IsModal() && list->GetCurrentEditor() == nullptr;
        // The default id is back after the cancel, so the next Escape belongs to the dialog again.
        EXPECT_EQ(shown->GetEscapeId(), wxID_ANY);
        guitest::PressKey(WXK_ESCAPE);
        EXPECT_TRUE(guitest::WaitUntil([shown] { return !shown->IsModal(); }));
        // Ends the dialog if Escape did not, so ShowModal returns; wxID_ABORT then fails the check
        // on its result instead of leaving the test hanging.
        if (shown->IsModal()) shown->EndModal(wxID_ABORT);
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(*stillShown);
    EXPECT_EQ(*log, (Log{{"text started", 1}, {"text cancelled", 1}}));
    dialog->Destroy();
}

TEST_F(ListEditTest, ChoiceMenuPickAcceptsAndDismissalCancels) {
    EditList* list = MakeList(Panel(), wxSize(300, 200), 3, TvCcListModel::kCellChoice);
    auto log = Record(list);
    auto picked = std::make_shared<int>(-1);
    // The started event is the moment to fill the choice: the control exists, and the menu built
    // from its entries has not opened yet.
    list->Bind(TVCC_EVT_LIST_CHOICE_EDIT_STARTED, [](TvCcListCtrlEvent& event) {
        event.Skip();
        auto* choice = dynamic_cast<TvCcChoice*>(event.GetChoiceEditor());
        ASSERT_NE(choice, nullptr);
        EXPECT_FALSE(choice->IsShown());
        EXPECT_EQ(choice->GetName(), "choice");
        for (std::uint64_t value : {10u, 20u, 30u}) {
            choice->AppendItem(wxString::Format("A&%d", static_cast<int>(value)),
                               choice->NewItemData(value, "", ""));
        }
        // The entries are indexed 0 to 2, so disabling value 20 greys the one at index 1.
        choice->DisableValue(20);
        choice->SetSelection(0);
    });
    // The selection is read inside the event, while the editor still exists.
    list->Bind(TVCC_EVT_LIST_CHOICE_EDIT_DONE, [picked](TvCcListCtrlEvent& event) {
        event.Skip();
        *picked = static_cast<wxChoice*>(event.GetChoiceEditor())->GetSelection();
    });
    // Keys go to the menu once it is up; the list returns when it has closed.
    const auto openWith = [list](std::vector<int> keys) {
        // Queued before the edit begins because BeginCellEdit does not return until the menu has
        // closed; the menu's own event loop delivers the keys. They are captured by value for the
        // deferred call.
        list->CallAfter([keys] {
            for (int key : keys) guitest::PressKey(key);
        });
        list->BeginCellEdit(1, 0);
    };
    openWith({WXK_DOWN, WXK_DOWN, WXK_RETURN});
    EXPECT_EQ(*log, (Log{{"choice started", 1}, {"choice done", 1}}));
    // Index 2 is the entry with value 30, behind the disabled one at index 1.
    EXPECT_EQ(*picked, 2) << "the greyed entry is skipped";
    EXPECT_EQ(list->GetCurrentEditor(), nullptr);

    log->clear();
    openWith({WXK_ESCAPE});
    // Closing the menu without a pick is reported as one cancel, and no done report comes with it.
    EXPECT_EQ(*log, (Log{{"choice started", 1}, {"choice cancelled", 1}}));
    EXPECT_EQ(list->GetCurrentEditor(), nullptr);
    EXPECT_TRUE(guitest::WaitUntil([list] { return EditorWindows(list) == 0; }));
}

}  // namespace
