#pragma once
// Pictures kept as named "wxImage" objects in the XRC resources, and the image operations the
// panels and controls need.

#include <wx/colour.h>
#include <wx/image.h>
#include <wx/xrc/xmlres.h>

// Images larger than this many pixels (or wider or higher than the side) are refused before any
// pixel is allocated: the resources hold icons and previews, never posters.
constexpr long kTvCcMaxImagePixels = 16L * 1024 * 1024;
constexpr int kTvCcMaxImageSide = 16384;

// Creates a wxImage from an XRC object of class "wxImage" whose text is the location of a PNG,
// JPEG or BMP file; the null image when the file is missing, not one of these, corrupt or too
// large.
class wxImageXmlHandler : public wxXmlResourceHandler {
public:
    wxObject* DoCreateResource() override;
    bool CanHandle(wxXmlNode* node) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxImageXmlHandler);
};

// Decodes a PNG, JPEG or BMP file from a seekable stream positioned at its start; the null image
// for any other format, a corrupt file or one whose declared size is too large.
wxImage TvCcDecodeImage(wxInputStream& stream);

// A copy of the image of the XRC object of class "wxImage" with that name; the null image when
// the name is null or no such image exists.
wxImage TvCcLoadImage(const char* name);

// The image resampled to the size with a cubic B-spline (which softens); a mask becomes an alpha
// channel. The null image for an invalid source or a size that is not positive or too large.
wxImage TvCcResampleBicubic(const wxImage& source, int width, int height);
// The image resampled by a factor, each side truncated toward zero.
wxImage TvCcScaleImage(const wxImage& source, double factor);

// The colour of six hexadecimal digits RRGGBB (other characters count as 0), opaque; black for
// a null text or any other length.
wxColour TvCcColourFromHex(const char* text);

// Puts the image on the clipboard as a bitmap; false for an invalid image or a closed clipboard.
[[nodiscard]] bool TvCcCopyImageToClipboard(const wxImage& image);
