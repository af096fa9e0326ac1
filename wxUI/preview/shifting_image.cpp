/*
 * Composes a sheet picture whose pages are moved by the image shift settings, and caches it.
 * CreateShiftingImage hands ComposeShifting to the cache helper; that function reads each setting
 * through the key, sorts layout and N-up count into a pages-per-sheet class, and takes the class's
 * content picture and step sizes. Everything is then painted onto one white canvas from back to
 * front, so the order of the drawing calls decides what stays visible. The public helpers for
 * content area, class and steps keep no state and can be called on their own.
 */
#include "wxUI/preview/shifting_image.h"

#include <array>

#include "core/model/paper_conversions.h"
#include "wxUI/preview/cell_placement.h"
#include "wxUI/preview/illustration_caches.h"
#include "wxUI/preview/illustration_pattern.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/image_store.h"

namespace {

using enum ShiftingPagesPerSheet;

// Gives -1, 0 or 1. A shift's amount is dropped here, so 1 and 50 move the pictured page equally
// far.
int Sign(int value) { return (value > 0) - (value < 0); }

// One class's steps for both sheet orientations. GetShiftingSteps finds a row by its pages field,
// not by position, but falls back to the first row, so kOne has to stay first.
struct StepRow {
    ShiftingPagesPerSheet pages;
    ShiftingSteps portrait;
    ShiftingSteps landscape;
};

// From the sheet's base step, 16 upright and 13 turned, divided among the cells.
constexpr StepRow kSteps[] = {
    {kOne, {16, 16, 3}, {13, 13, 3}}, {kTwo, {11, 9, 2}, {9, 7, 2}},  {kFour, {7, 6, 2}, {6, 5, 2}},
    {kSix, {5, 3, 1}, {5, 3, 1}},     {kEight, {5, 3, 0}, {4, 2, 0}}, {kNine, {4, 2, 0}, {4, 2, 0}},
    {kSixteen, {5, 3, 0}, {4, 2, 0}},
};

// "SHIFTING_IMG_A" + sheet + side + direction.
const wxImage& Arrow(bool portrait, char side, char direction) {
    // Side is F or B, direction T, B, L or R: an upright sheet's back arrow pointing up is
    // SHIFTING_IMG_APBT. The array is filled character by character and needs its own terminator.
    const char name[] = {'S',  'H',       'I', 'F', 'T',
                         'I',  'N',       'G', '_', 'I',
                         'M',  'G',       '_', 'A', portrait ? 'P' : 'L',
                         side, direction, '\0'};
    return PdHeldImage(name);
}

// The front or back page's content cells, drawn into the content frame.
void DrawContent(wxImage& frame, ShiftingPagesPerSheet pages, bool portrait, const wxRect& area) {
    const bool landscape = !portrait;
    // The getters differ in the flag they take: 2, 6 and 8 up pass portrait where the others pass
    // landscape, because their cells lie turned against the sheet. An upright 2-up sheet therefore
    // shows the landscape cell picture. Swapping a flag turns the cells the wrong way.
    switch (pages) {
        case kTwo:
            RepeatImage2Up(GetShiftingContentImage1_2(portrait), frame, portrait, area, {});
            break;
        case kFour:
            RepeatImage4Up(GetShiftingContentImage1_4(landscape), frame, portrait, area, {});
            break;
        case kSix:
            RepeatImage6Up(GetShiftingContentImage1_6(portrait), frame, portrait, area, {});
            break;
        case kEight:
            RepeatImage8Up(GetShiftingContentImage1_8(portrait), frame, portrait, area, {});
            break;
        case kNine:
            RepeatImage9Up(GetShiftingContentImage1_9(landscape), frame, portrait, area, {});
            break;
        case kSixteen:
            RepeatImage16Up(GetShiftingContentImage1_16(landscape), frame, portrait, area, {});
            break;
        case kOne:
            CentreImageInCell(GetShiftingContentImage1_1(landscape), frame, area, false);
            break;
    }
}

// A sheet-sized white canvas, opaque everywhere; the null image without a target picture.
wxImage WhiteSheet(bool landscape) {
    const wxImage& target = GetPreviewTargetImage(landscape);
    if (!target.IsOk()) return wxImage();
    wxImage canvas(target.GetWidth(), target.GetHeight(), false);
    // The constructor was told not to clear the pixels, so this fill must cover the whole canvas
    // before anything is drawn.
    canvas.SetRGB(wxRect(0, 0, canvas.GetWidth(), canvas.GetHeight()), 255, 255, 255);
    canvas.InitAlpha();
    return canvas;
}

// Paints in this order: back arrows, back page, outline of the unshifted page, front page, front
// arrows. Pages may thus cover the back arrows, while the front arrows stay on top.
wxImage ComposeShifting(const ShiftingImageKey& key) {
    const PdLayout_e layout = key.Get<DtLayout>().Enum();
    const PdNUpCount_e nup = key.Get<DtNUpCount>().Enum();
    const bool landscape = PdGetFinalOrientation(layout, nup, key.Get<DtOrientation>().Enum()) !=
                           PdOrientation_e::kPort;
    const bool portrait = !landscape;
    const wxImage& outline =
        PdHeldImage(portrait ? "SHIFTING_IMG_PORTRAIT" : "SHIFTING_IMG_LANDSCAPE");
    // A value rather than a reference like outline, because DrawContent draws into it.
    wxImage frame =
        PdHeldImage(portrait ? "SHIFTING_IMG_PORTRAITLINES" : "SHIFTING_IMG_LANDSCAPELINES");
    wxImage canvas = WhiteSheet(landscape);
    if (!canvas.IsOk()) return canvas;
    const wxRect sheet(0, 0, canvas.GetWidth(), canvas.GetHeight());
    const ShiftingPagesPerSheet pages = GetShiftingPagesPerSheet(layout, nup);
    const ShiftingSteps steps = GetShiftingSteps(pages, portrait);
    // The cells are drawn once, before the frame is pasted, so back and front page show the same
    // content. Their area is measured on the outline but used in the frame, which relies on both
    // pictures having the same size.
    DrawContent(frame, pages, portrait, GetShiftingContentRect(outline, layout, nup));

    // Shift type off prints unshifted, so the picture shows no shift either.
    const bool shifted = key.Get<DtImageShiftType>() != PdImageShiftType_e::kOff;
    const bool duplex = key.Get<DtDuplex>() != PdDuplex_e::kFalse;
    const int horizontal = Sign(key.Get<DtHorizontalShift>().Val());
    const int vertical = Sign(key.Get<DtVerticalShift>().Val());
    const int xf = shifted ? steps.horizontal * horizontal : 0;
    const int yf = shifted ? steps.vertical * vertical : 0;
    // Unless the shift type separates front and back, the back page moves exactly as the front
    // does.
    int xb = xf;
    int yb = yf;
    if (shifted && duplex) {
        int up = vertical;  // the back arrow points up for a negative value, down for a positive
        int left = -horizontal;  // and left for a positive value, right for a negative one
        if (key.Get<DtImageShiftType>() == PdImageShiftType_e::kSeparateFrontBack) {
            // Top binding reverses both directions of the back shift. With one page per upright
            // sheet, a positive horizontal back value gives xb = -16 and a left arrow for left
            // binding, but xb = 16 and a right arrow for top binding. The signs of xb and left
            // must stay opposite, those of yb and up equal, or arrow and page disagree.
            const int side = key.Get<DtBinding>() == PdBinding_e::kTop ? -1 : 1;
            const int backHorizontal = Sign(key.Get<DtHorizontalShiftBack>().Val());
            const int backVertical = Sign(key.Get<DtVerticalShiftBack>().Val());
            xb = -side * steps.horizontal * backHorizontal;
            yb = side * steps.vertical * backVertical;
            up = side * backVertical;
            left = side * backHorizontal;
        }
        if (up != 0)
            CentreImageInCell(Arrow(portrait, 'B', up < 0 ? 'T' : 'B'), canvas, sheet, false);
        if (left != 0) {
            CentreImageInCell(Arrow(portrait, 'B', left > 0 ? 'L' : 'R'), canvas, sheet, false);
        }
    }
    if (duplex) {
        // The offset both moves the cell and enlarges it, so centring shifts the page by one and a
        // half times the offset. On a 120 wide sheet a 60 wide page rests at 30; an offset of 16
        // puts it at 16 + (136 - 60) / 2 = 54.
        const int p = steps.backOffset;
        CentreImageInCell(frame, canvas,
                          wxRect(xb + p, yb + p, sheet.width + xb + p, sheet.height + yb + p),
                          false);
    }
    // Centred on the unshifted sheet, and before the front page, which may cover part of it.
    CentreImageInCell(outline, canvas, sheet, false);
    CentreImageInCell(frame, canvas, wxRect(xf, yf, sheet.width + xf, sheet.height + yf), false);
    if (shifted) {
        if (vertical != 0) {
            CentreImageInCell(Arrow(portrait, 'F', vertical < 0 ? 'T' : 'B'), canvas, sheet, false);
        }
        if (horizontal != 0) {
            CentreImageInCell(Arrow(portrait, 'F', horizontal < 0 ? 'L' : 'R'), canvas, sheet,
                              false);
        }
    }
    return canvas;
}

}  // namespace

