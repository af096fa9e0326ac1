#pragma once
// The tab previews: a stack of tab sheets in the tab set's colours in which a tab can be picked,
// and one magnified tab with its text as it prints. Plain functions over a device context; the
// caller paints through a buffered paint DC and swallows the erase-background event.

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>

#include <string>

#include "core/model/setting_enums.h"

// Tab i (0-based) of a set is filled with brush i mod 11.
extern const wxBrush kTabPreviewBrushes[11];

// The stack of `numberOfTabs` tab sheets, the first on top and tab `currentTab` (1-based, 0 for
// none) pulled out. Lengths in units of 1/`factor` mm. Only the white background when the font
// is invalid, there are no tabs or the page size is no tab paper.
void DrawTabPreviewGeneric(wxDC& dc, wxSize windowSize, const wxFont& font, PdPageSize_e pageSize,
                           unsigned int factor, unsigned int spaceAbove, unsigned int spaceBelow,
                           unsigned int tabHeight, unsigned int numberOfTabs,
                           unsigned int currentTab);

// The tab position (1-based) under `point` of the stack that DrawTabPreviewGeneric draws, 0 for
// none. Of several tabs under the point the one after `currentTab` is taken, so that repeated
// clicks step through them.
unsigned int HitTestTabPreview(wxSize windowSize, PdPageSize_e pageSize, unsigned int factor,
                               unsigned int spaceAbove, unsigned int spaceBelow,
                               unsigned int tabHeight, unsigned int numberOfTabs, wxPoint point,
                               unsigned int currentTab);

// What the magnified view draws: the tab with paper, edge and text (the tab settings panel), the
// text alone in the rectangle (the per-page tab panel), or the sheet's edge only.
enum TabPreviewMode { kTabPreviewWithPaper = 0, kTabPreviewTextOnly = 1, kTabPreviewEdgeOnly = 2 };

// How the magnified view shows its text: a tab's own text as the printer font prints it (a Latin
// font's ISO 8859-1), or the window's own text (the sample) as the toolkit shows a label, in the
// font's face with the toolkit's fallback for the characters the face lacks.
enum class TabPreviewText { kAsPrinted, kAsLabel };

// One magnified tab with its UTF-8 `text` in the printer font `fontName`. Orientation 0 reads
// downwards, 1 upwards, 2 across, 3 stacked; position 0 top, 2 bottom, others middle; the text
// position shifts it across. Lengths in units of 1/`factor` mm.
void DrawTabPreviewOrientationAndPosition(
    wxDC& dc, const wxRect& rect, int orientation, int position, PdPageSize_e pageSize,
    unsigned int factor, double lineSpacing, double fontSizePoints, unsigned int tabHeight,
    int textPosition, bool bold, bool italic, const char* fontName, const wxColour& textColour,
    const std::string& text, int mode, TabPreviewText shownAs = TabPreviewText::kAsPrinted);

// The widest of the text's characters in the DC's font.
int GetMaxCharWidth(wxDC& dc, const wxString& text);

// The characters one below another, each centred in a column as wide as the widest, from
// `position`; nothing is drawn when only measuring. Returns the column's extent.
wxSize DrawStackedText(wxDC& dc, const wxString& text, wxPoint position, bool measureOnly);

// The pixel size of the magnified view's font: a font size in points at `scale` pixels per unit
// of 1/`factor` mm, or the font size itself as pixels for the text-only mode. At least 1, never
// 70 (drawn as 71).
int TabPreviewFontPixels(unsigned int factor, double fontSizePoints, double scale, int mode);

// The face that shows the printer font of the row on screen: the row's label, or for the two
// Japanese printer fonts an installed Mincho or Gothic face; empty (the default font) when that
// face is not installed.
wxString TabPreviewScreenFace(const char* fontName);
// The face that shows `text` in the printer font of the row: its screen face where that face has
// a glyph for every character, else the face that fontconfig ranks first among those that do
// (a Hangul or Chinese text in a Latin printer font); the screen face when none covers the text.
wxString TabPreviewCoveringFace(const char* fontName, const wxString& text);
