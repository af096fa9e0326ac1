// The table in a real frame: its geometry from the real font and renderer, its real scroll
// bars, and the update lock. The bookkeeping itself is tested without a display.
#include "wxUI/controls/list_ctrl.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "wxUI/testing/gui_harness.h"

namespace {

// Stands for "no row" and "no column" alike: the hit tests return it for a miss, and passing it to
// SetTopRow scrolls to the last page.
constexpr std::uint64_t kListCtrlNone = TvCcListModel::kNone;

// Counts the refreshes and scroll-bar calls that reach the window, and writes the stored
// selection as the selection code will.
class CountingList : public TvCcListCtrl {
public:
    // A call made under the update lock is still forwarded but not counted, so the counter holds
    // the calls made while the list was unlocked.
    void Refresh(bool erase = true, const wxRect* rect = nullptr) override {
        if (!IsUpdateLocked()) ++refreshes;
        TvCcListCtrl::Refresh(erase, rect);
    }
    // Counts by the same rule as Refresh. Any orientation other than wxVERTICAL goes to the
    // horizontal counter.
    void SetScrollbar(int orientation, int position, int thumb, int range,
                      bool refresh = true) override {
        if (!IsUpdateLocked()) ++(orientation == wxVERTICAL ? verticalCalls : horizontalCalls);
        TvCcListCtrl::SetScrollbar(orientation, position, thumb, range, refresh);
    }
    // Appends straight to the list's stored selection: no event is sent and a duplicate is not
    // filtered out.
    void Select(std::uint64_t row) { m_selectedRows.push_back(row); }

    int refreshes = 0;
    int verticalCalls = 0;
    int horizontalCalls = 0;

private:
    // The run-time class information lets a resource with subclass="CountingList" create this
    // class by name. It needs the default constructor, so a constructor with required arguments
    // would break EventsAndResources.
    wxDECLARE_DYNAMIC_CLASS(CountingList);
};

wxIMPLEMENT_DYNAMIC_CLASS(CountingList, TvCcListCtrl);

// The values stand in the argument order of SetScrollbar, so an expected bar reads {position,
// thumb, range}. The defaulted comparison is what EXPECT_EQ uses on whole bars.
struct Bar {
    int position, thumb, range;
    bool operator==(const Bar&) const = default;
};

// What the GTK scroll bar holds.
Bar RealBar(TvCcListCtrl* list, int orientation) {
    // The wxPanel:: qualification switches off virtual dispatch. A plain call would reach the
    // list's own answers, which under an update lock are recorded values and not what the widget
    // holds.
    return {list->wxPanel::GetScrollPos(orientation), list->wxPanel::GetScrollThumb(orientation),
            list->wxPanel::GetScrollRange(orientation)};
}

// GoogleTest finds this function by argument type and uses it to print both bars when a comparison
// fails.
void PrintTo(const Bar& bar, std::ostream* out) {
    *out << "{" << bar.position << ", " << bar.thumb << ", " << bar.range << "}";
}

class ListCtrlTest : public guitest::FrameTest {
protected:
    // A list of the given size at (10, 10) with one column per width.
    CountingList* MakeList(wxSize size, const std::vector<std::int64_t>& widths) {
        // Default construction followed by Create is the usual two-step form. The parent window
        // owns the list from then on, so no test deletes it.
        auto* list = new CountingList;
        // The sunken border is asked for although the list ends up with the theme border; the
        // geometry test relies on this difference to show that Create replaces the border style.
        EXPECT_TRUE(list->Create(Panel(), wxID_ANY, wxPoint(10, 10), size, wxSUNKEN_BORDER));
        for (std::int64_t width : widths) {
            // The count is read before the column is added, so the title carries the column's own
            // index: C0, C1, C2. A width of -1 fits the column to its contents.
            list->AppendColumn(wxString::Format("C%d", static_cast<int>(list->GetColumnCount())), 0,
                               width);
        }
        guitest::WaitForIdle();
        return list;
    }

