#pragma once
// The three sheets of the print preview as its page-number placement sees them, the corner it
// turns up, and the placing of one number image per cell on all three sheets.

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstdint>

#include "wxUI/preview/cell_placement.h"

// Owns nothing: the composition keeps the sheets and the page area alive and unchanged while the
// record is in use.
struct PrintPreviewSheets {
    PrintPreviewSheets(wxImage* frontSheet, wxImage* middleSheet, wxImage* backSheet,
                       bool portraitSheet, const wxRect* area)
        : front(frontSheet),
          middle(middleSheet),
          back(backSheet),
          portrait(portraitSheet),
          pageArea(area) {}

    wxImage* front;
    wxImage* middle;
    wxImage* back;
    bool portrait;  // drawn from the upright sheet: the N-up grids stand tall
    const wxRect* pageArea;
};

// The corner of a sheet that the preview turns up; empty until set.
class PrintPreviewRect {
public:
    void Set(int x, int y, int width, int height) {
        m_x = x;
        m_y = y;
        m_width = width;
        m_height = height;
    }
    std::int32_t X() const { return m_x; }
    std::int32_t Y() const { return m_y; }
    std::int32_t Width() const { return m_width; }
    std::int32_t Height() const { return m_height; }
    wxRect Rect() const { return wxRect(m_x, m_y, m_width, m_height); }

private:
    std::int32_t m_x = 0;
    std::int32_t m_y = 0;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
};

// One item per sheet, placed in the whole page area.
void PlaceStackCells1Up(const PrintPreviewSheets& stack, const ImageCellItem& front,
                        const ImageCellItem& middle, const ImageCellItem& back);
// The N items of each sheet in row order, in the N-up grid of the page area.
void PlaceStackCells2Up(const PrintPreviewSheets& stack, const CellItems<2>& front,
                        const CellItems<2>& middle, const CellItems<2>& back);
void PlaceStackCells4Up(const PrintPreviewSheets& stack, const CellItems<4>& front,
                        const CellItems<4>& middle, const CellItems<4>& back);
void PlaceStackCells6Up(const PrintPreviewSheets& stack, const CellItems<6>& front,
                        const CellItems<6>& middle, const CellItems<6>& back);
void PlaceStackCells8Up(const PrintPreviewSheets& stack, const CellItems<8>& front,
                        const CellItems<8>& middle, const CellItems<8>& back);
void PlaceStackCells9Up(const PrintPreviewSheets& stack, const CellItems<9>& front,
                        const CellItems<9>& middle, const CellItems<9>& back);
void PlaceStackCells16Up(const PrintPreviewSheets& stack, const CellItems<16>& front,
                         const CellItems<16>& middle, const CellItems<16>& back);
