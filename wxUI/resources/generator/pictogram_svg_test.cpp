#include "wxUI/resources/generator/pictogram_svg.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "wxUI/resources/generator/resource_pixels.h"
#include "wxUI/resources/generator/resource_png.h"

namespace {

bool SamePixels(const std::vector<PdPlaceholderPixel>& a,
                const std::vector<PdPlaceholderPixel>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue ||
            a[i].alpha != b[i].alpha) {
            return false;
        }
    }
    return true;
}

std::vector<PdPlaceholderPixel> Placeholder(const PdResourceImage& row) {
    std::vector<PdPlaceholderPixel> pixels;
    for (int y = 0; y < row.height; ++y) {
        for (int x = 0; x < row.width; ++x) pixels.push_back(PdPlaceholderPixelAt(row, x, y));
    }
    return pixels;
}

std::map<std::string, std::vector<PdResourceImage>> RowsByPictogram() {
    std::map<std::string, std::vector<PdResourceImage>> rows;
    for (const PdResourceImage& row : PdResourceImages()) {
        rows[std::string(PdPictogramNameOf(row))].push_back(row);
    }
    return rows;
}

TEST(Pictograms, EachDrawsPicturesOfTheTableInStatesThatDifferAndEncode) {
    const auto rows = RowsByPictogram();
    for (const PdPictogram& pictogram : PdPictograms()) {
        SCOPED_TRACE(pictogram.name);
        const auto found = rows.find(pictogram.name);
        ASSERT_NE(found, rows.end()) << "names no picture of the table";
        std::vector<std::vector<PdPlaceholderPixel>> states;
        for (const PdResourceImage& row : found->second) {
            ASSERT_TRUE(PdPictogramSvg(row)) << row.names;
            states.push_back(PdResourcePixels(row));
            EXPECT_FALSE(SamePixels(states.back(), Placeholder(row))) << row.names;
            EXPECT_NO_THROW(static_cast<void>(PdEncodeResourcePng(row))) << row.names;
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            for (std::size_t j = i + 1; j < states.size(); ++j) {
                EXPECT_FALSE(SamePixels(states[i], states[j]))
                    << found->second[i].names << " and " << found->second[j].names;
            }
        }
    }
}

// A user tells the tool bar's buttons and the pictures of one setting apart by their pictures;
// a setting's pictures are drawn for each of its values, none left to its placeholder. The
// previews' transparent canvases only give a size. The image shift's arrows are one set for
// either sheet, so each sheet's set is a kind.
TEST(Pictograms, PicturesOfOneKindDifferPairwise) {
    const struct Kind {
        std::string_view name;
        bool everyRowDrawn;
    } kKinds[] = {
        {".bitmap", false},          {".selected", false},       {".focus", false},
        {"FORMS_IMG_", true},        {"FOLDPREVIEW_IMG_", true}, {"POSTERPRINT_IMG_", true},
        {"KEYCHAIN_IMG_", true},     {"CUTMARKS_IMG_", true},    {"SHIFTING_IMG_CONTENT_", true},
        {"PRINTPREVIEW_IMG_", true}, {"SHIFTING_IMG_AP", true},  {"SHIFTING_IMG_AL", true},
    };
    for (const auto& [kind, everyRowDrawn] : kKinds) {
        std::vector<PdResourceImage> members;
        for (const PdResourceImage& row : PdResourceImages()) {
            const std::string_view name = row.names;
            if (!name.ends_with(kind) && !name.starts_with(kind)) continue;
            if (row.kind == PdImageKind_e::kClear) continue;
            const bool drawn = PdPictogramSvg(row).has_value();
            EXPECT_TRUE(drawn || !everyRowDrawn) << row.names << " keeps its placeholder";
            if (drawn) members.push_back(row);
        }
        ASSERT_GE(members.size(), 5u) << kind;
        std::vector<std::vector<PdPlaceholderPixel>> pixels;
        for (const PdResourceImage& row : members) pixels.push_back(PdResourcePixels(row));
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (std::size_t j = i + 1; j < members.size(); ++j) {
                EXPECT_FALSE(SamePixels(pixels[i], pixels[j]))
                    << members[i].names << " and " << members[j].names;
            }
        }
    }
}

// The small signs the window shows beside its controls, and the image shift's sheet and printed
// area, are pictures, not placeholders.
TEST(Pictograms, TheWindowsSmallSignsAndTheShiftedSheetsAreDrawn) {
    const char* const kSigns[] = {"MISC_IMG_EXCLAMATION",       "MISC_IMG_SUCCESS",
                                  "MISC_IMG_FAILURE",           "MISC_IMG_BUTTONDOWNARROW",
                                  "SHIFTING_IMG_PORTRAIT",      "SHIFTING_IMG_LANDSCAPE",
                                  "SHIFTING_IMG_PORTRAITLINES", "SHIFTING_IMG_LANDSCAPELINES"};
    const auto rows = RowsByPictogram();
    for (const char* const sign : kSigns) {
        SCOPED_TRACE(sign);
        const auto found = rows.find(sign);
        ASSERT_NE(found, rows.end());
        for (const PdResourceImage& row : found->second) {
            ASSERT_TRUE(PdPictogramSvg(row)) << row.names;
            EXPECT_FALSE(SamePixels(PdResourcePixels(row), Placeholder(row))) << row.names;
        }
    }
}

TEST(Pictograms, StateAndKindShapeTheDocument) {
    const struct Case {
        const char* what;
        PdResourceImage row;
        bool drawn;
        const char* contains;
    } kCases[] = {
        {"a face's state comes from its suffix",
         {PdResourceBundle_e::kDD, 7, "MAIN_BTN_LAYOUT.selected", 58, 58, PdImageKind_e::kRgba},
         true,
         "#c4dcf6"},
        {"a second name's suffix does not count",
         {PdResourceBundle_e::kRD, 191, "TOOLBAR_IMG_FINISHING_FOCUS", 58, 58,
          PdImageKind_e::kRgba},
         true,
         "stroke-width='3'"},
        {"a disabled picture is faded",
         {PdResourceBundle_e::kDD, 2, "MAIN_BTN_PREV.disabled", 18, 71, PdImageKind_e::kRgba},
         true,
         "opacity='.4'"},
        {"a palette keeps its colours few",
         {PdResourceBundle_e::kRD, 168, "FORMS_IMG_NONE", 120, 160, PdImageKind_e::kPalette},
         true,
         "crispEdges"},
        {"the document has the table's size",
         {PdResourceBundle_e::kAD, 1, "ABOUT_IMG_LOGO", 760, 440, PdImageKind_e::kRgb},
         true,
         "width='760' height='440'"},
        {"a picture without pictogram keeps its placeholder",
         {PdResourceBundle_e::kRD, 3, "PRINTPREVIEW_IMG_TARGETPORTRAIT", 329, 378,
          PdImageKind_e::kClear},
         false,
         ""},
    };
    for (const Case& c : kCases) {
        const std::optional<std::string> svg = PdPictogramSvg(c.row);
        ASSERT_EQ(svg.has_value(), c.drawn) << c.what;
        if (svg) {
            EXPECT_NE(svg->find(c.contains), std::string::npos) << c.what << ": " << *svg;
        }
    }
}

}  // namespace
