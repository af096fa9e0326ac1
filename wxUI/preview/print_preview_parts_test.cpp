// The print preview's parts: number pictures of several digits, strips fitted to the paper,
// cleared corners, the sheet record's grids, the settings list, the cache and the grey version.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/defaults.h"
#include "core/model/feature_of.h"
#include "core/model/member_by_name.h"
#include "core/model/setting_values.h"
#include "core/model/testing/case_value.h"
#include "wxUI/preview/illustration_pattern.h"
#include "wxUI/preview/illustration_traits.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/page_number_image.h"
#include "wxUI/preview/print_preview.h"
#include "wxUI/preview/print_preview_sheets.h"
#include "wxUI/preview/testing/stock_pixels.h"

namespace {

std::string Digit(int d) { return "PRINTPREVIEW_IMG_NO" + std::to_string(d); }

TEST(PageNumberImage, DigitsAreTheStockPictures) {
    for (int d = 0; d < 10; ++d) {
        EXPECT_TRUE(IsStock(PageNumberImage(static_cast<unsigned long>(d)), Digit(d))) << d;
    }
}

// Where a number's leading part and last digit lie in its picture: the leading part starts 3
// pixels left of the canvas, the last digit ends it, both centred vertically.
struct NumberParts {
    // References into the held pictures; the leading part of 215 is the picture of 21, itself
    // built the same way.
    const wxImage& leading;
    const wxImage& last;
    wxSize size;