    // Numbering restarts at 0 on each call, so a second Fill repeats the texts of the first. A
    // count of 0 adds nothing, which matters where a test passes page - 1.
    static void Fill(TvCcListCtrl* list, int count) {
        for (int i = 0; i < count; ++i) list->AppendRow(wxString::Format("row %d", i), nullptr);
        guitest::WaitForIdle();
    }

    // Hands the event to the list's handler directly, so it is processed before ProcessEvent
    // returns. The position matters for the thumb events; line, page, top and bottom events leave
    // it at 0.
    static void Scroll(TvCcListCtrl* list, wxEventType type, int orientation, int position = 0) {
        wxScrollWinEvent event(type, position, orientation);
        event.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(event);
        guitest::WaitForIdle();
    }

    // The vertical scroll bar as the model computes it.
    static Bar ModelBar(TvCcListCtrl* list) {
        // Tests compare this with RealBar after a change: equal values mean that the model's
        // numbers have reached the widget.
        const auto values = list->GetVerticalScrollbarValues();
        return {values.position, values.thumb, values.range};
    }
};

TEST_F(ListCtrlTest, GeometryFromTheRealFontAndRenderer) {
    // Two fixed widths make the expected positions easy to compute, while the third column
    // exercises fitting to contents.
    CountingList* list = MakeList(wxSize(400, 240), {100, 80, -1});
    // The mask leaves out style bits this test has no opinion on. MakeList passed wxSUNKEN_BORDER,
    // yet the border bits must read wxBORDER_THEME.
    EXPECT_EQ(list->GetWindowStyleFlag() &
                  (wxBORDER_MASK | wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL | wxWANTS_CHARS),
              wxBORDER_THEME | wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL | wxWANTS_CHARS);
    EXPECT_TRUE(list->IsHeaderShown());
    EXPECT_EQ(list->GetGridLines(), 3u);
    EXPECT_EQ(list->GetFont().GetPointSize(), Panel()->GetFont().GetPointSize());

    const int header = wxRendererNative::Get().GetHeaderButtonHeight(list);
    EXPECT_GT(header, 10);
    EXPECT_EQ(list->GetHeaderHeight(), header);
    // Only the magnitude of the pixel height counts here, hence the absolute value.
    const int fontHeight = std::abs(list->GetFont().GetPixelSize().GetHeight());
    EXPECT_GT(fontHeight, 8);
    int textWidth = 0;
    int textHeight = 0;
    list->GetTextExtent("C2", &textWidth, &textHeight);
    EXPECT_LE(std::abs(textHeight - fontHeight), 4) << "the pixel height is the font's own";
    // The list has no rows yet, so the fitted width comes from the header text "C2" alone, plus 8
    // pixels of padding.
    EXPECT_EQ(list->GetColumnWidth(2), textWidth + 8);

    Fill(list, 5);
    // Text rows are the font's pixel height plus 6: a 13 pixel font gives rows of 19.
    const int rowHeight = fontHeight + 6;
    EXPECT_EQ(list->GetRowHeight(0), rowHeight);
    list->SetCellKind(1, 1, TvCcListModel::kCellCheckBox);
    // The check box needs at least 10 pixels. With a font taller than 8 the text row is already 15
    // or more, so the row keeps its height.
    EXPECT_EQ(list->GetRowHeight(1), std::max(rowHeight, 10));
    // 180 is the sum of the fixed columns, 100 and 80; the rest is the fitted third column.
    const int columnsWidth = 180 + textWidth + 8;

    wxRect rect;
    ASSERT_TRUE(list->GetRowRect(2, rect));
    // Rectangles are in client coordinates and start below the header. With a header of 24 and
    // rows of 19, row 2 begins at 24 + 2 * 19 = 62.
    EXPECT_EQ(rect, wxRect(0, header + 2 * rowHeight, columnsWidth, rowHeight));
    ASSERT_TRUE(list->GetCellRect(2, 1, rect));
    EXPECT_EQ(rect, wxRect(100, header + 2 * rowHeight, 80, rowHeight));
    // Columns run from 0 to 2, so index 3 and the "none" value must both be refused.
    EXPECT_FALSE(list->GetCellRect(2, 3, rect));
    EXPECT_FALSE(list->GetCellRect(2, kListCtrlNone, rect));
    EXPECT_EQ(list->GetHeaderRect(), wxRect(0, 0, list->GetClientSize().x, header));

    const int client = list->GetClientSize().x;
    // The probes below need free space to the right of the last column; without it they would test
    // something else, so the test stops here.
    ASSERT_GT(client, columnsWidth + 10);
    struct Probe {
        int x, y;
        bool beyond;
        std::uint64_t row;
    };
    // The vertical middle of row 1, away from the row edges so that rounding cannot move a probe
    // into a neighbour.
    const int y1 = header + rowHeight + rowHeight / 2;
    // With beyond set, a point right of the last column still finds its row, but only inside the
    // client area: x = -1 and x = client both miss. Vertically, the header's last pixel misses,
    // the next one is row 0, and the first pixel below the five rows misses again.
    for (const Probe& p :
         {Probe{5, y1, false, 1}, Probe{5, header - 1, true, kListCtrlNone},
          Probe{5, header, true, 0}, Probe{5, header + 5 * rowHeight, true, kListCtrlNone},
          Probe{columnsWidth + 5, y1, false, kListCtrlNone}, Probe{columnsWidth + 5, y1, true, 1},
          Probe{-1, y1, true, kListCtrlNone}, Probe{client, y1, true, kListCtrlNone}}) {
        EXPECT_EQ(list->HitTestRow(p.x, p.y, p.beyond), p.row) << p.x << "," << p.y;
    }
    struct ColumnProbe {
        int x;
        std::uint64_t column;
        bool border;
    };
    // A resizable column's border reaches 4 pixels to each side of its right edge and belongs to
    // that column. Column 0 ends at 100, so 96 to 103 answer column 0 as border, 95 is its inside
    // and 104 is already column 1. The last column's border likewise extends 3 pixels past its
    // final edge pixel, and the fourth one misses.
    for (const ColumnProbe& p :
         {ColumnProbe{50, 0, false}, ColumnProbe{95, 0, false}, ColumnProbe{96, 0, true},
          ColumnProbe{103, 0, true}, ColumnProbe{104, 1, false}, ColumnProbe{180, 1, true},
          ColumnProbe{columnsWidth + 3, 2, true},
          ColumnProbe{columnsWidth + 4, kListCtrlNone, false}}) {
        // Starts with the opposite of the expected answer, so a hit test that leaves the flag
        // untouched fails the check.
        bool border = !p.border;
        EXPECT_EQ(list->HitTestColumn(p.x, &border), p.column) << p.x;
        if (p.column != kListCtrlNone) {
            EXPECT_EQ(border, p.border) << p.x;
        }
        // Inside the header both hit tests must agree on the column. The border pointer is
        // optional.
        EXPECT_EQ(list->HitTestHeader(p.x, header / 2, nullptr), p.column) << p.x;
    }
    EXPECT_EQ(list->HitTestHeader(50, header + 1, nullptr), kListCtrlNone);
    // Not resizable: only the 4 pixels left of the edge are the border.
    list->SetColumnResizable(0, false);
    bool border = false;
    // While column 0 was resizable, x = 100 fell into its border; now the same pixel is the first
    // one inside column 1.
    EXPECT_EQ(list->HitTestColumn(100, &border), 1u);
    EXPECT_FALSE(border);
    // A column collapsed to nothing is answered at the border before it.
    list->SetColumnWidth(1, 0);
    // Both edges of column 1 now lie at 100. The 4 pixels before that edge answer the collapsed
    // column instead of column 0, so the mouse can still reach it.
    EXPECT_EQ(list->HitTestColumn(98, &border), 1u);
    EXPECT_TRUE(border);
    list->SetLastColumnFill(true);
    // Filling stretches column 2 to the client edge, so the formerly empty area now hits a column,
    // and a row as well without the beyond flag.
    EXPECT_EQ(list->HitTestColumn(client - 2, nullptr), 2u);
    EXPECT_EQ(list->HitTestRow(client - 2, y1, false), 1u);
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    list->HitTest(5, y1, row, column);
    EXPECT_EQ(row, 1u);
    EXPECT_EQ(column, 0u);
    list->ShowHeader(false);
    // Preset to true to show that a miss also clears the flag.
    border = true;
    EXPECT_EQ(list->HitTestHeader(5, 1, &border), kListCtrlNone);
    EXPECT_FALSE(border);
    // Without a header the rows area starts at y = 0, so the second pixel already belongs to row
    // 0.
    EXPECT_EQ(list->HitTestRow(5, 1, true), 0u);

    // Texts from outside measure without harm; a width beyond reason is capped.
    wxString lines;
    for (int i = 0; i < 2000; ++i) lines += "line\n";
    // The explicit length of 10 keeps the embedded null character and what follows it; without it
    // the string would end after "nul".
    const wxString texts[] = {wxString("nul\0inside", 10),
                              wxString::FromUTF8("Ελληνικά 日本語 한국어 עברית ✓"), lines,
                              wxString('W', 300000)};
    for (const auto& text : texts) list->AppendRow(text, nullptr);
    list->SetColumnWidth(0, -1);
    // The row of 300000 wide letters would need far more than the limit, so fitting stops at
    // kMaxColumnWidth.
    EXPECT_EQ(list->GetColumnWidth(0), TvCcListModel::kMaxColumnWidth);
    // The capped text was appended last, so removing the last row leaves the other three texts to
    // decide the next fit.
    list->DeleteRow(list->GetRowCount() - 1);
    list->SetColumnWidth(0, -1);
    EXPECT_GT(list->GetColumnWidth(0), textWidth);
    // The multi-line text holds 8000 letters. A width below 2000 shows that its lines are not
    // measured end to end as one.
    EXPECT_LT(list->GetColumnWidth(0), 2000);
    // Five rows were there before the texts, so row 7 is the third text, the one with 2000 lines.
    EXPECT_EQ(list->GetRowHeight(7), rowHeight);  // many lines do not grow the row
}

TEST_F(ListCtrlTest, EventsAndResources) {
    CountingList* list = MakeList(wxSize(300, 200), {100});
    Fill(list, 3);
    // The handlers share ownership of the results, so these stay valid for as long as the list
    // keeps the handlers.
    auto sorted = std::make_shared<std::vector<std::uint64_t>>();
    auto selections = std::make_shared<int>(0);
    list->Bind(TVCC_EVT_LIST_SORTED, [sorted](TvCcListCtrlEvent& event) {
        // Sorting concerns a column, so the event carries the "none" value as its row.
        EXPECT_EQ(event.GetRow(), kListCtrlNone);
        EXPECT_EQ(event.GetEventCategory(), wxEVT_CATEGORY_UI);
        sorted->push_back(event.GetColumn());
    });
    list->Bind(TVCC_EVT_LIST_SELECTION_CHANGED, [selections, list](wxCommandEvent& event) {
        EXPECT_EQ(event.GetEventObject(), list);
        EXPECT_EQ(event.GetId(), list->GetId());
        ++*selections;
    });
    list->SortByColumn(0, true);
    // Checked without running the event loop: the sort event is delivered before SortByColumn
    // returns, unlike the selection event below.
    EXPECT_EQ(*sorted, std::vector<std::uint64_t>{0});
    // Passing true sorts in descending order, which brings "row 2" of the three rows to the top.
    EXPECT_EQ(list->GetCellText(0, 0), "row 2");
    list->Select(1);
    // Removing a selected row changes the selection, and that is what triggers the notification.
    list->DeleteRow(1);
    EXPECT_EQ(*selections, 0) << "the notification is posted, not sent";
    // A posted event needs a running event loop, so the count reaches 1 only while waiting.
    EXPECT_TRUE(guitest::WaitUntil([selections] { return *selections == 1; }));

    TvCcListCtrlEvent event(TVCC_EVT_LIST_TOOLTIP, 4, 2);
    event.SetToolTip("tip");
    event.Veto();
    // wxWidgets clones an event when it is queued, so a member missing from the copy would be lost
    // on posted events. The caller owns the clone.
    std::unique_ptr<wxEvent> copy(event.Clone());
    auto* clone = dynamic_cast<TvCcListCtrlEvent*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetToolTip(), "tip");
    EXPECT_TRUE(clone->IsVetoed());
    EXPECT_EQ(clone->GetRow(), 4u);
    EXPECT_EQ(clone->GetColumn(), 2u);
    EXPECT_EQ(clone->GetId(), wxID_ANY);
    const wxEventType types[] = {TVCC_EVT_LIST_TOGGLED,
                                 TVCC_EVT_LIST_CHOICE_EDIT_BEGIN,
                                 TVCC_EVT_LIST_CHOICE_EDIT_STARTED,
                                 TVCC_EVT_LIST_CHOICE_EDIT_DONE,
                                 TVCC_EVT_LIST_CHOICE_EDIT_CANCELLED,
                                 TVCC_EVT_LIST_TEXT_EDIT_BEGIN,
                                 TVCC_EVT_LIST_TEXT_EDIT_STARTED,
                                 TVCC_EVT_LIST_TEXT_EDIT_KEY_UP,
                                 TVCC_EVT_LIST_TEXT_EDIT_CANCELLED,
                                 TVCC_EVT_LIST_TEXT_EDIT_DONE,
                                 TVCC_EVT_LIST_TOOLTIP,
                                 TVCC_EVT_LIST_SORTED,
                                 TVCC_EVT_LIST_SELECTION_CHANGED};
    // Strictly rising values prove that no two types are equal and fix their order; moving one
    // definition among the others breaks this check.
    for (std::size_t i = 1; i < std::size(types); ++i) EXPECT_GT(types[i], types[i - 1]);

