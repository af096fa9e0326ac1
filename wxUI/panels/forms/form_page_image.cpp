/*
 * Reads the pixel size stated in the first bytes of a PNG, TIFF or JPEG and lets a wx decoder run
 * only when that size is acceptable. PdReadImageHeaderSize picks a parser by signature; the
 * parsers read through Bytes, so a body that ends too early gives no size instead of a read past
 * the end. PdDecodeFormPage empties the image, applies the pixel limit and then tries the decoders
 * in turn. The bytes are viewed, not copied, so the caller must keep them alive during the call.
 */
#include "wxUI/panels/forms/form_page_image.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>

namespace {

// Reads fixed-size numbers at an offset; false past the end.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : m_bytes(bytes) {}
    std::size_t Size() const { return m_bytes.size(); }
    // Subtracts instead of adding offset and count, so a huge offset cannot wrap round. With 10
    // bytes, offset 8 and count 4, the check is 4 <= 2 and fails.
    bool Has(std::uint64_t offset, std::uint64_t count) const {
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    // Unchecked: call Has first. The cast keeps 0xFF at 255, where a signed char would widen to
    // 0xFFFFFFFF.
    std::uint32_t At(std::size_t offset) const {
        return static_cast<unsigned char>(m_bytes[offset]);
    }
    // The count may be at most 4, as value holds 32 bits.
    bool Number(std::uint64_t offset, unsigned count, bool bigEndian, std::uint32_t& value) const {
        if (!Has(offset, count)) return false;
        value = 0;
        for (unsigned k = 0; k < count; ++k) {
            // Little-endian numbers are read from their last byte back: 2C 01 gives 0x01 first,
            // then 0x012C, which is 300.
            std::size_t const at =
                static_cast<std::size_t>(offset) + (bigEndian ? k : count - 1 - k);
            value = (value << 8) | At(at);
        }
        return true;
    }
    bool StartsWith(std::string_view prefix) const { return m_bytes.starts_with(prefix); }

private:
    std::string_view m_bytes;
};

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

// Turning a zero side into no size also protects the division by the height in PdDecodeFormPage.
std::optional<PdImageHeaderSize> Sized(std::uint64_t width, std::uint64_t height) {
    if (width == 0 || height == 0) return std::nullopt;
    return PdImageHeaderSize{width, height};
}

// After the 8 signature bytes come a 4-byte chunk length and the chunk type at 12, so the width
// lies at 16 and the height at 20, both big-endian.
std::optional<PdImageHeaderSize> PngSize(Bytes const& b) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!b.Has(12, 4) || b.At(12) != 'I' || b.At(13) != 'H' || b.At(14) != 'D' || b.At(15) != 'R')
        return std::nullopt;
    if (!b.Number(16, 4, true, width) || !b.Number(20, 4, true, height)) return std::nullopt;
    return Sized(width, height);
}

// The first directory's ImageWidth (256) and ImageLength (257), each a SHORT or LONG.
std::optional<PdImageHeaderSize> TiffSize(Bytes const& b, bool bigEndian) {
    std::uint32_t directory = 0;
    std::uint32_t entries = 0;
    if (!b.Number(4, 4, bigEndian, directory) || !b.Number(directory, 2, bigEndian, entries))
        return std::nullopt;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    for (std::uint32_t k = 0; k < entries; ++k) {
        // Computed in 64 bits, since a directory offset near the 32-bit limit would otherwise wrap
        // to the start of the file. With the directory at 8, entry 1 starts at 8 + 2 + 12 = 22.
        std::uint64_t const entry = std::uint64_t{directory} + 2 + 12ull * k;
        std::uint32_t tag = 0;
        std::uint32_t type = 0;
        std::uint32_t count = 0;
        if (!b.Number(entry, 2, bigEndian, tag) || !b.Number(entry + 2, 2, bigEndian, type) ||
            !b.Number(entry + 4, 4, bigEndian, count))
            return std::nullopt;
        if ((tag != 256 && tag != 257) || count != 1) continue;
        std::uint32_t value = 0;
        // A SHORT fills the first two bytes of the 4-byte value field in either byte order;
        // reading all four of a big-endian 300 would give 300 shifted left by 16.
        if (type == 3 && !b.Number(entry + 8, 2, bigEndian, value)) return std::nullopt;
        if (type == 4 && !b.Number(entry + 8, 4, bigEndian, value)) return std::nullopt;
        if (type != 3 && type != 4) return std::nullopt;
        // A side stated twice must agree: a decoder may take either statement.
        std::uint64_t& side = tag == 256 ? width : height;
        if (side != 0 && side != value) return std::nullopt;
        side = value;
    }
    return Sized(width, height);
}

// C4, C8 and CC lie in the frame range but are Huffman tables, a reserved code and arithmetic
// coding conditions.
bool IsStartOfFrame(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The first start-of-frame segment's lines and samples per line; none when the scan starts
// first or the segments run out.
std::optional<PdImageHeaderSize> JpegSize(Bytes const& b) {
    std::uint64_t at = 2;
    while (b.Has(at, 2)) {
        if (b.At(at) != 0xFF) return std::nullopt;
        std::uint32_t const marker = b.At(at + 1);
        // Moves on by one byte only, so the next 0xFF can still be the lead byte of the real
        // marker.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        at += 2;
        // Restart markers and TEM carry no length field, so the next marker follows at once.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;
        std::uint32_t length = 0;
        // The length counts its own two bytes; a smaller one is malformed.
        if (!b.Number(at, 2, true, length) || length < 2) return std::nullopt;
        if (IsStartOfFrame(marker)) {
            std::uint32_t height = 0;
            std::uint32_t width = 0;
            // Here at points to the length field: two bytes of length, one of precision, then
            // height at +3 and width at +5, which together need 7 bytes.
            if (length < 7 || !b.Number(at + 3, 2, true, height) ||
                !b.Number(at + 5, 2, true, width))
                return std::nullopt;
            return Sized(width, height);
        }
        at += length;
    }
    return std::nullopt;
}

bool Decode(std::string_view bytes, wxImage& image, wxBitmapType type) {
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return image.LoadFile(stream, type) && image.IsOk();
}

}  // namespace

std::optional<PdImageHeaderSize> PdReadImageHeaderSize(std::string_view bytes) {
    Bytes const b(bytes);
    if (b.StartsWith(kPngSignature)) return PngSize(b);
    // The explicit length 4 is needed because the signature contains a zero byte, at which a plain
    // conversion would stop.
    if (b.StartsWith(std::string_view("II*\0", 4))) return TiffSize(b, false);
    if (b.StartsWith(std::string_view("MM\0*", 4))) return TiffSize(b, true);
    if (b.StartsWith("\xFF\xD8")) return JpegSize(b);
    return std::nullopt;
}

bool PdDecodeFormPage(std::string_view bytes, wxImage& image) {
    image.Destroy();
    std::optional<PdImageHeaderSize> const size = PdReadImageHeaderSize(bytes);
    // Dividing avoids a product that could overflow. For 2000 x 4001, 8000000 / 4001 is 1999, so a
    // width of 2000 is refused; at 4000 lines the quotient is 2000 and the page passes.
    if (!size || size->width > kPdMaxFormPagePixels / size->height) return false;
    // A failed decoder would log an error for the user; the preview only stays empty.
    wxLogNull const quiet;
    // Decode opens a new stream for each attempt, so a decoder starts at the first byte whatever
    // the previous one consumed.
    for (wxBitmapType type :
         {wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_ANY, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG})
        if (Decode(bytes, image, type)) return true;
    image.Destroy();
    return false;
}
