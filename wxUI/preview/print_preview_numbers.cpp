// The page numbers on the print preview's three sheets and the turned-up corners that show the
// number printed on a sheet's other side.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "wxUI/controls/images.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/image_store.h"
#include "wxUI/preview/page_number_image.h"
#include "wxUI/preview/page_order.h"
#include "wxUI/preview/print_preview.h"
#include "wxUI/preview/print_preview_parts.h"

namespace {

constexpr double kSixteenUpNumberScale = 0.75;
constexpr double kCornerNumberScale = 0.7;

// Unscoped so that a sheet indexes the arrays below; the front, middle, back order is also the one
// PlaceOnStack and TurnCorners unpack.
enum Sheet : std::size_t { kFront, kMiddle, kBack };

// What the three sheets show: the page in each cell (row order), none on a blank sheet, and the
// number in each turned corner.
struct NumberPlan {
    unsigned cells = 1;
    std::array<std::vector<unsigned long>, 3> pages;
    CellFlags<2> turned{};
    // Without a value, a turned corner is drawn with no digits on it.
    std::array<std::optional<unsigned long>, 3> corner;
    bool cornerTurned180 = false;
    bool smallCentred = false;  // sixteen cells: reduced and centred on every sheet
};

// The side each sheet shows: 1, then 2 and 3, or 3 and 5 when two-sided.
unsigned long SideOf(Sheet sheet, const PrintPreviewFacts& facts) {
    constexpr unsigned long kOneSided[] = {1, 2, 3};
    constexpr unsigned long kTwoSided[] = {1, 3, 5};
    // A two-sided sheet has its other side at this number plus one: the front shows 1 over 2, the
    // middle 3 over 4, the back 5 over 6.
    return facts.twoSided ? kTwoSided[sheet] : kOneSided[sheet];
}

struct Grid {
    unsigned long rows;
    unsigned long columns;
    PageOrderFlags reverse;  // the order with reverse order
};

// Layout "None" with an N-up count, "2in1" and the two "4in1" layouts.
std::optional<Grid> NUpGrid(const PrintPreviewFacts& facts) {
    const bool portrait = facts.portraitPages;
    // Two landscape pages stand in a single column, where a right-to-left order would swap
    // nothing, so their reverse order runs from the bottom up.
    const PageOrderFlags turnedOrder = portrait ? kPageOrderRightToLeft : kPageOrderBottomUp;
    switch (facts.layout) {
        case PdLayout_e::k2in1:
            return Grid{portrait ? 1ul : 2ul, portrait ? 2ul : 1ul, turnedOrder};
        case PdLayout_e::k4in1Horizontal:
        case PdLayout_e::k4in1Vertical:
            return Grid{2, 2, turnedOrder};
        case PdLayout_e::kNone:
            // The N-up count matters only here; under a layout of its own the count is ignored.
            break;
        default:
            return std::nullopt;
    }
    switch (facts.nup) {
        case PdNUpCount_e::k2:
        case PdNUpCount_e::k2Reverse:
            return Grid{portrait ? 1ul : 2ul, portrait ? 2ul : 1ul, turnedOrder};
        case PdNUpCount_e::k4:
        case PdNUpCount_e::k4Reverse:
            return Grid{2, 2, kPageOrderRightToLeft};
        case PdNUpCount_e::k6:
        case PdNUpCount_e::k6Reverse:
            return Grid{portrait ? 2ul : 3ul, portrait ? 3ul : 2ul, kPageOrderRightToLeft};
        case PdNUpCount_e::k8:
        case PdNUpCount_e::k8Reverse:
            return Grid{portrait ? 2ul : 4ul, portrait ? 4ul : 2ul, kPageOrderRightToLeft};
        case PdNUpCount_e::k9:
        case PdNUpCount_e::k9Reverse:
            return Grid{3, 3, kPageOrderRightToLeft};
        case PdNUpCount_e::k16:
        case PdNUpCount_e::k16Reverse:
            return Grid{4, 4, kPageOrderRightToLeft};
        default:
            return std::nullopt;
    }
}

NumberPlan PlanFromTable(const PrintPreviewFacts& facts, const Grid& grid) {
    NumberPlan plan;
    const unsigned long n = grid.rows * grid.columns;
    plan.cells = static_cast<unsigned>(n);
    plan.smallCentred = n == 16;
    PageOrderTable table;
    // The table has to reach the last side asked for below: side 6, the back of the third sheet,
    // when two-sided, else side 3.
    BuildPageOrderTable(table, grid.rows, grid.columns, facts.Sides(),
                        facts.reverseOrder ? grid.reverse : kPageOrderLeftToRight);
    const auto page = [&](unsigned long side, unsigned long cell) {
        // Positions count from 1 through the sides one after another. With four cells, side 3
        // begins at (3 - 1) * 4 + 1 = 9, so the middle sheet of a two-sided job shows positions 9
        // to 12.
        return PageAtPosition(table, (side - 1) * n + cell);
    };
    for (const Sheet sheet : {kFront, kMiddle, kBack}) {
        auto& pages = plan.pages[sheet];
        for (unsigned long k = 1; k <= n; ++k) pages.push_back(page(SideOf(sheet, facts), k));
        // The numbers of a vertical four-in-one run down the columns.
        if (facts.layout == PdLayout_e::k4in1Vertical) std::swap(pages[1], pages[2]);
    }
    // The cell behind the turned corner. A left-bound sheet turns at its top right, behind which
    // lies the other side's top left, cell 1; for the other bindings it is the last cell of the
    // first row.
    unsigned long cornerCell = 1;
    if (facts.binding != PdBinding_e::kLeft) {
        // These are table positions, without the swap made above for display: the top right cell
        // of a vertical four-in-one holds the third position, that of a horizontal one the second.
        cornerCell = facts.layout == PdLayout_e::k4in1Vertical ? 3 : grid.columns;
    }
    for (const Sheet sheet : {kFront, kMiddle, kBack}) {
        if (facts.twoSided) plan.corner[sheet] = page(SideOf(sheet, facts) + 1, cornerCell);
    }
    // A blank front shows its unprinted face, so the corner reveals side 1 itself, not the side
    // after it; the back sheet reveals side 3 likewise.
    if (facts.blankFront) plan.corner[kFront] = page(1, cornerCell);
    if (facts.blankBack) plan.corner[kBack] = page(3, cornerCell);
    return plan;
}

unsigned CellsOfLayout(PdLayout_e layout) {
    switch (layout) {
        case PdLayout_e::k4Repeat:
            return 4;
        case PdLayout_e::k8Repeat:
            return 8;
        case PdLayout_e::kNone:
            return 1;
        default:
            return 2;
    }
}

bool IsRepeatReverse(PdLayout_e layout) {
    return layout == PdLayout_e::k2RepeatReverseLeft ||
           layout == PdLayout_e::k2RepeatReverseRight || layout == PdLayout_e::k2RepeatReverseTop ||
           layout == PdLayout_e::k2RepeatReverseBottom;
}

// The two pages of a bound sheet, outer page first, and the corners' numbers.
struct BoundSpread {
    std::array<std::array<unsigned long, 2>, 3> pages;
    std::array<unsigned long, 3> cornerOnTallLeft;
    std::array<unsigned long, 3> corner;
};

// A sheet carries four pages in sequence: the first has 4 and 1 on its face, 2 and 3 behind; the
// next continues with 5 to 8.
constexpr BoundSpread kAdhesiveSpread{{{{4, 1}, {8, 5}, {12, 9}}}, {3, 7, 11}, {2, 6, 10}};
// Twelve pages nested in three sheets: the two numbers on a face add up to 13, as 12 and 1 do, and
// so do the two behind it, 11 and 2.
constexpr BoundSpread kBookletSpread{{{{12, 1}, {10, 3}, {8, 5}}}, {11, 9, 7}, {2, 4, 6}};

NumberPlan PlanBound(const PrintPreviewFacts& facts, const BoundSpread& spread) {
    NumberPlan plan;
    plan.cells = 2;
    // One-sided bound jobs carry no numbers.
    if (!facts.twoSided) return plan;
    const bool tallLeft = !facts.landscapeSheet && facts.binding == PdBinding_e::kLeft;
    for (const Sheet sheet : {kFront, kMiddle, kBack}) {
        auto [outer, inner] = spread.pages[sheet];
        // Reverse order trades the two visible numbers; the corner's number is left alone.
        if (facts.reverseOrder) std::swap(outer, inner);
        plan.pages[sheet] = {outer, inner};
        plan.corner[sheet] = tallLeft ? spread.cornerOnTallLeft[sheet] : spread.corner[sheet];
    }
    if (facts.layout == PdLayout_e::kAdhBinding) {
        const bool top = facts.binding == PdBinding_e::kTop;
        plan.cornerTurned180 = top ? facts.landscapeSheet : !facts.landscapeSheet;
    }
    return plan;
}

// One cell, the repeat layouts and the reversed repeats: each sheet shows its side's number.
NumberPlan PlanDirect(const PrintPreviewFacts& facts) {
    NumberPlan plan;
    plan.cells = CellsOfLayout(facts.layout);
    for (const Sheet sheet : {kFront, kMiddle, kBack}) {
        // Repeats show one page several times: the middle sheet of a two-sided four-repeat gets 3
        // in its four cells and 4 in its corner.
        plan.pages[sheet].assign(plan.cells, SideOf(sheet, facts));
        if (facts.twoSided) plan.corner[sheet] = SideOf(sheet, facts) + 1;
    }
    if (facts.blankFront) plan.corner[kFront] = 1;
    if (facts.blankBack) plan.corner[kBack] = 3;
    if (IsRepeatReverse(facts.layout)) {
        const bool firstTurned = facts.layout == PdLayout_e::k2RepeatReverseLeft ||
                                 facts.layout == PdLayout_e::k2RepeatReverseTop;
        // One of the two copies stands on its head: the first for the left and top variants, the
        // second for right and bottom.
        plan.turned = {firstTurned, !firstTurned};
        const bool turn = facts.portraitPages ? facts.binding != PdBinding_e::kRight
                                              : facts.binding == PdBinding_e::kTop;
        // Turned when exactly one of the two conditions holds. Portrait pages bound at the left
        // give turn = true, so the left variant keeps its corner number upright and the right
        // variant turns it by 180 degrees.
        plan.cornerTurned180 = turn != firstTurned;
    }
    return plan;
}

NumberPlan PlanNumbers(const PrintPreviewFacts& facts) {
    // The grid comes first, and it refuses the bound layouts, so a leftover N-up count cannot
    // reach them.
    if (const auto grid = NUpGrid(facts)) return PlanFromTable(facts, *grid);
    if (facts.layout == PdLayout_e::kAdhBinding) return PlanBound(facts, kAdhesiveSpread);
    if (facts.layout == PdLayout_e::kBooklet) return PlanBound(facts, kBookletSpread);
    return PlanDirect(facts);
}

// Unpacks the vector into the fixed-size list; it must hold at least N items, which PlaceNumbers
// ensures by adding one per cell.
template <std::size_t N, std::size_t... I>
CellItems<N> ItemsOf(const std::vector<ImageCellItem>& items, std::index_sequence<I...>) {
    return {items[I]...};
}

template <std::size_t N>
CellItems<N> ItemsOf(const std::vector<ImageCellItem>& items) {
    return ItemsOf<N>(items, std::make_index_sequence<N>());
}

void PlaceOnStack(const PrintPreviewSheets& stack, unsigned cells,
                  const std::array<std::vector<ImageCellItem>, 3>& items) {
    const auto& [front, middle, back] = items;
    switch (cells) {
        case 2:
            return PlaceStackCells2Up(stack, ItemsOf<2>(front), ItemsOf<2>(middle),
                                      ItemsOf<2>(back));
        case 4:
            return PlaceStackCells4Up(stack, ItemsOf<4>(front), ItemsOf<4>(middle),
                                      ItemsOf<4>(back));
        case 6:
            return PlaceStackCells6Up(stack, ItemsOf<6>(front), ItemsOf<6>(middle),
                                      ItemsOf<6>(back));
        case 8:
            return PlaceStackCells8Up(stack, ItemsOf<8>(front), ItemsOf<8>(middle),
                                      ItemsOf<8>(back));
        case 9:
            return PlaceStackCells9Up(stack, ItemsOf<9>(front), ItemsOf<9>(middle),
                                      ItemsOf<9>(back));
        case 16:
            return PlaceStackCells16Up(stack, ItemsOf<16>(front), ItemsOf<16>(middle),
                                       ItemsOf<16>(back));
        default:
            return PlaceStackCells1Up(stack, front[0], middle[0], back[0]);
    }
}

void PlaceNumbers(const PrintPreviewFacts& facts, const NumberPlan& plan,
                  const PrintPreviewSheets& stack) {
    // A vector would move its images as it grows. The deque also has to outlive the PlaceOnStack
    // call below.
    std::deque<wxImage> reduced;  // stable addresses for the cell items
    std::array<std::vector<ImageCellItem>, 3> items;
    const bool blank[] = {facts.blankFront, false, facts.blankBack};
    for (const Sheet sheet : {kFront, kMiddle, kBack}) {
        // On the sheets behind, left alignment without a vertical flag puts the number at the top
        // left of its cell.
        const int alignment = sheet == kFront || plan.smallCentred ? kAlignCentre : kAlignLeft;
        for (unsigned k = 0; k < plan.cells; ++k) {
            const bool turned = k < plan.turned.size() && plan.turned[k];
            const auto& pages = plan.pages[sheet];
            if (blank[sheet] || k >= pages.size()) {
                // An item is added even where nothing is drawn, so that the list keeps one entry
                // per cell.
                items[sheet].emplace_back(wxNullImage, alignment, turned);
                continue;
            }
            const wxImage* number = &PageNumberImage(pages[k]);
            if (plan.smallCentred) {
                number = &reduced.emplace_back(TvCcScaleImage(*number, kSixteenUpNumberScale));
            }
            items[sheet].emplace_back(*number, alignment, turned);
        }
    }
    PlaceOnStack(stack, plan.cells, items);
}

struct CornerArt {
    const char* name;
    int alignment;        // of the corner on the sheet
    int numberAlignment;  // of the number inside the corner
};

// The corner lies away from the bound edge. The picture, its alignment and the rectangle cleared
// in TurnCorners name the same corner and must change together.
CornerArt CornerOf(PdBinding_e binding) {
    if (binding == PdBinding_e::kRight)
        return {"PRINTPREVIEW_IMG_EDTL", kAlignLeft, kAlignRight | kAlignBottom};
    if (binding == PdBinding_e::kTop) {
        return {"PRINTPREVIEW_IMG_EDBR", kAlignRight | kAlignBottom, kAlignLeft};
    }
    return {"PRINTPREVIEW_IMG_EDTR", kAlignRight, kAlignLeft | kAlignBottom};
}

wxImage NumberedCorner(const wxImage& corner, const CornerArt& art, unsigned long number,
                       const PrintPreviewFacts& facts, bool turned180) {
    wxImage digits = TvCcScaleImage(PageNumberImage(number), kCornerNumberScale);
    if (!digits.IsOk()) return corner;
    // Clockwise for a right binding, anticlockwise for left and top.
    digits = digits.Rotate90(facts.binding == PdBinding_e::kRight);
    if (turned180) digits = digits.Rotate180();
    wxImage numbered = corner;
    PlaceImageInCell(digits, numbered, ImageRect(numbered), art.numberAlignment, false);
    return numbered;
}

void TurnCorners(const PrintPreviewFacts& facts, const NumberPlan& plan,
                 const PrintPreviewSheets& stack) {
    const CornerArt art = CornerOf(facts.binding);
    const wxImage& corner = PdHeldImage(art.name);
    // Leaves before a corner is cleared, so without the picture the sheets stay whole.
    if (!corner.IsOk()) return;
    const wxImage& front = *stack.front;
    const int cw = corner.GetWidth();
    const int ch = corner.GetHeight();
    const int right = front.GetWidth() - cw;
    PrintPreviewRect cleared;
    if (facts.binding == PdBinding_e::kRight) {
        cleared.Set(0, 0, cw, ch);
    } else if (facts.binding == PdBinding_e::kTop) {
        cleared.Set(right, front.GetHeight() - ch, cw, ch);
    } else {
        cleared.Set(right, 0, cw, ch);
    }
    const std::pair<wxImage*, bool> sheets[] = {{stack.front, facts.twoSided || facts.blankFront},
                                                {stack.middle, facts.twoSided},
                                                {stack.back, facts.twoSided || facts.blankBack}};
    for (const Sheet sheet : {kFront, kMiddle, kBack}) {
        const auto& [image, turned] = sheets[sheet];
        if (!turned) continue;
        // Clearing comes before placing: the sheet's own corner has to become transparent so that
        // the background can show beside the fold.
        ClearImageRect(cleared.Rect(), *image);
        const std::optional<unsigned long>& number = plan.corner[sheet];
        const wxImage shown =
            number ? NumberedCorner(corner, art, *number, facts, plan.cornerTurned180) : corner;
        PlaceImageInCell(shown, *image, ImageRect(*image), art.alignment, false);
    }
}

}  // namespace

