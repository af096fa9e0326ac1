// The tab tree on a real virtual list box: rows probed by pixels on screenshots, selection by
// real clicks and forwarded keys, the layout handler, and the parent's data going wrong.
#include "wxUI/binding/tab_list_box.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/uiaction.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "wxUI/binding/testing/tab_list_test_parent.h"
#include "wxUI/testing/gui_harness.h"

namespace {

constexpr int kRow = PdCcTabListBox::kRowHeight;

// The pixels of the list, addressed in its client coordinates.
class Shot {
public:
    // The captured image starts at the window's outer corner, border included, while the tests
    // count from the client area. The difference of the two screen positions is the border's
    // offset: with a border of 2 pixels, client point (0, 0) is image point (2, 2).
    Shot(wxWindow* list, const char* name) : m_image(guitest::CaptureWindow(list)) {
        m_origin = list->ClientToScreen(wxPoint(0, 0)) - list->GetScreenPosition();
        guitest::SaveScreenshot(name, list->GetParent());
    }
    bool Ok() const { return m_image.IsOk(); }
    wxColour At(int x, int y) const {
        return guitest::PixelAt(m_image, x + m_origin.x, y + m_origin.y);
    }
    // Only the position is shifted by the border; the size is the same in both coordinate systems.
    int Ink(const wxRect& client) const {
        return guitest::CountPixels(
            m_image, wxRect(client.GetPosition() + m_origin, client.GetSize()), guitest::IsInk);
    }

private:
    wxImage m_image;
    wxPoint m_origin;
};

bool IsPaper(const wxColour& colour) { return guitest::ColourNear(colour, *wxWHITE, 8); }
bool IsRed(const wxColour& colour) { return guitest::ColourNear(colour, wxColour(255, 0, 0), 8); }

// Tests call MakeTree first: it creates the windows and measures the positions that the probes
// use. The windows are children of the panel or of the test parent, so wxWidgets destroys them
// with their parents and no test deletes them.
class TabListBoxTest : public guitest::FrameTest {
protected:
    // The parent with the two tray column headers above the list, the list under them.
    void MakeTree(std::vector<PdRangeOf<PdTrayData>> const& entries) {
        parent = new PdTabListTestParent(Panel(), wxPoint(0, 0), wxSize(420, 400));
        // The header windows are 30 wide, so each tray column's centre lies 15 right of its
        // header's left edge; c1 and c2 below add the same 15.
        tab1 = new wxWindow(parent, wxID_ANY, wxPoint(120, 4), wxSize(30, 20));
        tab2 = new wxWindow(parent, wxID_ANY, wxPoint(180, 4), wxSize(30, 20));
        parent->SetColumnHeaders(tab1, tab2);
        for (auto const& entry : entries) parent->Entries().push_back(entry);
        list = new PdCcTabListBox;
        ASSERT_TRUE(list->Create(parent, wxID_ANY, wxPoint(10, 30), wxSize(300, kRow * 8 + 4),
                                 wxBORDER_THEME | wxLB_MULTIPLE));
        // MapRows fills the parent's rows from the entries and returns their count, so it has to
        // follow the pushes above.
        list->SetItemCount(parent->MapRows());
        list->SetTabsAllowed(true);
        guitest::WaitForIdle();
        wxClientDC dc(list);
        dc.SetFont(parent->GetFont());
        // The number column is as wide as the wider of the two sample texts in the parent's font,
        // plus 3. Measuring it here keeps the probes right whatever font the machine uses.
        n = std::max(dc.GetTextExtent("65535").x, dc.GetTextExtent("8888").x) + 3;
        c1 = list->ScreenToClient(tab1->GetScreenRect().GetPosition()).x + 15;
        c2 = list->ScreenToClient(tab2->GetScreenRect().GetPosition()).x + 15;
        // The branch lies between the trunk and the first tray column. With n = 45 and c1 = 123 it
        // is 45 + 19 + (156 - 56) / 3 = 97, the division dropping the remainder.
        b = n + 19 + (2 * (c1 - n) - 56) / 3;
    }
    // Repaints the list and waits until the new frame is on the screen.
    void Repaint() {
        // Refresh only marks the list as needing a paint. A screenshot taken before that paint
        // would still show the old rows, so the wait belongs to it.
        list->Refresh();
        ASSERT_TRUE(guitest::WaitForPaint(list));
    }
    // Centred only vertically: row 3 gives y = 3 * 31 + 15 = 108. The x is near the right edge,
    // past both tray columns, so a pixel read there shows the row's background and no part of the
    // tree. The formula needs row 0 at the top, which holds because a list eight rows high shows
    // all seven rows without scrolling.
    wxPoint RowCentre(int row) const {
        return wxPoint(list->GetClientSize().x - 20, row * kRow + 15);
    }

