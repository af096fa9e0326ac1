/*
 * Checks the header reader against hand-built bytes and the page decoder against pictures written
 * by the real wx encoders. The header cases put known numbers at the offsets the parsers read; the
 * decoder cases cover good pages, pages over the pixel limit, unreadable bytes and random damage.
 * Two rules run through the decoder tests: a refusal leaves the image empty, and a success stays
 * within the limit.
 */
#include "wxUI/panels/forms/form_page_image.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <random>
#include <string>

#include "wxUI/panels/settings_resources.h"

namespace {

using namespace std::string_literals;

// A picture encoded by the real encoder of the type.
std::string Encoded(wxBitmapType type, int width, int height) {
    // Red and green rise with x and y and blue stays at 200, so a decoded pixel can be predicted:
    // at (20, 10) red is 20 * 7 = 140.
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(x * 7), static_cast<unsigned char>(y * 5),
                         200);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

class FormPageImageTest : public ::testing::Test {
protected:
    void SetUp() override { PdInitSettingsResources(); }
};

// The signature, the chunk length 13 and IHDR make 16 bytes, so whatever is appended starts where
// the width is read. The s suffix keeps the zero bytes, which would otherwise end the string.
std::string const kPngHeader = "\x89PNG\r\n\x1a\n"s + "\0\0\0\x0dIHDR"s;
// Big-endian 0x012c is 300 and 0xc8 is 200.
std::string const kSize300x200 = "\0\0\x01\x2c\0\0\0\xc8"s;

TEST_F(FormPageImageTest, TheHeaderStatesTheSizeOrNothing) {
    struct Case {
        char const* name;
        std::string bytes;
        std::optional<PdImageHeaderSize> size;
    };
    // TIFF: header, directory at 8 with two entries (width, height), each 12 bytes.
    std::string const tiffLittle = "II*\0\x08\0\0\0"s + "\x02\0"s +
                                   "\x00\x01\x03\0\x01\0\0\0\x2c\x01\0\0"s +
                                   "\x01\x01\x04\0\x01\0\0\0\xc8\0\0\0"s;
    // Width is a LONG and height a SHORT here, the reverse of the little-endian sample, so both
    // types are read in both byte orders. The SHORT 00 c8 stands first in its value field,
    // followed by two unused bytes.
    std::string const tiffBig = "MM\0*\0\0\0\x08"s + "\0\x02"s +
                                "\x01\x00\0\x04\0\0\0\x01\0\0\x01\x2c"s +
                                "\x01\x01\0\x03\0\0\0\x01\0\xc8\0\0"s;
    // The application segment's length 4 covers itself and two payload bytes, so the next marker
    // is at 2 + 2 + 4 = 8.
    std::string const jpegApp = "\xff\xd8"s + "\xff\xe0\0\x04\0\0"s;
    // The length 0x11 is 17: 2 for itself, 1 for precision, 4 for the sides, 1 for the component
    // count and 3 * 3 for the components, here zero.
    std::string const sof0 = "\xff\xc0\0\x11\x08\0\xc8\x01\x2c\x03"s + std::string(9, '\0');
    // The damaged cases are cut from the valid samples. The TIFF with two widths keeps the 8-byte
    // header, raises the entry count to 3 and appends a width of 0x012d, 301, against the earlier
    // 300. The JPEG cut in its frame keeps 7 bytes of it, enough for the height but not the width.
    Case const kCases[] = {
        {"PNG", kPngHeader + kSize300x200, PdImageHeaderSize{300, 200}},
        {"PNG of 4 billion lines", kPngHeader + "\0\0\0\x01\xff\xff\xff\xff"s,
         PdImageHeaderSize{1, 0xffffffffull}},
        {"PNG cut in its height", kPngHeader + "\0\0\x01\x2c\0\0"s, std::nullopt},
        {"PNG without IHDR first", "\x89PNG\r\n\x1a\n"s + "\0\0\0\x0dIDAT"s + kSize300x200,
         std::nullopt},
        {"PNG of width 0", kPngHeader + "\0\0\0\0\0\0\0\xc8"s, std::nullopt},
        {"little-endian TIFF", tiffLittle, PdImageHeaderSize{300, 200}},
        {"big-endian TIFF", tiffBig, PdImageHeaderSize{300, 200}},
        {"TIFF directory past the end", "II*\0\xff\xff\0\0"s, std::nullopt},
        {"TIFF cut in an entry", tiffLittle.substr(0, tiffLittle.size() - 3), std::nullopt},
        {"TIFF width as a rational",
         "II*\0\x08\0\0\0"s + "\x01\0"s + "\x00\x01\x05\0\x01\0\0\0\x2c\x01\0\0"s, std::nullopt},
        {"TIFF width stated twice, differently",
         tiffLittle.substr(0, 8) + "\x03\0"s + tiffLittle.substr(10) +
             "\x00\x01\x03\0\x01\0\0\0\x2d\x01\0\0"s,
         std::nullopt},
        {"TIFF without height", "II*\0\x08\0\0\0"s + "\x01\0"s + tiffLittle.substr(10, 12),
         std::nullopt},
        {"JPEG, frame after an application segment", jpegApp + sof0, PdImageHeaderSize{300, 200}},
        {"JPEG with fill bytes", "\xff\xd8\xff\xff\xff"s + sof0.substr(1),
         PdImageHeaderSize{300, 200}},
        {"progressive JPEG", "\xff\xd8\xff\xc2"s + sof0.substr(2), PdImageHeaderSize{300, 200}},
        {"JPEG scan before any frame", jpegApp + "\xff\xda\0\x02"s + sof0, std::nullopt},
        {"JPEG of height 0", "\xff\xd8\xff\xc0\0\x11\x08\0\0\x01\x2c\x03"s, std::nullopt},
        {"JPEG segment running past the end", "\xff\xd8\xff\xe0\xff\xff"s, std::nullopt},
        {"JPEG cut in the frame", jpegApp + sof0.substr(0, 7), std::nullopt},
        {"GIF", "GIF89a\x2c\x01\xc8\0"s, std::nullopt},
        {"empty", ""s, std::nullopt},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the name tells which one failed.
    for (Case const& c : kCases) EXPECT_EQ(PdReadImageHeaderSize(c.bytes), c.size) << c.name;
}

TEST_F(FormPageImageTest, EachTypeTheEncodersWriteDecodesToItsPicture) {
    struct Case {
        char const* name;
        wxBitmapType type;
    };
    Case const kCases[] = {
        {"TIFF", wxBITMAP_TYPE_TIFF},
        {"PNG", wxBITMAP_TYPE_PNG},
        {"JPEG", wxBITMAP_TYPE_JPEG},
    };
    for (Case const& c : kCases) {
        std::string const bytes = Encoded(c.type, 40, 30);
        // The parentheses round the braced size are needed: the macro would otherwise split its
        // arguments at the comma inside the braces.
        EXPECT_EQ(PdReadImageHeaderSize(bytes), (PdImageHeaderSize{40, 30})) << c.name;
        wxImage image;
        // ASSERT, because the pixel reads below need a valid image.
        ASSERT_TRUE(PdDecodeFormPage(bytes, image)) << c.name;
        EXPECT_EQ(image.GetSize(), wxSize(40, 30)) << c.name;
        // JPEG is lossy, hence a tolerance of 12 instead of equality.
        EXPECT_NEAR(image.GetRed(20, 10), 140, 12) << c.name;
        EXPECT_NEAR(image.GetBlue(20, 10), 200, 12) << c.name;
    }
}

// A few bytes stating a huge picture are refused before a decoder would make room for it.
TEST_F(FormPageImageTest, MoreThanTheCapsPixelsIsRefusedBeforeDecoding) {
    struct Case {
        char const* name;
        std::string bytes;
    };
    std::string const jpeg = Encoded(wxBITMAP_TYPE_JPEG, 16, 16);
    // Finds the baseline frame marker. Its height starts 5 bytes on, after two marker bytes, two
    // length bytes and the precision, and the width follows, so replacing 4 bytes sets both sides.
    std::size_t const frame = jpeg.find("\xff\xc0"s);
    ASSERT_NE(frame, std::string::npos);
    std::string huge = jpeg;
    huge.replace(frame + 5, 4, "\xff\xff\xff\xff"s);  // 65535 x 65535
    std::string justOver = jpeg;
    // The product is 8002000, just above the limit of 8000000.
    justOver.replace(frame + 5, 4, "\x0f\xa1\x07\xd0"s);  // 4001 lines of 2000
    Case const kCases[] = {
        {"JPEG of 65535 x 65535", huge},
        {"JPEG of 2000 x 4001", justOver},
        {"PNG of 1 x 4 billion", kPngHeader + "\0\0\0\x01\xff\xff\xff\xff"s + "\0\0\0\0\0"s},
    };
    for (Case const& c : kCases) {
        // Starts as a valid 2 x 2 picture, so the check below proves that the refusal emptied it.
        wxImage image(2, 2);
        EXPECT_FALSE(PdDecodeFormPage(c.bytes, image)) << c.name;
        EXPECT_FALSE(image.IsOk()) << c.name << ": the preview stays empty";
    }
}

TEST_F(FormPageImageTest, UnreadableBytesLeaveTheImageEmpty) {
    std::string const png = Encoded(wxBITMAP_TYPE_PNG, 20, 20);
    struct Case {
        char const* name;
        std::string bytes;
    };
    // The BMP is intact but has none of the known signatures, so it is refused without a decoder.
    // The PNG cut at 40 bytes still states its size in bytes 16 to 23, so it passes the size check
    // and the decoders have to reject it.
    Case const kCases[] = {
        {"empty", ""},
        {"text", "<html>not found</html>"},
        {"BMP", Encoded(wxBITMAP_TYPE_BMP, 8, 8)},
        {"PNG cut after its header", png.substr(0, 40)},
        {"PNG without its last half", png.substr(0, png.size() / 2)},
    };
    for (Case const& c : kCases) {
        wxImage image(2, 2);
        EXPECT_FALSE(PdDecodeFormPage(c.bytes, image)) << c.name;
        EXPECT_FALSE(image.IsOk()) << c.name;
    }
}

// Truncated and mutated pages of every type: no crash, and whatever decodes is within bounds.
TEST_F(FormPageImageTest, DamagedPagesDecodeSafelyOrNotAtAll) {
    // The fixed seed gives the same damage in each run, so a failure can be repeated.
    std::mt19937 random(4080);
    for (wxBitmapType type : {wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG}) {
        std::string const original = Encoded(type, 24, 18);
        for (int round = 0; round < 300; ++round) {
            std::string bytes = original;
            // Every third round also truncates, to a length from 0 to one less than the original.
            if (round % 3 == 0) bytes.resize(random() % bytes.size());
            int const flips = 1 + static_cast<int>(random() % 8);
            // The empty check prevents a modulo by zero after a cut to length 0.
            for (int k = 0; k < flips && !bytes.empty(); ++k)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            wxImage image;
            if (!PdDecodeFormPage(bytes, image)) {
                EXPECT_FALSE(image.IsOk());
                continue;
            }
            // Measures the decoded picture, not the header, so a decoder that produced more pixels
            // than the limit would show up here.
            EXPECT_LE(static_cast<unsigned long long>(image.GetWidth()) *
                          static_cast<unsigned long long>(image.GetHeight()),
                      kPdMaxFormPagePixels);
        }
    }
}

}  // namespace
