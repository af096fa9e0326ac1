// The list's painting: rows from the top row down to the first row below the client area, then
// the header over them, each element through its own virtual painter.
#include <wx/arrstr.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>
#include <vector>

#include "wxUI/controls/label_wrap.h"
#include "wxUI/controls/list_ctrl.h"
#include "wxUI/controls/list_text_fit.h"
#include "wxUI/controls/native_glue.h"

namespace {

// Painting runs from PaintAll, which walks the visible rows with one rectangle that moves down by
// each row's height, and ends with the header. Painters of a row run from back to front, and those
// of a cell share a content rectangle that an earlier one may narrow for the next. Cell, prompt
// and header texts all end in DrawTextInRect. Whatever is drawn differently because of the pointer
// is noted in the hover flags, which the mouse code uses to repaint it later. The append row's
// height is worked out from the same wrapped lines that are drawn.
wxColour SystemColour(wxSystemColour index) { return wxSystemSettings::GetColour(index); }

// Values other than 1 and 2 align to the left; the vertical alignment is centred in each case.
int AlignmentFlags(std::int32_t alignment) {
    switch (alignment) {
        case 1:
            return wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL;
        case 2:
            return wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL;
        default:
            return wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL;
    }
}

// Restores the device context's pen and brush when it goes.
class PenAndBrushKeeper {
public:
    // Holds the device context by reference and copies its pen and brush, so the context must
    // outlive the keeper. Painters create one before they change either, and every way out of the
    // scope restores them.
    explicit PenAndBrushKeeper(wxDC& dc) : m_dc(dc), m_pen(dc.GetPen()), m_brush(dc.GetBrush()) {}
    ~PenAndBrushKeeper() {
        m_dc.SetPen(m_pen);
        m_dc.SetBrush(m_brush);
    }
    // A copy would restore the same pen and brush a second time, at a moment its scope decides.
    PenAndBrushKeeper(const PenAndBrushKeeper&) = delete;
    PenAndBrushKeeper& operator=(const PenAndBrushKeeper&) = delete;

private:
    wxDC& m_dc;
    wxPen m_pen;
    wxBrush m_brush;
};

// The text's lines, empty ones kept.
std::vector<wxString> SplitLines(const wxString& text) {
    // Starting with one line means the result is never empty, which DrawCellText needs for its
    // division. "a\n\nb" gives "a", "" and "b"; an empty text gives one empty line.
    std::vector<wxString> lines(1);
    for (wxUniChar c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

}  // namespace

// Called by painters whose result depends on the pointer. One row is remembered, the last one
// marked, and ClearHoverRow repaints it once the pointer moves.
void TvCcListCtrl::MarkHoverRow(std::uint64_t row) {
    m_hoverFlags |= kHoverRow;
    m_hoverRow = row;
}

void TvCcListCtrl::OnPaint(wxPaintEvent&) {
    // This class needs the window's background style to be wxBG_STYLE_PAINT.
    wxAutoBufferedPaintDC dc(this);
    PaintAll(dc);
}

void TvCcListCtrl::PaintAll(wxDC& dc) {
    const wxColour window = SystemColour(wxSYS_COLOUR_WINDOW);
    dc.SetBackground(wxBrush(window));
    dc.Clear();
    dc.SetFont(GetFont());
    // The pointer is read afresh rather than taken from the last mouse event, and the one position
    // is handed to the painters so that they agree within a paint.
    const wxPoint pointer = ScreenToClient(wxGetMousePosition());
    const wxMouseState mouse = wxGetMouseState();
    m_noModifierHeld = !mouse.ControlDown() && !mouse.ShiftDown();

    const wxRect client(GetClientSize());
    wxRect rect = GetRowTemplate();
    const std::uint64_t lastOnScreen = GetLastRowOnScreen();
    const wxBrush defaultBrush(window);
    // One past the row after the last one on screen, limited by the count. With 13 rows in all and
    // row 9 last on screen, min(13, 11) stops after row 10; with no row on screen the loop doesn't
    // run.
    const std::uint64_t end =
        std::min(GetRowCount(kAllRowsAndAppendRow), lastOnScreen == kNone ? 0 : lastOnScreen + 2);
    for (std::uint64_t row = GetTopRow(); row < end; ++row) {
        // A hidden row is skipped before the rectangle moves, so it takes up no height.
        if (!IsRowShown(row)) continue;
        rect.height = GetRowHeight(row);
        // GetBottom() is the last pixel inside: in a client area 200 high it is 199, and a row at
        // y 200 ends the loop. A row that neither shows nor lies below, such as one of height 0,
        // is stepped over.
        if (rect.Intersects(client)) {
            // The order matters: the row's fill would cover everything else, the cell colours
            // would cover the focus frame, and the contents come on top.
            DrawRowBackground(dc, &rect, row, pointer, defaultBrush);
            DrawCellBackgrounds(dc, &rect, row);
            DrawGridLines(dc, &rect, row);
            DrawFocusRect(dc, &rect, row);
            if (IsAppendRow(row)) {
                DrawAppendRow(dc, &rect);
            } else {
                DrawRowCells(dc, &rect, row, pointer);
            }
        } else if (rect.y >= client.GetBottom() + 1) {
            break;
        }
        rect.y += rect.height;
    }
    const wxRect header = GetHeaderRect();
    DrawHeader(dc, &header, pointer);
}

// With grid lines the last pixel row is left to the line: a row 20 high gives 19. Without them the
// height stays 20 and the width grows by 1. The hover frame and the focus frame both use this
// rectangle, so they coincide.
wxRect TvCcListCtrl::RowBackgroundRect(const wxRect& rowRect) const {
    wxRect rect = rowRect;
    if (GetGridLines() == 0) {
        rect.width += 1;
        rect.height += 1;
    }
    rect.height -= 1;
    return rect;
}

void TvCcListCtrl::DrawRowBackground(wxDC& dc, const wxRect* rowRect, std::uint64_t row,
                                     const wxPoint& pointer, const wxBrush& defaultBrush) {
    dc.SetBrush(defaultBrush);
    dc.SetPen(*wxTRANSPARENT_PEN);
    const bool append = IsAppendRow(row);
    wxColour colour = GetRowColour(row);
    if (!colour.IsOk()) colour = defaultBrush.GetColour();
    // Fills the full height in the row's own colour first. With grid lines the second rectangle is
    // a pixel shorter, and this colour, not the selection's, is what lies under the line.
    if (!append) {
        dc.SetBrush(wxBrush(colour));
        dc.DrawRectangle(*rowRect);
    }
    // The dotted frame needs a selectable row under the pointer, and the row is marked below so
    // that the frame can go again.
    const bool hot = rowRect->Contains(pointer) && IsRowSelectable(row) && IsHotAllowed();
    if (IsRowSelected(row)) {
        dc.SetBrush(wxBrush(SystemColour(wxSYS_COLOUR_HIGHLIGHT)));
    } else {
        dc.SetBrush(append ? defaultBrush : wxBrush(colour));
    }
    dc.SetPen(hot ? wxPen(SystemColour(wxSYS_COLOUR_HOTLIGHT), 1, wxPENSTYLE_DOT)
                  : *wxTRANSPARENT_PEN);
    dc.DrawRectangle(RowBackgroundRect(*rowRect));
    if (hot) MarkHoverRow(row);
}

// Fills just the cells that have a colour of their own; elsewhere the row's background stays
// visible.
void TvCcListCtrl::DrawCellBackgrounds(wxDC& dc, const wxRect* rowRect, std::uint64_t row) {
    PenAndBrushKeeper keeper(dc);
    dc.SetPen(*wxTRANSPARENT_PEN);
    int x = rowRect->x;
    std::int32_t leftKind = kCellNone;
    for (std::uint64_t column = 0; column < GetColumnCount(); ++column) {
        if (!IsColumnShown(column)) continue;
        const int width = static_cast<int>(GetColumnWidth(column));
        const TvCcListCell* cell = FindCell(row, column);
        if (cell != nullptr && cell->colour) {
            // The last pixel column and row are left out, where the grid lines run. A cell at x
            // 100, 80 wide and 20 high, fills 79 by 19; to the right of a choice cell it starts at
            // 101 and is 78 wide.
            wxRect area(x, rowRect->y, width - 1, rowRect->height - 1);
            if (leftKind == kCellChoice) {
                area.x += 1;
                area.width -= 1;
            }
            dc.SetBrush(wxBrush(*cell->colour));
            dc.DrawRectangle(area);
        }
        // Updated for shown columns only, so the left neighbour is the one seen on screen,
        // whatever is hidden between.
        leftKind = GetCellKind(row, column);
        x += width;
    }
}

void TvCcListCtrl::DrawGridLines(wxDC& dc, const wxRect* rowRect, std::uint64_t row) {
    if (GetGridLines() == 0 || IsAppendRow(row)) return;
    PenAndBrushKeeper keeper(dc);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(SystemColour(wxSYS_COLOUR_BTNFACE), 1, wxPENSTYLE_SOLID));
    // The lines take the last pixel inside the row and each column: a column from 0 to 99 gets its
    // line at x 99. DrawLine leaves out its end point, hence the bottom + 1 below.
    const int bottom = rowRect->y + rowRect->height - 1;
    int x = rowRect->x;
    for (std::uint64_t column = 0; column < GetColumnCount(); ++column) {
        if (!IsColumnShown(column)) continue;
        x += static_cast<int>(GetColumnWidth(column));
        dc.DrawLine(x - 1, rowRect->y, x - 1, bottom + 1);
    }
    // The horizontal line starts at 0 and runs past the client's right edge, so it also crosses
    // the space beside the last column.
    const int right = GetClientSize().x + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y) + 1;
    dc.DrawLine(0, bottom, right, bottom);
}

