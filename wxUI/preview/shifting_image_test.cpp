// The image-shift picture on the tests' own art: small sheets with outlined pages, so that
// where each page lands and which arrows show can be read off single pixels.

#include "wxUI/preview/shifting_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/defaults.h"
#include "core/model/paper_conversions.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/testing/chosen_art.h"

namespace {

// The defaults describe an upright, simplex, one-up sheet with the shift off, and each case names
// just what differs. Designated initialisers must follow the declaration order, so reordering
// these fields breaks the cases below.
struct Shift {
    PdImageShiftType_e type = PdImageShiftType_e::kOff;
    int horizontal = 0;
    int vertical = 0;
    int horizontalBack = 0;
    int verticalBack = 0;
    bool duplex = false;
    PdBinding_e binding = PdBinding_e::kLeft;
    PdLayout_e layout = PdLayout_e::kNone;
    PdNUpCount_e nup = PdNUpCount_e::k1;
    PdOrientation_e orientation = PdOrientation_e::kPort;
};

// Asks the same function as ComposeShifting, with the same three settings, so that test and
// picture agree on which way the sheet lies. The orientation field alone would not do, since
// layout and N-up count take part in the answer.
bool Landscape(const Shift& s) {
    return PdGetFinalOrientation(s.layout, s.nup, s.orientation) != PdOrientation_e::kPort;
}

// Starts from the core defaults and overwrites each setting the picture reads, so a case does not
// depend on what the defaults hold for them.
wxImage Compose(const Shift& s) {
    PdCoreData core = PdGetCoreDefaults();
    core.Member<DtImageShiftType>().Set(s.type);
    core.Member<DtHorizontalShift>().SetVal(s.horizontal);
    core.Member<DtVerticalShift>().SetVal(s.vertical);
    core.Member<DtHorizontalShiftBack>().SetVal(s.horizontalBack);
    core.Member<DtVerticalShiftBack>().SetVal(s.verticalBack);
    core.Member<DtDuplex>().Set(s.duplex ? PdDuplex_e::kTrue : PdDuplex_e::kFalse);
    core.Member<DtBinding>().Set(s.binding);
    core.Member<DtLayout>().Set(s.layout);
    core.Member<DtNUpCount>().Set(s.nup);
    core.Member<DtOrientation>().Set(s.orientation);
    // The box has the size the tests expect of the canvas, which lets them read pixels at canvas
    // coordinates.
    return CreateShiftingImage(core, Landscape(s) ? wxSize(140, 120) : wxSize(120, 140));
}

// The arrows' last two letters whose colour shows where the test art puts them: the front
// arrows short, in the middle, drawn last; the back arrows across the whole sheet.
std::vector<std::string> ArrowsShown(const wxImage& image, bool portrait) {
    const std::string prefix = portrait ? "SHIFTING_IMG_AP" : "SHIFTING_IMG_AL";
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    // On a 120 x 140 image BT is read at (0, 69) and BB at (0, 68), FT at (56, 69) and FB at (56,
    // 68). The back arrows are read at the sheet's edge, because the pages drawn after them cover
    // the middle; the front arrows can be read in the middle, being drawn after the pages.
    const struct {
        const char* arrow;
        int x;
        int y;
    } kProbes[] = {
        {"BT", 0, (h - 1) / 2},           {"BB", 0, (h - 3) / 2},
        {"BL", (w - 1) / 2, 0},           {"BR", (w - 3) / 2, 0},
        {"FT", (w - 8) / 2, (h - 1) / 2}, {"FB", (w - 8) / 2, (h - 3) / 2},
        {"FL", (w - 1) / 2, (h - 8) / 2}, {"FR", (w - 3) / 2, (h - 8) / 2},
    };
    std::vector<std::string> shown;
    // The result keeps the order of the table, back before front and T, B, L, R within each.
    // Expected lists must be written in that order, since whole vectors are compared.
    for (const auto& probe : kProbes) {
        if (IsColourAt(image, probe.x, probe.y, ChosenColour((prefix + probe.arrow).c_str()))) {
            shown.push_back(probe.arrow);
        }
    }
    return shown;
}

// A 60 x 80 (or 80 x 60) outlined page has its top-left corner at (x, y): its left and right
// sides show there.
bool PageAt(const wxImage& image, int x, int y, const TestPixel& colour, bool portrait) {
    // The sizes are those of the test art's page pictures, not of the canvas.
    const int w = portrait ? 60 : 80;
    const int h = portrait ? 80 : 60;
    // Reads one pixel each of the left, right and bottom sides, just past their middles. For an
    // upright page at (30, 30) these are (30, 71), (89, 71) and (61, 109). Hitting both the left
    // and the right side pins the page's x exactly.
    return IsColourAt(image, x, y + h / 2 + 1, colour) &&
           IsColourAt(image, x + w - 1, y + h / 2 + 1, colour) &&
           IsColourAt(image, x + w / 2 + 1, y + h - 1, colour);
}

// Covers the shift types, both duplex states and the bindings on one sheet form. A step of 16 to
// the left puts the page at -16 + (104 - 60) / 2 = 6, and 16 downwards at 16 + (156 - 80) / 2 =
// 54. The amounts vary between 1 and 5 although the page moves equally far, because only the sign
// counts.
TEST(ShiftingImage, PagesAndArrowsFollowTheShiftsOnAnUprightOneUpSheet) {
    using enum PdImageShiftType_e;
    const TestPixel lines = ChosenColour("SHIFTING_IMG_PORTRAITLINES");
    // Canvas 120 x 140, page 60 x 80, steps 16 and 16, back page 3 further.
    const struct {
        const char* what;
        Shift shift;
        // The front page's top-left corner. At rest it is (120 - 60) / 2 = 30 across and (140 -
        // 80) / 2 = 30 down.
        wxPoint front;
        wxPoint back;  // (0, 0): simplex
        std::vector<std::string> arrows;
    } kCases[] = {
        {"off, nothing shifted", {}, {30, 30}, {}, {}},
        {"all pages, left and down",
         {.type = kAllEqual, .horizontal = -5, .vertical = 5},
         {6, 54},
         {},
         {"FB", "FL"}},
        {"all pages, duplex, right",
         {.type = kAllEqual, .horizontal = 5, .duplex = true},
         {54, 30},
         {58, 34},
         {"BR", "FR"}},
        {"all pages, duplex, left and up",
         {.type = kAllEqual, .horizontal = -1, .vertical = -1, .duplex = true},
         {6, 6},
         {10, 10},
         {"BT", "BL", "FT", "FL"}},
        {"separate, top binding, back right",
         {.type = kSeparateFrontBack,
          .horizontalBack = 5,
          .duplex = true,
          .binding = PdBinding_e::kTop},
         {30, 30},
         {58, 34},
         {"BR"}},
        {"separate, left binding, back left",
         {.type = kSeparateFrontBack, .horizontalBack = 5, .duplex = true},
         {30, 30},
         {10, 34},
         {"BL"}},
        {"separate, top binding, back up",
         {.type = kSeparateFrontBack,
          .verticalBack = 5,
          .duplex = true,
          .binding = PdBinding_e::kTop},
         {30, 30},
         {34, 10},
         {"BT"}},
        {"separate, right binding, back down, front right",
         {.type = kSeparateFrontBack,
          .horizontal = 2,
          .verticalBack = 5,
          .duplex = true,
          .binding = PdBinding_e::kRight},
         {54, 30},
         {34, 58},
         {"BB", "FR"}},
        {"separate, simplex: no back page",
         {.type = kSeparateFrontBack, .verticalBack = 5},
         {30, 30},
         {},
         {}},
        // Off prints unshifted: the stored shifts are not pictured either.
        {"off with shifts stored", {.horizontal = 5, .vertical = -5}, {30, 30}, {}, {}},
        {"off, duplex, with shifts stored",
         {.horizontal = 5, .horizontalBack = -5, .verticalBack = 3, .duplex = true},
         {30, 30},
         {34, 34},
         {}},
    };
    // Each case composes its own image; the trace names the case when a check inside the loop
    // fails.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const wxImage image = Compose(c.shift);
        ASSERT_EQ(image.GetSize(), wxSize(120, 140));
        EXPECT_TRUE(PageAt(image, c.front.x, c.front.y, lines, true));
        // One pixel further left must not match, so the page is neither wider than expected nor
        // misplaced.
        EXPECT_FALSE(PageAt(image, c.front.x - 1, c.front.y, lines, true));
        if (c.back != wxPoint()) {
            // The front page hides part of the back one, but in each duplex case the back's
            // bottom-right corner sticks out. With the front at (54, 30) and the back at (58, 34),
            // the front ends at (113, 109) and the back's corner is (117, 113).
            EXPECT_TRUE(IsColourAt(image, c.back.x + 59, c.back.y + 79, lines))
                << "the back's corner";
        } else {
            // The outline of a single 60 x 80 page has 276 pixels, its four corners being counted
            // once. A second page, even a mostly hidden one, would change the number.
            EXPECT_EQ(CountColour(image, lines), 2 * 60 + 2 * 80 - 4) << "one page";
        }
        EXPECT_EQ(ArrowsShown(image, true), c.arrows);
        // No page or arrow reaches the last pixel, so it shows the canvas itself: white and
        // opaque.
        EXPECT_EQ(PixelAt(image, 119, 139), (TestPixel{255, 255, 255, 255}));
    }
}

