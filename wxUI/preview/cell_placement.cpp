/*
 * Works out where images land in a grid of cells and pastes them there. The N-up functions take
 * the rectangles from GridCells and the sequence from GridFillOrder, then hand each cell to
 * PlaceImageInCell or CentreImageInCell. Those turn the image if asked, compute its top left
 * corner and call PasteImage. Nothing is kept between calls. Since images may overhang their
 * cells, the order of pastes decides what stays visible, while cells, items and flags are indexed
 * in row order throughout.
 */
#include "wxUI/preview/cell_placement.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "wxUI/preview/image_composition.h"

namespace {

// Keeps a position beyond the int range at the nearest end of it, so a far image stays far on the
// same side instead of wrapping round.
int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// Turning by 180 degrees moves a corner or an edge to the opposite one.
int MirrorAlignment(int alignment) {
    // The two values of a pair add up to 34. The centre, 17, is its own opposite and is returned
    // unchanged, as is a value with both bits of an axis set, such as 3 or 48.
    constexpr int kPairs[][2] = {{0, 34}, {1, 33}, {2, 32}, {16, 18}};
    for (const auto& pair : kPairs) {
        if (alignment == pair[0]) return pair[1];
        if (alignment == pair[1]) return pair[0];
    }
    return alignment;
}

// The offset of an image of the given length inside a cell, by the alignment's two bits.
std::int64_t AlignedOffset(int cellLength, int imageLength, int alignment, int flush, int centred) {
    // Widened before subtracting so that extreme lengths cannot overflow; negative when the image
    // is larger than the cell.
    const std::int64_t difference = std::int64_t{cellLength} - imageLength;
    // Tested before the centring bit, so it wins when both are set: 3 aligns to the right.
    if (alignment & flush) return difference;
    // Division truncates towards zero: 5 spare pixels give 2, and an image 5 too long gives -2,
    // overhanging by 2 before the cell and 3 after it.
    if (alignment & centred) return difference / 2;
    return 0;
}

// Mirroring along both axes equals a half turn. Mirror returns a new image, so the source keeps
// its pixels.
wxImage Turned(const wxImage& image) { return image.Mirror(true).Mirror(false); }

// The spans of a rectangle split into 1 to 4 columns (or rows): halves, thirds, or halves of
// halves.
std::array<wxRect, 4> Columns(const wxRect& r, std::size_t count) {
    // Entries past the count stay empty rectangles, so callers must read only the first count of
    // them.
    switch (count) {
        case 2:
            return {RectLeftHalf(r), RectRightHalf(r)};
        case 3:
            return {RectLeftThird(r), RectMiddleColumnThird(r), RectRightThird(r)};
        // Halving twice also truncates twice: a width of 10 from x 1 becomes 5, then 2, with
        // columns starting at 1, 3, 6 and 8.
        case 4:
            return {RectLeftHalf(RectLeftHalf(r)), RectRightHalf(RectLeftHalf(r)),
                    RectLeftHalf(RectRightHalf(r)), RectRightHalf(RectRightHalf(r))};
        default:
            return {r};
    }
}

std::array<wxRect, 4> Rows(const wxRect& r, std::size_t count) {
    switch (count) {
        case 2:
            return {RectTopHalf(r), RectBottomHalf(r)};
        case 3:
            return {RectTopThird(r), RectMiddleRowThird(r), RectBottomThird(r)};
        case 4:
            return {RectTopHalf(RectTopHalf(r)), RectBottomHalf(RectTopHalf(r)),
                    RectTopHalf(RectBottomHalf(r)), RectBottomHalf(RectBottomHalf(r))};
        default:
            return {r};
    }
}

// Columns times rows must equal the cell count, because GridCells fills its array by these two
// numbers.
struct GridShape {
    std::size_t columns;
    std::size_t rows;
};

template <std::size_t N>
GridShape Shape(bool tall);
template <>
GridShape Shape<2>(bool tall) {
    return tall ? GridShape{1, 2} : GridShape{2, 1};
}
// The sheet's shape makes no difference to a square grid's cells, only to the order they are
// filled in.
template <>
GridShape Shape<4>(bool) {
    return {2, 2};
}
template <>
GridShape Shape<6>(bool tall) {
    return tall ? GridShape{2, 3} : GridShape{3, 2};
}
template <>
GridShape Shape<8>(bool tall) {
    return tall ? GridShape{2, 4} : GridShape{4, 2};
}
template <>
GridShape Shape<9>(bool) {
    return {3, 3};
}
template <>
GridShape Shape<16>(bool) {
    return {4, 4};
}

template <std::size_t N>
void PlaceAll(wxImage& target, bool tall, const wxRect& area, const CellItems<N>& items) {
    const auto cells = GridCells<N>(tall, area);
    // The index picks both item and cell, so the order never moves an image to another cell. In a
    // wide 4-up the order 0, 2, 1, 3 lets item 1 cover item 2 where they overlap.
    for (const std::size_t i : GridFillOrder<N>(tall)) {
        const ImageCellItem& item = items[i];
        PlaceImageInCell(*item.image, target, cells[i], item.alignment, item.rotate180);
    }
}

template <std::size_t N>
void RepeatAll(const wxImage& image, wxImage& target, bool tall, const wxRect& area,
               const CellFlags<N>& rotate180) {
    const auto cells = GridCells<N>(tall, area);
    for (const std::size_t i : GridFillOrder<N>(tall))
        CentreImageInCell(image, target, cells[i], rotate180[i]);
}

}  // namespace

