// The finishing marks of the print preview: punch holes, staples, saddle stitches and rings,
// and the fitting of the strips drawn for A4 to the job's final paper.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/model/final_page_size.h"
#include "core/model/paper_conversions.h"
#include "wxUI/controls/images.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/image_store.h"
#include "wxUI/preview/print_preview.h"
#include "wxUI/preview/print_preview_parts.h"
#include "wxUI/preview/shifting_image.h"

namespace {

// A4 in thousandths of a millimetre, and how far a strip follows a smaller or larger paper.
constexpr double kA4Short = 210000.0;
constexpr double kA4Long = 297000.0;
// The ratio is the A4 edge divided by the paper's edge, so a larger paper gets a shorter strip. An
// A3 long edge gives 297 / 420 = 0.707 and is held at this limit: a strip of 247 pixels shrinks to
// 183.
constexpr double kSmallestRatio = 0.7443229275647869;
// An A5 long edge gives 297 / 210 = 1.414 and is held here, so 247 pixels grow to 291, not to 349.
constexpr double kLargestRatio = 1.1785113019775793;

enum class Where { kMargin, kContent, kWholeSheet };

struct Mark {
    wxImage strip;
    int alignment;
    Where where;
};

// Top binding: centred at the top; right: centred on the right edge; left: on the left edge.
int EdgeAlignment(PdBinding_e binding) {
    if (binding == PdBinding_e::kTop) return kAlignTop | kAlignHorizontalCentre;
    if (binding == PdBinding_e::kRight) return kAlignRight | kAlignVerticalCentre;
    return kAlignLeft | kAlignVerticalCentre;
}

// Works on a copy: FitStripToPaper replaces the image it is given, and the held picture must keep
// its A4 size for the next job.
wxImage Fitted(const char* name, const PdCoreData& core) {
    wxImage strip = PdHeldImage(name);
    FitStripToPaper(strip, core);
    return strip;
}

const char* PunchName(PdPunch_e punch, const PrintPreviewFacts& facts) {
    const bool top = facts.binding == PdBinding_e::kTop;
    const bool landscape = facts.landscapeSheet;
    switch (punch) {
        case PdPunch_e::k2Holes:
            return top ? "PRINTPREVIEW_IMG_P2L_T" : "PRINTPREVIEW_IMG_P2P_LR";
        case PdPunch_e::k3Holes:
            return top ? "PRINTPREVIEW_IMG_P3L_T" : "PRINTPREVIEW_IMG_P3P_LR";
        case PdPunch_e::k4Holes:
            return top ? "PRINTPREVIEW_IMG_P4L_T" : "PRINTPREVIEW_IMG_P4P_LR";
        case PdPunch_e::kGBCStreampunch:
            // The comb is not fitted afterwards, so its picture has to be chosen by the sheet's
            // shape as well as by the bound edge.
            if (top) return landscape ? "PRINTPREVIEW_IMG_P10L_T" : "PRINTPREVIEW_IMG_P10P_T";
            return landscape ? "PRINTPREVIEW_IMG_P10L_LR" : "PRINTPREVIEW_IMG_P10P_LR";
        default:
            return nullptr;
    }
}

wxImage PunchStrip(PdPunch_e punch, const PrintPreviewFacts& facts, const PdCoreData& core) {
    const char* name = PunchName(punch, facts);
    if (!name) return wxImage();
    // The comb is drawn for each sheet shape and keeps its size.
    if (punch == PdPunch_e::kGBCStreampunch) return PdHeldImage(name);
    return Fitted(name, core);
}

// Two-staple values are settled first; whatever is left, a value past the options included,
// becomes one staple.
Mark StapleMark(PdStaple_e staple, const PrintPreviewFacts& facts, const PdCoreData& core) {
    const bool top = facts.binding == PdBinding_e::kTop;
    const char* twoStaples = nullptr;
    switch (staple) {
        case PdStaple_e::k2StaplesNarrow:
            twoStaples = top ? "PRINTPREVIEW_IMG_S2L_T_NARROW" : "PRINTPREVIEW_IMG_S2P_LR_NARROW";
            break;
        case PdStaple_e::k2StaplesWide:
            twoStaples = top ? "PRINTPREVIEW_IMG_S2L_T_WIDE" : "PRINTPREVIEW_IMG_S2P_LR_WIDE";
            break;
        case PdStaple_e::k2Staples:
        case PdStaple_e::k2StaplesNormal:
            twoStaples = top ? "PRINTPREVIEW_IMG_S2L_T_NORMAL" : "PRINTPREVIEW_IMG_S2P_LR_NORMAL";
            break;
        default:
            break;
    }
    if (twoStaples) return {Fitted(twoStaples, core), EdgeAlignment(facts.binding), Where::kMargin};

    const bool right =
        facts.binding == PdBinding_e::kRight || (top && staple == PdStaple_e::k1StapleRight);
    const bool landscape = facts.landscapeSheet;
    const char* name = right ? (landscape ? "PRINTPREVIEW_IMG_S1L_R" : "PRINTPREVIEW_IMG_S1P_R")
                             : (landscape ? "PRINTPREVIEW_IMG_S1L_L" : "PRINTPREVIEW_IMG_S1P_L");
    const bool atLeft =
        top ? staple == PdStaple_e::k1StapleLeft : facts.binding != PdBinding_e::kRight;
    // Without a vertical flag the strip lies at the top of its rectangle, so one staple sits in an
    // upper corner of the margin.
    return {Fitted(name, core), atLeft ? kAlignLeft : kAlignRight, Where::kMargin};
}

// The stitches lie across the middle of the content, upright on a landscape sheet and level on a
// portrait one. A value other than four positions draws two.
wxImage StitchStrip(PdStitch_e stitch, const PrintPreviewFacts& facts, const PdCoreData& core) {
    const bool four = stitch == PdStitch_e::k4Positions;
    if (facts.landscapeSheet) {
        return Fitted(four ? "PRINTPREVIEW_IMG_S4P_LR" : "PRINTPREVIEW_IMG_S2P_LR_NORMAL", core);
    }
    return Fitted(four ? "PRINTPREVIEW_IMG_S4L_T" : "PRINTPREVIEW_IMG_S2L_T_NORMAL", core);
}

// Rings have pictures for both sheet shapes and are not fitted to the paper. They align with the
// edge of the whole sheet, not with the margin rectangle that holes and staples use.
Mark RingMark(const PrintPreviewFacts& facts) {
    const bool landscape = facts.landscapeSheet;
    if (facts.binding == PdBinding_e::kTop) {
        return {PdHeldImage(landscape ? "PRINTPREVIEW_IMG_RBL_T" : "PRINTPREVIEW_IMG_RBP_T"),
                kAlignTop | kAlignHorizontalCentre, Where::kWholeSheet};
    }
    const wxImage& rings =
        PdHeldImage(landscape ? "PRINTPREVIEW_IMG_RBL_LR" : "PRINTPREVIEW_IMG_RBP_LR");
    if (facts.binding == PdBinding_e::kRight) {
        // Right-bound rings are the left-bound picture flipped. Mirror needs a valid image, so a
        // null picture is passed on as it is.
        return {rings.IsOk() ? rings.Mirror(true) : rings, kAlignRight, Where::kWholeSheet};
    }
    return {rings, kAlignLeft, Where::kWholeSheet};
}

// The three sheets share one size, and the page area is the content of the key's layout.
wxRect MarkCell(Where where, const PrintPreviewSheets& stack) {
    switch (where) {
        case Where::kMargin:
            // Measured for one page per side whatever the job's layout is, so holes and staples
            // stay put when the N-up count changes.
            return GetShiftingContentRect(*stack.front, PdLayout_e::kNone, PdNUpCount_e::k1);
        case Where::kContent:
            return *stack.pageArea;
        default:
            return ImageRect(*stack.front);
    }
}

void PlaceOnStack(const Mark& mark, const PrintPreviewSheets& stack) {
    const wxRect cell = MarkCell(mark.where, stack);
    for (wxImage* sheet : {stack.front, stack.middle, stack.back})
        PlaceImageInCell(mark.strip, *sheet, cell, mark.alignment, false);
}

}  // namespace