TEST(ShiftingImage, TheSheetOutlineStaysWhereThePageWasBeforeTheShift) {
    // The value 9 still moves the page by one step, to x = 54, while the outline has to remain at
    // x = 30.
    const wxImage image = Compose({.type = PdImageShiftType_e::kAllEqual, .horizontal = 9});
    // The front page's content covers the outline's right side.
    const TestPixel outline = ChosenColour("SHIFTING_IMG_PORTRAIT");
    // Row 71 crosses the outline's left side, row 109 is its bottom side, 30 + 80 - 1. Both points
    // lie left of the shifted page, which starts at 54.
    EXPECT_TRUE(IsColourAt(image, 30, 71, outline));
    EXPECT_TRUE(IsColourAt(image, 31, 109, outline));
    EXPECT_FALSE(IsColourAt(image, 29, 71, outline));
}

TEST(ShiftingImage, ALandscapeSheetTakesItsCanvasPagesArrowsAndSteps) {
    Shift shift{.type = PdImageShiftType_e::kAllEqual,
                .horizontal = 5,
                .vertical = -5,
                .duplex = true,
                .orientation = PdOrientation_e::kLand};
    // The numbers below hold for a landscape sheet; an upright one would get the 120 x 140 box and
    // steps of 16.
    ASSERT_TRUE(Landscape(shift));
    const wxImage image = Compose(shift);
    ASSERT_EQ(image.GetSize(), wxSize(140, 120));
    // Steps 13: the front at 13 + (153 - 80) / 2 = 49 and -13 + (107 - 60) / 2 = 10; the back
    // 3 further at 16 + (156 - 80) / 2 = 54 and -10 + (110 - 60) / 2 = 15.
    const TestPixel lines = ChosenColour("SHIFTING_IMG_LANDSCAPELINES");
    EXPECT_TRUE(PageAt(image, 49, 10, lines, false));
    // The back's corner (133, 74) lies outside the front page, which ends at (128, 69).
    EXPECT_TRUE(IsColourAt(image, 54 + 79, 15 + 59, lines)) << "the back's corner";
    EXPECT_EQ(ArrowsShown(image, false), (std::vector<std::string>{"BT", "BR", "FT", "FR"}));
}

