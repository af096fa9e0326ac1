/*
 * Builds one list of made-up pictures under the stock names and registers it before the tests of
 * the program run. The hand-chosen entries have sizes and colours picked for the arithmetic; the
 * rest get theirs from a running number. Tests then look up an entry by name to learn which size
 * and colour a composed picture should show. Registration and lookup read the same list, so what a
 * test expects cannot drift from what was registered.
 */
#include "wxUI/preview/testing/chosen_art.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// White with alpha 0: a sheet that takes up its full size in a composition but leaves no colour of
// its own.
constexpr TestPixel kClear{255, 255, 255, 0};

// Alpha -1 means that the picture gets no alpha plane at all, which differs from an alpha of 255.
TestPixel Rgb(int red, int green, int blue) { return {red, green, blue, -1}; }

// Each entry gives name, width, height and fill, then optionally the top-left pixel and the
// outline flag. Related pictures differ by a step in one channel, as the blue 201 to 207 of the
// cut mark contents, so a test that finds a colour knows which picture was drawn. Keep a new
// entry's colour apart from those it can appear with. The arrows are 1 or 3 pixels thick, so a
// mix-up of opposite sides also shows in the placement.
const TestArtImage kChosen[] = {
    // Cut marks: a small paper; corners of three sizes, mark type 3's missing.
    {"CUTMARKS_IMG_PAPER", 90, 120, Rgb(230, 230, 230)},
    {"CUTMARKS_IMG_1UPCONTENT", 90, 120, Rgb(250, 250, 201)},
    {"CUTMARKS_IMG_2UPCONTENT", 90, 120, Rgb(250, 250, 202)},
    {"CUTMARKS_IMG_4UPCONTENT", 90, 120, Rgb(250, 250, 203)},
    {"CUTMARKS_IMG_6UPCONTENT", 90, 120, Rgb(250, 250, 204)},
    {"CUTMARKS_IMG_8UPCONTENT", 90, 120, Rgb(250, 250, 205)},
    {"CUTMARKS_IMG_9UPCONTENT", 90, 120, Rgb(250, 250, 206)},
    {"CUTMARKS_IMG_16UPCONTENT", 90, 120, Rgb(250, 250, 207)},
    {"CUTMARKS_IMG_CORNER_DEFAULT_TL", 15, 15, Rgb(20, 20, 120), kCornerNib},
    {"CUTMARKS_IMG_CORNER_TYPE1_TL", 7, 5, Rgb(20, 120, 20), kCornerNib},
    {"CUTMARKS_IMG_CORNER_TYPE2_TL", 9, 13, Rgb(120, 20, 20), kCornerNib},
    {"CUTMARKS_IMG_CENTER", 12, 8, Rgb(0, 0, 200), kCentreNib},
    {"CUTMARKS_IMG_CORNER_OFF", 15, 15, Rgb(90, 90, 90)},

    // Image shift: small sheets, outlined pages, content of one colour per picture; the back
    // arrows span the sheet so that they show beside the pages drawn over them.
    {"PRINTPREVIEW_IMG_TARGETPORTRAIT", 120, 140, kClear},
    {"PRINTPREVIEW_IMG_TARGETLANDSCAPE", 140, 120, kClear},
    {"SHIFTING_IMG_PORTRAIT", 60, 80, Rgb(0, 100, 0), std::nullopt, true},
    {"SHIFTING_IMG_LANDSCAPE", 80, 60, Rgb(0, 110, 0), std::nullopt, true},
    {"SHIFTING_IMG_PORTRAITLINES", 60, 80, Rgb(0, 0, 100), std::nullopt, true},
    {"SHIFTING_IMG_LANDSCAPELINES", 80, 60, Rgb(0, 0, 110), std::nullopt, true},
    {"SHIFTING_IMG_CONTENT_1_1_P", 20, 28, Rgb(200, 100, 1)},
    {"SHIFTING_IMG_CONTENT_1_1_L", 28, 20, Rgb(200, 100, 2)},
    {"SHIFTING_IMG_CONTENT_1_2_P", 10, 14, Rgb(200, 100, 3)},
    {"SHIFTING_IMG_CONTENT_1_2_L", 14, 10, Rgb(200, 100, 4)},
    {"SHIFTING_IMG_CONTENT_1_4_P", 8, 10, Rgb(200, 100, 5)},
    {"SHIFTING_IMG_CONTENT_1_4_L", 10, 8, Rgb(200, 100, 6)},
    {"SHIFTING_IMG_CONTENT_1_8_P", 6, 8, Rgb(200, 100, 7)},
    {"SHIFTING_IMG_CONTENT_1_8_L", 8, 6, Rgb(200, 100, 8)},
    {"SHIFTING_IMG_CONTENT_1_16_P", 4, 5, Rgb(200, 100, 9)},
    {"SHIFTING_IMG_CONTENT_1_16_L", 5, 4, Rgb(200, 100, 10)},
    {"SHIFTING_IMG_APFT", 8, 1, Rgb(150, 0, 1)},
    {"SHIFTING_IMG_APFB", 8, 3, Rgb(150, 0, 2)},
    {"SHIFTING_IMG_APFL", 1, 8, Rgb(150, 0, 3)},
    {"SHIFTING_IMG_APFR", 3, 8, Rgb(150, 0, 4)},
    {"SHIFTING_IMG_APBT", 120, 1, Rgb(150, 0, 5)},
    {"SHIFTING_IMG_APBB", 120, 3, Rgb(150, 0, 6)},
    {"SHIFTING_IMG_APBL", 1, 140, Rgb(150, 0, 7)},
    {"SHIFTING_IMG_APBR", 3, 140, Rgb(150, 0, 8)},
    {"SHIFTING_IMG_ALFT", 8, 1, Rgb(160, 0, 1)},
    {"SHIFTING_IMG_ALFB", 8, 3, Rgb(160, 0, 2)},
    {"SHIFTING_IMG_ALFL", 1, 8, Rgb(160, 0, 3)},
    {"SHIFTING_IMG_ALFR", 3, 8, Rgb(160, 0, 4)},
    {"SHIFTING_IMG_ALBT", 140, 1, Rgb(160, 0, 5)},
    {"SHIFTING_IMG_ALBB", 140, 3, Rgb(160, 0, 6)},
    {"SHIFTING_IMG_ALBL", 1, 120, Rgb(160, 0, 7)},
    {"SHIFTING_IMG_ALBR", 3, 120, Rgb(160, 0, 8)},

    // Print position, cover and fold.
    {"PRINTPOS_IMG_TRAY", 40, 30, Rgb(10, 10, 10)},
    {"PRINTPOS_IMG_GRAY", 40, 30, Rgb(128, 128, 129)},
    {"PRINTPOS_IMG_ARROW", 5, 5, Rgb(255, 255, 0)},
    {"COVER_IMG_OFFF", 10, 20, Rgb(1, 2, 3)},
    {"COVER_IMG_OFFB", 6, 30, Rgb(4, 5, 6)},
    {"FOLDPREVIEW_IMG_NOFOLD", 16, 16, Rgb(7, 8, 9)},
    {"FOLDPREVIEW_IMG_TWOINSIDE", 16, 16, Rgb(10, 11, 12)},
};