    // The global resource object outlives the test and takes ownership of the handler. The static
    // initialiser runs once per process, so repeating the test does not register a second handler.
    static const bool s_registered = [] {
        wxXmlResource::Get()->AddHandler(new TvCcListCtrlXmlHandler);
        return true;
    }();
    ASSERT_TRUE(s_registered);
    guitest::MemoryResources resources;
    ASSERT_TRUE(
        resources.Load("<object class=\"TvCcListCtrl\" name=\"plain\">"
                       "<style>wxSIMPLE_BORDER</style><size>200,100</size></object>"
                       "<object class=\"TvCcListCtrl\" name=\"sub\" subclass=\"CountingList\">"
                       "<tooltip>Trays</tooltip></object>"));
    // The last argument is matched against the class attribute in the XML. That is why the second
    // object is also looked up as TvCcListCtrl although a CountingList is created for it.
    auto* plain = dynamic_cast<TvCcListCtrl*>(
        wxXmlResource::Get()->LoadObject(Panel(), "plain", "TvCcListCtrl"));
    ASSERT_NE(plain, nullptr);
    // The XML asks for a simple border, and the list replaces it just as it did with the style
    // given to Create.
    EXPECT_EQ(plain->GetWindowStyleFlag() & (wxBORDER_MASK | wxVSCROLL),
              wxBORDER_THEME | wxVSCROLL);
    EXPECT_EQ(plain->GetSize(), wxSize(200, 100));
    EXPECT_TRUE(plain->IsHeaderShown());
    auto* sub = dynamic_cast<CountingList*>(
        wxXmlResource::Get()->LoadObject(Panel(), "sub", "TvCcListCtrl"));
    // Succeeds only if the subclass attribute was honoured through the dynamic class information.
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetToolTipText(), "Trays");
    // A resource object of its own takes ownership of this second handler and deletes it at the
    // end of the test, leaving the global registration alone.
    wxXmlResource local;
    auto* handler = new TvCcListCtrlXmlHandler;
    local.AddHandler(handler);
    wxXmlNode node(wxXML_ELEMENT_NODE, "object");
    node.AddAttribute("class", "wxPanel");
    // The decision rests on the node's class attribute: the same node is refused as wxPanel and
    // accepted once the attribute names the list.
    EXPECT_FALSE(handler->CanHandle(&node));
    node.DeleteAttribute("class");
    node.AddAttribute("class", "TvCcListCtrl");
    EXPECT_TRUE(handler->CanHandle(&node));
}

