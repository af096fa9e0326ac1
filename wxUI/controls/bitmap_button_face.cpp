// Drawing of the bitmap button's faces.
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <cmath>

#include "wxUI/controls/bitmap_button.h"
#include "wxUI/controls/label_wrap.h"

namespace {

// Room between the image's edge and the extra text drawn over it.
constexpr int kExtraTextInset = 2;
// The selected face's frame.
constexpr int kChosenFrameWidth = 3;

// The highlight colour a fifth strong over white: the selected face's ground.
wxColour Tint(const wxColour& highlight) {
    // A channel of 55 becomes 255 - 200 / 5 = 215. 255 stays as it is and 0 gives 204, so the
    // result is never darker than that.
    const auto tint = [](int channel) {
        return static_cast<unsigned char>(255 - (255 - channel) / 5);
    };
    return {tint(highlight.Red()), tint(highlight.Green()), tint(highlight.Blue())};
}

// Moves every channel of the rectangle two thirds of the way to the background colour.
void Wash(wxMemoryDC& dc, wxBitmap& face, const wxRect& rect, const wxColour& background) {
    // A bitmap must not be converted while a DC holds it, so it is released here and selected
    // again at the end.
    dc.SelectObject(wxNullBitmap);
    wxImage image = face.ConvertToImage();
    // A line wider than the face starts left of it, and SetRGB needs points inside the image.
    // Without any overlap the area is empty and the loops do not run.
    const wxRect area = rect.Intersect(wxRect(image.GetSize()));
    const auto wash = [](int bg, int pixel) {
        // Over white a channel of 40 gives 255 - 215 / 3 = 184. The result lies between pixel and
        // background, so it fits the cast.
        return static_cast<unsigned char>(bg - (bg - pixel) / 3);
    };
    for (int y = area.y; y < area.GetBottom() + 1; ++y) {
        for (int x = area.x; x < area.GetRight() + 1; ++x) {
            image.SetRGB(x, y, wash(background.Red(), image.GetRed(x, y)),
                         wash(background.Green(), image.GetGreen(x, y)),
                         wash(background.Blue(), image.GetBlue(x, y)));
        }
    }
    // The caller's variable now refers to a new bitmap, so the DC must be given that one before
    // anything more is drawn.
    face = wxBitmap(image, 24);
    dc.SelectObject(face);
}

}  // namespace

wxSize TvCcBitmapButton::GetExtraTextSize() const {
    // Without text there is no room to reserve, not even the insets.
    if (m_extraText.empty()) return wxSize(0, 0);
    wxClientDC dc(const_cast<TvCcBitmapButton*>(this));
    dc.SetFont(GetLabelFont(1));
    return dc.GetMultiLineTextExtent(m_extraText) +
           wxSize(2 * kExtraTextInset, 2 * kExtraTextInset);
}

// Places the text relative to the image's rectangle on the face, not to the button. Right and
// bottom win over the centre bits, and without bits the text goes left and top.
void TvCcBitmapButton::DrawExtraText(wxDC& dc, const wxRect& image, bool enabled) const {
    if (m_extraText.empty()) return;
    dc.SetFont(GetLabelFont(1));
    dc.SetTextForeground(enabled ? *wxBLACK : wxColour(128, 128, 128));
    const wxRect inset = wxRect(image).Deflate(kExtraTextInset);
    const wxSize extent = dc.GetMultiLineTextExtent(m_extraText);
    // For an image at x = 10, 100 wide, the inset runs from 12 to 107. Text 14 wide starts at 108
    // - 14 = 94 on the right, or at 12 + 82 / 2 = 53 when centred.
    const int x = (m_extraTextFlags & wxALIGN_RIGHT) ? inset.GetRight() + 1 - extent.x
                  : (m_extraTextFlags & wxALIGN_CENTER_HORIZONTAL)
                      ? inset.x + (inset.width - extent.x) / 2
                      : inset.x;
    const int y = (m_extraTextFlags & wxALIGN_BOTTOM) ? inset.GetBottom() + 1 - extent.y
                  : (m_extraTextFlags & wxALIGN_CENTER_VERTICAL)
                      ? inset.y + (inset.height - extent.y) / 2
                      : inset.y;
    dc.DrawText(m_extraText, x, y);
    dc.SetFont(GetFont());
}

