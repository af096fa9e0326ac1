#include "wxUI/controls/images.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/filesys.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "wxUI/controls/image_header.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxImageXmlHandler, wxXmlResourceHandler);

namespace {

bool IsAcceptableSize(long width, long height) {
    return width > 0 && height > 0 && width <= kTvCcMaxImageSide && height <= kTvCcMaxImageSide &&
           width * height <= kTvCcMaxImagePixels;
}

// The cubic B-spline kernel.
double BSpline(double t) {
    const auto p = [](double u) { return u > 0 ? u * u * u : 0.0; };
    return (p(t + 2) - 4 * p(t + 1) + 6 * p(t) - 4 * p(t - 1)) / 6;
}

int ClampIndex(double position, int size) {
    if (position < 0) return 0;
    if (position >= size) return size - 1;
    return static_cast<int>(position);
}

unsigned char ToByte(double sum) {
    if (sum >= 255.5) return 255;
    if (sum <= 0) return 0;
    return static_cast<unsigned char>(sum + 0.5);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

}  // namespace

bool wxImageXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "wxImage"); }

wxObject* wxImageXmlHandler::DoCreateResource() {
    const wxString location = GetParamValue(wxEmptyString);
    if (location.empty()) return new wxImage(wxNullImage);
    std::unique_ptr<wxFSFile> file(
        GetCurFileSystem().OpenFile(location, wxFS_READ | wxFS_SEEKABLE));
    wxInputStream* stream = file ? file->GetStream() : nullptr;
    return new wxImage(stream ? TvCcDecodeImage(*stream) : wxNullImage);
}

wxImage TvCcDecodeImage(wxInputStream& stream) {
    const TvCcImageHeader header = TvCcReadImageHeader(stream);
    if (header.type == wxBITMAP_TYPE_INVALID || !IsAcceptableSize(header.width, header.height) ||
        stream.SeekI(0) == wxInvalidOffset) {
        return wxImage();
    }
    wxImage image;
    if (!image.LoadFile(stream, header.type, -1) || !image.IsOk()) return wxImage();
    return image;
}

wxImage TvCcLoadImage(const char* name) {
    if (!name) return wxImage();
    std::unique_ptr<wxObject> object(wxXmlResource::Get()->LoadObject(nullptr, name, "wxImage"));
    const wxImage* image = dynamic_cast<wxImage*>(object.get());
    return image ? *image : wxImage();
}

wxImage TvCcResampleBicubic(const wxImage& source, int width, int height) {
    if (!source.IsOk() || !IsAcceptableSize(width, height)) return wxImage();
    // Only a mask needs a copy to turn into alpha.
    wxImage work = source.HasMask() && !source.HasAlpha() ? source.Copy() : source;
    if (work.HasMask() && !work.HasAlpha()) work.InitAlpha();
    const bool alpha = work.HasAlpha();
    wxImage result(width, height, true);
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (alpha) {
        result.InitAlpha();
        std::memset(result.GetAlpha(), 0, count);
        std::memset(result.GetData(), 255, count * 3);
    }
    const int sourceWidth = work.GetWidth();
    const int sourceHeight = work.GetHeight();
    const unsigned char* pixels = work.GetData();
    const unsigned char* alphas = alpha ? work.GetAlpha() : nullptr;
    unsigned char* out = result.GetData();
    unsigned char* outAlpha = alpha ? result.GetAlpha() : nullptr;
    // Every column's four source columns and kernel weights, taken once instead of for each
    // row: the same values, so the sums stay the same to the bit.
    struct Tap {
        std::array<int, 4> column;
        std::array<double, 4> weight;
    };
    std::vector<Tap> taps(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const double sx = static_cast<double>(sourceWidth) * x / width;
        const double dx = sx - std::trunc(sx);
        Tap& tap = taps[static_cast<std::size_t>(x)];
        for (int m = -1; m <= 2; ++m) {
            tap.column[static_cast<std::size_t>(m + 1)] = ClampIndex(sx + m, sourceWidth);
            tap.weight[static_cast<std::size_t>(m + 1)] = BSpline(m - dx);
        }
    }
    for (int y = 0; y < height; ++y) {
        const double sy = static_cast<double>(sourceHeight) * y / height;
        const double dy = sy - std::trunc(sy);
        std::array<int, 4> rows{};
        std::array<double, 4> rowWeights{};
        for (int k = -1; k <= 2; ++k) {
            rows[static_cast<std::size_t>(k + 1)] = ClampIndex(sy + k, sourceHeight);
            rowWeights[static_cast<std::size_t>(k + 1)] = BSpline(k - dy);
        }
        for (int x = 0; x < width; ++x) {
            const Tap& tap = taps[static_cast<std::size_t>(x)];
            std::array<double, 4> sum{};
            for (std::size_t k = 0; k < 4; ++k) {
                const auto rowStart = static_cast<std::size_t>(rows[k] * sourceWidth);
                for (std::size_t m = 0; m < 4; ++m) {
                    const double weight = tap.weight[m] * rowWeights[k];
                    const auto at = rowStart + static_cast<std::size_t>(tap.column[m]);
                    sum[0] += weight * pixels[at * 3];
                    sum[1] += weight * pixels[at * 3 + 1];
                    sum[2] += weight * pixels[at * 3 + 2];
                    if (alphas) sum[3] += weight * alphas[at];
                }
            }
            const auto at = static_cast<std::size_t>(y * width + x);
            for (std::size_t c = 0; c < 3; ++c) out[at * 3 + c] = ToByte(sum[c]);
            if (outAlpha) outAlpha[at] = ToByte(sum[3]);
        }
    }
    return result;
}

wxImage TvCcScaleImage(const wxImage& source, double factor) {
    if (!source.IsOk()) return wxImage();
    // Checked in floating point: a wild factor must not reach an integer conversion.
    const double width = std::trunc(source.GetWidth() * factor);
    const double height = std::trunc(source.GetHeight() * factor);
    if (!(width >= 1 && height >= 1 && width <= kTvCcMaxImageSide && height <= kTvCcMaxImageSide)) {
        return wxImage();
    }
    return TvCcResampleBicubic(source, static_cast<int>(width), static_cast<int>(height));
}

wxColour TvCcColourFromHex(const char* text) {
    if (!text || std::strlen(text) != 6) return wxColour(0, 0, 0, wxALPHA_OPAQUE);
    const auto channel = [text](int i) {
        return static_cast<unsigned char>(HexDigit(text[i]) * 16 + HexDigit(text[i + 1]));
    };
    return wxColour(channel(0), channel(2), channel(4), wxALPHA_OPAQUE);
}

bool TvCcCopyImageToClipboard(const wxImage& image) {
    if (!image.IsOk() || !wxTheClipboard->Open()) return false;
    wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
    return true;
}