void TvCcListCtrl::DrawFocusRect(wxDC& dc, const wxRect* rowRect, std::uint64_t row) {
    // With selection mode 0 there is no focus frame, and the append row gets none even if it holds
    // the focus.
    if (GetSelectionMode() == 0 || row != m_focusRow || IsAppendRow(row)) return;
    PenAndBrushKeeper keeper(dc);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(SystemColour(wxSYS_COLOUR_HOTLIGHT), 1, wxPENSTYLE_DOT));
    dc.DrawRectangle(RowBackgroundRect(*rowRect));
}

// The painters of a cell work on one content rectangle in a fixed order. DrawExpander must come
// before DrawCellText, because it moves the left edge past its button; the marker and the arrow
// follow the text and lie over it.
void TvCcListCtrl::DrawRowCells(wxDC& dc, const wxRect* rowRect, std::uint64_t row,
                                const wxPoint& pointer) {
    const int margin = std::max(0, GetMetric(2));
    const int arrowWidth = std::max(0, GetMetric(16));
    int x = rowRect->x;
    for (std::uint64_t column = 0; column < GetColumnCount(); ++column) {
        if (!IsColumnShown(column)) continue;
        const wxRect cell(x, rowRect->y, static_cast<int>(GetColumnWidth(column)), rowRect->height);
        x += cell.width;
        const std::int32_t kind = GetCellKind(row, column);
        // An expander cell gets the row's whole width, so its text can run on over the following
        // columns. Their colours can't cut it off, as DrawCellBackgrounds has finished by then.
        wxRect content(cell.x + margin, cell.y,
                       kind == kCellExpander ? rowRect->width : cell.width - 2 * margin,
                       cell.height);
        DrawCellImage(dc, row, column, &content);
        DrawCheckBox(dc, row, column, &content, pointer);
        DrawExpander(dc, row, column, &content, pointer);
        // In modes 1 and 2 an editable choice cell keeps its arrow; in other modes the arrow shows
        // only while the pointer is in the cell.
        const bool showArrow =
            kind == kCellChoice && IsCellEditable(row, column) &&
            (GetDropDownArrowMode() == 1 || GetDropDownArrowMode() == 2 || cell.Contains(pointer));
        const wxRect arrow(cell.x + cell.width - arrowWidth, rowRect->y, arrowWidth,
                           cell.height - 1);
        DrawCellText(dc, row, column, &content, pointer, &cell, showArrow, &arrow);
        DrawMarker(dc, row, column, &content, pointer, &cell);
        DrawDropDownArrow(dc, row, column, rowRect, pointer, &cell, showArrow, &arrow);
    }
}