TEST(ShiftingImage, ContentCellsComeFromThePickerOfTheClass) {
    // The suffixes name the cell picture, not the class: 6 and 8 up share the 1_8 pair, and 9 up
    // uses it turned the other way. Two rows combine a layout with a different N-up count to show
    // that the layout wins, and the last row uses numbers outside both lists, which must end as
    // one page.
    const struct {
        PdLayout_e layout;
        PdNUpCount_e nup;
        const char* upright;  // the picture on an upright sheet
        const char* turned;   // and on a landscape one
    } kCases[] = {
        {PdLayout_e::kNone, PdNUpCount_e::k1, "1_1_P", "1_1_L"},
        {PdLayout_e::kNone, PdNUpCount_e::k2, "1_2_L", "1_2_P"},
        {PdLayout_e::k4in1Horizontal, PdNUpCount_e::k2, "1_4_P", "1_4_L"},
        {PdLayout_e::kNone, PdNUpCount_e::k6Reverse, "1_8_L", "1_8_P"},
        {PdLayout_e::k8Repeat, PdNUpCount_e::k16, "1_8_L", "1_8_P"},
        {PdLayout_e::kNone, PdNUpCount_e::k9, "1_8_P", "1_8_L"},
        {PdLayout_e::kNone, PdNUpCount_e::k16Reverse, "1_16_P", "1_16_L"},
        {PdEnumOfNumber<PdLayout_e>(40), PdEnumOfNumber<PdNUpCount_e>(40), "1_1_P", "1_1_L"},
    };
    for (const auto& c : kCases) {
        for (const PdOrientation_e orientation : {PdOrientation_e::kPort, PdOrientation_e::kLand}) {
            // The shift type stays off, so no arrow is drawn over the cells being counted.
            const Shift shift{.layout = c.layout, .nup = c.nup, .orientation = orientation};
            // The expected picture follows the sheet's final orientation, which need not be the
            // one set in the loop.
            const bool landscape = Landscape(shift);
            const std::string shown =
                std::string("SHIFTING_IMG_CONTENT_") + (landscape ? c.turned : c.upright);
            const std::string other =
                std::string("SHIFTING_IMG_CONTENT_") + (landscape ? c.upright : c.turned);
            const wxImage image = Compose(shift);
            EXPECT_GT(CountColour(image, ChosenColour(shown.c_str())), 0) << shown;
            // Finding the right picture is not enough: the counterpart must be absent, which
            // catches a swapped orientation flag in DrawContent.
            EXPECT_EQ(CountColour(image, ChosenColour(other.c_str())), 0) << other;
        }
    }
}