    // The 14 pixels are the 3 cut off at the left plus an overlap of 11. For 10: 29 + 33 - 14 = 48
    // wide, the 1 covers columns -3 to 25, the 0 starts at 48 - 33 = 15, and they share columns 15
    // to 25. The size reads both references, so it has to stay declared after them.
    explicit NumberParts(unsigned long n)
        : leading(PageNumberImage(n / 10)),
          last(PageNumberImage(n % 10)),
          size(leading.GetWidth() + last.GetWidth() - 14,
               std::max(leading.GetHeight(), last.GetHeight())) {}
    wxPoint LeadingAt() const { return {-3, (size.y - leading.GetHeight()) / 2}; }
    wxPoint LastAt() const { return {size.x - last.GetWidth(), (size.y - last.GetHeight()) / 2}; }
};

// The pixel of the part placed at `at` that lies under (x, y), if the part covers it.
std::optional<TestPixel> PartPixel(const wxImage& part, wxPoint at, int x, int y) {
    // Moves the point into the part's own coordinates; outside its rectangle there is no pixel to
    // read.
    const wxPoint in(x - at.x, y - at.y);
    if (!ImageRect(part).Contains(in)) return std::nullopt;
    return PixelAt(part, in.x, in.y);
}

TEST(PageNumberImage, TwoDigitsOverlapByElevenPixelsAndAreAveragedThere) {
    const wxImage& ten = PageNumberImage(10);
    ASSERT_EQ(ten.GetSize(), wxSize(29 + 33 - 14, 42));
    EXPECT_EQ(ten.GetAlpha(20, 20), 255);
    EXPECT_EQ(ten.GetAlpha(20, 41), 255) << "the 0 reaches the last row";
    // Every pixel, so that a digit drawn turned, mirrored or in the other's place shows.
    for (const unsigned long n : {10ul, 21ul, 47ul, 63ul, 215ul}) {
        const NumberParts parts(n);
        const wxImage& number = PageNumberImage(n);
        ASSERT_EQ(number.GetSize(), parts.size) << n;
        // Counted, not asserted pixel by pixel, so that a misplaced digit gives one failure per
        // number.
        int wrong = 0;
        for (int y = 0; y < parts.size.y; ++y) {
            for (int x = 0; x < parts.size.x; ++x) {
                const auto leading = PartPixel(parts.leading, parts.LeadingAt(), x, y);
                const auto last = PartPixel(parts.last, parts.LastAt(), x, y);
                if (!leading && !last) continue;
                TestPixel expected = Rgb(leading ? *leading : *last);
                if (leading && last) {
                    // Halves are cut off, as in (255 + 100) / 2 = 177. The alpha of -1 agrees with
                    // what Rgb yields, so colours alone are compared.
                    expected = {(leading->red + last->red) / 2, (leading->green + last->green) / 2,
                                (leading->blue + last->blue) / 2, -1};
                }
                wrong += Rgb(PixelAt(number, x, y)) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << n << ": pixels that are not their digits'";
    }
}

TEST(PageNumberImage, ThreeDigitsAreBuiltFromTheirLeadingTwoAndTheMapGrows) {
    // Pictures stay held between tests, so growth is measured from here; the count holds only if
    // no earlier test asked for 98 or 987.
    const std::size_t before = PageNumberImagesHeld();
    const wxImage& number = PageNumberImage(987);
    EXPECT_EQ(PageNumberImagesHeld(), before + 2) << "98 and 987";
    // Already held as the intermediate step of 987, so this call adds nothing to the count checked
    // below.
    const wxImage& leading = PageNumberImage(98);
    EXPECT_EQ(number.GetWidth(), leading.GetWidth() + 33 - 14);
    EXPECT_EQ(number.GetHeight(), 42);
    // Compares addresses: a second request returns the held picture itself, not an equal one.
    EXPECT_EQ(&PageNumberImage(987), &number);
    EXPECT_EQ(PageNumberImagesHeld(), before + 2) << "asked again, nothing is added";
}

PdCoreData Paper(PdPageSize_e size, PdBinding_e binding = PdBinding_e::kLeft) {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().Set(size);
    // With the target size on automatic the page size decides the final paper.
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_e::kAuto);
    record.Member<DtBinding>().Set(binding);
    return record;
}

PdCoreData CustomPaper(unsigned width, unsigned height) {
    // This page size makes the two custom lengths count; they are in thousandths of a millimetre,
    // so A4 is 210000 by 297000.
    PdCoreData record = Paper(PdEnumOfNumber<PdPageSize_e>(26));
    record.Member<DtCustomPageSizeWidth>().SetVal(width);
    record.Member<DtCustomPageSizeHeight>().SetVal(height);
    return record;
}

TEST(FitStripToPaper, TheStripFollowsThePaperAlongItsEdgeAndNeverThickens) {
    // For A4 the ratio is 1. An A3 side gives 297 / 420 = 0.707, limited to 0.744: 21 x 247
    // becomes 15 x 183. An A5 side gives 1.414, limited to 1.179: 24 x 291, cut to 21 wide. Top
    // strips use the short edge, 210 / 297 for A3 and 210 / 148 for A5, and meet the same limits.
    // The huge paper has the largest 32-bit sides, so its ratio is close to 0 and stops at the
    // lower limit.
    const struct {
        const char* what;
        PdCoreData record;
        wxSize strip;
        wxSize fitted;
    } kCases[] = {
        {"A4 side", Paper(PdPageSize_e::kA4), {21, 247}, {21, 247}},
        {"A3 side, limited", Paper(PdPageSize_e::kA3), {21, 247}, {15, 183}},
        {"A5 side, limited, cut to its thickness", Paper(PdPageSize_e::kA5), {21, 247}, {21, 291}},
        {"A3 top", Paper(PdPageSize_e::kA3, PdBinding_e::kTop), {247, 15}, {183, 11}},
        {"A5 top", Paper(PdPageSize_e::kA5, PdBinding_e::kTop), {247, 15}, {291, 15}},
        {"huge custom paper", CustomPaper(4294967295u, 4294967295u), {21, 247}, {15, 183}},
    };
    for (const auto& c : kCases) {
        wxImage strip = SolidImage(c.strip.x, c.strip.y, 10, 20, 30, 255);
        FitStripToPaper(strip, c.record);
        ASSERT_TRUE(strip.IsOk()) << c.what;
        EXPECT_EQ(strip.GetSize(), c.fitted) << c.what;
    }
}

TEST(FitStripToPaper, ASideOfZeroLeavesTheStripAndAStripScaledToNothingIsNotDrawn) {
    const wxImage original = SolidImage(21, 247, 10, 20, 30, 255);
    for (const PdCoreData& record : {CustomPaper(0, 297000), CustomPaper(210000, 0)}) {
        wxImage strip = original;
        FitStripToPaper(strip, record);
        EXPECT_TRUE(SamePixels(strip, original));
    }
    // 0.744 of a pixel is cut down to none, so scaling yields nothing and the strip comes back
    // null.
    wxImage dot = SolidImage(1, 1, 10, 20, 30, 255);
    FitStripToPaper(dot, Paper(PdPageSize_e::kA3));
    EXPECT_FALSE(dot.IsOk());
}

TEST(ClearImageRect, ClearsThePartInsideTheImageToTransparentBlack) {
    const struct {
        const char* what;
        wxRect rect;
        bool alpha;
        wxRect cleared;  // empty: nothing changes
    } kCases[] = {
        {"inside", {2, 1, 3, 2}, true, {2, 1, 3, 2}},
        {"past the right and bottom", {7, 5, 10, 10}, true, {7, 5, 3, 3}},
        {"left of and above the image: moved in, not shortened",
         {-5, -5, 4, 3},
         true,
         {0, 0, 4, 3}},
        {"beyond the right edge", {12, 2, 3, 3}, true, {}},
        {"no width", {2, 2, 0, 3}, true, {}},
        {"negative height", {2, 2, 3, -1}, true, {}},
        {"without alpha: the colour only", {1, 1, 2, 2}, false, {1, 1, 2, 2}},
    };
    for (const auto& c : kCases) {
        // An alpha of -1 asks for an image without an alpha channel, and PixelAt reports it the
        // same way.
        wxImage image = SolidImage(10, 8, 200, 100, 50, c.alpha ? 255 : -1);
        ClearImageRect(c.rect, image);
        // The whole image is compared, so a pixel cleared outside the rectangle fails as well as
        // one missed inside it.
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 10; ++x) {
                const bool cleared = c.cleared.Contains(x, y);
                const TestPixel expected = cleared ? TestPixel{0, 0, 0, c.alpha ? 0 : -1}
                                                   : TestPixel{200, 100, 50, c.alpha ? 255 : -1};
                ASSERT_EQ(PixelAt(image, x, y), expected) << c.what << " at " << x << ", " << y;
            }
        }
    }
    // A null image has no data to write to; the call has to return before touching it.
    wxImage none;
    ClearImageRect({0, 0, 5, 5}, none);
    EXPECT_FALSE(none.IsOk());
}

