#pragma once
// The paint routines of the parent-drawn preview pictures: an image built from the caller's data
// (the settings record), centred in the panel being painted, optionally above a caption with a
// small icon.

#include <wx/event.h>
#include <wx/image.h>

class wxWindow;

// Builds the picture from the caller's data.
using TvCcImageBuilder = wxImage (*)(void* data);
// Builds the picture for an available area, which it may change.
using TvCcImageAreaBuilder = wxImage (*)(void* data, wxSize* area);

// Paints the event's window white with the picture centred; the client size when a picture was
// drawn, else (0, 0).
wxSize TvCcPaintImage(wxPaintEvent& event, TvCcImageBuilder builder, void* data);

// As TvCcPaintImage; with flags other than 0 and a caption, the caption (one point smaller than
// the window's font) and the icon are drawn at the bottom, right-aligned for wxALIGN_RIGHT, and
// with wxALIGN_BOTTOM the picture is centred above them. The area the builder left when a
// picture was drawn, else (0, 0).
wxSize TvCcPaintImageWithCaption(wxPaintEvent& event, TvCcImageAreaBuilder builder, void* data,
                                 unsigned flags, const wxString& caption, wxPoint captionOffset,
                                 const wxImage& icon, wxPoint iconOffset);

// The width the window needs to draw the caption whole with those flags, each of its lines on one
// line beside the icon; 0 with flags 0 or without a caption.
int TvCcCaptionWidth(wxWindow* window, unsigned flags, const wxString& caption,
                     const wxImage& icon);
