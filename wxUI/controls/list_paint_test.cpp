// The list's painting on a real display: pixels of the painted rows, and what the painters are
// asked to draw.
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/list_text_fit.h"
#include "wxUI/testing/gui_harness.h"
#include "wxUI/testing/list_faults.h"

namespace {

constexpr std::uint64_t kListPaintNone = TvCcListModel::kNone;

struct DrawnText {
    std::uint64_t row;
    std::uint64_t column;
    wxString text;
    int line;
    wxRect rect;
    std::int32_t colourState;
};

// Records what the painters draw and sets the stored selection directly.
class PaintList : public TvCcListCtrl {
public:
    void Select(std::vector<std::uint64_t> rows, std::uint64_t focus = kListPaintNone) {
        m_selectedRows = std::move(rows);
        m_focusRow = focus;
        Refresh();
    }
    std::uint8_t HoverFlags() const { return GetHoverFlags(); }
    std::uint64_t HoverRow() const { return GetHoverRow(); }
    void Paint(wxDC& dc) { PaintAll(dc); }

    std::vector<DrawnText> texts;
    std::vector<std::uint64_t> paintedRows;

protected:
    void DrawRowCells(wxDC& dc, const wxRect* rowRect, std::uint64_t row,
                      const wxPoint& pointer) override {
        paintedRows.push_back(row);
        TvCcListCtrl::DrawRowCells(dc, rowRect, row, pointer);
    }
    void DrawTextInRect(wxDC& dc, std::uint64_t row, std::uint64_t column, const wxString& text,
                        int line, const TextLook& look) override {
        texts.push_back({row, column, text, line, look.rect, look.colourState});
        TvCcListCtrl::DrawTextInRect(dc, row, column, text, line, look);
    }
};

wxColour System(wxSystemColour index) { return wxSystemSettings::GetColour(index); }

class ListPaintTest : public guitest::FrameTest {
protected:
    // A pointer over a row outlines it as the hover row.
    void SetUp() override {
        guitest::FrameTest::SetUp();
        guitest::MovePointerAway();
    }

    PaintList* MakeList(wxSize size, const std::vector<std::int64_t>& widths, int rows) {
        auto* list = new PaintList;
        EXPECT_TRUE(list->Create(Panel(), wxID_ANY, wxPoint(10, 10), size));
        for (std::int64_t width : widths) {
            list->AppendColumn(wxString::Format("C%zu", list->GetColumnCount()), 0, width);
        }
        for (int i = 0; i < rows; ++i) list->AppendRow(wxString::Format("row %d", i), nullptr);
        guitest::WaitForIdle();
        return list;
    }

    // The list's client area as on the screen.
    static wxImage Capture(TvCcListCtrl* list) {
        list->Refresh();
        const wxImage window = guitest::CaptureWindow(list);
        const wxPoint origin = list->ClientToScreen(wxPoint(0, 0)) - list->GetScreenPosition();
        return window.GetSubImage(wxRect(origin, list->GetClientSize()));
    }