// The other pictures the illustrations pick, small and each of its own colour, so that a whole
// record's pictures compose quickly; the cover "BLANKF" and the fold "LETTERINSIDE" stay missing.
const char* const kPicked[] = {
    "POSTERPRINT_IMG_OFF",
    "POSTERPRINT_IMG_CENTRAL",
    "POSTERPRINT_IMG_PARTIAL",
    "POSTERPRINT_IMG_DIVIDED",
    "POSTERPRINT_IMG_CENTRALDIVIDED",
    "PERFECTBINDINGPREVIEW_IMG_EMPTY",
    "PERFECTBINDINGPREVIEW_IMG_UNPRINTET",
    "PERFECTBINDINGPREVIEW_IMG_1IN1SIMPL",
    "PERFECTBINDINGPREVIEW_IMG_1IN1DPLX",
    "PERFECTBINDINGPREVIEW_IMG_2IN1SIMPL",
    "PERFECTBINDINGPREVIEW_IMG_2IN1DPLX",
    "PERFECTBINDINGPREVIEW_IMG_3IN1SIMPL",
    "PERFECTBINDINGPREVIEW_IMG_3IN1DPLX",
    "FORMS_IMG_NONE",
    "FORMS_IMG_ONCE1",
    "FORMS_IMG_ONCE2",
    "FORMS_IMG_ONCE3",
    "FORMS_IMG_ONCEN",
    "FORMS_IMG_REPEAT1",
    "FORMS_IMG_REPEAT2",
    "COLLATEPREVIEW_IMG_SORT",
    "COLLATEPREVIEW_IMG_GROUP",
    "COVER_IMG_OFFPIF",
    "COVER_IMG_OFFDUPLEXF",
    "COVER_IMG_OFFDUPLEXPIF",
    "COVER_IMG_BLANKPIF",
    "COVER_IMG_BLANKDUPLEXF",
    "COVER_IMG_BLANKDUPLEXPIF",
    "COVER_IMG_PRINTEDF",
    "COVER_IMG_PRINTEDPIF",
    "COVER_IMG_PRINTEDDUPLEXF",
    "COVER_IMG_PRINTEDDUPLEXPIF",
    "COVER_IMG_OFFPIB",
    "COVER_IMG_OFFDUPLEXB",
    "COVER_IMG_OFFDUPLEXPIB",
    "COVER_IMG_BLANKB",
    "COVER_IMG_BLANKPIB",
    "COVER_IMG_BLANKDUPLEXB",
    "COVER_IMG_BLANKDUPLEXPIB",
    "COVER_IMG_PRINTEDB",
    "COVER_IMG_PRINTEDPIB",
    "COVER_IMG_PRINTEDDUPLEXB",
    "COVER_IMG_PRINTEDDUPLEXPIB",
    "FOLDPREVIEW_IMG_HALFINSIDE",
    "FOLDPREVIEW_IMG_HALFOUTSIDE",
    "FOLDPREVIEW_IMG_2STAPLEHALFINSIDE",
    "FOLDPREVIEW_IMG_2STAPLEHALFOUTSIDE",
    "FOLDPREVIEW_IMG_4STAPLEHALFINSIDE",
    "FOLDPREVIEW_IMG_4STAPLEHALFOUTSIDE",
    "FOLDPREVIEW_IMG_TWOOUTSIDE",
    "FOLDPREVIEW_IMG_ZLEFTINSIDE",
    "FOLDPREVIEW_IMG_LETTEROUTSIDE",
    "FOLDPREVIEW_IMG_ZIGZAGINSIDE",
    "FOLDPREVIEW_IMG_ZIGZAGOUTSIDE",
    "FOLDPREVIEW_IMG_DOUBLEPARALLELINSIDE",
    "FOLDPREVIEW_IMG_DOUBLEPARALLELOUTSIDE",
    "FOLDPREVIEW_IMG_GATEINSIDE",
    "FOLDPREVIEW_IMG_GATEOUTSIDE",
    "FOLDPREVIEW_IMG_MULTILETTERINSIDE",
    "FOLDPREVIEW_IMG_MULTILETTEROUTSIDE",
};