void TvCcListCtrl::DrawCellImage(wxDC&, std::uint64_t, std::uint64_t, wxRect*) {
    // The list keeps no image list: no cell names an image it could draw.
}

void TvCcListCtrl::DrawCheckBox(wxDC& dc, std::uint64_t row, std::uint64_t column, wxRect* content,
                                const wxPoint& pointer) {
    if (GetCellKind(row, column) != kCellCheckBox) return;
    const int side = std::max(0, GetMetric(10));
    // A cell too small for the whole box gets none and isn't marked as hovered either.
    if (content->width < side || content->height < side) return;
    // Centred both ways: a box of 14 in a content area of 40 by 20 is offset by 13 and 3.
    const wxRect box(content->x + (content->width - side) / 2,
                     content->y + (content->height - side) / 2, side, side);
    const bool enabled = IsCellEnabled(row, column);
    // The whole content area makes the box hot, while an expander needs the pointer on its button
    // square.
    const bool hot = content->Contains(pointer) && IsHotAllowed() && enabled;
    int flags = 0;
    if (!enabled) flags |= static_cast<int>(wxCONTROL_DISABLED);
    if (hot) flags |= static_cast<int>(wxCONTROL_CURRENT);
    if (GetCellCheck(row, column)) flags |= static_cast<int>(wxCONTROL_CHECKED);
    wxRendererNative::Get().DrawCheckBox(this, dc, box, flags);
    if (hot) MarkHoverRow(row);
}