    static wxRect Cell(TvCcListCtrl* list, std::uint64_t row, std::uint64_t column) {
        wxRect rect;
        EXPECT_TRUE(list->GetCellRect(row, column, rect));
        return rect;
    }
};

TEST_F(ListPaintTest, SelectedRowsGridLinesAndTextColours) {
    PaintList* list = MakeList(wxSize(400, 260), {120, 120}, 6);
    list->SetCellText(2, 1, "WWWW");
    list->EnableCell(2, 1, false);
    list->SetCellText(3, 1, "WWWW");
    list->Select({1, 3}, 3);
    const wxImage image = Capture(list);
    guitest::SaveScreenshot("list-paint-selection", Frame());

    const wxColour highlight = System(wxSYS_COLOUR_HIGHLIGHT);
    const wxRect selected = Cell(list, 1, 1);
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(image, selected.x + 60, selected.y + 2),
                                    highlight, 4));
    EXPECT_FALSE(guitest::ColourNear(guitest::PixelAt(image, selected.x + 60, selected.y - 3),
                                     highlight, 40));
    // With grid lines the highlight stops one pixel above the row's end, where the line is.
    const wxColour grid = System(wxSYS_COLOUR_BTNFACE);
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(image, selected.x + 60, selected.GetBottom()),
                                    grid, 4));
    const wxRect plain = Cell(list, 0, 0);
    EXPECT_TRUE(
        guitest::ColourNear(guitest::PixelAt(image, plain.GetRight(), plain.y + 2), grid, 4))
        << "the vertical line on the column's right edge";

    // Each text in its colour: grey when disabled, the highlight text colour when selected.
    const auto inkOf = [&](std::uint64_t row, const wxColour& colour) {
        const wxRect cell = Cell(list, row, 1);
        return guitest::CountPixels(image, cell, [&](const wxColour& pixel) {
            return guitest::ColourNear(pixel, colour, 30);
        });
    };
    const wxColour text = System(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour grey = System(wxSYS_COLOUR_GRAYTEXT);
    EXPECT_GT(inkOf(2, grey), 10);
    EXPECT_LT(inkOf(2, text), inkOf(2, grey));
    EXPECT_GT(inkOf(3, System(wxSYS_COLOUR_HIGHLIGHTTEXT)), 10);
    list->texts.clear();
    list->SetDropDownArrowMode(2);
    wxBitmap bitmap(400, 260);
    wxMemoryDC memory(bitmap);
    list->Paint(memory);
    for (const DrawnText& drawn : list->texts) {
        if (drawn.column != 1 || drawn.row < 2 || drawn.row > 3) continue;
        EXPECT_EQ(drawn.colourState, drawn.row == 2 ? 0 : 2) << drawn.row;
    }

    // Without grid lines adjacent selected rows join: the highlight is as high as the row.
    list->SetGridLines(false);
    list->Select({1, 2});
    const wxImage joined = Capture(list);
    EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(joined, selected.x + 60, selected.GetBottom()),
                                    highlight, 4));
}

TEST_F(ListPaintTest, LinesOfACellShareItsHeightAndLongTextsEndInAnEllipsis) {
    PaintList* list = MakeList(wxSize(400, 200), {60, 100}, 2);
    list->SetRowFixedHeight(0, 60);
    list->SetCellText(0, 1, "one\n\nthree");
    const wxString longText = wxString::FromUTF8("Seiten 1-3, 5, 7-12 日本語のプロファイル名");
    list->SetCellText(1, 0, longText);
    list->texts.clear();
    const wxImage image = Capture(list);

    std::vector<DrawnText> lines;
    for (const DrawnText& drawn : list->texts) {
        if (drawn.row == 0 && drawn.column == 1) lines.push_back(drawn);
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].line, 3);
    for (const DrawnText& line : lines) EXPECT_EQ(line.rect.height, 20);
    EXPECT_EQ(lines[1].rect.y, lines[0].rect.y + 20);

    // The long text is shortened inside its column: nothing spills into the empty next one.
    const wxRect next = Cell(list, 1, 1);
    EXPECT_EQ(guitest::CountPixels(image, wxRect(next.x + 2, next.y + 2, 40, next.height - 4),
                                   guitest::IsInk),
              0);
    const wxRect cell = Cell(list, 1, 0);
    EXPECT_GT(guitest::CountPixels(image, cell, guitest::IsInk), 10);
    wxClientDC dc(list);
    dc.SetFont(list->GetFont());
    const wxString fitted = TvCcFitTextWithEllipsis(
        longText, cell.width - 8, [&dc](const wxString& s) { return dc.GetTextExtent(s).x; });
    EXPECT_TRUE(fitted.EndsWith(wxString(kTvCcEllipsis)));
    EXPECT_LE(dc.GetTextExtent(fitted).x, cell.width - 8);
}