void PlaceImageInCell(const wxImage& image, wxImage& target, const wxRect& cell, int alignment,
                      bool rotate180) {
    if (!image.IsOk() || !target.IsOk()) return;
    const wxImage turned = rotate180 ? Turned(image) : wxImage();
    const wxImage& placed = rotate180 ? turned : image;
    // Alignment turns with the image, as if the whole cell were turned. A 3 x 2 image at the top
    // left (0) of the cell (10, 20, 8, 7) goes to 34, so to x 10 + 5 and y 20 + 5.
    if (rotate180) alignment = MirrorAlignment(alignment);
    const std::int64_t x = cell.x + AlignedOffset(cell.width, placed.GetWidth(), alignment,
                                                  kAlignRight, kAlignHorizontalCentre);
    const std::int64_t y = cell.y + AlignedOffset(cell.height, placed.GetHeight(), alignment,
                                                  kAlignBottom, kAlignVerticalCentre);
    PasteImage(placed, target, Saturate(x), Saturate(y), false);
}

// Needs no alignment to mirror, since the centre stays put under a half turn.
void CentreImageInCell(const wxImage& image, wxImage& target, const wxRect& cell, bool rotate180) {
    if (!image.IsOk()) return;
    const wxImage turned = rotate180 ? Turned(image) : wxImage();
    const wxImage& placed = rotate180 ? turned : image;
    const std::int64_t x = cell.x + (std::int64_t{cell.width} - placed.GetWidth()) / 2;
    const std::int64_t y = cell.y + (std::int64_t{cell.height} - placed.GetHeight()) / 2;
    PasteImage(placed, target, Saturate(x), Saturate(y), false);
}

wxRect RectTopHalf(const wxRect& r) { return wxRect(r.x, r.y, r.width, r.height / 2); }
wxRect RectBottomHalf(const wxRect& r) {
    // Starts at the truncated half so that the halves touch: 11 rows from y 2 give 2 to 6 and 7 to
    // 11, leaving row 12 out.
    return wxRect(r.x, r.y + r.height / 2, r.width, r.height / 2);
}
wxRect RectLeftHalf(const wxRect& r) { return wxRect(r.x, r.y, r.width / 2, r.height); }
wxRect RectRightHalf(const wxRect& r) {
    return wxRect(r.x + r.width / 2, r.y, r.width / 2, r.height);
}
wxRect RectTopThird(const wxRect& r) { return wxRect(r.x, r.y, r.width, r.height / 3); }
wxRect RectMiddleRowThird(const wxRect& r) {
    return wxRect(r.x, r.y + r.height / 3, r.width, r.height / 3);
}
wxRect RectBottomThird(const wxRect& r) {
    // Divides before doubling to stay flush with the middle third: a height of 11 steps by 6,
    // where 2 * 11 / 3 would give 7 and open a gap.
    return wxRect(r.x, r.y + 2 * (r.height / 3), r.width, r.height / 3);
}
wxRect RectLeftThird(const wxRect& r) { return wxRect(r.x, r.y, r.width / 3, r.height); }
wxRect RectMiddleColumnThird(const wxRect& r) {
    return wxRect(r.x + r.width / 3, r.y, r.width / 3, r.height);
}
wxRect RectRightThird(const wxRect& r) {
    return wxRect(r.x + 2 * (r.width / 3), r.y, r.width / 3, r.height);
}