    PdTabListTestParent* parent = nullptr;
    wxWindow* tab1 = nullptr;
    wxWindow* tab2 = nullptr;
    PdCcTabListBox* list = nullptr;
    // Where the tree's parts lie in the list: the number column's width (the trunk), the two
    // tray columns and the branch.
    int n = 0;
    int c1 = 0;
    int c2 = 0;
    int b = 0;
};

// Page 3 on tab paper of tray 1; page 5 on body paper with a tray 2 and a tray 1 sheet after
// it; page 8 on body paper with two tray 2 sheets before it.
std::vector<PdRangeOf<PdTrayData>> ThreePages() {
    // In these entries the second argument is 0 for tab paper and 1 for body paper, the third is
    // the page's tray counted from 0, and the fourth places the sheets: 0 for none, 1 before the
    // page, 2 after it. The braces hold the sheets' trays, also counted from 0.
    return {PdTabTestEntry(3, 0, 0, 0), PdTabTestEntry(5, 1, 0, 2, {1, 0}),
            PdTabTestEntry(8, 1, 0, 1, {1, 1})};
}

TEST_F(TabListBoxTest, RowsDrawTheTreeOfPagesAndSheets) {
    MakeTree(ThreePages());
    // Page 3 is row 0; page 5 is row 1 with its sheets in rows 2 and 3; page 8 comes after its
    // sheets in rows 4 and 5, as row 6.
    ASSERT_EQ(list->GetItemCount(), 7u);
    EXPECT_EQ(list->GetItemRect(3).height, kRow);
    // A wide font pushes the branch to the right. If it met the first tray column's box, probes
    // meant for one would read the other, so the test stops here.
    ASSERT_GT(c1 - 9, b + 2) << "the tray columns lie right of the branch";
    const Shot shot(list, "tab-tree-rows");
    ASSERT_TRUE(shot.Ok());

    // kPaper demands near white, while kClear accepts any colour that is not ink, such as the
    // list's own background.
    enum Look { kInk, kPaper, kClear };
    struct Probe {
        const char* what;
        int row;
        int x;
        int dy;
        Look look;
    };
    // The body page's icon is centred between trunk and branch: 45 and 97 give 71.
    const int body = (n + b) / 2;  // the printed body page's icon
    // dy counts from the row's top, so 15 is the middle of the 31 pixels. The tab box spans dy 2
    // to 28 and x from c1 - 9 to c1 + 9, which makes it 19 by 27; the pairs of probes at 1 and 2,
    // and at 28 and 29, pin its top and bottom edges. The probes at dy 4 and 27 tell the upper
    // half of a trunk or branch from the lower.
    const Probe probes[] = {
        {"first page: trunk only below the middle", 0, n, 25, kInk},
        {"first page: no trunk above the middle", 0, n, 4, kClear},
        {"tab page: connector to its tray column", 0, (n + c1 - 9) / 2, 15, kInk},
        {"tab page: box top-left, 2 below the row's top", 0, c1 - 9, 2, kInk},
        {"tab page: nothing above the box", 0, c1 - 9, 1, kClear},
        {"tab page: box 19 by 27", 0, c1 + 9, 28, kInk},
        {"tab page: nothing below the box", 0, c1, 29, kClear},
        {"tab page: printed line", 0, c1, 5, kInk},
        {"tab page: paper between lines", 0, c1, 6, kPaper},
        {"tab page: the tab", 0, c1 + 10, 5, kPaper},
        {"tab page: the tab's edge", 0, c1 + 12, 5, kInk},
        {"tab page: nothing under tray 2", 0, c2, 15, kClear},
        {"tab page: no branch", 0, b, 4, kClear},
        {"middle page: full trunk", 1, n, 4, kInk},
        {"body page: printed sheet by the trunk", 1, body, 5, kInk},
        {"body page: no tab", 1, body + 10, 5, kClear},
        {"body page with sheets: connector on to the branch", 1, (body + 9 + b) / 2, 15, kInk},
        {"sheets after: branch down from the middle", 1, b, 27, kInk},
        {"sheets after: no branch up", 1, b, 4, kClear},
        {"inserted row: no number", 2, n / 2, 15, kClear},
        {"inserted row: trunk", 2, n, 4, kInk},
        {"inserted row: connector from the branch", 2, (b + c2 - 9) / 2, 15, kInk},
        {"inserted tab sheet in tray 2: no lines", 2, c2, 5, kPaper},
        {"inserted tab sheet: the tab", 2, c2 + 10, 5, kPaper},
        {"inserted sheet not outermost: branch goes on up", 2, b, 4, kInk},
        {"inserted sheet not outermost: branch goes on down", 2, b, 27, kInk},
        {"inserted sheet in tray 1", 3, c1, 5, kPaper},
        {"last sheet after: branch ends at its middle", 3, b, 4, kInk},
        {"last sheet after: nothing below", 3, b, 27, kClear},
        {"first sheet before: branch starts at its middle", 4, b, 27, kInk},
        {"first sheet before: nothing above", 4, b, 4, kClear},
        {"sheets before: branch up from the page", 6, b, 4, kInk},
        {"sheets before: no branch down", 6, b, 27, kClear},
        {"last page: trunk above the middle", 6, n, 4, kInk},
        {"last page: no trunk below", 6, n, 27, kClear},
    };
    // The checks in the loop do not end the test, so one run reports every wrong probe, and the
    // trace adds its description, position and colour to the failure.
    for (const auto& p : probes) {
        const wxColour colour = shot.At(p.x, p.row * kRow + p.dy);
        SCOPED_TRACE(testing::Message() << p.what << " at " << p.x << "," << p.row * kRow + p.dy
                                        << ": " << colour.GetAsString(wxC2S_HTML_SYNTAX));
        switch (p.look) {
            case kInk:
                EXPECT_TRUE(guitest::IsInk(colour));
                break;
            case kPaper:
                EXPECT_TRUE(IsPaper(colour));
                break;
            case kClear:
                EXPECT_FALSE(guitest::IsInk(colour));
                break;
        }
    }
    // Page rows show their number in the number column; inserted rows none.
    for (int row : {0, 1, 6}) EXPECT_GT(shot.Ink(wxRect(0, row * kRow + 4, n - 3, 23)), 4) << row;
    // Both strips end at x = n - 4, short of the trunk at n, and cover 23 pixels from dy 4, so the
    // trunk's ink cannot be mistaken for a number.
    for (int row : {2, 3, 4, 5}) EXPECT_EQ(shot.Ink(wxRect(0, row * kRow + 4, n - 3, 23)), 0);
}

TEST_F(TabListBoxTest, ASinglePageDrawsNoTrunk) {
    // The only row is first and last at once, so the trunk has neither an upper nor a lower half.
    // The page number is also one of the texts that set the column's width.
    MakeTree({PdTabTestEntry(65535, 0, 1, 0)});
    const Shot shot(list, "tab-tree-single");
    ASSERT_TRUE(shot.Ok());
    EXPECT_FALSE(guitest::IsInk(shot.At(n, 4)));
    EXPECT_FALSE(guitest::IsInk(shot.At(n, 27)));
    // The third argument, 1, puts the page in tray 2, so its connector runs from the number column
    // to c2.
    EXPECT_TRUE(guitest::IsInk(shot.At((n + c2) / 2, 15)));
    EXPECT_GT(shot.Ink(wxRect(0, 4, n - 2, 23)), 10) << "65535 fits the number column";
}

TEST_F(TabListBoxTest, ClicksAndForwardedKeysSelectAndRowsTurnRedWhileTabsAreNotAllowed) {
    MakeTree(ThreePages());
    // The handler lives as long as the list, which outlasts this function's locals. Shared
    // ownership keeps the vector valid for a key that arrives late.
    auto forwarded = std::make_shared<std::vector<int>>();
    PdCcTabListBox* const box = list;
    // Stands in for the parent's forwarding. It runs before the list's own event table, and a key
    // that the list handles ends here, so it moves the row once and not twice.
    list->Bind(wxEVT_KEY_DOWN, [box, forwarded](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // Shift and Control send key events of their own; leaving them out lets the record be
        // compared with the navigation keys alone.
        if (key != WXK_SHIFT && key != WXK_CONTROL) forwarded->push_back(key);
        box->ProcessKeyDown(event);
    });
    // The modifier must already be down when the click is handled and still be down until it is
    // done, hence the waits for idle on both sides of the click.
    const auto clickWith = [this](int modifierKey, int row) {
        wxUIActionSimulator simulator;
        simulator.KeyDown(modifierKey);
        guitest::WaitForIdle();
        guitest::Click(list, RowCentre(row));
        simulator.KeyUp(modifierKey);
        guitest::WaitForIdle();
    };
    guitest::Click(list, RowCentre(1));
    clickWith(WXK_CONTROL, 3);
    clickWith(WXK_CONTROL, 5);
    EXPECT_EQ(list->GetSelectedCount(), 3u);
    EXPECT_TRUE(list->IsSelected(1) && list->IsSelected(3) && list->IsSelected(5));
    // The second Control click takes row 3 out of the selection but leaves it current. That gives
    // the frame checks below a row that is current and not selected.
    clickWith(WXK_CONTROL, 3);
    EXPECT_FALSE(list->IsSelected(3));
    EXPECT_TRUE(list->IsCurrent(3));

    // The setter stores the flag without asking for a paint, so the repaint is needed to see its
    // effect.
    list->SetTabsAllowed(false);
    Repaint();
    {
        const Shot shot(list, "tab-tree-not-allowed");
        ASSERT_TRUE(shot.Ok());
        const wxColour selection = shot.At(RowCentre(1).x, RowCentre(1).y);
        EXPECT_FALSE(IsRed(selection));
        EXPECT_TRUE(
            guitest::ColourNear(selection, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)))
            << "the platform's selection rectangle";
        // Row 5 is selected but not current, as row 1 is, so both must have the same background.
        EXPECT_TRUE(guitest::ColourNear(shot.At(RowCentre(5).x, RowCentre(5).y), selection));
        // Row 3 is among the red rows: being current adds a frame but does not keep the red away.
        for (int row : {0, 2, 3, 4, 6}) {
            EXPECT_TRUE(IsRed(shot.At(RowCentre(row).x, RowCentre(row).y))) << row;
        }
        // y = 93 is the top pixel line of row 3, where the black pen draws the rectangle's edge.
        EXPECT_TRUE(guitest::IsInk(shot.At(RowCentre(3).x, 3 * kRow))) << "the current row's frame";
        // Point (c1, 6) lies in row 0, in the gap between two printed lines of its tab sheet: the
        // sheet is drawn over the red background.
        EXPECT_TRUE(IsPaper(shot.At(c1, 6))) << "sheets stay white";
    }
    list->SetTabsAllowed(true);
    Repaint();
    {
        const Shot shot(list, "tab-tree-allowed-selection");
        ASSERT_TRUE(shot.Ok());
        EXPECT_FALSE(IsRed(shot.At(RowCentre(0).x, RowCentre(0).y)));
        // Row 3 is still current, but its brush is now transparent, so only the frame remains.
        EXPECT_FALSE(IsRed(shot.At(RowCentre(3).x, RowCentre(3).y)));
        EXPECT_TRUE(guitest::ColourNear(shot.At(RowCentre(0).x, RowCentre(0).y),
                                        list->GetBackgroundColour()))
            << "no background at all";
        EXPECT_FALSE(IsPaper(shot.At(RowCentre(1).x, RowCentre(1).y)));
    }

