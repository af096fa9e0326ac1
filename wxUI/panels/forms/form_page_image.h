#pragma once
// A page of a form stored on the printer, as the printer sends it: TIFF, PNG or JPEG. A small
// body can describe a huge picture, so the size its header states is read first and a picture of
// more than kPdMaxFormPagePixels is refused before any decoder runs.

#include <wx/image.h>

#include <optional>
#include <string_view>

// The most pixels a page preview may have: a letter page at about 270 dpi, eight times what the
// preview shows, so that a decoded page (RGB and alpha) holds at most 32 MB.
inline constexpr unsigned long long kPdMaxFormPagePixels = 8000000;

struct PdImageHeaderSize {
    unsigned long long width = 0;
    unsigned long long height = 0;

    bool operator==(PdImageHeaderSize const&) const = default;
};

// The width and height the header of a TIFF (its first picture), PNG or JPEG states; none for
// other bytes, a header cut short, or a zero side.
[[nodiscard]] std::optional<PdImageHeaderSize> PdReadImageHeaderSize(std::string_view bytes);

// Decodes the page (as TIFF, then as any known type, then PNG, then JPEG: the first that
// reads); false with the image empty when the header states no size, more than
// kPdMaxFormPagePixels, or no decoder reads the bytes. Decoders log nothing.
[[nodiscard]] bool PdDecodeFormPage(std::string_view bytes, wxImage& image);