template <std::size_t N>
std::array<wxRect, N> GridCells(bool tall, const wxRect& area) {
    const GridShape shape = Shape<N>(tall);
    const auto columns = Columns(area, shape.columns);
    const auto rows = Rows(area, shape.rows);
    std::array<wxRect, N> cells;
    for (std::size_t row = 0; row < shape.rows; ++row) {
        for (std::size_t column = 0; column < shape.columns; ++column) {
            // Columns supply x and width, rows supply y and height. For a wide 6-up over (1, 2,
            // 10, 13), cell 5 is row 1, column 2: (7, 8, 3, 6).
            cells[row * shape.columns + column] =
                wxRect(columns[column].x, rows[row].y, columns[column].width, rows[row].height);
        }
    }
    return cells;
}

// The reference is to a static table, so it stays valid after the call.
template <std::size_t N>
const std::array<std::size_t, N>& GridFillOrder([[maybe_unused]] bool tall) {
    // Cell numbers from 0 in row order.
    static constexpr struct {
        std::array<std::size_t, 2> two{0, 1};
        std::array<std::size_t, 4> fourTall{0, 1, 2, 3};
        std::array<std::size_t, 4> fourWide{0, 2, 1, 3};
        std::array<std::size_t, 6> sixTall{0, 2, 4, 1, 3, 5};
        std::array<std::size_t, 6> sixWide{0, 1, 2, 3, 4, 5};
        // Goes through the upper four cells column by column, then the lower four; the wide order
        // takes the left four row by row, then the right four.
        std::array<std::size_t, 8> eightTall{0, 2, 1, 3, 4, 6, 5, 7};
        std::array<std::size_t, 8> eightWide{0, 1, 4, 5, 2, 3, 6, 7};
        std::array<std::size_t, 9> nineTall{0, 3, 6, 1, 4, 7, 2, 5, 8};
        std::array<std::size_t, 9> nineWide{0, 1, 2, 3, 4, 5, 6, 7, 8};
        std::array<std::size_t, 16> sixteenTall{0, 1, 4,  5,  2,  3,  6,  7,
                                                8, 9, 12, 13, 10, 11, 14, 15};
        std::array<std::size_t, 16> sixteenWide{0, 4, 1, 5, 8,  12, 9,  13,
                                                2, 6, 3, 7, 10, 14, 11, 15};
    } kOrders;
    // The tables differ in type by size, so the branches for other counts must be discarded at
    // compile time.
    if constexpr (N == 2) return kOrders.two;
    if constexpr (N == 4) return tall ? kOrders.fourTall : kOrders.fourWide;
    if constexpr (N == 6) return tall ? kOrders.sixTall : kOrders.sixWide;
    if constexpr (N == 8) return tall ? kOrders.eightTall : kOrders.eightWide;
    if constexpr (N == 9) return tall ? kOrders.nineTall : kOrders.nineWide;
    if constexpr (N == 16) return tall ? kOrders.sixteenTall : kOrders.sixteenWide;
}

// Instantiates the templates here, where their bodies are, so that other sources can link to them.
// A new count needs a Shape specialisation and a fill order as well.
#define PD_CELL_GRID(n)                                                                           \
    template std::array<wxRect, n> GridCells<n>(bool, const wxRect&);                             \
    template const std::array<std::size_t, n>& GridFillOrder<n>(bool);                            \
    void PlaceImages##n##Up(wxImage& target, bool tall, const wxRect& area,                       \
                            const CellItems<n>& items) {                                          \
        PlaceAll<n>(target, tall, area, items);                                                   \
    }                                                                                             \
    void RepeatImage##n##Up(const wxImage& image, wxImage& target, bool tall, const wxRect& area, \
                            const CellFlags<n>& rotate180) {                                      \
        RepeatAll<n>(image, target, tall, area, rotate180);                                       \
    }
PD_CELL_GRID(2)
PD_CELL_GRID(4)
PD_CELL_GRID(6)
PD_CELL_GRID(8)
PD_CELL_GRID(9)
PD_CELL_GRID(16)
#undef PD_CELL_GRID
