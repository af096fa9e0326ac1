/*
 * Draws the print preview as three fanned sheets filled with page thumbnails. GetPrintPreviewFacts
 * reduces the key to checked facts; ComposePrintPreview fills one sheet from them, copies it into
 * front, middle and back, adds marks and numbers, and lets Fan lay them on the background. The
 * thumbnail tables decide picture, variant and grid for each arrangement. PrintPreviewImage is the
 * entry that goes through the cache and adds a clear frame.
 */
#include "wxUI/preview/print_preview.h"

#include "core/model/paper_conversions.h"
#include "wxUI/preview/cell_placement.h"
#include "wxUI/preview/illustration_caches.h"
#include "wxUI/preview/illustration_pattern.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/image_store.h"
#include "wxUI/preview/print_preview_parts.h"
#include "wxUI/preview/shifting_image.h"

namespace {

using Picker = const wxImage& (*)(bool landscape, bool booklet);

// How one arrangement fills its cells: how many, with which thumbnail, which variant.
struct ThumbnailRow {
    // Repeat picks the grid by this number; a count without a grid, such as 1, gives a single
    // centred picture.
    unsigned cells;
    Picker picker;
    bool booklet;
    bool landscapeOnLandscapeSheet;  // else the landscape variant on a portrait sheet
};

// These three adapt pickers without a booklet variant to the signature the rows need, and ignore
// the flag.
const wxImage& Whole(bool landscape, bool) { return GetPreviewContentImage1_1(landscape); }
const wxImage& Half(bool landscape, bool) { return GetPreviewContentImage1_2(landscape); }
const wxImage& Quarter(bool landscape, bool) { return GetPreviewContentImage1_4(landscape); }

constexpr ThumbnailRow kOnePage{1, Whole, false, true};
// Two pages stand across the sheet, so a landscape sheet gets portrait thumbnails and a portrait
// sheet landscape ones.
constexpr ThumbnailRow kTwoPages{2, Half, false, false};
constexpr ThumbnailRow kFourPages{4, Quarter, false, true};

// Layout "None", by N-up count from one page on: forward and reverse share a row.
constexpr ThumbnailRow kNUpRows[] = {
    kOnePage,
    kTwoPages,
    kFourPages,
    {6, GetPreviewContentImage1_6, false, false},
    {8, GetPreviewContentImage1_8, false, false},
    {9, GetPreviewContentImage1_9, false, true},
    {16, GetPreviewContentImage1_16, false, true},
};

// A booklet page holding several pages, by N-up count from two pages on; the page stands across
// the sheet.
constexpr ThumbnailRow kBookletPageRows[] = {
    {2, Quarter, false, true},
    {4, GetPreviewContentImage1_8, false, false},
    {6, GetPreviewContentImage1_6, true, true},
    {8, GetPreviewContentImage1_16, false, true},
    {9, GetPreviewContentImage1_9, true, false},
    {16, GetPreviewContentImage1_16, true, false},
};

// The row of an N-up count in the tables: forward and reverse order share one.
std::size_t NUpRowIndex(PdNUpCount_e nup) {
    // The numbers index kNUpRows, so both must change together. kBookletPageRows has no row for
    // one page, and its user subtracts 1.
    switch (nup) {
        case PdNUpCount_e::k2:
        case PdNUpCount_e::k2Reverse:
            return 1;
        case PdNUpCount_e::k4:
        case PdNUpCount_e::k4Reverse:
            return 2;
        case PdNUpCount_e::k6:
        case PdNUpCount_e::k6Reverse:
            return 3;
        case PdNUpCount_e::k8:
        case PdNUpCount_e::k8Reverse:
            return 4;
        case PdNUpCount_e::k9:
        case PdNUpCount_e::k9Reverse:
            return 5;
        case PdNUpCount_e::k16:
        case PdNUpCount_e::k16Reverse:
            return 6;
        default:
            return 0;
    }
}

// The `turned` flags reach only the two-cell grid; the larger grids are given empty flags, and the
// single centred picture takes none.
void Repeat(unsigned cells, const wxImage& image, wxImage& target, bool tall, const wxRect& area,
            const CellFlags<2>& turned) {
    switch (cells) {
        case 2:
            return RepeatImage2Up(image, target, tall, area, turned);
        case 4:
            return RepeatImage4Up(image, target, tall, area, {});
        case 6:
            return RepeatImage6Up(image, target, tall, area, {});
        case 8:
            return RepeatImage8Up(image, target, tall, area, {});
        case 9:
            return RepeatImage9Up(image, target, tall, area, {});
        case 16:
            return RepeatImage16Up(image, target, tall, area, {});
        default:
            return CentreImageInCell(image, target, area, false);
    }
}

// The row's thumbnail in every cell; `landscapeSheet` chooses the variant, `tall` the grid.
void FillCells(const ThumbnailRow& row, bool landscapeSheet, wxImage& target, bool tall,
               const wxRect& area, const CellFlags<2>& turned = {}) {
    // Comparing the two flags keeps the sheet's orientation when the row's flag is true and
    // reverses it when false. For kTwoPages on a landscape sheet, false == true gives false:
    // portrait.
    const bool landscape = row.landscapeOnLandscapeSheet == landscapeSheet;
    Repeat(row.cells, row.picker(landscape, row.booklet), target, tall, area, turned);
}

// Each half of the sheet is one booklet page; with several pages per side it holds their
// thumbnails in its own grid.
void FillBooklet(const PrintPreviewFacts& facts, wxImage& sheet, const wxRect& area) {
    const bool landscape = facts.landscapeSheet;
    // With one page per side a booklet looks like an ordinary two-up sheet, so no intermediate
    // page is needed.
    if (facts.nup == PdNUpCount_e::k1)
        return FillCells(kTwoPages, landscape, sheet, !landscape, area);
    // The sheet is cut across its longer side: a landscape sheet of 400 x 300 gives halves of 200
    // x 300.
    const wxSize half(landscape ? sheet.GetWidth() / 2 : sheet.GetWidth(),
                      landscape ? sheet.GetHeight() : sheet.GetHeight() / 2);
    // A sheet only one pixel long on the divided side has a half of zero; it is left blank, since
    // no canvas can be made for it.
    if (half.x < 1 || half.y < 1) return;
    wxImage page(half, false);
    // The canvas was created without clearing its pixels, so it must be filled before anything is
    // drawn on it.
    ClearToTransparentWhite(page);
    // The early return for k1 matters here: its index is 0, and subtracting 1 would wrap around to
    // a huge value.
    const ThumbnailRow& row = kBookletPageRows[NUpRowIndex(facts.nup) - 1];
    // The half of a landscape sheet is upright, so `landscape` is passed where the grid expects
    // `tall`. The sheet's own grid below takes the opposite value.
    FillCells(row, landscape, page, landscape,
              GetShiftingContentRect(page, PdLayout_e::kNone, facts.nup));
    RepeatImage2Up(page, sheet, !landscape, area, {});
}

void FillThumbnails(const PrintPreviewFacts& facts, wxImage& sheet, const wxRect& area) {
    const bool landscape = facts.landscapeSheet;
    const bool tall = !landscape;
    // Layouts with a fixed number of cells ignore the N-up count; the default branch goes by that
    // count alone.
    switch (facts.layout) {
        case PdLayout_e::kAdhBinding:
        case PdLayout_e::k2in1:
        case PdLayout_e::k2Repeat:
            return FillCells(kTwoPages, landscape, sheet, tall, area);
        case PdLayout_e::k2RepeatReverseLeft:
        case PdLayout_e::k2RepeatReverseTop:
            // The first flag belongs to the left or top cell, the second to the right or bottom
            // one.
            return FillCells(kTwoPages, landscape, sheet, tall, area, {true, false});
        case PdLayout_e::k2RepeatReverseRight:
        case PdLayout_e::k2RepeatReverseBottom:
            return FillCells(kTwoPages, landscape, sheet, tall, area, {false, true});
        case PdLayout_e::k4in1Horizontal:
        case PdLayout_e::k4in1Vertical:
        case PdLayout_e::k4Repeat:
            return FillCells(kFourPages, landscape, sheet, tall, area);
        case PdLayout_e::k8Repeat:
            return FillCells(kNUpRows[NUpRowIndex(PdNUpCount_e::k8)], landscape, sheet, tall, area);
        case PdLayout_e::kBooklet:
            return FillBooklet(facts, sheet, area);
        default:
            return FillCells(kNUpRows[NUpRowIndex(facts.nup)], landscape, sheet, tall, area);
    }
}

bool IsReverseNUp(PdNUpCount_e nup) {
    using enum PdNUpCount_e;
    for (const PdNUpCount_e reverse :
         {k2Reverse, k4Reverse, k6Reverse, k8Reverse, k9Reverse, k16Reverse}) {
        if (nup == reverse) return true;
    }
    return false;
}

// The back sheet against the top right, the middle one centred, the front against the bottom
// left, each covering the one before.
wxImage Fan(const wxImage& background, const wxImage& front, const wxImage& middle,
            const wxImage& back) {
    // The copy keeps the held background unchanged, as the pastes below go into `picture`.
    wxImage picture = background;
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    // The paste order makes the stack: what comes later lies on top. With a background 390 wide
    // and sheets 300 wide, the left edges are at 90, 45 and 0.
    PasteImage(back, picture, w - back.GetWidth(), 0, false);
    PasteImage(middle, picture, (w - middle.GetWidth()) / 2, (h - middle.GetHeight()) / 2, false);
    PasteImage(front, picture, 0, h - front.GetHeight(), false);
    return picture;
}

// The fanned sheets lie against the background's edges: a clear frame keeps their outlines off
// the window's edges and frame, and inside the picture, where fitting does not thin them away.
constexpr int kClearFrame = 16;

wxImage InClearFrame(const wxImage& picture) {
    // A null picture stays null instead of turning into an empty frame, so failure remains visible
    // to the caller.
    if (!picture.IsOk()) return picture;
    // The frame counts on both sides: a picture of 390 x 328 becomes 422 x 360.
    wxImage framed(picture.GetSize() + wxSize(2 * kClearFrame, 2 * kClearFrame), false);
    ClearToTransparentWhite(framed);
    PasteImage(picture, framed, kClearFrame, kClearFrame, false);
    return framed;
}

}  // namespace

