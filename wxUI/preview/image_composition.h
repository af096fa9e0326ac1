#pragma once
// The primitives the illustrations and the print preview compose their pictures with: fitting
// into a box, transparent canvases and pasting with alpha, mask colours and a merge mode.

#include <wx/gdicmn.h>
#include <wx/image.h>

// The image's size fitted into the box keeping its aspect ratio (small images are enlarged); a
// tie fits by width. An invalid image or an image or box without area gives 0 x 0.
wxSize ScaleSizeIntoBox(const wxImage& image, const wxSize& box);

// Fits the image into the box as ScaleSizeIntoBox; out shares the image's pixels when the size
// is unchanged, is a resampled copy otherwise, and is the null image for a fitted size of 0 x 0.
wxSize ScaleImageIntoBox(const wxImage& image, const wxSize& box, wxImage& out);

// Gives an image without an alpha plane a fully transparent one and white colours; an image
// that already has alpha is left as it is.
void ClearToTransparentWhite(wxImage& image);

// Where the part of the source visible when placed at (x, y) of the target begins in the source,
// and its size; a width or height below 1 means nothing is visible.
wxRect ClipPasteRect(const wxImage& source, const wxImage& target, int x, int y);

// Pastes the source at (x, y) of the target, clipped to the target; merge averages colours and
// combines coverage where both images are visible.
void PasteImage(const wxImage& source, wxImage& target, int x, int y, bool merge);

// (0, 0, width, height) of the image.
wxRect ImageRect(const wxImage& image);