void AddPrintPreviewNumbers(const PrintPreviewFacts& facts, const PrintPreviewSheets& stack) {
    const NumberPlan plan = PlanNumbers(facts);
    // Numbers first: TurnCorners then wipes out whatever digits reach into the corner.
    PlaceNumbers(facts, plan, stack);
    if (facts.TurnedCorners()) TurnCorners(facts, plan, stack);
}

void ClearImageRect(const wxRect& rect, wxImage& image) {
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1) return;
    const std::int64_t width = image.GetWidth();
    const std::int64_t height = image.GetHeight();
    // In a 10 x 8 image, a rectangle of 10 x 10 at (7, 5) is cut to 3 x 3. A negative size becomes
    // 0 and ends the call below.
    const std::int64_t x0 = std::clamp<std::int64_t>(rect.x, 0, width);
    const std::int64_t y0 = std::clamp<std::int64_t>(rect.y, 0, height);
    const std::int64_t w = std::clamp<std::int64_t>(rect.width, 0, width - x0);
    const std::int64_t h = std::clamp<std::int64_t>(rect.height, 0, height - y0);
    if (w == 0 || h == 0) return;
    // Copies of a wxImage share their pixels; without this the writes below would show in the
    // other copies too.
    image.UnShare();
    unsigned char* data = image.GetData();
    // Without an alpha channel the pixels turn black but cannot turn transparent.
    unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (std::int64_t y = y0; y < y0 + h; ++y) {
        const auto row = static_cast<std::size_t>(y * width + x0);
        std::memset(data + 3 * row, 0, 3 * static_cast<std::size_t>(w));
        if (alpha) std::memset(alpha + row, 0, static_cast<std::size_t>(w));
    }
}