// Makes the key's values fit for the switches and tables of the drawing code, so the rest can rely
// on `facts` without checking again.
PrintPreviewFacts GetPrintPreviewFacts(const PrintPreviewImageKey& key) {
    PrintPreviewFacts facts{};
    const auto layout = static_cast<unsigned>(key.Get<DtLayout>().Enum());
    const auto nup = static_cast<unsigned>(key.Get<DtNUpCount>().Enum());
    // The raw number is tested before it becomes an enumerator; anything above the last known
    // layout falls back to kNone, and the N-up count likewise to k1.
    facts.layout = layout <= static_cast<unsigned>(PdLayout_e::k8Repeat) ? PdLayout_e(layout)
                                                                         : PdLayout_e::kNone;
    facts.nup = nup <= static_cast<unsigned>(PdNUpCount_e::k16Reverse) ? PdNUpCount_e(nup)
                                                                       : PdNUpCount_e::k1;
    const PdBinding_e binding = key.Get<DtBinding>().Enum();
    // Any binding other than right or top is treated as left.
    facts.binding = binding == PdBinding_e::kRight || binding == PdBinding_e::kTop
                        ? binding
                        : PdBinding_e::kLeft;
    const PdOrientation_e orientation = key.Get<DtOrientation>().Enum();
    facts.portraitPages = orientation == PdOrientation_e::kPort;
    // Layout and N-up count have a say in how the sheet lies, so portrait pages can end up on a
    // landscape sheet. The two facts are kept apart for that reason.
    facts.landscapeSheet =
        PdGetFinalOrientation(facts.layout, facts.nup, orientation) != PdOrientation_e::kPort;
    facts.twoSided = key.Get<DtDuplex>() == PdDuplex_e::kTrue;
    const bool rings = key.Get<DtRingBinding>() == PdRingBinding_e::kTrue;
    // An outer sheet shows its blank side only with ring binding and one-sided printing.
    // `twoSided` must be set before this point, as both conditions read it.
    facts.blankFront =
        rings && key.Get<DtPrintedSideFirst>() == PdPrintedSideFirst_e::kInside && !facts.twoSided;
    facts.blankBack =
        rings && key.Get<DtPrintedSideLast>() == PdPrintedSideLast_e::kOutside && !facts.twoSided;
    const bool bound =
        facts.layout == PdLayout_e::kBooklet || facts.layout == PdLayout_e::kAdhBinding;
    // Booklets and adhesive binding take their direction from the binding edge and ignore the N-up
    // order; for the other layouts only a reverse count sets it.
    facts.reverseOrder = bound ? facts.binding == PdBinding_e::kRight : IsReverseNUp(facts.nup);
    return facts;
}