void TvCcListCtrl::DrawExpander(wxDC& dc, std::uint64_t row, std::uint64_t column, wxRect* content,
                                const wxPoint& pointer) {
    if (GetCellKind(row, column) != kCellExpander) return;
    const int side = std::max(0, GetMetric(14));
    const int margin = std::max(0, GetMetric(15));
    const wxRect square(content->x + margin, content->y + (content->height - side) / 2, side, side);
    const bool enabled = IsCellEnabled(row, column);
    const bool hot = square.Contains(pointer) && IsHotAllowed() && enabled;
    int flags = 0;
    if (!enabled) flags |= static_cast<int>(wxCONTROL_DISABLED);
    if (hot) flags |= static_cast<int>(wxCONTROL_CURRENT);
    // The cell's check value doubles as the expanded state here.
    if (GetCellCheck(row, column)) flags |= static_cast<int>(wxCONTROL_EXPANDED);
    wxRendererNative::Get().DrawTreeItemButton(this, dc, square, flags);
    if (hot) MarkHoverRow(row);
    // Passes the used room on to the text. With a side of 12 and a margin of 4, the content starts
    // 20 pixels further right and is 20 narrower.
    const int narrowing = side + 2 * margin;
    content->x += narrowing;
    content->width -= narrowing;
}

void TvCcListCtrl::DrawCellText(wxDC& dc, std::uint64_t row, std::uint64_t column, wxRect* content,
                                const wxPoint&, const wxRect*, bool showArrow,
                                const wxRect* arrow) {
    const TvCcListCell* cell = FindCell(row, column);
    const std::int32_t kind = GetCellKind(row, column);
    // A check box cell's text is not drawn, even if the cell holds one.
    if (cell == nullptr || kind == kCellNone || kind == kCellCheckBox) return;
    TextLook look;
    // The selection's text colour wins over the disabled one. In arrow mode 2 a disabled cell
    // keeps the normal text colour.
    if (IsRowSelected(row)) {
        look.colourState = 2;
    } else {
        look.colourState = IsCellEnabled(row, column) || GetDropDownArrowMode() == 2 ? 0 : 1;
    }
    look.alignment = AlignmentFlags(GetColumnAlignment(column));
    look.bold = cell->bold;
    look.italic = cell->italic;
    wxRect area = *content;
    if (showArrow) area.width -= arrow->width;
    const std::vector<wxString> lines = SplitLines(cell->text);
    // Kept as a fraction, so rounding can't leave gaps: each line ends where the next starts.
    // Three lines in a height of 20 from y 0 start at 0, 6 and 13 and are 6, 7 and 7 high.
    const double lineHeight = static_cast<double>(area.height) / static_cast<double>(lines.size());
    for (std::size_t g = 0; g < lines.size(); ++g) {
        const int y = static_cast<int>(area.y + static_cast<double>(g) * lineHeight);
        const int below = static_cast<int>(static_cast<double>(g + 1) * lineHeight + area.y);
        look.rect = wxRect(area.x, y, area.width, below - y);
        DrawTextInRect(dc, row, column, lines[g], static_cast<int>(g + 1), look);
    }
}