// A prompt wider than the list wraps at its words over the lines of a taller append row, each
// line whole, in English and in Japanese, whose words break beside any of its characters; one
// that fits keeps its row one line high. Only a prompt that needs more lines than the row takes
// is cut, and the layout walk's list check says so.
TEST_F(ListPaintTest, AnAppendRowsPromptWiderThanTheListWrapsOverItsRowWhole) {
    struct Case {
        char const* prompt;
        int width;
        std::size_t lines;
        bool whole;
    };
    Case const kCases[] = {
        {"Please double-click here to add a page-specific form", 200, 2, true},
        {"ダブルクリックしてページ別フォームを追加してください", 200, 2, true},
        {"Double-click to add", 300, 1, true},
        {"Please double-click here to add a page-specific form", 90,
         TvCcListCtrl::kAppendRowPromptLines, false},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.prompt + std::string(" at ") + std::to_string(c.width));
        PaintList* list = MakeList(wxSize(c.width, 120), {60, 20}, 1);
        list->SetAppendRowMode(2, wxString::FromUTF8(c.prompt));
        guitest::WaitForIdle();
        const wxArrayString lines = list->GetAppendRowPromptLines();
        EXPECT_EQ(lines.size(), c.lines);
        const std::uint64_t append = list->GetRowCount();
        EXPECT_EQ(list->GetRowHeight(append),
                  list->GetRowHeight(0) + static_cast<int>(c.lines - 1) * list->GetCharHeight());
        list->texts.clear();
        const wxImage image = Capture(list);
        wxString drawn;
        wxClientDC dc(list);
        dc.SetFont(list->GetFont());
        for (const DrawnText& text : list->texts) {
            if (text.row != append) continue;
            if (c.whole) {
                EXPECT_LE(dc.GetTextExtent(text.text).x, text.rect.width) << text.text;
            }
            drawn += text.text;
        }
        wxString whole = wxString::FromUTF8(c.prompt);
        whole.Replace(" ", "");
        drawn.Replace(" ", "");
        EXPECT_EQ(drawn, whole);
        wxRect row;
        ASSERT_TRUE(list->GetRowRect(append, row));
        const wxRect last(row.x, row.GetBottom() - list->GetCharHeight(), row.width,
                          list->GetCharHeight());
        EXPECT_GT(guitest::CountPixels(image, last, guitest::IsInk), 10) << "the last line shows";
        const std::vector<std::string> findings = guitest::FindCutListColumns(list);
        EXPECT_EQ(std::any_of(findings.begin(), findings.end(),
                              [](const std::string& finding) {
                                  return finding.find("append row prompt") != std::string::npos;
                              }),
                  !c.whole);
        list->Destroy();
    }
}

