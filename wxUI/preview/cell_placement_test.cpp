/*
 * Checks placement by pasting small solid images onto transparent canvases and reading the pixels
 * back. The bounds of the opaque pixels show where an image landed, and a single red pixel shows
 * whether it was turned. Template helpers apply the same expectations to several grid sizes: one
 * lets images spill over their neighbours so that the fill order shows in the colours left,
 * another repeats a small image and looks for its mark in each cell. The spill helper takes its
 * rectangles and order from GridCells and GridFillOrder, which are compared with literal values in
 * tests of their own.
 */
#include "wxUI/preview/cell_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/test_images.h"

namespace {

// The bounding box of the opaque pixels of a canvas.
wxRect OpaqueBounds(const wxImage& canvas) {
    // Starting values that the first opaque pixel replaces on all four sides; right stays -1 if
    // there is none.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < canvas.GetHeight(); ++y) {
        for (int x = 0; x < canvas.GetWidth(); ++x) {
            // Partly transparent pixels do not count, only those with full alpha.
            if (canvas.GetAlpha(x, y) != 255) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    // An empty rectangle stands for nothing drawn, which the clipping and invalid image tests
    // compare with.
    if (right < 0) return wxRect();
    // Right and bottom are inclusive, hence the added one: columns 10 to 12 are 3 wide.
    return wxRect(left, top, right - left + 1, bottom - top + 1);
}

// Starts without opaque pixels, so whatever OpaqueBounds finds later was pasted.
wxImage Canvas(int width, int height) {
    wxImage canvas(width, height);
    ClearToTransparentWhite(canvas);
    return canvas;
}

// A 3 x 2 image whose top left pixel is red and the rest blue, so a turn shows.
wxImage MarkedImage() {
    // A half turn moves the mark from (0, 0) to (2, 1). A single mirroring would put it at (2, 0)
    // or (0, 1), so the mark tells the two apart.
    wxImage image = SolidImage(3, 2, 0, 0, 200);
    image.SetRGB(0, 0, 200, 0, 0);
    return image;
}

TEST(PlaceImageInCell, AlignsByTheBitsAndMirrorsThemWhenTurned) {
    struct Case {
        int alignment;
        bool rotate180;
        wxPoint expected;
    };
    // A 3 x 2 image in the cell (10, 20, 8, 7): 5 columns and 5 rows to spare.
    const Case kCases[] = {
        {0, false, {10, 20}},  {1, false, {12, 20}},  {2, false, {15, 20}},  {16, false, {10, 22}},
        {17, false, {12, 22}}, {18, false, {15, 22}}, {32, false, {10, 25}}, {33, false, {12, 25}},
        {34, false, {15, 25}}, {0, true, {15, 25}},   {1, true, {12, 25}},   {2, true, {10, 25}},
        {16, true, {15, 22}},  {17, true, {12, 22}},  {18, true, {10, 22}},  {32, true, {15, 20}},
        {33, true, {12, 20}},  {34, true, {10, 20}},  {3, false, {15, 20}},  {3, true, {15, 20}},
        {48, true, {10, 25}},
    };
    const wxImage image = MarkedImage();
    // Copy duplicates the pixels; plain assignment of a wxImage would share them with the
    // original.
    const wxImage before = image.Copy();
    // Alignments 3 and 48 have both bits of one axis set. The flush bit wins, giving x 10 + 5 and
    // y 20 + 5, and turning does not mirror them, unlike 2, which moves from x 15 to x 10.
    for (const auto& c : kCases) {
        wxImage canvas = Canvas(30, 40);
        PlaceImageInCell(image, canvas, wxRect(10, 20, 8, 7), c.alignment, c.rotate180);
        EXPECT_EQ(OpaqueBounds(canvas), wxRect(c.expected, wxSize(3, 2)))
            << c.alignment << (c.rotate180 ? " turned" : "");
        // The expected point is the image's top left corner, so the turned mark lies 2 right of it
        // and 1 below.
        const wxPoint mark = c.rotate180 ? c.expected + wxPoint(2, 1) : c.expected;
        EXPECT_EQ(PixelAt(canvas, mark.x, mark.y), (TestPixel{200, 0, 0, 255}))
            << c.alignment << (c.rotate180 ? " turned" : "");
    }
    EXPECT_TRUE(SamePixels(image, before)) << "the source is not changed";
}

TEST(PlaceImageInCell, TurnsTheAlphaPlaneWithTheColours) {
    wxImage image = SolidImage(2, 1, 9, 9, 9, 255);
    // Only the left pixel stays opaque. After the turn it must be the right one, which fails if
    // the colours are mirrored without the alpha.
    image.SetAlpha(1, 0, 0);
    wxImage canvas = Canvas(2, 1);
    PlaceImageInCell(image, canvas, wxRect(0, 0, 2, 1), 0, true);
    EXPECT_EQ(PixelAt(canvas, 0, 0), (TestPixel{0, 0, 0, 0})) << "clear over clear";
    EXPECT_EQ(PixelAt(canvas, 1, 0), (TestPixel{9, 9, 9, 255}));
}

TEST(PlaceImageInCell, IsNotClippedToTheCellAndIgnoresInvalidImages) {
    wxImage canvas = Canvas(10, 10);
    // The cell is 4 pixels too small each way, so the image starts 2 before it, at 2 - 2 = 0.
    PlaceImageInCell(SolidImage(6, 6, 1, 1, 1), canvas, wxRect(2, 2, 2, 2), 17, false);
    EXPECT_EQ(OpaqueBounds(canvas), wxRect(0, 0, 6, 6)) << "centred overhang, both sides";

    wxImage untouched = Canvas(4, 4);
    // Asks for a turn as well, so the validity check has to come before any mirroring.
    PlaceImageInCell(wxNullImage, untouched, wxRect(0, 0, 4, 4), 17, true);
    EXPECT_EQ(OpaqueBounds(untouched), wxRect());
    wxImage null;
    PlaceImageInCell(SolidImage(1, 1, 1, 1, 1), null, wxRect(0, 0, 4, 4), 17, false);
    EXPECT_FALSE(null.IsOk());
}

TEST(CellPlacement, HugeOffsetsClipToNothing) {
    const wxImage image = SolidImage(5, 5, 1, 1, 1);
    // The fourth cell, right aligned, puts x near twice INT_MAX, and the last one puts it below
    // INT_MIN, so both need the wide sum and the clamping. In the first, x itself fits at
    // alignment 0 but x plus the image width does not.
    const wxRect kCells[] = {
        {INT_MAX - 1, 0, 4, 4},       {0, INT_MAX - 1, 4, 4},           {INT_MIN, 0, 4, 4},
        {INT_MAX - 3, 0, INT_MAX, 4}, {INT_MIN + 1, INT_MIN + 1, 1, 1},
    };
    for (const auto& cell : kCells) {
        for (const int alignment : {0, 2, 17, 34}) {
            // Both functions paste onto the same canvas, as neither may leave a pixel. Alignment
            // 34 comes with a turn and so acts as 0; the centred image is turned in the round for
            // 2.
            wxImage canvas = Canvas(8, 8);
            PlaceImageInCell(image, canvas, cell, alignment, alignment == 34);
            CentreImageInCell(image, canvas, cell, alignment == 2);
            EXPECT_EQ(OpaqueBounds(canvas), wxRect()) << cell.x << ", " << cell.y;
        }
    }
}

TEST(CentreImageInCell, PutsTheOddPixelRightOrBottom) {
    struct Case {
        int width;
        int expectedX;
    };
    // The cell (20, 5, 10, 10).
    const Case kCases[] = {{7, 21}, {15, 18}, {10, 20}, {1, 24}, {2, 24}};
    // A width of 7 leaves 3 spare pixels, 1 before and 2 after, so x is 21. A width of 15
    // overhangs by 2 before and 3 after, so x is 18.
    for (const auto& c : kCases) {
        wxImage canvas = Canvas(50, 30);
        CentreImageInCell(SolidImage(c.width, c.width, 1, 1, 1), canvas, wxRect(20, 5, 10, 10),
                          false);
        EXPECT_EQ(OpaqueBounds(canvas).GetLeft(), c.expectedX) << c.width;
        // Cell and image are square and the cell's y is 15 less than its x, so one expected number
        // serves both axes.
        EXPECT_EQ(OpaqueBounds(canvas).GetTop(), c.expectedX - 15) << c.width;
    }
    wxImage canvas = Canvas(20, 20);
    // Spare space of 6 each way puts the image at (3, 3), and the turn moves its mark to (3 + 2, 3
    // + 1).
    CentreImageInCell(MarkedImage(), canvas, wxRect(0, 0, 9, 8), true);
    EXPECT_EQ(OpaqueBounds(canvas), wxRect(3, 3, 3, 2));
    EXPECT_EQ(PixelAt(canvas, 5, 4), (TestPixel{200, 0, 0, 255})) << "turned";
}

TEST(CellRectangles, TruncateAndLeaveTheRemainderOut) {
    struct Case {
        const char* what;
        wxRect (*operation)(const wxRect&);
        wxRect expected;
    };
    // Of the rectangle (1, 2, 10, 11).
    const Case kCases[] = {
        {"top half", RectTopHalf, {1, 2, 10, 5}},
        {"bottom half", RectBottomHalf, {1, 7, 10, 5}},
        {"left half", RectLeftHalf, {1, 2, 5, 11}},
        {"right half", RectRightHalf, {6, 2, 5, 11}},
        {"top third", RectTopThird, {1, 2, 10, 3}},
        {"middle row third", RectMiddleRowThird, {1, 5, 10, 3}},
        {"bottom third", RectBottomThird, {1, 8, 10, 3}},
        {"left third", RectLeftThird, {1, 2, 3, 11}},
        {"middle column third", RectMiddleColumnThird, {4, 2, 3, 11}},
        {"right third", RectRightThird, {7, 2, 3, 11}},
    };
    // Thirds of 11 rows are 3 high and start at 2, 5 and 8, so rows 11 and 12 belong to none.
    // Thirds of 10 columns start at 1, 4 and 7 and leave out column 10.
    for (const auto& c : kCases) EXPECT_EQ(c.operation(wxRect(1, 2, 10, 11)), c.expected) << c.what;
}

TEST(GridCells, SplitTheAreaByCountAndShape) {
    // Neither side divides evenly by 3 or 4, so the truncation shows in the expected cells.
    const wxRect area(1, 2, 10, 13);
    const auto two = GridCells<2>(true, area);
    EXPECT_EQ(two[0], wxRect(1, 2, 10, 6));
    EXPECT_EQ(two[1], wxRect(1, 8, 10, 6));
    EXPECT_EQ(GridCells<2>(false, area)[1], wxRect(6, 2, 5, 13));
    EXPECT_EQ(GridCells<4>(true, area)[3], wxRect(6, 8, 5, 6));
    // Cell 5 is row 2, column 1: y is 2 + 2 * 4 and x is 1 + 5.
    EXPECT_EQ(GridCells<6>(true, area)[5], wxRect(6, 10, 5, 4));
    EXPECT_EQ(GridCells<6>(false, area)[5], wxRect(7, 8, 3, 6));
    const auto eightWide = GridCells<8>(false, area);
    // Quarters are halves of halves: 10 becomes 5, then 2. Columns 5 and 10 are in no cell.
    const int kQuarterX[] = {1, 3, 6, 8};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(eightWide[i], wxRect(kQuarterX[i % 4], i < 4 ? 2 : 8, 2, 6)) << i;
    }
    // The last row starts after the upper half of 6 and a quarter of 3.
    EXPECT_EQ(GridCells<8>(true, area)[7], wxRect(6, 2 + 6 + 3, 5, 3));
    EXPECT_EQ(GridCells<9>(false, area)[4], wxRect(4, 6, 3, 4));
    EXPECT_EQ(GridCells<16>(true, area)[15], wxRect(8, 2 + 6 + 3, 2, 3));
}

// The order in which an N-up grid's cells fill, as cell numbers from 1, on a tall and a wide sheet.
template <std::size_t N>
void ExpectFillOrder(bool tall, const std::vector<std::size_t>& expected) {
    const auto& order = GridFillOrder<N>(tall);
    // Stops here on a wrong length, before the loop can read past the end of the expected list.
    ASSERT_EQ(order.size(), expected.size());
    for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(order[i] + 1, expected[i]) << N << "-up " << i;
}

TEST(GridFillOrder, FollowsTheTableForEveryGrid) {
    ExpectFillOrder<2>(true, {1, 2});
    ExpectFillOrder<2>(false, {1, 2});
    ExpectFillOrder<4>(true, {1, 2, 3, 4});
    ExpectFillOrder<4>(false, {1, 3, 2, 4});
    ExpectFillOrder<6>(true, {1, 3, 5, 2, 4, 6});
    ExpectFillOrder<6>(false, {1, 2, 3, 4, 5, 6});
    ExpectFillOrder<8>(true, {1, 3, 2, 4, 5, 7, 6, 8});
    ExpectFillOrder<8>(false, {1, 2, 5, 6, 3, 4, 7, 8});
    ExpectFillOrder<9>(true, {1, 4, 7, 2, 5, 8, 3, 6, 9});
    ExpectFillOrder<9>(false, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    ExpectFillOrder<16>(true, {1, 2, 5, 6, 3, 4, 7, 8, 9, 10, 13, 14, 11, 12, 15, 16});
    ExpectFillOrder<16>(false, {1, 5, 2, 6, 9, 13, 10, 14, 3, 7, 4, 8, 11, 15, 12, 16});
}

// Every cell gets an image as large as the area flush at its top left, so it spills over every
// cell to its right and below: the colour left at a cell's corner is that of the last placed
// image whose cell starts at or above and left of it.
template <std::size_t N, typename Place>
void ExpectSpillsInFillOrder(bool tall, Place place) {
    // Both sides divide evenly by 2, 3 and 4, so no grid here leaves a remainder.
    const wxRect area(0, 0, 48, 36);
    std::vector<wxImage> images;
    // Red carries the image's index times ten, at most 150 for 16 images, so it fits a byte and
    // differs for each image.
    for (std::size_t i = 0; i < N; ++i)
        images.push_back(SolidImage(48, 36, static_cast<int>(i) * 10, 1, 2));
    wxImage canvas = Canvas(48, 36);
    place(canvas, area, images);
    const auto cells = GridCells<N>(tall, area);
    const auto& order = GridFillOrder<N>(tall);
    for (std::size_t c = 0; c < N; ++c) {
        // N matches no image. It is always replaced, because the cell itself meets the condition
        // below.
        std::size_t last = N;
        for (const std::size_t i : order) {
            if (cells[i].x <= cells[c].x && cells[i].y <= cells[c].y) last = i;
        }
        EXPECT_EQ(PixelAt(canvas, cells[c].x, cells[c].y).red, static_cast<int>(last) * 10)
            << N << "-up " << (tall ? "tall" : "wide") << " cell " << c + 1;
    }
}

template <std::size_t N, typename Function>
void ExpectPlaceAndRepeat(bool tall, Function placeImages) {
    ExpectSpillsInFillOrder<N>(
        tall, [&](wxImage& canvas, const wxRect& area, const std::vector<wxImage>& images) {
            // The items keep pointers to the images, which the caller's vector holds until the
            // placing is done.
            std::vector<ImageCellItem> items;
            for (const auto& image : images) items.emplace_back(image, kAlignLeft | kAlignTop);
            // ImageCellItem has no default constructor, so the array cannot be created first and
            // filled later. The index sequence expands to items[0] up to items[N - 1] in one
            // initialiser.
            CellItems<N> array = [&]<std::size_t... I>(std::index_sequence<I...>) {
                return CellItems<N>{items[I]...};
            }
            (std::make_index_sequence<N>());
            placeImages(canvas, tall, area, array);
        });
}

TEST(PlaceImages, FillEveryGridInItsOrder) {
    for (const bool tall : {true, false}) {
        ExpectPlaceAndRepeat<2>(tall, PlaceImages2Up);
        ExpectPlaceAndRepeat<4>(tall, PlaceImages4Up);
        ExpectPlaceAndRepeat<6>(tall, PlaceImages6Up);
        ExpectPlaceAndRepeat<8>(tall, PlaceImages8Up);
        ExpectPlaceAndRepeat<9>(tall, PlaceImages9Up);
        ExpectPlaceAndRepeat<16>(tall, PlaceImages16Up);
    }
}

TEST(PlaceImages, TurnEachItemByItsOwnFlag) {
    wxImage canvas = Canvas(20, 10);
    const wxImage image = MarkedImage();
    // A wide 2-up splits the area into two 10 x 10 cells. Turning mirrors alignment 0 to the
    // bottom right, so the first image starts at (7, 8) and its mark lands on (9, 9).
    PlaceImages2Up(canvas, false, wxRect(0, 0, 20, 10),
                   {ImageCellItem(image, 0, true), ImageCellItem(image, 0, false)});
    EXPECT_EQ(PixelAt(canvas, 9, 9), (TestPixel{200, 0, 0, 255})) << "turned to the bottom right";
    EXPECT_EQ(PixelAt(canvas, 10, 0), (TestPixel{200, 0, 0, 255}));
    ImageCellItem copy = ImageCellItem(image);
    EXPECT_EQ(copy.alignment, 17);
    EXPECT_FALSE(copy.rotate180);
    // A bool as second argument picks the constructor for the turn; it is not converted to
    // alignment 1.
    EXPECT_EQ(ImageCellItem(image, true).alignment, 17);
}

// A 2 x 2 image: every cell of an area of 4 x 4 pixels per cell gets it centred at (1, 1), with
// the mark at the top left unless that cell's flag turns it.
template <std::size_t N, typename Repeat>
void ExpectRepeated(bool tall, int columns, Repeat repeat) {
    wxImage image = SolidImage(2, 2, 0, 0, 200);
    image.SetRGB(0, 0, 200, 0, 0);
    const int rows = static_cast<int>(N) / columns;
    wxImage canvas = Canvas(4 * columns, 4 * rows);
    CellFlags<N> flags{};
    // Turns cells 0, 3, 6 and so on, so turned and unturned cells are mixed and a flag applied to
    // the wrong cell shows.
    for (std::size_t i = 0; i < N; i += 3) flags[i] = true;
    repeat(image, canvas, tall, wxRect(0, 0, 4 * columns, 4 * rows), flags);
    for (std::size_t i = 0; i < N; ++i) {
        // The image leaves 2 spare pixels in its cell, hence the offset of 1, and a turn moves the
        // mark one further on each axis. With 3 columns, cell 3 is turned and has its mark at (2,
        // 6).
        const int x = 4 * (static_cast<int>(i) % columns) + 1 + (flags[i] ? 1 : 0);
        const int y = 4 * (static_cast<int>(i) / columns) + 1 + (flags[i] ? 1 : 0);
        EXPECT_EQ(PixelAt(canvas, x, y), (TestPixel{200, 0, 0, 255})) << N << "-up cell " << i;
    }
    // A margin of one pixel stays clear all round, which also shows that nothing was pasted
    // outside the cells.
    EXPECT_EQ(OpaqueBounds(canvas), wxRect(1, 1, 4 * columns - 2, 4 * rows - 2));
}

TEST(RepeatImage, PutsTheImageIntoEveryCell) {
    // The column count must agree with the grid's shape for that sheet, since the helper derives
    // the canvas size and the mark positions from it.
    ExpectRepeated<2>(true, 1, RepeatImage2Up);
    ExpectRepeated<2>(false, 2, RepeatImage2Up);
    ExpectRepeated<4>(true, 2, RepeatImage4Up);
    ExpectRepeated<6>(true, 2, RepeatImage6Up);
    ExpectRepeated<6>(false, 3, RepeatImage6Up);
    ExpectRepeated<8>(true, 2, RepeatImage8Up);
    ExpectRepeated<8>(false, 4, RepeatImage8Up);
    ExpectRepeated<9>(false, 3, RepeatImage9Up);
    ExpectRepeated<16>(true, 4, RepeatImage16Up);
}

}  // namespace
