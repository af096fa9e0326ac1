// One magnified tab with its text.

#include <wx/pen.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/constraints/printer_fonts.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "util/tv_math.h"
#include "wxUI/preview/tab_preview.h"
#include "wxUI/preview/tab_text.h"

namespace {

// Draws one tab enlarged to fit a rectangle, with its text on it. The entry point checks its
// input, derives one scale in pixels per unit and builds from it the TabBox on which both the
// paper and the text are placed. DrawPaper paints first. Then the font is selected into the DC,
// LayOutLines measures the lines with it and DrawLines places them by those extents, so the font
// must be set before the layout. Offsets are summed in 64 bits and narrowed to int only where wx
// takes a coordinate.
const wxColour kPaperColour(255, 251, 240);

// Pango and cairo render a glyph as one bitmap: far beyond any preview it only costs memory.
constexpr int kMaxFontPixels = 2048;

// The clamp to plus or minus INT_MAX comes before the rounding, so a line spacing of 1e300 still
// gives a representable integer and sums of several results stay well inside 64 bits.
std::int64_t NearestInt64(double value) {
    constexpr double kLimit = std::numeric_limits<int>::max();
    return TvRound<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

int ToInt(std::int64_t value) { return TvSaturateToInt(value); }

// Corners of the tab box: bottom left, bottom right, top right, top left.
struct TabBox {
    // c3 to c0 is the side where the tab joins the sheet, c1 to c2 the outer side. The edge-only
    // mode leaves all four at (0, 0), and DrawPaper doesn't read them then.
    wxPoint c0, c1, c2, c3;
};

// The light grey shadow, the paper and the black outline of the sheet's edge and, in the panel's
// mode, of the tab.
void DrawPaper(wxDC& dc, const wxRect& rect, const TabBox& box, int mode) {
    const int x = rect.x;
    const int y = rect.y;
    const int bottom = rect.y + rect.height - 1;
    const bool withTab = mode == kTabPreviewWithPaper;
    // The shadow goes first; the paper and outline painted later cover the part of it that lies
    // under them.
    dc.SetPen(wxPen(*wxLIGHT_GREY, 2));
    if (withTab) {
        // With a tab the shadow of the sheet's edge has two pieces, below and above the tab, so
        // that none falls across the join.
        dc.DrawLine(x + 7, bottom, x + 7, box.c0.y);
        dc.DrawLine(box.c0.x, box.c0.y + 1, box.c1.x + 1, box.c1.y + 1);
        dc.DrawLine(box.c1.x + 1, box.c1.y + 1, box.c2.x + 1, box.c2.y + 1);
        dc.DrawLine(x + 7, box.c3.y, x + 7, 0);
    } else {
        dc.DrawLine(x + 7, bottom, x + 7, 0);
    }
    // The pen has the paper's colour too, so the polygons' own borders don't show; the black
    // outline is a separate step.
    dc.SetPen(wxPen(kPaperColour, 1));
    dc.SetBrush(wxBrush(kPaperColour));
    if (withTab) {
        const wxPoint tab[] = {box.c0, box.c1, box.c2, box.c3};
        dc.DrawPolygon(4, tab);
    }
    // The sheet takes columns x to x + 5, the black edge x + 6 and the shadow starts around x + 7.
    const wxPoint strip[] = {{x, y}, {x + 5, y}, {x + 5, bottom}, {x, bottom}};
    dc.DrawPolygon(4, strip);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxBLACK, 1));
    if (!withTab) {
        dc.DrawLine(x + 6, bottom, x + 6, 0);
        return;
    }
    // One open polyline runs up the sheet's edge, round the tab and on to the top. It leaves out
    // the side c3 to c0, which the dotted pen draws afterwards.
    const wxPoint outline[] = {{x + 6, rect.height}, box.c0, box.c1, box.c2, box.c3,
                               {x + 6, y - 1}};
    dc.DrawLines(6, outline);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.DrawLine(box.c3, box.c0);
}

// One line's extent (a across the tab, b along it) and offset from the first line.
struct LineLayout {
    wxString text;
    std::int64_t a = 0;
    std::int64_t b = 0;
    // Only one offset moves in an orientation: ox for 0, 1 and 3, oy for 2. The other stays 0.
    std::int64_t ox = 0;
    std::int64_t oy = 0;
};

wxSize LineExtent(wxDC& dc, const wxString& line, int orientation) {
    if (orientation == 3) return DrawStackedText(dc, line, wxPoint(), true);
    wxCoord width = 0;
    wxCoord height = 0;
    wxCoord descent = 0;
    dc.GetTextExtent(line, &width, &height, &descent);
    // Rotated text swaps its measures: the font height lies across the tab and the text width runs
    // along it.
    if (orientation == 0) return wxSize(height, width);
    // The descent lengthens upward text only. DrawLines starts such a line at its lower end, so
    // this moves the start down by the whole descent at the top position, by half of it in the
    // middle and not at all at the bottom.
    if (orientation == 1) return wxSize(height, width + descent);
    return wxSize(width, height);
}

