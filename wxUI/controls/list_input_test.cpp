// The list driven by real mouse and keys (XTest): selection clicks, the header, column borders,
// check boxes over the selection, the key table, editors opened by clicks and cell tooltips.
#include <wx/button.h>
#include <wx/uiaction.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/list_editor.h"
#include "wxUI/testing/gui_harness.h"

namespace {

using Rows = std::vector<std::uint64_t>;
constexpr std::uint64_t kListInputNone = TvCcListModel::kNone;

class ListInputTest : public guitest::FrameTest {
protected:
    // Rows "r00".."r<n>" in a text column, a check-box column and a text column.
    TvCcListCtrl* MakeList(int rows, wxSize size = wxSize(400, 300)) {
        auto* list = new TvCcListCtrl;
        EXPECT_TRUE(list->Create(Panel(), wxID_ANY, wxPoint(10, 10), size));
        list->AppendColumn("Name", 0, 120);
        list->AppendColumn("On", 1, 40);
        list->AppendColumn("Size", 2, 100);
        list->SetColumnDefaultKind(1, TvCcListModel::kCellCheckBox);
        for (int i = 0; i < rows; ++i) {
            const std::uint64_t row = list->AppendRow(wxString::Format("r%02d", i), nullptr);
            list->SetCellText(row, 2, wxString::Format("%d", (i * 7) % 10));
            list->SetCellKind(row, 1, TvCcListModel::kCellCheckBox);
        }
        guitest::WaitForIdle();
        return list;
    }

    static wxPoint CellCentre(TvCcListCtrl* list, std::uint64_t row, std::uint64_t column) {
        wxRect rect;
        EXPECT_TRUE(list->GetCellRect(row, column, rect));
        return wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
    }

    // A click with a modifier key held.
    static void ClickWith(int modifierKey, TvCcListCtrl* list, wxPoint point) {
        wxUIActionSimulator simulator;
        simulator.KeyDown(modifierKey);
        guitest::WaitForIdle();
        guitest::Click(list, point);
        simulator.KeyUp(modifierKey);
        guitest::WaitForIdle();
    }