    // Keys reach the list only through the parent's forwarding, once each.
    guitest::PressKey(WXK_DOWN);
    // Row 3 was current after the last click. A plain Down moves to row 4 and makes it the whole
    // selection, dropping rows 1 and 5.
    EXPECT_TRUE(list->IsCurrent(4));
    EXPECT_EQ(list->GetSelectedCount(), 1u);
    EXPECT_TRUE(list->IsSelected(4));
    guitest::PressKey(WXK_DOWN, wxMOD_SHIFT);
    guitest::PressKey(WXK_DOWN, wxMOD_SHIFT);
    // Shift extends the selection from row 4 through rows 5 and 6.
    EXPECT_EQ(list->GetSelectedCount(), 3u);
    EXPECT_TRUE(list->IsSelected(6));
    guitest::PressKey(WXK_HOME);
    EXPECT_TRUE(list->IsCurrent(0));
    guitest::PressKey(WXK_END, wxMOD_CONTROL);
    // Home has left row 0 as the only selected row; Control with End moves the current row to 6
    // and keeps that selection.
    EXPECT_TRUE(list->IsCurrent(6));
    EXPECT_EQ(list->GetSelectedCount(), 1u) << "Control moves the current row only";
    guitest::PressKey(WXK_UP, wxMOD_CONTROL);
    guitest::PressKey(WXK_SPACE, wxMOD_CONTROL);
    // Control with Up goes from row 6 to 5, and Control with Space adds row 5 to the selected row
    // 0.
    EXPECT_EQ(list->GetSelectedCount(), 2u);
    EXPECT_TRUE(list->IsSelected(5));
    // A key handled twice would appear twice here, and would also have moved the current row too
    // far above.
    EXPECT_EQ(*forwarded, (std::vector<int>{WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_HOME, WXK_END, WXK_UP,
                                            WXK_SPACE}));
}

