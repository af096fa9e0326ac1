#pragma once
// Placing images into the cells of the N-up grids of the illustrations and the print preview.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <array>

// Bits of a cell alignment: horizontally 0x02 right, else 0x01 centred, else left; vertically
// 0x20 bottom, else 0x10 centred, else top.
enum CellAlignment : int {
    kAlignLeft = 0x00,
    kAlignHorizontalCentre = 0x01,
    kAlignRight = 0x02,
    kAlignTop = 0x00,
    kAlignVerticalCentre = 0x10,
    kAlignBottom = 0x20,
    kAlignCentre = kAlignHorizontalCentre | kAlignVerticalCentre,
};

// What goes into one cell; the image is owned elsewhere and outlives the layout call.
struct ImageCellItem {
    ImageCellItem(const wxImage& cellImage, int cellAlignment = kAlignCentre, bool turned = false)
        : image(&cellImage), alignment(cellAlignment), rotate180(turned) {}
    ImageCellItem(const wxImage& cellImage, bool turned)
        : image(&cellImage), alignment(kAlignCentre), rotate180(turned) {}

    const wxImage* image;
    int alignment;
    bool rotate180;
};

// Pastes the image into the cell by the alignment, turned by 180 degrees (and the alignment
// mirrored) when rotate180 is set; only the target's edges clip it.
void PlaceImageInCell(const wxImage& image, wxImage& target, const wxRect& cell, int alignment,
                      bool rotate180);
// Pastes the image centred on the cell, turned by 180 degrees when rotate180 is set.
void CentreImageInCell(const wxImage& image, wxImage& target, const wxRect& cell, bool rotate180);

// Halves and thirds of a rectangle; a remainder at the right or bottom is in no cell.
wxRect RectTopHalf(const wxRect& r);
wxRect RectBottomHalf(const wxRect& r);
wxRect RectLeftHalf(const wxRect& r);
wxRect RectRightHalf(const wxRect& r);
wxRect RectTopThird(const wxRect& r);
wxRect RectMiddleRowThird(const wxRect& r);
wxRect RectBottomThird(const wxRect& r);
wxRect RectLeftThird(const wxRect& r);
wxRect RectMiddleColumnThird(const wxRect& r);
wxRect RectRightThird(const wxRect& r);

// The cells of an N-up grid over the area in row order; tall is a portrait sheet.
template <std::size_t N>
std::array<wxRect, N> GridCells(bool tall, const wxRect& area);
// The order the grid's cells are filled in (indexes in row order); a later image covers an
// earlier one where it spills over its cell.
template <std::size_t N>
const std::array<std::size_t, N>& GridFillOrder(bool tall);

// Items and flags are given in row order: left to right, rows from the top.
template <std::size_t N>
using CellItems = std::array<ImageCellItem, N>;
template <std::size_t N>
using CellFlags = std::array<bool, N>;

void PlaceImages2Up(wxImage& target, bool tall, const wxRect& area, const CellItems<2>& items);
void PlaceImages4Up(wxImage& target, bool tall, const wxRect& area, const CellItems<4>& items);
void PlaceImages6Up(wxImage& target, bool tall, const wxRect& area, const CellItems<6>& items);
void PlaceImages8Up(wxImage& target, bool tall, const wxRect& area, const CellItems<8>& items);
void PlaceImages9Up(wxImage& target, bool tall, const wxRect& area, const CellItems<9>& items);
void PlaceImages16Up(wxImage& target, bool tall, const wxRect& area, const CellItems<16>& items);

void RepeatImage2Up(const wxImage& image, wxImage& target, bool tall, const wxRect& area,
                    const CellFlags<2>& rotate180);
void RepeatImage4Up(const wxImage& image, wxImage& target, bool tall, const wxRect& area,
                    const CellFlags<4>& rotate180);
void RepeatImage6Up(const wxImage& image, wxImage& target, bool tall, const wxRect& area,
                    const CellFlags<6>& rotate180);
void RepeatImage8Up(const wxImage& image, wxImage& target, bool tall, const wxRect& area,
                    const CellFlags<8>& rotate180);
void RepeatImage9Up(const wxImage& image, wxImage& target, bool tall, const wxRect& area,
                    const CellFlags<9>& rotate180);
void RepeatImage16Up(const wxImage& image, wxImage& target, bool tall, const wxRect& area,
                     const CellFlags<16>& rotate180);