void TvCcListCtrl::DrawMarker(wxDC& dc, std::uint64_t row, std::uint64_t column, wxRect* content,
                              const wxPoint& pointer, const wxRect* cell) {
    // The marker exists only under the pointer, so each paint of it marks the row for the repaint
    // that removes it.
    if (column != 0 || GetColumnType(0) == 0 || GetSelectionMode() == 0 ||
        !cell->Contains(pointer)) {
        return;
    }
    PenAndBrushKeeper keeper(dc);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    const int size = std::max(0, GetMetric(12));
    const wxPoint tip(content->x + content->width - std::max(0, GetMetric(13)),
                      content->y + content->height / 2);
    // Points to the right: with the tip at (90, 10) and a size of 5, the other corners are (85, 5)
    // and (85, 15).
    const wxPoint triangle[] = {tip, wxPoint(tip.x - size, tip.y - size),
                                wxPoint(tip.x - size, tip.y + size)};
    dc.DrawPolygon(3, triangle);
    MarkHoverRow(row);
}

void TvCcListCtrl::DrawDropDownArrow(wxDC& dc, std::uint64_t row, std::uint64_t, const wxRect*,
                                     const wxPoint&, const wxRect*, bool showArrow,
                                     const wxRect* arrow) {
    if (!showArrow) return;
    TvCcDrawPopUpButtonCell(dc, *arrow);
    // Under the pointer only: the arrow must go again when the pointer leaves.
    if (GetDropDownArrowMode() == 0) MarkHoverRow(row);
}

void TvCcListCtrl::DrawTextInRect(wxDC& dc, std::uint64_t, std::uint64_t, const wxString& text, int,
                                  const TextLook& look) {
    const wxFont saved = dc.GetFont();
    // Starts from the control's font, not the context's, so bold or italic never carries over from
    // an earlier text.
    wxFont font = GetFont();
    if (look.bold) font.MakeBold();
    if (look.italic) font.MakeItalic();
    dc.SetFont(font);
    // Measures with the font just set; bold text would otherwise be fitted by the plain font's
    // widths.
    const wxString shown = TvCcFitTextWithEllipsis(
        text, look.rect.width, [&dc](const wxString& piece) { return dc.GetTextExtent(piece).x; });
    static constexpr wxSystemColour kColours[] = {wxSYS_COLOUR_WINDOWTEXT, wxSYS_COLOUR_GRAYTEXT,
                                                  wxSYS_COLOUR_HIGHLIGHTTEXT};
    // A state outside 0 to 2 has no entry in the table, and the text keeps the context's current
    // colour.
    const bool colourSet = look.colourState >= 0 && look.colourState <= 2;
    const wxColour oldColour = dc.GetTextForeground();
    if (colourSet) dc.SetTextForeground(SystemColour(kColours[look.colourState]));
    dc.DrawLabel(shown, wxNullBitmap, look.rect, look.alignment);
    if (colourSet) dc.SetTextForeground(oldColour);
    dc.SetFont(saved);
}

// Gives the prompt wrapped to the client width. There is at least one line in every case, which
// GetAppendRowHeight relies on when it subtracts 1; with no room or no prompt that line is the
// prompt itself, unwrapped.
wxArrayString TvCcListCtrl::GetAppendRowPromptLines() const {
    // The client width already leaves out the vertical scroll bar here.
    const int width = GetClientSize().x - 2 * std::max(0, GetMetric(3));
    const wxString& prompt = GetAppendRowPrompt();
    if (width <= 0 || prompt.empty()) return wxArrayString(1, &prompt);
    wxClientDC dc(const_cast<TvCcListCtrl*>(this));
    dc.SetFont(GetFont());
    // The '\0' turns off wxSplit's default escape character, so a backslash in the prompt stays as
    // text.
    wxArrayString lines = wxSplit(
        TvCcWrapText(&dc, prompt, static_cast<unsigned>(width), TvCcWrapFlags_e::kWholeWords), '\n',
        '\0');
    if (lines.empty()) lines.Add(wxString());
    // Lines beyond the limit are joined to the last allowed one, and the ellipsis in
    // DrawTextInRect shortens it if needed. With a limit of 2, "a", "b", "c", "d" becomes "a" and
    // "b c d".
    while (lines.size() > kAppendRowPromptLines) {
        lines[kAppendRowPromptLines - 1] += ' ' + lines[kAppendRowPromptLines];
        lines.RemoveAt(kAppendRowPromptLines);
    }
    return lines;
}