// The columns are read in screen coordinates at every paint, the headers' and the list's alike:
// a moved window draws the same tree.
TEST_F(TabListBoxTest, AMovedWindowDrawsTheSameTree) {
    MakeTree(ThreePages());
    // Both captures follow a full repaint, so they differ only if the position of the window
    // matters.
    Repaint();
    const wxImage before = guitest::CaptureWindow(list);
    ASSERT_TRUE(before.IsOk());
    const wxPoint origin = list->GetScreenPosition();
    Frame()->Move(Frame()->GetPosition() + wxPoint(70, 50));
    // The window manager may move the frame some time after the call, so the test waits until the
    // list's screen position has really changed.
    ASSERT_TRUE(guitest::WaitUntil([&] { return list->GetScreenPosition() != origin; }));
    Repaint();
    const wxImage after = guitest::CaptureWindow(list);
    // The comparison below takes its byte count from the first image, at 3 bytes a pixel, so the
    // sizes must agree before it reads the second.
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_EQ(std::memcmp(after.GetData(), before.GetData(),
                          static_cast<std::size_t>(before.GetWidth() * before.GetHeight() * 3)),
              0);
}

TEST_F(TabListBoxTest, WithoutHeaderWindowsConnectorsLeftOfTheListAreSkipped) {
    MakeTree({PdTabTestEntry(2, 0, 0, 0), PdTabTestEntry(4, 1, 1, 2, {0})});
    parent->SetColumnHeaders(nullptr, nullptr);
    ASSERT_EQ(parent->GetTab1Column(), 20);
    ASSERT_EQ(parent->GetTab2Column(), 30);
    // The fallback columns are screen positions. The case needs a list that starts right of x = 30
    // on the screen, so that both columns become negative in its client coordinates.
    ASSERT_LT(list->ScreenToClient(wxPoint(30, 0)).x, 0);
    Repaint();
    const Shot shot(list, "tab-tree-no-headers");
    ASSERT_TRUE(shot.Ok());
    // Only what lies within the list is drawn: the numbers, the trunk and the body page's
    // sheet; no connector reaches out to a column left of the list.
    EXPECT_TRUE(guitest::IsInk(shot.At(n, 27)));
    // The strip covers dy 14 to 16 just right of the trunk, where a connector would leave it at
    // the row's middle.
    EXPECT_EQ(shot.Ink(wxRect(n + 3, 14, 60, 3)), 0);
    EXPECT_EQ(shot.Ink(wxRect(n + 3, kRow + 14, 60, 3)), 0);
    // The fixture's b was computed from the header windows, so the branch is worked out again from
    // the fallback column. With the list at screen x = 110 the column is at -90, and n = 45 gives
    // 45 + 19 + (-270 - 56) / 3 = -44.
    const int branch = n + 19 + (2 * (list->ScreenToClient(wxPoint(20, 0)).x - n) - 56) / 3;
    ASSERT_LT(branch, 0);
    EXPECT_TRUE(guitest::IsInk(shot.At(n / 2, kRow + 2 + 5))) << "body sheet at the trunk";
    EXPECT_TRUE(guitest::IsInk(shot.At(n, kRow + 4))) << "trunk";
    EXPECT_EQ(shot.Ink(wxRect(0, kRow * 2, list->GetClientSize().x, kRow)), 0)
        << "the sheet after the last page lies wholly left of the list";
}