TEST_F(ListCtrlTest, RealScrollBarsFollowTheRows) {
    CountingList* list = MakeList(wxSize(300, 200), {120, 120});
    Fill(list, 1);
    const int height = list->GetRowHeight(0);
    const int width = list->GetClientSize().x;
    EXPECT_FALSE(list->IsVerticalScrollbarShown());

    // Rows up to one page need no scroll bar; one more shows it and narrows the client area.
    const int page = list->GetRowsAreaHeight() / height;
    Fill(list, page - 1);
    EXPECT_FALSE(list->IsVerticalScrollbarShown());
    EXPECT_EQ(list->GetClientSize().x, width);
    Fill(list, 1);
    EXPECT_TRUE(list->IsVerticalScrollbarShown());
    // The toolkit narrows the client area some time after the bar was requested, so the test waits
    // instead of reading the size at once.
    EXPECT_TRUE(guitest::WaitUntil([&] { return list->GetClientSize().x < width; }));
    EXPECT_EQ(RealBar(list, wxVERTICAL), (Bar{0, page, page + 1}));
    // Back to exactly one page of rows, which must hide the bar again.
    list->DeleteRow(0);
    EXPECT_FALSE(list->IsVerticalScrollbarShown());

    // After the deletion there are page rows, so this brings the total to 100.
    Fill(list, 100 - page);
    ASSERT_EQ(list->GetRowCount(), 100u);
    const int onScreen = list->GetRowsAreaHeight() / height;
    EXPECT_EQ(RealBar(list, wxVERTICAL), (Bar{0, onScreen, 100}));
    struct Step {
        const char* name;
        std::function<void()> scroll;
        std::uint64_t top;
    };
    // The highest top row that still fills the page: with 8 rows on screen it is 92.
    const std::uint64_t lastTop = static_cast<std::uint64_t>(100 - onScreen);
    // Each step starts where the previous one ended, so the order matters. With 8 rows on screen
    // the tops are 3, 11, 3, 40, 92, 0, 1, 9, 1, 0, 3, 0 and 92. One wheel notch moves three
    // lines, and two notches up from row 3 stop at 0.
    const Step steps[] = {
        {"three lines", [&] { list->ScrollLines(3); }, 3},
        {"a page", [&] { list->ScrollPages(1); }, static_cast<std::uint64_t>(3 + onScreen)},
        {"a page back", [&] { list->ScrollPages(-1); }, 3},
        {"the thumb", [&] { Scroll(list, wxEVT_SCROLLWIN_THUMBTRACK, wxVERTICAL, 40); }, 40},
        {"thumb release past the end",
         [&] { Scroll(list, wxEVT_SCROLLWIN_THUMBRELEASE, wxVERTICAL, 1000); }, lastTop},
        {"the top", [&] { Scroll(list, wxEVT_SCROLLWIN_TOP, wxVERTICAL); }, 0},
        {"a line down", [&] { Scroll(list, wxEVT_SCROLLWIN_LINEDOWN, wxVERTICAL); }, 1},
        {"a page down", [&] { Scroll(list, wxEVT_SCROLLWIN_PAGEDOWN, wxVERTICAL); },
         static_cast<std::uint64_t>(1 + onScreen)},
        {"a page up", [&] { Scroll(list, wxEVT_SCROLLWIN_PAGEUP, wxVERTICAL); }, 1},
        {"a line up", [&] { Scroll(list, wxEVT_SCROLLWIN_LINEUP, wxVERTICAL); }, 0},
        {"a wheel notch down", [&] { guitest::Wheel(list, wxPoint(50, 80), -1); }, 3},
        {"two notches up", [&] { guitest::Wheel(list, wxPoint(50, 80), 2); }, 0},
        {"the bottom", [&] { Scroll(list, wxEVT_SCROLLWIN_BOTTOM, wxVERTICAL); }, lastTop},
    };
    for (const auto& step : steps) {
        step.scroll();
        EXPECT_EQ(list->GetTopRow(), step.top) << step.name;
        EXPECT_EQ(RealBar(list, wxVERTICAL), ModelBar(list)) << step.name;
        // No row is hidden yet, so the bar's position and the top row's index are the same number.
        EXPECT_EQ(RealBar(list, wxVERTICAL).position, static_cast<int>(step.top)) << step.name;
    }

    // Hidden rows are not counted on the scroll bar.
    list->SetTopRow(0);
    for (std::uint64_t row : {3ul, 4ul, 5ul}) list->ShowRow(row, false);
    list->SetTopRow(6);
    // Rows 0, 1 and 2 are the only visible rows above row 6, hence position 3; the range is 100 -
    // 3 = 97.
    EXPECT_EQ(RealBar(list, wxVERTICAL), (Bar{3, onScreen, 97}));
    Scroll(list, wxEVT_SCROLLWIN_THUMBTRACK, wxVERTICAL, 4);
    // Position 4 is translated back by counting visible rows from 0: 0, 1, 2, 6, 7.
    EXPECT_EQ(list->GetTopRow(), 7u);

    // A taller list at the bottom shows more rows above.
    const std::uint64_t bottomTop = list->SetTopRow(kListCtrlNone);
    list->SetSize(wxSize(300, 200 + 3 * height));
    EXPECT_TRUE(guitest::WaitUntil([&] { return list->GetRowsAreaHeight() / height > onScreen; }));
    EXPECT_LT(list->GetTopRow(), bottomTop);
    // GetPageTop gives the top row that puts the given row at the bottom of the page, so row 99
    // must still end the view.
    EXPECT_EQ(list->GetTopRow(), list->GetPageTop(99));

    // Horizontally by pixels, never past the end.
    list->SetColumnWidth(1, 600);
    // The toolkit lays the new bar out in its frames.
    ASSERT_TRUE(guitest::WaitForLayout(list));
    const int client = list->GetClientSize().x;
    // The columns are 120 + 600 = 720 pixels wide, so the largest position leaves exactly one
    // client width in view.
    const int end = 720 - client;
    EXPECT_TRUE(list->IsHorizontalScrollbarShown());
    EXPECT_EQ(RealBar(list, wxHORIZONTAL), (Bar{0, client, 720}));
    struct HorizontalStep {
        wxEventType type;
        int position;
        int expected;
    };
    // Steps build on each other: a line is 1 pixel and a page one client width. With a client of
    // 280 the positions are 1, 281, 440 instead of 561, 440, 439, 50 and 0.
    for (const auto& step : {HorizontalStep{wxEVT_SCROLLWIN_LINEDOWN, 0, 1},
                             HorizontalStep{wxEVT_SCROLLWIN_PAGEDOWN, 0, 1 + client},
                             HorizontalStep{wxEVT_SCROLLWIN_PAGEDOWN, 0, end},
                             HorizontalStep{wxEVT_SCROLLWIN_LINEDOWN, 0, end},
                             HorizontalStep{wxEVT_SCROLLWIN_LINEUP, 0, end - 1},
                             HorizontalStep{wxEVT_SCROLLWIN_THUMBTRACK, 50, 50},
                             HorizontalStep{wxEVT_SCROLLWIN_PAGEUP, 0, 0}}) {
        Scroll(list, step.type, wxHORIZONTAL, step.position);
        EXPECT_EQ(RealBar(list, wxHORIZONTAL).position, step.expected);
    }
    Scroll(list, wxEVT_SCROLLWIN_THUMBTRACK, wxHORIZONTAL, 50);
    wxRect rect;
    ASSERT_TRUE(list->GetCellRect(list->GetTopRow(), 1, rect));
    EXPECT_EQ(rect.x, 120 - 50);
    // Column 1 now starts at 120 - 50 = 70. Hit tests take the scrolled position into account, so
    // 70 is still column 0's border while 75 lies past its 4 pixels.
    EXPECT_EQ(list->HitTestColumn(70, nullptr), 0u);
    EXPECT_EQ(list->HitTestColumn(75, nullptr), 1u);
}