wxImage ComposePrintPreview(const PrintPreviewImageKey& key, const PdCoreData& core) {
    const PrintPreviewFacts facts = GetPrintPreviewFacts(key);
    const bool landscape = facts.landscapeSheet;
    const wxImage& background = GetPreviewTargetImage(landscape);
    const wxImage& blank =
        PdHeldImage(landscape ? "PRINTPREVIEW_IMG_LANDSCAPE" : "PRINTPREVIEW_IMG_PORTRAIT");
    // Without both stock pictures there is nothing to draw on, and the caller gets the null image.
    if (!background.IsOk() || !blank.IsOk()) return wxImage();

    wxImage base = blank;
    // Measured on the still empty sheet; the thumbnails and later the marks use the same area.
    const wxRect area = GetShiftingContentRect(base, facts.layout, facts.nup);
    FillThumbnails(facts, base, area);
    // Each sheet is a separate wxImage, so marks can differ from sheet to sheet although all start
    // from the same thumbnails.
    wxImage front = facts.blankFront ? blank : base;
    wxImage middle = base;
    wxImage back = facts.blankBack ? blank : base;
    // The stack holds pointers to these locals, so it must not outlive this function.
    const PrintPreviewSheets stack(&front, &middle, &back, !landscape, &area);
    // Marks and numbers have to be on the sheets before Fan copies them into the picture; a later
    // change to a sheet would not show.
    AddPrintPreviewMarks(key, facts, stack, core);
    AddPrintPreviewNumbers(facts, stack);

    wxImage picture = Fan(background, front, middle, back);
    if (key.Get<DtColorMode>() == PdColorMode_e::kGrayScale) {
        // Converting last turns background, marks and numbers grey together. The weights add up to
        // 1, so white stays white, and pure red becomes about 76.
        picture = picture.ConvertToGreyscale(0.299, 0.587, 0.114);
    }
    return picture;
}

wxImage PrintPreviewImage(const PdCoreData& core, const wxSize& box) {
    // The callback gets only the key and no box, so composing works at the size of the stock
    // pictures whatever the window's size.
    return PdCachedIllustration(g_printPreviewImageCache, core, box,
                                [&core](const PrintPreviewImageKey& key) {
                                    return InClearFrame(ComposePrintPreview(key, core));
                                });
}