TEST_F(TabListBoxTest, RowsTheParentNoLongerMapsStayEmpty) {
    MakeTree(ThreePages());
    // A sheet row of an entry that inserts nowhere, and a page without pages.
    auto& middle = *std::next(parent->Entries().begin());
    // 3 is neither of the values used for sheets before and after the page, so the entry has
    // sheets but no place for them.
    middle.m_value.m_tabData.m_nInsertion = 3;
    parent->Entries().front().m_ranges.clear();
    // The rows are written by hand and not by MapRows, which keeps a page row and a sheet row
    // pointing at the altered entry whatever the mapping would make of it.
    parent->Rows()[1] = {&middle, &middle.m_value.m_tabData};
    parent->Rows()[2] = {&middle, &middle.m_value.m_insertedSheets.front().m_tabData};
    Repaint();
    {
        const Shot shot(list, "tab-tree-bad-rows");
        ASSERT_TRUE(shot.Ok());
        EXPECT_EQ(shot.Ink(wxRect(0, 4, n - 3, 23)), 0) << "no pages: no number";
        EXPECT_TRUE(guitest::IsInk(shot.At(c1, 5))) << "but its tab sheet";
        EXPECT_FALSE(guitest::IsInk(shot.At(b, kRow + 27))) << "position 3: no branch";
        EXPECT_EQ(shot.Ink(wxRect(0, 2 * kRow, list->GetClientSize().x, kRow)), 0)
            << "position 3: the sheet's row is empty";
    }

    // The data shrink under the list: the rows past the parent's rows are left empty.
    parent->Entries().pop_back();
    parent->Entries().pop_back();
    // Until MapRows runs, the rows still point into the removed entries, so it has to come before
    // the repaint.
    ASSERT_EQ(parent->MapRows(), 1u);
    // The list is deliberately not told of the new count: it goes on painting seven rows while the
    // parent has one, and must ask for rows 1 to 6 without drawing them.
    ASSERT_EQ(list->GetItemCount(), 7u);
    Repaint();
    {
        const Shot shot(list, "tab-tree-shrunk");
        ASSERT_TRUE(shot.Ok());
        EXPECT_GT(shot.Ink(wxRect(0, 0, list->GetClientSize().x, kRow)), 0);
        EXPECT_EQ(shot.Ink(wxRect(0, kRow, list->GetClientSize().x, 6 * kRow)), 0);
    }
    parent->Entries().clear();
    // The same order again: the rows are mapped anew after the entries go and before anything is
    // painted.
    parent->MapRows();
    Repaint();
    const Shot shot(list, "tab-tree-emptied");
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot.Ink(wxRect(0, 0, list->GetClientSize().x, 7 * kRow)), 0);

    // Outside a tab panel nothing is drawn either.
    auto* orphan = new PdCcTabListBox;
    // The panel is the direct parent here, with no PdCcTabListParent above the list, so the search
    // for one ends with null and the columns keep their initial 0.
    ASSERT_TRUE(orphan->Create(Panel(), wxID_ANY, wxPoint(10, 300), wxSize(200, 70)));
    orphan->SetItemCount(2);
    orphan->SetTabsAllowed(true);
    const Shot lonely(orphan, "tab-tree-orphan");
    ASSERT_TRUE(lonely.Ok());
    EXPECT_EQ(lonely.Ink(wxRect(0, 0, 200, 2 * kRow)), 0);
}