TEST_F(ListPaintTest, RendererCheckBoxesExpandersAndHoverMarks) {
    PaintList* list = MakeList(wxSize(400, 220), {20, 40, 160}, 4);
    list->SetColumnDefaultKind(1, TvCcListModel::kCellCheckBox);
    for (std::uint64_t row = 0; row < 4; ++row) {
        list->SetCellKind(row, 1, TvCcListModel::kCellCheckBox);
        list->SetCellKind(row, 2, TvCcListModel::kCellExpander);
        list->SetCellText(row, 2, "group");
    }
    list->SetCellCheck(1, 1, true);
    list->SetCellCheck(1, 2, true);
    // Column 0 as the marker column.
    auto* marked = new PaintList;
    ASSERT_TRUE(marked->Create(Panel(), wxID_ANY, wxPoint(10, 250), wxSize(300, 120)));
    marked->AppendMarkerColumn(-1);
    marked->AppendColumn("Name", 0, 100);
    marked->AppendRow("a", nullptr);
    marked->AppendRow("b", nullptr);
    guitest::WaitForIdle();
    guitest::MoveMouse(Frame(), wxPoint(5, 5));
    const wxImage image = Capture(list);
    guitest::SaveScreenshot("list-paint-cells", Frame());

    const auto area = [&](std::uint64_t row, std::uint64_t column) {
        return image.GetSubImage(Cell(list, row, column));
    };
    const wxColour window = System(wxSYS_COLOUR_WINDOW);
    EXPECT_GT(guitest::CountPixels(
                  area(0, 1), wxRect(0, 0, 40, 40),
                  [&](const wxColour& c) { return !guitest::ColourNear(c, window, 30); }),
              8)
        << "an unchecked box is drawn";
    const auto differs = [](const wxImage& a, const wxImage& b) {
        int count = 0;
        for (int y = 0; y < a.GetHeight(); ++y) {
            for (int x = 0; x < a.GetWidth(); ++x) {
                if (!guitest::ColourNear(guitest::PixelAt(a, x, y), guitest::PixelAt(b, x, y), 8)) {
                    ++count;
                }
            }
        }
        return count;
    };
    EXPECT_GT(differs(area(0, 1), area(1, 1)), 4) << "checked and unchecked differ";
    EXPECT_GT(differs(area(0, 2), area(1, 2)), 4) << "expanded and collapsed differ";
    // The expander's text starts metric 14 plus twice metric 15 right of its content edge.
    for (const DrawnText& drawn : list->texts) {
        if (drawn.row != 0 || drawn.column != 2) continue;
        EXPECT_EQ(drawn.rect.x, Cell(list, 0, 2).x + 4 + 9 + 2 * 4);
    }
    EXPECT_EQ(list->HoverFlags() & 2, 0);

    // The pointer over a check box makes its row the hover row; over the marker cell a black
    // triangle appears.
    const wxRect box = Cell(list, 2, 1);
    guitest::MoveMouse(list, box.GetPosition() + wxSize(box.width / 2, box.height / 2));
    Capture(list);
    EXPECT_EQ(list->HoverFlags() & 2, 2);
    EXPECT_EQ(list->HoverRow(), 2u);
    const wxRect marker = Cell(marked, 1, 0);
    const auto black = [](const wxColour& c) { return guitest::ColourNear(c, *wxBLACK, 20); };
    EXPECT_EQ(guitest::CountPixels(Capture(marked), marker, black), 0);
    guitest::MoveMouse(marked, marker.GetPosition() + wxSize(3, marker.height / 2));
    EXPECT_GT(guitest::CountPixels(Capture(marked), marker, black), 10);
    EXPECT_EQ(marked->HoverRow(), 1u);
}

TEST_F(ListPaintTest, HeaderTitlesAndOnlyRowsOnScreenArePainted) {
    PaintList* list = MakeList(wxSize(300, 200), {100, 100}, 500);
    list->EnableColumn(1, false);
    list->SetTopRow(200);
    list->paintedRows.clear();
    list->texts.clear();
    Capture(list);
    const std::uint64_t last = list->GetLastRowOnScreen();
    ASSERT_FALSE(list->paintedRows.empty());
    EXPECT_EQ(list->paintedRows.front(), 200u);
    EXPECT_LE(list->paintedRows.back(), last + 1);
    int titles = 0;
    for (const DrawnText& drawn : list->texts) {
        if (drawn.row != kListPaintNone) continue;
        ++titles;
        EXPECT_EQ(drawn.colourState, drawn.column == 1 ? 1 : 0) << drawn.column;
        EXPECT_EQ(drawn.text, wxString::Format("C%zu", drawn.column));
    }
    EXPECT_GE(titles, 2);
    // The sort column's title leaves room for the arrow.
    list->SortByColumn(0, false);
    list->texts.clear();
    Capture(list);
    for (const DrawnText& drawn : list->texts) {
        if (drawn.row != kListPaintNone || drawn.column != 0) continue;
        EXPECT_EQ(drawn.rect.width, 101 - 8 - 10);
    }
}

}  // namespace