// A null page counts as 0 x 0 and yields a negative size, 9, 9, -18, -18, so callers must expect
// that.
wxRect GetShiftingContentRect(const wxImage& page, PdLayout_e layout, PdNUpCount_e nup) {
    const int pw = page.IsOk() ? page.GetWidth() : 0;
    const int ph = page.IsOk() ? page.GetHeight() : 0;
    const wxRect r(9, 9, pw - 18, ph - 18);
    const bool sixUp = nup == PdNUpCount_e::k6 || nup == PdNUpCount_e::k6Reverse;
    if (layout != PdLayout_e::kNone || !sixUp) return r;
    // Integer division makes the margins slightly uneven: a height of 62 loses 7 at the top and 8
    // at the bottom, leaving 47.
    if (pw < ph) return wxRect(r.x, r.y + r.height / 8, r.width, r.height - r.height / 4);
    return wxRect(r.x + r.width / 8, r.y, r.width - r.width / 4, r.height);
}

ShiftingPagesPerSheet GetShiftingPagesPerSheet(PdLayout_e layout, PdNUpCount_e nup) {
    switch (layout) {
        case PdLayout_e::kAdhBinding:
        case PdLayout_e::kBooklet:
        case PdLayout_e::k2in1:
        case PdLayout_e::k2Repeat:
        case PdLayout_e::k2RepeatReverseLeft:
        case PdLayout_e::k2RepeatReverseRight:
        case PdLayout_e::k2RepeatReverseTop:
        case PdLayout_e::k2RepeatReverseBottom:
            return kTwo;
        case PdLayout_e::k4in1Horizontal:
        case PdLayout_e::k4in1Vertical:
        case PdLayout_e::k4Repeat:
            return kFour;
        case PdLayout_e::k8Repeat:
            return kEight;
        // No layout, or a value not listed above, leaves the choice to the N-up count. A listed
        // layout wins over it: k8Repeat with k16 gives kEight.
        default:
            break;
    }
    switch (nup) {
        case PdNUpCount_e::k2:
        case PdNUpCount_e::k2Reverse:
            return kTwo;
        case PdNUpCount_e::k4:
        case PdNUpCount_e::k4Reverse:
            return kFour;
        case PdNUpCount_e::k6:
        case PdNUpCount_e::k6Reverse:
            return kSix;
        case PdNUpCount_e::k8:
        case PdNUpCount_e::k8Reverse:
            return kEight;
        case PdNUpCount_e::k9:
        case PdNUpCount_e::k9Reverse:
            return kNine;
        case PdNUpCount_e::k16:
        case PdNUpCount_e::k16Reverse:
            return kSixteen;
        default:
            return kOne;
    }
}

ShiftingSteps GetShiftingSteps(ShiftingPagesPerSheet pages, bool portrait) {
    for (const StepRow& row : kSteps) {
        if (row.pages == pages) return portrait ? row.portrait : row.landscape;
    }
    // Reached for a value without a row; it gives the upright one-page steps even for a turned
    // sheet.
    return kSteps[0].portrait;
}

// ComposeShifting receives nothing but the key, so a further setting that is to change the picture
// has to become part of ShiftingImageKey.
wxImage CreateShiftingImage(const PdCoreData& core, const wxSize& box) {
    return PdCachedIllustration(g_shiftingImageCache, core, box, ComposeShifting);
}