// Adds one character height for each line after the first: a base of 20, three lines and a
// character height of 15 give 50. A base of 0 stays 0, whatever the prompt.
int TvCcListCtrl::GetAppendRowHeight() const {
    const int height = TvCcListModel::GetAppendRowHeight();
    if (height == 0) return 0;
    return height + static_cast<int>(GetAppendRowPromptLines().size() - 1) * GetCharHeight();
}

// Adding the horizontal scroll position keeps the prompt in place while the columns scroll
// sideways. Each line gets a rectangle of the one-line height, moved down by a character height:
// with 20 and 15, three lines start at 0, 15 and 30 and end at 50, the height that
// GetAppendRowHeight gives.
void TvCcListCtrl::DrawAppendRow(wxDC& dc, const wxRect* rowRect) {
    const int margin = std::max(0, GetMetric(3));
    const wxArrayString lines = GetAppendRowPromptLines();
    TextLook look;
    // The first line where a one-line prompt stands, the others under it.
    look.rect = wxRect(rowRect->x + GetScrollPos(wxHORIZONTAL) + margin, rowRect->y,
                       GetClientSize().x - 2 * margin, TvCcListModel::GetAppendRowHeight());
    for (std::size_t line = 0; line < lines.size(); ++line) {
        DrawTextInRect(dc, GetRowCount(), kNone, lines[line], static_cast<int>(line) + 1, look);
        look.rect.y += GetCharHeight();
    }
}

void TvCcListCtrl::DrawHeader(wxDC& dc, const wxRect* rect, const wxPoint& pointer) {
    if (!IsHeaderShown()) return;
    // During a drag the resized column stays highlighted wherever the pointer is; otherwise a
    // sortable column under it does.
    std::uint64_t hot = m_resizingColumn;
    if (hot == kNone && IsHotAllowed()) {
        bool border = false;
        const std::uint64_t under = HitTestHeader(pointer.x, pointer.y, &border);
        if (IsColumnSortable(under)) hot = under;
    }
    // Tells TrackPointer to repaint the header once more after the pointer has left it.
    if (hot != kNone) m_hoverFlags |= kHoverHeader;

    wxRendererNative& renderer = wxRendererNative::Get();
    const int margin = std::max(0, GetMetric(4));
    const int sortRoom = std::max(0, GetMetric(6));
    const std::uint64_t last = GetLastShownColumn();
    // Buttons start a pixel early and are a pixel wider than their column, so neighbours share a
    // border. With the header at 0 and columns of 100 and 80, they cover -1 to 99 and 99 to 179.
    std::int64_t x = rect->x - 1;
    for (std::uint64_t column = 0; column < GetColumnCount(); ++column) {
        if (!IsColumnShown(column)) continue;
        const std::int64_t width = GetColumnWidth(column);
        const wxRect button(static_cast<int>(x), rect->y - 1, static_cast<int>(width + 1),
                            rect->height);
        int flags = 0;
        if (!IsHeaderSortable()) flags |= static_cast<int>(wxCONTROL_DISABLED);
        if (column == hot) flags |= static_cast<int>(wxCONTROL_CURRENT);
        wxHeaderSortIconType icon = wxHDR_SORT_ICON_NONE;
        if (column == GetSortColumn()) {
            icon = IsSortDescending() ? wxHDR_SORT_ICON_DOWN : wxHDR_SORT_ICON_UP;
        }
        renderer.DrawHeaderButton(this, dc, button, flags, icon);
        TextLook look;
        look.alignment = AlignmentFlags(GetColumnAlignment(column));
        look.rect = button;
        look.rect.Deflate(margin, 0);
        // Keeps the title clear of the sort icon; the other titles use the full width.
        if (column == GetSortColumn()) look.rect.width -= sortRoom;
        look.colourState = IsColumnEnabled(column) ? 0 : 1;
        DrawTextInRect(dc, kNone, column, GetColumnTitle(column), 1, look);
        x += column == last && GetLastColumnFill() ? rect->width : width;
    }
    const std::int64_t right = std::int64_t{rect->x} + rect->width;
    // Covers the strip to the right of the last column with an untitled button. With x at 179 and
    // the right edge at 300 it is 123 wide, which puts its right border outside the header.
    if (x < right) {
        renderer.DrawHeaderButton(this, dc,
                                  wxRect(static_cast<int>(x), rect->y - 1,
                                         static_cast<int>(right - x + 2), rect->height));
    }
}