// Paints from back to front: ground and frame, image, extra text, label. A face without area gives
// a null bitmap, which callers must expect.
wxBitmap TvCcBitmapButton::RenderFace(bool pressed, bool enabled) const {
    const long style = GetWindowStyleFlag();
    // Compared by equality below, so a style that keeps two of these bits matches no case and is
    // centred.
    const long alignment = style & kAlignment;
    const wxSize size = GetFaceSize();
    if (size.x <= 0 || size.y <= 0) return wxBitmap();
    const wxBorder border = GetBorder();
    // A style without border bits counts as framed, because only wxBORDER_NONE itself turns the
    // frame off.
    const bool framed = (style & wxBORDER_MASK) != wxBORDER_NONE;
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);

    wxBitmap face(size, 24);
    wxMemoryDC dc(face);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());

    // The selected button's normal face stands out as a whole: a wide frame in the highlight
    // colour around a tint of it, as a chosen card.
    const bool chosen = m_selected && enabled && !pressed;
    if (border == wxBORDER_RAISED) {
        dc.SetPen(chosen ? wxPen(highlight, kChosenFrameWidth) : *wxLIGHT_GREY_PEN);
        dc.SetBrush(!enabled  ? *wxLIGHT_GREY_BRUSH
                    : pressed ? wxBrush(highlight)
                    : chosen  ? wxBrush(Tint(highlight))
                              : *wxWHITE_BRUSH);
        dc.DrawRoundedRectangle(2, 2, size.x - 4, size.y - 4, 5.0);
    } else if (framed) {
        // Half the pen's width, 3 / 2 = 1, keeps the whole line on the face: it covers rows 0 to 2
        // instead of losing its outer row.
        const int inset = chosen ? kChosenFrameWidth / 2 : 0;
        dc.SetPen(chosen    ? wxPen(highlight, kChosenFrameWidth)
                  : enabled ? *wxGREY_PEN
                            : *wxLIGHT_GREY_PEN);
        dc.SetBrush(pressed  ? wxBrush(highlight)
                    : chosen ? wxBrush(Tint(highlight))
                             : *wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(inset, inset, size.x - 2 * inset, size.y - 2 * inset);
    }

    const wxBitmap normal = DoGetBitmap(State_Normal);
    const wxBitmap pressedImage = DoGetBitmap(State_Pressed);
    wxBitmap image;
    if (!enabled) {
        if (normal.IsOk()) image = normal.ConvertToDisabled(230);
    } else if (!pressed) {
        image = normal;
    } else {
        // A given pressed image is shown unchanged; otherwise the normal one is darkened. With
        // neither, the face has no image.
        image = pressedImage.IsOk() ? pressedImage
                : normal.IsOk()     ? normal.ConvertToDisabled(10)
                                    : wxBitmap();
    }
    // A zero size lets the label arithmetic below work unchanged when there is no image.
    const wxSize imageSize = image.IsOk() ? image.GetSize() : wxSize(0, 0);
    if (image.IsOk()) {
        const int x = alignment == wxBU_RIGHT  ? size.x - imageSize.x
                      : alignment == wxBU_LEFT ? 0
                                               : (size.x - imageSize.x) / 2;
        int y = (size.y - imageSize.y) / 2;
        // The distance from the top clears the frame. At the bottom a raised face keeps 8 pixels
        // free: 60 high with an image of 20 gives y = 32.
        if (alignment == wxBU_TOP) y = border == wxBORDER_RAISED ? 6 : framed ? 3 : 0;
        if (alignment == wxBU_BOTTOM) {
            y = border == wxBORDER_RAISED ? size.y - imageSize.y - 8 : size.y - imageSize.y;
        }
        dc.DrawBitmap(image, x, y, true);
        // The extra text belongs to the image, so a face without one shows none.
        DrawExtraText(dc, wxRect(wxPoint(x, y), imageSize), enabled);
    }

    if (!m_hasLabel) return face;
    const wxString text = GetLabel();
    // Measured in the face it is drawn in: a bold label wider than the button wraps.
    dc.SetFont(GetLabelFont(0));
    const wxSize extent = dc.GetTextExtent(text);
    dc.SetTextForeground(enabled ? *wxBLACK : wxColour(128, 128, 128));
    if (extent.x <= size.x) {
        const int x = alignment == wxBU_LEFT    ? size.x - extent.x
                      : alignment == wxBU_RIGHT ? (size.x - imageSize.x - extent.x) / 2
                                                : (size.x - extent.x) / 2;
        // Half the height that image and text leave over. With 60, 20 and 16 it is 12, so the
        // label starts at 32 below a top image or at 12 above a bottom one.
        const int spare = (size.y - imageSize.y - extent.y) / 2;
        const int y = alignment == wxBU_TOP      ? spare + imageSize.y
                      : alignment == wxBU_BOTTOM ? spare
                                                 : (size.y - extent.y) / 2;
        dc.DrawText(text, x, y);
        dc.SelectObject(wxNullBitmap);
        return face;
    }

    // Wider than the button: wrapped in the bold font's breaks, each line centred and washed.
    const wxSize wrappedSize = GetWrappedLabelSize(const_cast<TvCcBitmapButton*>(this), 0);
    // A face 80 high with an image of 20 and text of 30 leaves 15 above the block. Under a top
    // image the block then starts at 35.
    int top = (size.y - imageSize.y - wrappedSize.y) / 2;
    if (alignment == wxBU_TOP) top += imageSize.y;
    const wxRect area(GetClientRect().x, top, size.x, wrappedSize.y);
    // Breaks and total height are measured in font 2, while the lines are drawn in font 0, so the
    // breaks do not depend on the drawing font.
    dc.SetFont(GetLabelFont(2));
    const wxString wrapped = WrapLabel(dc, area.width);
    const wxSize total = dc.GetMultiLineTextExtent(wrapped);
    // With a whitespace delimiter the tokenizer drops empty lines, so they get neither a wash nor
    // any height.
    const wxArrayString lines = wxStringTokenize(wrapped, "\n");
    const double divisor = lines.size() >= 2 ? 2.0 : 1.0;
    const int bottom = area.y + area.height - 1;
    // Several lines are centred in the area and a single one goes to its bottom. With the area
    // from 20 to 50 and a total of 20, y is 25 or 30.
    int y = static_cast<int>(std::lround(area.y + (bottom - total.y - area.y) / divisor));
    const wxColour background = GetBackgroundColour();
    dc.SetFont(GetLabelFont(0));
    for (const wxString& line : lines) {
        const wxSize lineSize = dc.GetMultiLineTextExtent(line);
        const int right = area.x + area.width - 1;
        const int x = area.x + static_cast<int>(std::lround((right - area.x - lineSize.x) * 0.5));
        // The wash comes before the text, which would otherwise fade too. It covers just this
        // line's rectangle, so the image stays clear beside short lines.
        Wash(dc, face, wxRect(x, y, lineSize.x, lineSize.y), background);
        dc.SetFont(GetLabelFont(0));
        dc.SetTextForeground(enabled ? *wxBLACK : wxColour(128, 128, 128));
        dc.DrawText(line, x, y);
        y += lineSize.y;
    }
    dc.SelectObject(wxNullBitmap);
    return face;
}
