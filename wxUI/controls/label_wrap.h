#pragma once
// Wrapping of check-box, radio-button and image-button labels to a width, and the metrics of
// the check mark that the wrapping leaves room for.
//
// On Linux the labels are measured in a device context. The mark's width is measured once per
// kind on a real GTK control: the theme's indicator with its margins (27 pixels in Adwaita) is
// wider than the 18 and 22 pixels of the other platform, which remain the fallback.

#include <wx/string.h>

#include <cstdint>

#include "util/flag_set.h"

class wxDC;
class wxWindow;

enum class TvCcWrapFlags_e : std::uint32_t {
    kNone = 0,
    // A word that does not fit after the line's text continues on the same line, broken at the
    // last character that fits, instead of starting a new line.
    kBreakWithinLine = 1,
    // The caller has already taken the mark's width off the width.
    kMarkWidthReserved = 2,
    // Words break only at a zero-width space (with a hyphen) or beside a CJK character: a word
    // wider than the width keeps a line of its own.
    kWholeWords = 4,
};
using TvCcWrapFlags = TvFlagSet<TvCcWrapFlags_e, 0>;

// Whether labels are measured by the native controls; never on Linux.
bool TvCcUsesNativeLabelMetrics();

// 18 for a check box or radio button, 0 for other windows.
int TvCcGetMarkHeight(wxWindow* window);
// The room the mark of a check box or radio button takes beside its label; 0 for other windows.
int TvCcGetMarkWidth(wxWindow* window);

// The text broken into lines (joined by line feeds) that fit the width in the device context's
// font. CR LF and CR count as line feeds; words break at spaces, tabs and line feeds, a word too
// long for a line breaks between characters, at a zero-width space with a hyphen. The text
// unchanged for a null device context.
wxString TvCcWrapText(wxDC* dc, const wxString& text, unsigned width, TvCcWrapFlags flags);

// The text's lines (joined by line feeds) up to the first that is wider than the width in the
// device context's font, which is cut to end with an ellipsis and ends the text; the text
// unchanged for a null device context.
wxString TvCcEllipsizeLines(wxDC* dc, const wxString& text, int width);

// The width of the widest piece of the text that whole-word wrapping never breaks, in the device
// context's font; 0 for a null device context.
unsigned TvCcGetWidestWordWidth(wxDC* dc, const wxString& text);

// A check box's or radio button's label wrapped for a control of the given width (the mark's
// width taken off) in the control's font. The text unchanged for a null control.
wxString TvCcWrapLabel(wxWindow* control, const wxString& text, unsigned width,
                       TvCcWrapFlags flags);