TEST(PrintPreviewRect, IsEmptyUntilSet) {
    PrintPreviewRect rect;
    EXPECT_EQ(rect.Rect(), wxRect(0, 0, 0, 0));
    rect.Set(126, 0, 67, 67);
    EXPECT_EQ(rect.Rect(), wxRect(126, 0, 67, 67));
    EXPECT_EQ(rect.X(), 126);
    EXPECT_EQ(rect.Height(), 67);
}

// Three 60 x 60 sheets; each item a 4 x 4 square of its own colour.
class StackCells : public ::testing::Test {
protected:
    wxImage m_sheets[3] = {SolidImage(60, 60, 255, 255, 255, 255),
                           SolidImage(60, 60, 255, 255, 255, 255),
                           SolidImage(60, 60, 255, 255, 255, 255)};
    // The page area covers the whole sheet, so cell centres can be read off from 60: halves centre
    // at 15 and 45, thirds at 10, 30 and 50.
    wxRect m_area{0, 0, 60, 60};
    std::vector<wxImage> m_items;

    const wxImage& Item(int n) {
        // Fills the list in one go on the first request. Tests hold references to several items at
        // once, and a list growing between calls would move them.
        if (m_items.empty()) {
            // Red rises by 10 per item up to 230, and green and blue are 0, so no item looks like
            // another or like the white sheet.
            for (int i = 0; i < 24; ++i) m_items.push_back(SolidImage(4, 4, 10 * i, 0, 0, 255));
        }
        return m_items[static_cast<std::size_t>(n)];
    }
    PrintPreviewSheets Stack(bool portrait) {
        return {&m_sheets[0], &m_sheets[1], &m_sheets[2], portrait, &m_area};
    }
    // Reads a single pixel; the callers pass points that lie inside the 4 x 4 square expected
    // there.
    bool Centred(int sheet, int item, int x, int y) {
        return PixelAt(m_sheets[sheet], x, y) == (TestPixel{10 * item, 0, 0, 255});
    }
};

TEST_F(StackCells, TwoUpStandsOneAboveTheOtherOnAnUprightSheet) {
    PlaceStackCells2Up(Stack(true), {Item(0), Item(1)}, {Item(2), Item(3)}, {Item(4), Item(5)});
    EXPECT_TRUE(Centred(0, 0, 30, 15));
    EXPECT_TRUE(Centred(0, 1, 30, 45));
    EXPECT_TRUE(Centred(1, 2, 30, 15));
    EXPECT_TRUE(Centred(2, 5, 30, 45));
}

