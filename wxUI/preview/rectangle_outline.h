#pragma once
// The outline of a rectangle drawn pixel by pixel, solid or dashed two on, two off.

#include <wx/gdicmn.h>
#include <wx/image.h>

// Draws the four sides from `from` to `to`, both corners included, opaque; pixels outside the
// image are skipped. A dashed side is drawn two pixels on, two off, from the first even
// coordinate at or after its start.
void DrawRectangleOutline(wxImage& image, bool solid, const wxPoint& from, const wxPoint& to,
                          unsigned char red, unsigned char green, unsigned char blue);