// A layout's own subclass of the list.
class LayoutTabList : public PdCcTabListBox {
    // XRC creates a node's subclass by its class name through wxWidgets' runtime class
    // information, which these macros supply.
    wxDECLARE_DYNAMIC_CLASS(LayoutTabList);
};
wxIMPLEMENT_DYNAMIC_CLASS(LayoutTabList, PdCcTabListBox);

// The per-page tab panel's layout line, and a subclass.
TEST_F(TabListBoxTest, LayoutsMakeAMultipleSelectionListWithAThemedBorder) {
    // The global resource object keeps the handler for the life of the process, so the static
    // initialiser adds it once even if the test runs again.
    static const bool s_registered = [] {
        wxXmlResource::Get()->AddHandler(new PdCcTabListBoxXmlHandler);
        return true;
    }();
    ASSERT_TRUE(s_registered);
    auto* holder = new PdTabListTestParent(Panel(), wxPoint(0, 0), wxSize(300, 300));
    holder->Entries().push_back(PdTabTestEntry(1, 0, 0, 0));
    guitest::MemoryResources resources;
    // The nodes ask for a double and a simple border, so a themed border on both shows that the
    // handler replaces the layout's choice. Only the first asks for multiple selection.
    ASSERT_TRUE(resources.Load(
        "<object class=\"PdCcTabListBox\" name=\"TABSPPS_LIST_TABTREE\">"
        "<style>wxDOUBLE_BORDER|wxLB_MULTIPLE</style><pos>5,5</pos><size>250,120</size>"
        "<tooltip>Tabs</tooltip></object>"
        "<object class=\"PdCcTabListBox\" name=\"sub\" subclass=\"LayoutTabList\">"
        "<style>wxSIMPLE_BORDER</style></object>"));
    auto* loaded = dynamic_cast<PdCcTabListBox*>(
        wxXmlResource::Get()->LoadObject(holder, "TABSPPS_LIST_TABTREE", "PdCcTabListBox"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetWindowStyleFlag() & wxBORDER_MASK, wxBORDER_THEME);
    EXPECT_TRUE(loaded->HasMultipleSelection());
    EXPECT_EQ(loaded->GetSize(), wxSize(250, 120));
    EXPECT_EQ(loaded->GetToolTipText(), "Tabs");
    loaded->SetItemCount(holder->MapRows());
    loaded->SetTabsAllowed(true);
    const Shot shot(loaded, "tab-tree-from-layout");
    ASSERT_TRUE(shot.Ok());
    EXPECT_GT(shot.Ink(wxRect(0, 0, 250, kRow)), 0);
    // The class passed to LoadObject is the node's own; the cast then shows that the object made
    // is the subclass.
    auto* sub = dynamic_cast<LayoutTabList*>(
        wxXmlResource::Get()->LoadObject(holder, "sub", "PdCcTabListBox"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetWindowStyleFlag() & wxBORDER_MASK, wxBORDER_THEME);
    EXPECT_FALSE(sub->HasMultipleSelection());

    wxXmlResource local;
    auto* handler = new PdCcTabListBoxXmlHandler;
    // AddHandler hands ownership to the local resource object, so the handler is not deleted here
    // and stays usable until the end of the test.
    local.AddHandler(handler);
    wxXmlNode node(wxXML_ELEMENT_NODE, "object");
    node.AddAttribute("class", "wxListBox");
    EXPECT_FALSE(handler->CanHandle(&node));
}

}  // namespace