TEST_F(StackCells, TwoUpStandsSideBySideOnALyingSheet) {
    PlaceStackCells2Up(Stack(false), {Item(0), Item(1)}, {Item(2), Item(3)}, {Item(4), Item(5)});
    EXPECT_TRUE(Centred(0, 0, 15, 30));
    EXPECT_TRUE(Centred(0, 1, 45, 30));
    EXPECT_TRUE(Centred(2, 4, 15, 30));
}

TEST_F(StackCells, SixUpHasThreeRowsOfTwoUprightAndTwoRowsOfThreeLying) {
    // Upright cells are 30 x 20: item 1 ends the first row at (45, 10) and item 2 opens the second
    // at (15, 30). Lying cells are 20 x 30: item 2 ends the first row at (50, 15) and item 3 opens
    // the second at (10, 45).
    const CellItems<6> items{Item(0), Item(1), Item(2), Item(3), Item(4), Item(5)};
    PlaceStackCells6Up(Stack(true), items, items, items);
    EXPECT_TRUE(Centred(0, 1, 45, 10));
    EXPECT_TRUE(Centred(0, 2, 15, 30));
    EXPECT_TRUE(Centred(1, 5, 45, 50));
    wxImage lying = SolidImage(60, 60, 255, 255, 255, 255);
    // The squares of the first call are still on the sheets. A clean front sheet keeps them out of
    // the checks below, which look at the front alone.
    m_sheets[0] = lying;
    PlaceStackCells6Up(Stack(false), items, items, items);
    EXPECT_TRUE(Centred(0, 2, 50, 15));
    EXPECT_TRUE(Centred(0, 3, 10, 45));
}

TEST_F(StackCells, OneUpPlacesEachItemByItsAlignment) {
    // A bare image is centred: its square covers 28 to 31 in both directions. Left alignment puts
    // it at (0, 0), and turning moves it to the corner at (59, 59).
    PlaceStackCells1Up(Stack(true), {Item(1)}, ImageCellItem(Item(2), kAlignLeft),
                       ImageCellItem(Item(3), kAlignLeft, true));
    EXPECT_TRUE(Centred(0, 1, 29, 29));
    EXPECT_TRUE(Centred(1, 2, 0, 0));
    EXPECT_TRUE(Centred(2, 3, 59, 59)) << "turned: the top left becomes the bottom right";
}

TEST(AddPrintPreviewTraits, AppendsTheSeventeenSettingsAtTheirPlacesEachTime) {
    const PdCoreData record = PdGetCoreDefaults();
    // Offset and size of the members in the record, in the order they are appended; moving a
    // member in the record or a trait in the list fails here.
    const unsigned long kPlaces[][2] = {
        {186, 1}, {188, 1}, {147, 1}, {187, 1},   {359, 1}, {358, 1}, {382, 1}, {360, 1}, {361, 1},
        {362, 1}, {203, 1}, {365, 1}, {19405, 1}, {213, 1}, {9, 1},   {10, 4},  {14, 4}};
    PdTraitList list;
    // An entry that is not a preview setting comes first, to show that the calls append and leave
    // earlier entries in place.
    list.emplace_back(record.Member<DtCollate>());
    AddPrintPreviewTraits(record, list);
    AddPrintPreviewTraits(record, list);
    ASSERT_EQ(list.size(), 1u + 2 * 17);
    auto entry = list.begin();
    EXPECT_EQ(PdFindCoreDataMember(record, entry->Trait())->name, std::string("Collate"));
    for (int round = 0; round < 2; ++round) {
        for (const auto& place : kPlaces) {
            // The step comes before the read, so the first round starts behind the Collate entry.
            const PdCoreDataMember* member = PdFindCoreDataMember(record, (++entry)->Trait());
            ASSERT_NE(member, nullptr);
            EXPECT_EQ(member->offset, place[0]) << member->name;
            EXPECT_EQ(member->size, place[1]) << member->name;
        }
    }
}

// Nine pages a side in reverse order, two wide staples and both sides printed: this brings in
// fitted strips, turned corners and the page order table at once.
PdCoreData Busy() {
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNUpCount>().Set(PdNUpCount_e::k9Reverse);
    record.Member<DtStaple>().Set(PdStaple_e::k2StaplesWide);
    record.Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    return record;
}