    static Rows Selected(TvCcListCtrl* list) {
        Rows rows;
        list->GetRows(rows, TvCcListModel::kSelectedRows);
        return rows;
    }
};

TEST_F(ListInputTest, ClicksSelectAndTheAnchorStays) {
    TvCcListCtrl* list = MakeList(12);
    auto notices = std::make_shared<int>(0);
    list->Bind(TVCC_EVT_LIST_SELECTION_CHANGED, [notices](wxCommandEvent&) { ++*notices; });
    guitest::Click(list, CellCentre(list, 5, 0));
    EXPECT_EQ(Selected(list), Rows{5});
    EXPECT_TRUE(list->HasFocus());
    ClickWith(WXK_SHIFT, list, CellCentre(list, 8, 2));
    EXPECT_EQ(Selected(list), (Rows{5, 6, 7, 8}));
    ClickWith(WXK_SHIFT, list, CellCentre(list, 2, 0));
    EXPECT_EQ(Selected(list), (Rows{5, 4, 3, 2}));
    ClickWith(WXK_CONTROL, list, CellCentre(list, 3, 0));
    EXPECT_EQ(Selected(list), (Rows{5, 4, 2}));
    EXPECT_TRUE(guitest::WaitUntil([notices] { return *notices >= 4; }));
    // Below the last row the selection empties.
    list->SetSize(wxSize(400, 400));
    guitest::WaitForIdle();
    guitest::Click(list, wxPoint(50, list->GetClientSize().y - 5));
    EXPECT_EQ(Selected(list), Rows{});
    guitest::SaveScreenshot("list-input-selection", Frame());
}

TEST_F(ListInputTest, HeaderClicksSortAndBordersResize) {
    TvCcListCtrl* list = MakeList(10);
    const int header = list->GetHeaderHeight() / 2;
    // Apart, so that the toolkit sees two clicks and not a double click.
    guitest::Click(list, wxPoint(180, header));
    EXPECT_EQ(list->GetSortColumn(), 2u);
    EXPECT_FALSE(list->IsSortDescending());
    EXPECT_EQ(list->GetCellText(0, 2), "0");
    guitest::Click(list, wxPoint(230, header));
    EXPECT_TRUE(list->IsSortDescending());
    EXPECT_EQ(list->GetCellText(0, 2), "9");
    ClickWith(WXK_CONTROL, list, wxPoint(200, header));
    EXPECT_EQ(list->GetSortColumn(), kListInputNone);

    // Dragging the first column's border 40 pixels to the right.
    guitest::MoveMouse(list, wxPoint(119, header));
    wxUIActionSimulator simulator;
    simulator.MouseDown();
    guitest::WaitForIdle();
    guitest::MoveMouse(list, wxPoint(140, header));
    guitest::MoveMouse(list, wxPoint(160, header));
    simulator.MouseUp();
    guitest::WaitForIdle();
    EXPECT_EQ(list->GetColumnWidth(0), 160);
    EXPECT_EQ(list->GetSortColumn(), kListInputNone) << "a drag on a border never sorts";
    // A double click on a border fits the column.
    guitest::DoubleClick(list, wxPoint(159, header));
    EXPECT_LT(list->GetColumnWidth(0), 100);
}

TEST_F(ListInputTest, CheckBoxOfASelectedRowTogglesEverySelectedRow) {
    TvCcListCtrl* list = MakeList(6);
    auto toggled = std::make_shared<Rows>();
    list->Bind(TVCC_EVT_LIST_TOGGLED, [toggled](TvCcListCtrlEvent& event) {
        EXPECT_EQ(event.GetColumn(), 1u);
        toggled->push_back(event.GetRow());
    });
    guitest::Click(list, CellCentre(list, 1, 0));
    ClickWith(WXK_CONTROL, list, CellCentre(list, 3, 0));
    ClickWith(WXK_CONTROL, list, CellCentre(list, 4, 0));
    guitest::Click(list, CellCentre(list, 3, 1));
    EXPECT_EQ(*toggled, (Rows{3, 1, 4}));
    for (std::uint64_t row : {1u, 3u, 4u}) EXPECT_TRUE(list->GetCellCheck(row, 1));
    EXPECT_EQ(Selected(list), (Rows{1, 3, 4}));
    // A row outside the selection is selected alone and toggled alone.
    toggled->clear();
    guitest::Click(list, CellCentre(list, 0, 1));
    EXPECT_EQ(*toggled, Rows{0});
    EXPECT_EQ(Selected(list), Rows{0});
}

TEST_F(ListInputTest, KeyTable) {
    TvCcListCtrl* list = MakeList(40, wxSize(400, 200));
    auto* next = new wxButton(Panel(), wxID_ANY, "next", wxPoint(10, 260));
    guitest::Click(list, CellCentre(list, 1, 0));
    struct Step {
        const char* name;
        int key;
        int modifiers;
        Rows selected;
        std::uint64_t focus;
    };
    const std::uint64_t page = list->GetLastRowOnScreen();
    const Step steps[] = {
        {"down", WXK_DOWN, wxMOD_NONE, {2}, 2},
        {"shift down", WXK_DOWN, wxMOD_SHIFT, {2, 3}, 3},
        {"ctrl down moves the focus only", WXK_DOWN, wxMOD_CONTROL, {2, 3}, 4},
        {"space adds", WXK_SPACE, wxMOD_NONE, {2, 3, 4}, 4},
        {"up", WXK_UP, wxMOD_NONE, {3}, 3},
        {"home", WXK_HOME, wxMOD_NONE, {0}, 0},
        {"page down", WXK_PAGEDOWN, wxMOD_NONE, {page}, page},
        {"end", WXK_END, wxMOD_NONE, {39}, 39},
    };
    for (const Step& step : steps) {
        guitest::PressKey(step.key, step.modifiers);
        EXPECT_EQ(Selected(list), step.selected) << step.name;
        EXPECT_EQ(list->GetFocusRow(), step.focus) << step.name;
        EXPECT_TRUE(list->HasFocus()) << step.name;
    }
    EXPECT_GT(list->GetTopRow(), 20u) << "the focus row was scrolled into view";
    list->SetColumnWidth(2, 20);
    guitest::PressKey(WXK_NUMPAD_ADD, wxMOD_CONTROL);
    EXPECT_GT(list->GetColumnWidth(2), 20);
    guitest::PressKey(WXK_TAB);
    EXPECT_TRUE(guitest::WaitUntil([next] { return next->HasFocus(); }));
}

TEST_F(ListInputTest, ExpandersFollowTheKeysAndClicks) {
    TvCcListCtrl* list = MakeList(3);
    for (std::uint64_t row = 0; row < 3; ++row) {
        list->SetCellKind(row, 0, TvCcListModel::kCellExpander);
    }
    auto toggled = std::make_shared<int>(0);
    list->Bind(TVCC_EVT_LIST_TOGGLED, [toggled](TvCcListCtrlEvent&) { ++*toggled; });
    wxRect cell;
    ASSERT_TRUE(list->GetCellRect(1, 0, cell));
    guitest::Click(list, wxPoint(cell.x + 4 + 4 + 4, cell.y + cell.height / 2));
    EXPECT_TRUE(list->IsCellExpanded(1, 0));
    EXPECT_EQ(*toggled, 1);
    guitest::PressKey(WXK_SPACE);
    EXPECT_EQ(*toggled, 1) << "Space leaves an expanded row";
    guitest::PressKey(WXK_LEFT);
    EXPECT_FALSE(list->IsCellExpanded(1, 0));
    guitest::PressKey(WXK_RIGHT);
    EXPECT_TRUE(list->IsCellExpanded(1, 0));
    EXPECT_EQ(*toggled, 3);
}

TEST_F(ListInputTest, ClicksOpenEditorsAndTooltipsFollowThePointer) {
    TvCcListCtrl* list = MakeList(4);
    list->SetCellKind(2, 2, TvCcListModel::kCellTextEdit);
    auto done = std::make_shared<Rows>();
    list->Bind(TVCC_EVT_LIST_TEXT_EDIT_DONE, [done](TvCcListCtrlEvent& event) {
        done->push_back(event.GetRow());
        event.Skip();
    });
    // The first click selects the row, the second edits its cell.
    guitest::Click(list, CellCentre(list, 2, 2) - wxSize(20, 0));
    EXPECT_EQ(list->GetCurrentEditor(), nullptr);
    guitest::Click(list, CellCentre(list, 2, 2) + wxSize(20, 0));
    ASSERT_NE(list->GetCurrentEditor(), nullptr);
    guitest::TypeText("12");
    guitest::Click(list, CellCentre(list, 0, 0));
    EXPECT_EQ(*done, Rows{2}) << "a click elsewhere accepts";
    EXPECT_TRUE(guitest::WaitUntil([list] { return list->GetCurrentEditor() == nullptr; }));

    auto asked = std::make_shared<std::vector<std::pair<std::uint64_t, std::uint64_t>>>();
    list->Bind(TVCC_EVT_LIST_TOOLTIP, [asked](TvCcListCtrlEvent& event) {
        asked->emplace_back(event.GetRow(), event.GetColumn());
        event.SetToolTip(wxString::Format("tip %d", static_cast<int>(event.GetRow())));
    });
    guitest::MoveMouse(list, CellCentre(list, 1, 0));
    guitest::MoveMouse(list, CellCentre(list, 1, 0) + wxSize(3, 0));
    EXPECT_EQ(asked->size(), 1u) << "once per cell";
    EXPECT_EQ(list->GetToolTipText(), "tip 1");
    guitest::MoveMouse(list, CellCentre(list, 3, 2));
    EXPECT_EQ(asked->back(), std::make_pair(std::uint64_t{3}, std::uint64_t{2}));
    EXPECT_EQ(list->GetToolTipText(), "tip 3");
    guitest::MoveMouse(list, wxPoint(10, list->GetHeaderHeight() / 2));
    EXPECT_EQ(list->GetToolTipText(), "");
}

}  // namespace