// The list is built on the first call and not changed afterwards, so references to its entries
// stay valid until the program ends. Call it from running tests or their set-up, not from the
// initialiser of a global in another source file, as the tables above may not be filled by then.
const std::vector<TestArtImage>& AllArt() {
    static const std::vector<TestArtImage> art = [] {
        std::vector<TestArtImage> all(std::begin(kChosen), std::end(kChosen));
        int n = 0;
        for (const char* name : kPicked) {
            ++n;
            // The number n starts at 1, so the first picture is 5 x 5 with the fill (31, 60, 91)
            // and the second 6 x 5 with (32, 60, 92). Widths repeat every three entries, but the
            // fill differs for each. Blue would pass 255 from n = 166 on and be cut to a byte in
            // the image, no longer matching the entry.
            all.push_back({name, 4 + n % 3, 5, {30 + n, 60, 90 + n, -1}});
        }
        return all;
    }();
    return art;
}

class ChosenArtEnvironment : public ::testing::Environment {
public:
    // Runs after main has started the tests but before the first of them, so the pictures are
    // there when a test first asks for one.
    void SetUp() override { RegisterTestArt(AllArt()); }
};

// The variable exists for the side effect of its initialiser, which adds the environment before
// main runs. GoogleTest takes ownership of the object, so it must not be deleted here.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ChosenArtEnvironment);

}  // namespace

// The hand-chosen entries come first in the list, so one of them would win over a picked name that
// is listed twice.
const TestArtImage& ChosenArt(std::string_view name) {
    for (const TestArtImage& art : AllArt()) {
        if (art.name == name) return art;
    }
    ADD_FAILURE() << "no chosen art " << name;
    // ADD_FAILURE marks the test as failed but does not leave it, so a valid entry must still be
    // returned. The list has one, as the chosen table is not empty.
    return AllArt().front();
}