TEST(PrintPreviewImage, TheSameSettingsComposeOnceAndANewBoxOnlyFits) {
    const PdCoreData record = Busy();
    // The counter runs on across tests, so the checks compare with this start. Composed pictures
    // are kept, so an earlier test with the same settings could make the first check fail.
    const unsigned long before = PdIllustrationCompositions();
    const wxImage first = PrintPreviewImage(record, wxSize(200, 200));
    EXPECT_EQ(PdIllustrationCompositions(), before + 1);
    // The frame adds 16 on either side: 361 x 410. Into 200 x 200 the height decides, 361 * 200 /
    // 410 = 176; into 100 x 300 the width decides, 410 * 100 / 361 = 113.
    EXPECT_EQ(first.GetSize(), wxSize(176, 200)) << "329 x 378 in a frame of 16 fitted";
    EXPECT_TRUE(SamePixels(PrintPreviewImage(record, wxSize(200, 200)), first));
    const wxImage smaller = PrintPreviewImage(record, wxSize(100, 300));
    EXPECT_EQ(smaller.GetSize(), wxSize(100, 113));
    EXPECT_EQ(PdIllustrationCompositions(), before + 1);

    // Collate is outside the preview's key, so this record finds the picture already composed.
    PdCoreData other = record;
    other.Member<DtCollate>().Set(PdCollate_e::kGroup);
    PrintPreviewImage(other, wxSize(200, 200));
    EXPECT_EQ(PdIllustrationCompositions(), before + 1) << "not a setting of the preview";
}

// Where the fitted picture is mostly opaque, and how many pixels of a row or column within that
// rectangle are clearly darker than the white sheets: their outlines.
wxRect PaintedBounds(const wxImage& image) {
    // Starts empty; the union with an empty rectangle is the other one, so the first painted pixel
    // sets the bounds.
    wxRect bounds;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (PixelAt(image, x, y).alpha >= 128) bounds.Union(wxRect(x, y, 1, 1));
    return bounds;
}

int OutlinePixels(const wxImage& image, wxPoint from, wxPoint step, int count) {
    int dark = 0;
    for (wxPoint at = from; count > 0; --count, at += step) {
        const TestPixel p = PixelAt(image, at.x, at.y);
        dark += p.alpha > 0 && p.red < 230;
    }
    return dark;
}

// The outermost outline on each side: the front sheet's left and bottom edges, the back sheet's
// top and right ones, along at least a quarter of that side. Fitting smooths a line over two
// rows, so the better of the two counts.
TEST(PrintPreviewImage, EveryFittedSheetOutlineStaysInsideThePictureWithAMargin) {
    PdCoreData landscape = PdGetCoreDefaults();
    landscape.Member<DtLayout>().Set(PdLayout_e::k2in1);
    const struct {
        const char* what;
        PdCoreData record;
    } kRecords[] = {{"one page per sheet", PdGetCoreDefaults()},
                    {"landscape sheets", landscape},
                    {"two-sided with turned corners", Busy()}};
    // The Layout panel's window and a quick-print card's room.
    const wxSize kBoxes[] = {{196, 213}, {235, 113}};
    constexpr int kMargin = 2;
    for (const auto& r : kRecords) {
        for (const wxSize& box : kBoxes) {
            const wxImage picture = PrintPreviewImage(r.record, box);
            ASSERT_TRUE(picture.IsOk()) << r.what;
            const wxRect b = PaintedBounds(picture);
            const std::string where =
                std::string(r.what) + " in " + std::to_string(box.x) + "x" + std::to_string(box.y);
            // The painted area has to keep 2 pixels from the sides of the picture; an outline cut
            // off at the edge would fail here.
            EXPECT_TRUE(wxRect(picture.GetSize()).Deflate(kMargin).Contains(b))
                << where << ": painted " << b.x << "," << b.y << " " << b.width << "x" << b.height
                << " in " << picture.GetWidth() << "x" << picture.GetHeight();
            // The starting corners lie inside the painted area, so the step across must lead
            // inwards from them: right and bottom go by -1.
            const struct {
                const char* side;
                wxPoint from;
                wxPoint across;  // to the next row or column inwards
                wxPoint step;
                int count;
            } kSides[] = {
                {"left", b.GetTopLeft(), {1, 0}, {0, 1}, b.height},
                {"top", b.GetTopLeft(), {0, 1}, {1, 0}, b.width},
                {"right", b.GetTopRight(), {-1, 0}, {0, 1}, b.height},
                {"bottom", b.GetBottomLeft(), {0, -1}, {1, 0}, b.width},
            };
            for (const auto& side : kSides) {
                const int outline = std::max(
                    OutlinePixels(picture, side.from, side.step, side.count),
                    OutlinePixels(picture, side.from + side.across, side.step, side.count));
                // Multiplied out to stay in whole numbers: a side of 100 pixels needs at least 25
                // dark ones.
                EXPECT_GE(4 * outline, side.count) << where << ": the " << side.side << " outline";
            }
        }
    }
}