void AddPrintPreviewMarks(const PrintPreviewImageKey& key, const PrintPreviewFacts& facts,
                          const PrintPreviewSheets& stack, const PdCoreData& core) {
    const PdPunch_e punch = key.Get<DtPunch>().Enum();
    if (punch != PdPunch_e::kNone) {
        PlaceOnStack({PunchStrip(punch, facts, core), EdgeAlignment(facts.binding), Where::kMargin},
                     stack);
    }
    const PdStaple_e staple = key.Get<DtStaple>().Enum();
    if (staple != PdStaple_e::kNone) PlaceOnStack(StapleMark(staple, facts, core), stack);
    const PdStitch_e stitch = key.Get<DtStitch>().Enum();
    if (stitch != PdStitch_e::kNone) {
        PlaceOnStack({StitchStrip(stitch, facts, core), kAlignCentre, Where::kContent}, stack);
    }
    // Compared with true, not with false, so that a stored value past the options shows no rings.
    if (key.Get<DtRingBinding>() == PdRingBinding_e::kTrue) PlaceOnStack(RingMark(facts), stack);
}

void FitStripToPaper(wxImage& strip, const PdCoreData& core) {
    const PdFinalPageSize paper = PdGetFinalPageSize(core);
    const std::uint64_t width = paper.m_nWidth;
    const std::uint64_t height = paper.m_nHeight;
    if (width == 0 || height == 0 || !strip.IsOk()) return;
    const std::uint64_t shorter = std::min(width, height);
    const std::uint64_t longer = std::max(width, height);
    const PdOrientation_e sheet =
        PdGetFinalOrientation(core.Member<DtLayout>().Enum(), core.Member<DtNUpCount>().Enum(),
                              core.Member<DtOrientation>().Enum());
    const bool top = core.Member<DtBinding>() == PdBinding_e::kTop;
    // The strip runs along the bound edge: at the top this is the short edge of a portrait sheet
    // and the long edge of a landscape one, at the side the other way round.
    const bool alongShortEdge = sheet == PdOrientation_e::kPort ? top : !top;
    const double ratio = std::clamp(alongShortEdge ? kA4Short / static_cast<double>(shorter)
                                                   : kA4Long / static_cast<double>(longer),
                                    kSmallestRatio, kLargestRatio);
    const wxImage scaled = TvCcScaleImage(strip, ratio);
    // A strip of one pixel scaled by 0.744 has no pixel left; the caller then gets the null image.
    if (!scaled.IsOk()) {
        strip = wxImage();
        return;
    }
    const int sw = scaled.GetWidth();
    const int sh = scaled.GetHeight();
    // The longer side is taken as the direction the strip runs in, the other as its thickness.
    if (sw > sh) {
        const int h = std::min(strip.GetHeight(), sh);
        strip = scaled.GetSubImage(wxRect(0, std::max((sh - strip.GetHeight()) / 2, 0), sw, h));
    } else {
        // A shrunken strip keeps its scaled thickness, and a grown one is cut back around its
        // centre. For A5, 21 x 247 becomes 24 x 291 and columns 1 to 21 are kept; for A3 the 15
        // columns are fewer than 21, so the offset is held at 0.
        const int w = std::min(strip.GetWidth(), sw);
        strip = scaled.GetSubImage(wxRect(std::max((sw - strip.GetWidth()) / 2, 0), 0, w, sh));
    }
}