TEST(ShiftingContentRect, InsetsNineAndNarrowsSixUpWithoutLayout) {
    const wxImage upright(60, 80);
    const wxImage turned(80, 60);
    EXPECT_EQ(GetShiftingContentRect(upright, PdLayout_e::kNone, PdNUpCount_e::k4),
              wxRect(9, 9, 42, 62));
    // The inset leaves 62 rows. An eighth, 7, moves the top to 16, and a quarter, 15, shortens the
    // height to 47.
    EXPECT_EQ(GetShiftingContentRect(upright, PdLayout_e::kNone, PdNUpCount_e::k6),
              wxRect(9, 16, 42, 47));
    // The turned page is cut along its width instead, with the same numbers.
    EXPECT_EQ(GetShiftingContentRect(turned, PdLayout_e::kNone, PdNUpCount_e::k6Reverse),
              wxRect(16, 9, 47, 42));
    // A layout keeps the full inset area even when the N-up count is six.
    EXPECT_EQ(GetShiftingContentRect(upright, PdLayout_e::k2in1, PdNUpCount_e::k6),
              wxRect(9, 9, 42, 62));
    // A null image has no size to subtract from, so the inset itself shows as -18.
    EXPECT_EQ(GetShiftingContentRect(wxImage(), PdLayout_e::kNone, PdNUpCount_e::k1),
              wxRect(9, 9, -18, -18));
}

TEST(ShiftingPagesPerSheet, TheLayoutDecidesFirstThenTheNUpCount) {
    using enum ShiftingPagesPerSheet;
    // Indexed by the layout's number. Entry 0 is a filler, as the loop starts at 1: number 0
    // leaves the decision to the N-up count.
    const ShiftingPagesPerSheet byLayout[] = {kOne, kTwo, kTwo, kTwo, kFour, kFour, kTwo,
                                              kTwo, kTwo, kTwo, kTwo, kFour, kEight};
    const ShiftingPagesPerSheet byNUp[] = {kOne,   kTwo,   kTwo,  kFour, kFour,    kSix,    kSix,
                                           kEight, kEight, kNine, kNine, kSixteen, kSixteen};
    // The fixed k9 would give kNine if a layout were not handled, and kNine does not occur in
    // byLayout, so a forgotten layout fails here.
    for (unsigned layout = 1; layout <= 12; ++layout) {
        EXPECT_EQ(GetShiftingPagesPerSheet(PdEnumOfNumber<PdLayout_e>(layout), PdNUpCount_e::k9),
                  byLayout[layout])
            << "layout " << layout;
    }
    for (unsigned nup = 0; nup <= 12; ++nup) {
        // These layout numbers have no class of their own and must fall through to the N-up count.
        for (const unsigned layout : {0u, 13u, 255u}) {
            EXPECT_EQ(GetShiftingPagesPerSheet(PdEnumOfNumber<PdLayout_e>(layout),
                                               PdEnumOfNumber<PdNUpCount_e>(nup)),
                      byNUp[nup])
                << "N-up " << nup;
        }
    }
    // The first N-up number past the table counts as one page.
    EXPECT_EQ(GetShiftingPagesPerSheet(PdLayout_e::kNone, PdEnumOfNumber<PdNUpCount_e>(13)), kOne);
}

// Recomputes the constant table from the base step, so a mistyped entry is noticed. For two pages,
// 16 gives 16 / 2 + 3 = 11 and 8 | 1 = 9, while 13 gives 9 and 6 | 1 = 7. For sixteen pages, 16
// gives 1 | 4 = 5 and 3, while 13 gives 0 | 4 = 4 and 2.
TEST(ShiftingSteps, FollowFromTheSheetsBaseStep) {
    using enum ShiftingPagesPerSheet;
    for (const bool portrait : {true, false}) {
        const int b = portrait ? 16 : 13;
        const struct {
            ShiftingPagesPerSheet pages;
            ShiftingSteps steps;
        } kCases[] = {
            {kTwo, {b / 2 + 3, (b / 2) | 1, 2}},
            {kFour, {b / 4 + 3, b / 4 + 2, 2}},
            {kSix, {b / 6 + 3, b / 6 + 1, 1}},
            {kEight, {b / 8 + 3, b / 8 + 1, 0}},
            {kNine, {b / 9 + 3, b / 9 + 1, 0}},
            {kSixteen, {(b / 16) | 4, ((b / 16) | 4) - 2, 0}},
            {kOne, {b, b, 3}},
        };
        for (const auto& c : kCases) {
            const ShiftingSteps steps = GetShiftingSteps(c.pages, portrait);
            EXPECT_EQ(steps.horizontal, c.steps.horizontal) << static_cast<int>(c.pages);
            EXPECT_EQ(steps.vertical, c.steps.vertical) << static_cast<int>(c.pages);
            EXPECT_EQ(steps.backOffset, c.steps.backOffset) << static_cast<int>(c.pages);
        }
    }
}

}  // namespace
