/*
 * Places number images on the three sheets of a stack, one to a sheet or N to a grid. Each
 * function sends its front, middle and back items to the matching sheet with the same page area,
 * and the grid versions also pass on the shared portrait flag.
 */
#include "wxUI/preview/print_preview_sheets.h"

#include <utility>

void PlaceStackCells1Up(const PrintPreviewSheets& stack, const ImageCellItem& front,
                        const ImageCellItem& middle, const ImageCellItem& back) {
    const std::pair<wxImage*, const ImageCellItem*> sheets[] = {
        {stack.front, &front}, {stack.middle, &middle}, {stack.back, &back}};
    for (const auto& [sheet, item] : sheets) {
        PlaceImageInCell(*item->image, *sheet, *stack.pageArea, item->alignment, item->rotate180);
    }
}

// The count is pasted into both names, so each use needs a matching PlaceImages function.
#define PD_PLACE_STACK_CELLS(n)                                                             \
    void PlaceStackCells##n##Up(const PrintPreviewSheets& stack, const CellItems<n>& front, \
                                const CellItems<n>& middle, const CellItems<n>& back) {     \
        PlaceImages##n##Up(*stack.front, stack.portrait, *stack.pageArea, front);           \
        PlaceImages##n##Up(*stack.middle, stack.portrait, *stack.pageArea, middle);         \
        PlaceImages##n##Up(*stack.back, stack.portrait, *stack.pageArea, back);             \
    }
PD_PLACE_STACK_CELLS(2)
PD_PLACE_STACK_CELLS(4)
PD_PLACE_STACK_CELLS(6)
PD_PLACE_STACK_CELLS(8)
PD_PLACE_STACK_CELLS(9)
PD_PLACE_STACK_CELLS(16)
#undef PD_PLACE_STACK_CELLS
