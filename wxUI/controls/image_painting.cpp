#include "wxUI/controls/image_painting.h"

#include <wx/bitmap.h>
#include <wx/dcbuffer.h>
#include <wx/window.h>

#include <algorithm>
#include <optional>

#include "wxUI/controls/label_wrap.h"
#include "wxUI/controls/measuring_dc.h"
#include "wxUI/controls/parent_drawn_panel.h"

namespace {

constexpr unsigned kHorizontalAlignment = wxALIGN_CENTER_HORIZONTAL | wxALIGN_RIGHT;
constexpr unsigned kVerticalAlignment = wxALIGN_CENTER_VERTICAL | wxALIGN_BOTTOM;
// A right-aligned caption keeps off the window's frame.
constexpr int kCaptionInset = 2;

// A white canvas over the window's client area.
class Canvas {
public:
    explicit Canvas(wxWindow* window) : m_dc(window, wxBUFFER_CLIENT_AREA) {
        m_dc.SetBackground(*wxWHITE_BRUSH);
        m_dc.Clear();
    }
    wxDC& DC() { return m_dc; }

private:
    wxBufferedPaintDC m_dc;
};

// The caption's inset from the window's frame: only a right-aligned one keeps off it.
int CaptionInset(unsigned flags) {
    return (flags & kHorizontalAlignment) == wxALIGN_RIGHT ? kCaptionInset : 0;
}

wxWindow* PaintedWindow(wxPaintEvent& event) {
    return dynamic_cast<wxWindow*>(event.GetEventObject());
}

// The caption's font: the window's, one point smaller.
wxFont CaptionFont(const wxWindow* window) {
    wxFont font = window->GetFont();
    if (font.GetPointSize() > 1) font.SetPointSize(font.GetPointSize() - 1);
    return font;
}

wxRect DrawCentred(wxDC& dc, const wxImage& image, wxSize area) {
    const wxRect drawn(wxPoint((area.x - image.GetWidth()) / 2, (area.y - image.GetHeight()) / 2),
                       image.GetSize());
    dc.DrawBitmap(wxBitmap(image), drawn.GetPosition(), true);
    return drawn;
}

void KeepDrawnRect(wxWindow* window, const wxRect& drawn) {
    if (auto* panel = dynamic_cast<TvCcParentDrawnPanel*>(window)) panel->SetDrawnRect(drawn);
}

void KeepShownCaption(wxWindow* window, const wxString& shown, const wxString& whole) {
    if (auto* panel = dynamic_cast<TvCcParentDrawnPanel*>(window))
        panel->SetDrawnCaption(shown, whole);
}

}  // namespace

wxSize TvCcPaintImage(wxPaintEvent& event, TvCcImageBuilder builder, void* data) {
    wxWindow* window = PaintedWindow(event);
    if (!builder || !window) return wxSize(0, 0);
    Canvas canvas(window);
    const wxImage image = builder(data);
    if (!image.IsOk()) return wxSize(0, 0);
    const wxSize client = window->GetClientSize();
    KeepDrawnRect(window, DrawCentred(canvas.DC(), image, client));
    return client;
}

wxSize TvCcPaintImageWithCaption(wxPaintEvent& event, TvCcImageAreaBuilder builder, void* data,
                                 unsigned flags, const wxString& caption, wxPoint captionOffset,
                                 const wxImage& icon, wxPoint iconOffset) {
    wxWindow* window = PaintedWindow(event);
    if (!builder || !window) return wxSize(0, 0);
    Canvas canvas(window);
    wxDC& dc = canvas.DC();
    const wxSize client = window->GetClientSize();
    wxSize area = client;
    const wxSize iconSize = icon.IsOk() ? icon.GetSize() : wxSize(0, 0);
    const bool withCaption = flags != 0 && !caption.empty() && window->GetFont().IsOk();
    int gap = 0;
    wxString shown = caption;
    if (withCaption) {
        dc.SetFont(CaptionFont(window));
        if (icon.IsOk()) gap = dc.GetTextExtent("W").x;
        // A caption wider than the window wraps between words, a word still too wide ends with
        // an ellipsis: a size cut at its start would read as another size.
        const int room = client.x - 2 * CaptionInset(flags) - gap - iconSize.x;
        if (dc.GetTextExtent(caption).x > room)
            shown = TvCcEllipsizeLines(
                &dc,
                TvCcWrapText(&dc, caption, static_cast<unsigned>(std::max(room, 1)),
                             TvCcWrapFlags_e::kWholeWords),
                room);
    }
    const wxSize text = dc.GetMultiLineTextExtent(shown);
    const int bottom = std::max(text.y, iconSize.y);
    if (withCaption && (flags & kVerticalAlignment) == wxALIGN_BOTTOM)
        area.y -= bottom + CaptionInset(flags);
    if (withCaption) {
        KeepShownCaption(window, shown, caption);
    } else {
        KeepShownCaption(window, wxString(), wxString());
    }
    const wxImage image = builder(data, &area);
    if (!image.IsOk()) return wxSize(0, 0);
    wxRect painted = DrawCentred(dc, image, area);
    if (!withCaption) {
        KeepDrawnRect(window, painted);
        return area;
    }

    std::optional<wxRect> box;
    switch (flags & kHorizontalAlignment) {
        case 0:
            if (icon.IsOk()) {
                dc.DrawBitmap(wxBitmap(icon), iconOffset.x, client.y - iconSize.y + iconOffset.y,
                              true);
            }
            box = wxRect(wxPoint(0, client.y - bottom) + captionOffset,
                         wxPoint(gap + text.x + iconSize.x, client.y) + captionOffset);
            break;
        case wxALIGN_RIGHT:
            if (icon.IsOk()) {
                dc.DrawBitmap(wxBitmap(icon), client.x - gap - text.x - iconSize.x + iconOffset.x,
                              client.y - iconSize.y + iconOffset.y, true);
            }
            box =
                wxRect(wxPoint(client.x - kCaptionInset - gap - iconSize.x - text.x,
                               client.y - kCaptionInset - bottom) +
                           captionOffset,
                       wxPoint(client.x - kCaptionInset, client.y - kCaptionInset) + captionOffset);
            break;
        default:  // centred: neither caption nor icon
            break;
    }
    if (box) {
        dc.DrawLabel(shown, wxNullBitmap, *box, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        const int right = box->GetRight() + 1;
        painted.Union(wxRect(wxPoint(right - text.x, box->y + (box->height - text.y) / 2), text));
    }
    KeepDrawnRect(window, painted);
    return area;
}

int TvCcCaptionWidth(wxWindow* window, unsigned flags, const wxString& caption,
                     const wxImage& icon) {
    if (window == nullptr || flags == 0 || caption.empty() || !window->GetFont().IsOk()) return 0;
    wxDC& dc = TvCcMeasuringDC(window);
    dc.SetFont(CaptionFont(window));
    const int gap = icon.IsOk() ? dc.GetTextExtent("W").x + icon.GetWidth() : 0;
    return dc.GetMultiLineTextExtent(caption).x + gap + 2 * CaptionInset(flags);
}