// Stapled sheets on a final paper of that many millimetres, set by the target size or by the
// main paper profile; the page size stays A4.
template <typename Width, typename Height>
PdCoreData FinalPaper(PdTargetPaperSize_e target, unsigned width, unsigned height) {
    // Starts from Busy because its two staples are what the paper size changes.
    PdCoreData record = Busy();
    record.Member<DtTargetPaperSize>().Set(target);
    record.Member<Width>().SetVal(width * PdGetFeature<Width>().unitFactor);
    record.Member<Height>().SetVal(height * PdGetFeature<Height>().unitFactor);
    return record;
}

TEST(PrintPreviewImage, AChangeOfTheFinalPaperAloneComposesAFreshPicture) {
    using TargetWidth = DtCustomTargetPaperSizeWidth;
    using TargetHeight = DtCustomTargetPaperSizeHeight;
    using ProfileWidth = DtMainPaperProfileWidth;
    using ProfileHeight = DtMainPaperProfileHeight;
    struct Case {
        const char* what;
        PdCoreData a4;
        PdCoreData a3;
    };
    const Case kCases[] = {
        {"custom target size",
         FinalPaper<TargetWidth, TargetHeight>(kCustomTargetPaperSize, 210, 297),
         FinalPaper<TargetWidth, TargetHeight>(kCustomTargetPaperSize, 297, 420)},
        {"main paper profile",
         FinalPaper<ProfileWidth, ProfileHeight>(PdTargetPaperSize_e::kPaperProfile, 210, 297),
         FinalPaper<ProfileWidth, ProfileHeight>(PdTargetPaperSize_e::kPaperProfile, 297, 420)},
    };
    for (const Case& c : kCases) {
        // Composed before the counter is read, so the one new composition can be put down to A3.
        const wxImage a4 = PrintPreviewImage(c.a4, wxSize(200, 200));
        const unsigned long before = PdIllustrationCompositions();
        const wxImage a3 = PrintPreviewImage(c.a3, wxSize(200, 200));
        EXPECT_EQ(PdIllustrationCompositions(), before + 1) << c.what;
        EXPECT_FALSE(SamePixels(a3, a4)) << c.what << ": the staples follow the paper";
        // Going back to A4 must give the A4 picture and not the one composed last.
        EXPECT_TRUE(SamePixels(PrintPreviewImage(c.a4, wxSize(200, 200)), a4)) << c.what;
    }
}

TEST(PrintPreviewImage, GreyscaleTurnsEveryPixelGrey) {
    PdCoreData record = Busy();
    record.Member<DtRingBinding>().Set(PdRingBinding_e::kTrue);
    const auto greyEverywhere = [](const wxImage& image) {
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                const TestPixel p = PixelAt(image, x, y);
                if (p.red != p.green || p.green != p.blue) return false;
            }
        }
        return true;
    };
    // The other two modes must show some colour; otherwise the check for grey would pass without
    // proving anything.
    for (const PdColorMode_e mode : {PdColorMode_e::kAuto, PdColorMode_e::kColor}) {
        record.Member<DtColorMode>().Set(mode);
        EXPECT_FALSE(greyEverywhere(ComposePrintPreview(PrintPreviewImageKey(record), record)));
    }
    record.Member<DtColorMode>().Set(PdColorMode_e::kGrayScale);
    const wxImage grey = ComposePrintPreview(PrintPreviewImageKey(record), record);
    ASSERT_TRUE(grey.IsOk());
    EXPECT_TRUE(greyEverywhere(grey));
    EXPECT_TRUE(grey.HasAlpha());
    EXPECT_TRUE(greyEverywhere(PrintPreviewImage(record, wxSize(150, 150))));
}