// The lines' extents and offsets; `block` gets the size of all of them.
std::vector<LineLayout> LayOutLines(wxDC& dc, const std::vector<wxString>& lines, int orientation,
                                    double lineSpacing, wxSize& block) {
    std::vector<LineLayout> layout;
    std::int64_t A = 0;
    std::int64_t B = 0;
    for (const wxString& text : lines) {
        LineLayout line;
        // An empty line is measured as a space, so it keeps its height and still pushes the next
        // line on.
        line.text = text.empty() ? wxString(" ") : text;
        const wxSize extent = LineExtent(dc, line.text, orientation);
        line.a = extent.x;
        line.b = extent.y;
        if (!layout.empty()) {
            const LineLayout& previous = layout.back();
            if (orientation == 0) {
                line.ox = previous.ox - NearestInt64(static_cast<double>(previous.a) * lineSpacing);
            } else if (orientation == 1 || orientation == 3) {
                line.ox = previous.ox + NearestInt64(static_cast<double>(previous.a) * lineSpacing);
            } else {
                line.oy = previous.oy + NearestInt64(static_cast<double>(previous.b) * lineSpacing);
            }
        }
        if (orientation == 2) {
            A = std::max(A, line.a);
            // The block ends with the last line's own extent, without a gap after it: two lines of
            // 20 pixels at spacing 1.5 give 30 + 20 = 50.
            B = line.b + line.oy;
        } else {
            // In orientation 0 the offsets are negative, and A keeps the sign because DrawLines
            // centres with it. Two lines of 20 pixels at spacing 1 give A = 0: the first line then
            // begins at the centre and the second 20 pixels left of it.
            A = line.a + line.ox;
            B = std::max(B, line.b);
        }
        layout.push_back(line);
    }
    block = wxSize(ToInt(A), ToInt(B));
    return layout;
}

void DrawLines(wxDC& dc, const std::vector<LineLayout>& layout, wxSize block, const TabBox& box,
               int orientation, int position, std::int64_t shift) {
    const std::int64_t left = box.c3.x;
    const std::int64_t right = box.c2.x;
    const std::int64_t top = box.c2.y;
    const std::int64_t bottom = box.c1.y;
    // wx counts angles counter-clockwise, so 270 reads downwards and 90 upwards.
    const double angle = orientation == 0 ? 270 : orientation == 1 ? 90 : 0;
    for (const LineLayout& line : layout) {
        std::int64_t x = (left + right - block.x) / 2 + shift + line.ox;
        std::int64_t y = position == 0   ? top + line.oy
                         : position == 2 ? bottom - line.b + line.oy
                                         : (top + bottom - line.b) / 2 + line.oy;
        // Text across the tab centres each line by its own width, while the height of the whole
        // block decides where the lines stand. In the other orientations each line is placed by
        // its own length.
        if (orientation == 2) {
            x = (left + right - line.a) / 2 + shift + line.ox;
            if (position == 1) y = (top + bottom - block.y) / 2 + line.oy;
            if (position == 2) y = bottom - block.y + line.oy;
        }
        // Rotated text starts at the corner where its first character begins.
        if (orientation == 1) y += line.b;
        // Downward text has its glyph tops facing right, so its origin is the top right corner of
        // the line's box; for upward text it is the bottom left one.
        if (orientation == 0) x += line.a;
        const wxPoint at(ToInt(x), ToInt(y));
        if (orientation == 3) {
            DrawStackedText(dc, line.text, at, false);
        } else {
            dc.DrawRotatedText(line.text, at, angle);
        }
    }
}

}  // namespace

// Points become micrometres (25400 / 72 each), then units, then pixels. With factor 10, 12 points
// are 42.3 units, and at a scale of 0.85 that gives 36 pixels.
int TabPreviewFontPixels(unsigned int factor, double fontSizePoints, double scale, int mode) {
    const double pixels = mode == kTabPreviewTextOnly
                              ? fontSizePoints
                              : factor * (fontSizePoints * 25400 / 72) / 1000 * scale;
    const int size =
        static_cast<int>(std::clamp<std::int64_t>(NearestInt64(pixels), 1, kMaxFontPixels));
    return size == 70 ? 71 : size;
}

int GetMaxCharWidth(wxDC& dc, const wxString& text) {
    int widest = 0;
    for (const wxUniChar c : text) widest = std::max(widest, dc.GetTextExtent(wxString(c)).x);
    return widest;
}

// Characters advance by their height less the descent, and the last descent is added once at the
// end. Three characters of height 20 and descent 4 measure 3 * 16 + 4 = 52. Empty text measures 0
// by 0.
wxSize DrawStackedText(wxDC& dc, const wxString& text, wxPoint position, bool measureOnly) {
    const int column = GetMaxCharWidth(dc, text);
    std::int64_t y = position.y;
    std::int64_t height = 0;
    wxCoord descent = 0;
    for (const wxUniChar c : text) {
        const wxString character(c);
        wxCoord width = 0;
        wxCoord charHeight = 0;
        dc.GetTextExtent(character, &width, &charHeight, &descent);
        if (!measureOnly) {
            dc.DrawText(character, position.x + column / 2 - width / 2, ToInt(y));
        }
        y += charHeight - descent;
        height += charHeight - descent;
    }
    return wxSize(column, ToInt(height + descent));
}