TEST_F(ListCtrlTest, UpdateLockGivesOneRepaintAndOneScrollBarCall) {
    CountingList* list = MakeList(wxSize(300, 200), {100});
    auto paints = std::make_shared<int>(0);
    // Counts the paint events. The paint DC must be created even though nothing is drawn, because
    // a paint handler without one leaves the area unvalidated on some platforms.
    list->Bind(wxEVT_PAINT, [paints, list](wxPaintEvent&) {
        wxPaintDC dc(list);
        ++*paints;
    });
    // Without a lock every row updates the scroll bar and repaints.
    Fill(list, 30);
    EXPECT_GE(list->verticalCalls, 30);
    EXPECT_GE(list->refreshes, 30);

    // Lets the paint still due from filling the list happen first; otherwise it would be counted
    // after the reset.
    ASSERT_TRUE(guitest::WaitForPaint(list));
    list->verticalCalls = list->horizontalCalls = list->refreshes = 0;
    *paints = 0;
    {
        TvCcListCtrl::UpdateLock lock(list);
        // Locks nest, and locking the same list twice through one object must not leave it locked.
        // The inner object is destroyed first, so the outer one does the final release.
        TvCcListCtrl::UpdateLock inner;
        inner.Lock(list);
        inner.Lock(list);
        for (int i = 0; i < 50; ++i) list->AppendRow("more", nullptr);
        for (std::uint64_t row = 0; row < 10; ++row) list->RefreshRow(row);
        list->SetColumnWidth(0, 200);
        list->SetTopRow(60);
        // Inside the lock the recorded values answer.
        EXPECT_EQ(list->GetScrollRange(wxHORIZONTAL), 200);
        EXPECT_EQ(list->GetScrollPos(wxHORIZONTAL), 0);
        EXPECT_NE(list->GetScrollRange(wxVERTICAL), 80);
        // Calls under the lock are not counted, so a sum above 0 would mean that the list was
        // unlocked somewhere in between.
        EXPECT_EQ(list->refreshes + list->verticalCalls + list->horizontalCalls, 0);
    }
    // Leaving the block releases the lock, and all the changes above end in one call per bar and
    // one refresh.
    EXPECT_EQ(list->verticalCalls, 1);
    EXPECT_EQ(list->horizontalCalls, 1);
    EXPECT_EQ(list->refreshes, 1);
    ASSERT_TRUE(guitest::WaitForPaint(list));
    EXPECT_EQ(*paints, 1);
    EXPECT_EQ(RealBar(list, wxVERTICAL), ModelBar(list));
    // 30 rows from before the lock plus 50 added under it.
    EXPECT_EQ(RealBar(list, wxVERTICAL).range, 80);
    EXPECT_EQ(RealBar(list, wxHORIZONTAL).range, 200);
    EXPECT_EQ(list->GetTopRow(), 60u);

    // Deleting the last rows under a lock still leaves the rows area full afterwards.
    {
        TvCcListCtrl::UpdateLock lock(list);
        for (int i = 0; i < 15; ++i) list->DeleteRow(list->GetRowCount() - 1);
        // The top row is not corrected while the lock is held, even though only rows 60 to 64
        // remain from it downwards.
        EXPECT_EQ(list->GetTopRow(), 60u);
    }
    // 80 - 15 leaves 65 rows, so the release moves the top back until row 64 ends a full page.
    EXPECT_EQ(list->GetTopRow(), list->GetPageTop(64));
    EXPECT_EQ(RealBar(list, wxVERTICAL), ModelBar(list));
    // A lock moved to another list releases the first.
    CountingList* other = MakeList(wxSize(200, 100), {50});
    TvCcListCtrl::UpdateLock lock(list);
    lock.Lock(other);
    EXPECT_FALSE(list->IsUpdateLocked());
    EXPECT_TRUE(other->IsUpdateLocked());
}

}  // namespace