// Records from outside reach the preview: every value of every one-byte setting composes, and a
// value past a setting's options draws what its fallback draws.
struct Fallback {
    // Stored values from this one up fall back; for the layout that is 13 to 255.
    std::optional<PdCaseValue> firstOther;  // none: every value has a picture of its own
    // With no fallback the entry serves just to name the setting.
    PdCaseValue same;                       // the value drawn in their place
};

const Fallback kFallbacks[] = {
    {PdCaseValue::OfStoredNumber<DtLayout>(13), PdV<DtLayout>(PdLayout_e::kNone)},
    {PdCaseValue::OfStoredNumber<DtNUpCount>(13), PdV<DtNUpCount>(PdNUpCount_e::k1)},
    {PdCaseValue::OfStoredNumber<DtBinding>(3), PdV<DtBinding>(PdBinding_e::kLeft)},
    {PdCaseValue::OfStoredNumber<DtOrientation>(2), PdV<DtOrientation>(PdOrientation_e::kLand)},
    {PdCaseValue::OfStoredNumber<DtDuplex>(2), PdV<DtDuplex>(PdDuplex_e::kFalse)},
    {PdCaseValue::OfStoredNumber<DtPunch>(5), PdV<DtPunch>(PdPunch_e::kNone)},
    {PdCaseValue::OfStoredNumber<DtStaple>(8), PdV<DtStaple>(PdStaple_e::k1Staple)},
    {PdCaseValue::OfStoredNumber<DtStitch>(3), PdV<DtStitch>(PdStitch_e::k2Positions)},
    {PdCaseValue::OfStoredNumber<DtRingBinding>(2), PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
    {PdCaseValue::OfStoredNumber<DtPrintedSideFirst>(2),
     PdV<DtPrintedSideFirst>(PdPrintedSideFirst_e::kOutside)},
    {PdCaseValue::OfStoredNumber<DtPrintedSideLast>(2),
     PdV<DtPrintedSideLast>(PdPrintedSideLast_e::kInside)},
    {PdCaseValue::OfStoredNumber<DtColorMode>(3), PdV<DtColorMode>(PdColorMode_e::kAuto)},
    {std::nullopt, PdV<DtNTo1>(PdNTo1_e::kFalse)},
    {std::nullopt, PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)},
    {std::nullopt, PdV<DtPageSize>(PdPageSize_e::kA3)},
};

class PrintPreviewValues : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PrintPreviewValues, EveryValueComposesAndValuesPastTheOptionsDrawAsTheirFallback) {
    const Fallback& f = kFallbacks[GetParam()];
    PdCoreData base = PdGetCoreDefaults();
    // Rings and two pages a side are on, so that settings which matter just in their company, such
    // as the printed side of the first sheet, can change the picture.
    base.Member<DtRingBinding>().Set(PdRingBinding_e::kTrue);
    base.Member<DtNUpCount>().Set(PdNUpCount_e::k2);
    const PdCoreDataMember* member = &f.same.Member();
    PdCoreData same = base;
    PdSetMemberNumber(same, *member, f.same.Number());
    const wxImage expected = ComposePrintPreview(PrintPreviewImageKey(same), same);
    for (int value = 0; value < 256; ++value) {
        PdCoreData record = base;
        // Writes the byte itself, so that values without a name in the enumeration reach the
        // preview.
        PdGetMemberBytes(record, *member)[0] = static_cast<unsigned char>(value);
        const wxImage picture = ComposePrintPreview(PrintPreviewImageKey(record), record);
        ASSERT_TRUE(picture.IsOk()) << value;
        // Values below the limit need to compose but are not compared.
        if (f.firstOther && value >= f.firstOther->Number()) {
            EXPECT_TRUE(SamePixels(picture, expected)) << value << " draws as " << f.same.Number();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachSetting, PrintPreviewValues,
                         ::testing::Range<std::size_t>(0, std::size(kFallbacks)),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             // Names the test case after its setting, so a failure shows which one
                             // it was.
                             return std::string(kFallbacks[param.param].same.Name());
                         });

}  // namespace