void DrawTabPreviewOrientationAndPosition(wxDC& dc, const wxRect& rect, int orientation,
                                          int position, PdPageSize_e pageSize, unsigned int factor,
                                          double lineSpacing, double fontSizePoints,
                                          unsigned int tabHeight, int textPosition, bool bold,
                                          bool italic, const char* fontName,
                                          const wxColour& textColour, const std::string& text,
                                          int mode, TabPreviewText shownAs) {
    // Clearing comes before the checks, so each early return leaves a white background.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The negated comparison also turns away a NaN font size.
    if (!PdIsTabPaper(pageSize) || !fontName || tabHeight == 0 || !(fontSizePoints > 0)) return;
    std::int64_t availHeight = mode == kTabPreviewTextOnly ? rect.height : rect.height - 12;
    if (availHeight <= 0) return;
    const auto accuracy = PdGetPaperSizeAccuracy_Exact;
    const TvDimension tabPaper = PdGetPaperSizeExtensions(pageSize, factor, accuracy);
    const TvDimension body =
        PdGetPaperSizeExtensions(PdUnTabbifyPageSize(pageSize), factor, accuracy);
    // The extension is a divisor below, so a tab paper no wider than its body ends here.
    if (tabPaper.IsZero() || body.IsZero() || tabPaper.width <= body.width) return;
    const double extension = tabPaper.width - body.width;
    double scale = static_cast<double>(availHeight) / tabHeight;
    if (scale == 0) return;

    TabBox box;
    if (mode == kTabPreviewWithPaper) {
        std::int64_t tabWidth = NearestInt64(extension * scale);
        std::int64_t margin = 6;
        // The height sets the scale unless the tab gets too wide. A tab of 127 by 200 units in 120
        // by 200 pixels starts at 188 / 200 = 0.94 and would be 119 wide; with 108 allowed the
        // scale drops to 0.85, the height to 170 and the margin becomes 15.
        if (tabWidth > rect.width - 12) {
            tabWidth = rect.width - 12;
            scale = static_cast<double>(tabWidth) / extension;
            availHeight = NearestInt64(tabHeight * scale);
            margin = (rect.height - availHeight) / 2;
        }
        if (availHeight < 1) return;
        box.c0 = wxPoint(rect.x + 6, ToInt(rect.y + margin + availHeight));
        box.c1 = wxPoint(ToInt(box.c0.x + tabWidth), box.c0.y);
        box.c2 = wxPoint(box.c1.x, ToInt(rect.y + margin));
        box.c3 = wxPoint(box.c0.x, box.c2.y);
    } else if (mode == kTabPreviewTextOnly) {
        box = {rect.GetBottomLeft(), rect.GetBottomRight(), rect.GetTopRight(), rect.GetTopLeft()};
    }
    if (mode != kTabPreviewTextOnly) {
        DrawPaper(dc, rect, box, mode);
        // Any mode other than the two with text ends here, unknown numbers included.
        if (mode != kTabPreviewWithPaper) return;
    }

    // The paper is already drawn, so a font without a row shows an empty tab.
    const TabPreviewFontInfo* row = FindTabPreviewFont(fontName);
    if (!row || !row->label) return;
    const bool latin = row->latin;
    // The face is chosen from this converted text, not from the raw bytes, because these are the
    // characters that must have glyphs.
    const wxString shown = shownAs == TabPreviewText::kAsLabel ? wxString::FromUTF8(text)
                                                               : TabTextForFont(text, latin);
    const wxFont font(wxSize(0, TabPreviewFontPixels(factor, fontSizePoints, scale, mode)),
                      wxFONTFAMILY_DEFAULT, italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                      bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false,
                      TabPreviewCoveringFace(fontName, shown),
                      latin ? wxFONTENCODING_ISO8859_1 : wxFONTENCODING_UTF8);
    dc.SetFont(font);
    dc.SetTextForeground(textColour.IsOk() ? textColour : *wxBLACK);
    dc.SetTextBackground(mode == kTabPreviewTextOnly ? *wxWHITE : kPaperColour);

    std::vector<wxString> lines;
    SplitTabTextLines(shown, lines);
    const bool clip = mode != kTabPreviewTextOnly;
    // Large text would otherwise run over the paper's surroundings. The region is removed at the
    // end, as the DC belongs to the caller.
    if (clip) dc.SetClippingRegion(wxRect(box.c3, box.c1));
    wxSize block;
    const std::vector<LineLayout> layout = LayOutLines(dc, lines, orientation, lineSpacing, block);
    DrawLines(dc, layout, block, box, orientation, position, NearestInt64(textPosition * scale));
    if (clip) dc.DestroyClippingRegion();
}
