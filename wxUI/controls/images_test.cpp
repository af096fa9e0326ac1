#include "wxUI/controls/images.h"

#include <wx/clipbrd.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cmath>
#include <limits>
#include <string>

#include "wxUI/controls/image_header.h"
#include "wxUI/testing/gui_harness.h"

namespace {

// The application registers the handler at start; so do the tests of this program.
class ImageHandlerEnvironment : public ::testing::Environment {
public:
    void SetUp() override { wxXmlResource::Get()->AddHandler(new wxImageXmlHandler); }
};
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ImageHandlerEnvironment);

std::string Encode(const wxImage& image, wxBitmapType type) {
    wxMemoryOutputStream stream;
    EXPECT_TRUE(image.SaveFile(stream, type));
    std::string bytes(static_cast<std::size_t>(stream.GetLength()), '\0');
    stream.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

TvCcImageHeader Header(const std::string& bytes) {
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    return TvCcReadImageHeader(stream);
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

TEST(Images, ColourFromHex) {
    struct Case {
        const char* text;
        wxColour expected;
    };
    const Case cases[] = {
        {"FF8000", wxColour(255, 128, 0)},
        {"ff8000", wxColour(255, 128, 0)},
        {"FF80", wxColour(0, 0, 0)},
        {"GG0000", wxColour(0, 0, 0)},
        {"0G1z2A", wxColour(0, 0x10, 0x2A)},
        {"", wxColour(0, 0, 0)},
        {nullptr, wxColour(0, 0, 0)},
        {"FF80001", wxColour(0, 0, 0)},
        {"\xFF\xFF\xFF\xFF\xFF\xFF", wxColour(0, 0, 0)},
    };
    for (const Case& c : cases) {
        const wxColour colour = TvCcColourFromHex(c.text);
        EXPECT_EQ(colour, c.expected) << (c.text ? c.text : "(null)");
        EXPECT_EQ(colour.Alpha(), wxALPHA_OPAQUE);
    }
}

TEST(Images, ScalingTruncatesAndRefusesWildFactors) {
    const wxImage source = guitest::MakeTestImage(wxSize(101, 51), *wxGREEN);
    EXPECT_EQ(TvCcScaleImage(source, 0.5).GetSize(), wxSize(50, 25));
    EXPECT_EQ(TvCcScaleImage(source, 2.0).GetSize(), wxSize(202, 102));
    for (double factor : {0.0, -1.0, 0.001, 1e9, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(TvCcScaleImage(source, factor).IsOk()) << factor;
    }
    EXPECT_FALSE(TvCcScaleImage(wxImage(), 1.0).IsOk());
}

TEST(Images, ResamplingRefusesEmptyAndHugeSizes) {
    const wxImage source = guitest::MakeTestImage(wxSize(8, 8), *wxRED);
    const wxSize refused[] = {{0, 10},
                              {10, 0},
                              {-5, 10},
                              {10, -1},
                              {kTvCcMaxImageSide + 1, 1},
                              {10000, 10000},
                              {std::numeric_limits<int>::max(), 2}};
    for (const wxSize& size : refused) {
        EXPECT_FALSE(TvCcResampleBicubic(source, size.x, size.y).IsOk()) << size.x << "x" << size.y;
    }
    EXPECT_FALSE(TvCcResampleBicubic(wxImage(), 4, 4).IsOk());
    EXPECT_EQ(TvCcResampleBicubic(source, 1, 1).GetSize(), wxSize(1, 1));
}

TEST(Images, ResamplingKeepsFlatColoursAndSoftensEdges) {
    wxImage flat(16, 16);
    flat.SetRGB(wxRect(0, 0, 16, 16), 255, 128, 0);
    const wxImage bigger = TvCcResampleBicubic(flat, 37, 23);
    for (const wxPoint p : {wxPoint(0, 0), wxPoint(18, 11), wxPoint(36, 22)}) {
        EXPECT_EQ(guitest::PixelAt(bigger, p.x, p.y), wxColour(255, 128, 0));
    }

    // A sharp black/white edge at x = 8 becomes a ramp: the B-spline does not interpolate.
    wxImage edge(16, 4);
    edge.SetRGB(wxRect(0, 0, 8, 4), 0, 0, 0);
    edge.SetRGB(wxRect(8, 0, 8, 4), 255, 255, 255);
    const wxImage same = TvCcResampleBicubic(edge, 16, 4);
    EXPECT_EQ(same.GetRed(0, 1), 0);
    EXPECT_EQ(same.GetRed(15, 1), 255);
    EXPECT_GT(same.GetRed(7, 1), 0);
    EXPECT_LT(same.GetRed(8, 1), 255);
    EXPECT_NEAR(same.GetRed(7, 1), 43, 1);  // 255 x 1/6
    EXPECT_FALSE(same.HasAlpha());
}

TEST(Images, MaskBecomesAlpha) {
    wxImage masked = guitest::MakeTestImage(wxSize(10, 10), *wxBLUE);
    masked.SetRGB(wxRect(0, 0, 10, 5), 1, 2, 3);
    masked.SetMaskColour(1, 2, 3);
    const wxImage result = TvCcResampleBicubic(masked, 10, 10);
    EXPECT_FALSE(result.HasMask());
    ASSERT_TRUE(result.HasAlpha());
    EXPECT_EQ(result.GetAlpha(5, 0), 0);
    EXPECT_EQ(result.GetAlpha(5, 9), 255);
}

TEST(Images, HeadersAreReadBeforeDecoding) {
    const wxImage picture = guitest::MakeTestImage(wxSize(30, 20), *wxCYAN);
    std::string jpeg = Encode(picture, wxBITMAP_TYPE_JPEG);
    // An application segment before the frame header is walked over.
    jpeg.insert(2, std::string("\xFF\xE1\x00\x06"
                               "abcd",
                               8));
    std::string os2("BM", 2);
    os2 += std::string(12, '\0');
    os2 += std::string("\x0C\x00\x00\x00\x40\x01\xF0\x00", 8);
    os2 += std::string(6, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        wxBitmapType type;
        long width;
        long height;
    };
    const Case cases[] = {
        {"PNG", Encode(picture, wxBITMAP_TYPE_PNG), wxBITMAP_TYPE_PNG, 30, 20},
        {"JPEG", jpeg, wxBITMAP_TYPE_JPEG, 30, 20},
        {"BMP", Encode(picture, wxBITMAP_TYPE_BMP), wxBITMAP_TYPE_BMP, 30, 20},
        {"old BMP", os2, wxBITMAP_TYPE_BMP, 320, 240},
        {"GIF", "GIF89a\x10\x00\x10\x00" + std::string(20, '\0'), wxBITMAP_TYPE_INVALID, 0, 0},
        {"empty", "", wxBITMAP_TYPE_INVALID, 0, 0},
        {"cut PNG", Encode(picture, wxBITMAP_TYPE_PNG).substr(0, 20), wxBITMAP_TYPE_INVALID, 0, 0},
        {"JPEG without frame",
         std::string("\xFF\xD8\xFF\xE0\x00\x04"
                     "ab",
                     8),
         wxBITMAP_TYPE_INVALID, 0, 0},
        {"JPEG segment length 0", std::string("\xFF\xD8\xFF\xE0\x00\x00", 6), wxBITMAP_TYPE_INVALID,
         0, 0},
    };
    for (const Case& c : cases) {
        const TvCcImageHeader header = Header(c.bytes);
        EXPECT_EQ(header.type, c.type) << c.what;
        if (c.type == wxBITMAP_TYPE_INVALID) continue;
        EXPECT_EQ(header.width, c.width) << c.what;
        EXPECT_EQ(header.height, c.height) << c.what;
    }
}

TEST(Images, LoadsNamedImagesFromXrc) {
    guitest::MemoryResources resources;
    const wxImage picture = guitest::MakeTestImage(wxSize(24, 16), wxColour(0, 160, 80));
    std::string huge = Encode(picture, wxBITMAP_TYPE_PNG);
    PutBigEndian(huge, 16, 100000);
    PutBigEndian(huge, 20, 100000);
    const std::pair<const char*, std::string> files[] = {
        {"png", Encode(picture, wxBITMAP_TYPE_PNG)},
        {"bmp", Encode(picture, wxBITMAP_TYPE_BMP)},
        {"jpeg", Encode(picture, wxBITMAP_TYPE_JPEG)},
        {"gif", "GIF89a\x18\x00\x10\x00" + std::string(20, '\0')},
        {"corrupt", Encode(picture, wxBITMAP_TYPE_PNG).substr(0, 60)},
        {"huge", huge},
    };
    wxString objects;
    for (const auto& [name, bytes] : files) {
        objects += wxString::Format("<object class=\"wxImage\" name=\"IMG_%s\">%s</object>", name,
                                    resources.AddFile(wxString(name) + ".img", bytes));
    }
    objects +=
        "<object class=\"wxImage\" name=\"IMG_EMPTY\"></object>"
        "<object class=\"wxImage\" name=\"IMG_MISSING\">memory:no-such-file.png</object>"
        "<object class=\"wxPanel\" name=\"IMG_PANEL\"/>";
    ASSERT_TRUE(resources.Load(objects));

    for (const char* name : {"IMG_png", "IMG_bmp", "IMG_jpeg"}) {
        const wxImage image = TvCcLoadImage(name);
        ASSERT_TRUE(image.IsOk()) << name;
        EXPECT_EQ(image.GetSize(), wxSize(24, 16)) << name;
        EXPECT_TRUE(guitest::ColourNear(guitest::PixelAt(image, 14, 9), wxColour(0, 160, 80), 24))
            << name;
    }
    for (const char* name : {"IMG_gif", "IMG_corrupt", "IMG_huge", "IMG_EMPTY", "IMG_MISSING",
                             "IMG_PANEL", "IMG_NONE"}) {
        wxLogNull quiet;
        EXPECT_FALSE(TvCcLoadImage(name).IsOk()) << name;
    }
    EXPECT_FALSE(TvCcLoadImage(nullptr).IsOk());
}

TEST(Images, CopiesToTheClipboard) {
    EXPECT_FALSE(TvCcCopyImageToClipboard(wxImage()));
    ASSERT_TRUE(TvCcCopyImageToClipboard(guitest::MakeTestImage(wxSize(8, 8), *wxRED)));
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    wxTheClipboard->Close();
}

}  // namespace
