// The illustrations that pick or assemble stock pictures: poster print, perfect binding, cover,
// forms, print position, collate and fold.

#include <algorithm>
#include <string>

#include "core/model/tray_data.h"
#include "wxUI/controls/images.h"
#include "wxUI/preview/illustration_caches.h"
#include "wxUI/preview/illustration_pattern.h"
#include "wxUI/preview/illustrations.h"
#include "wxUI/preview/image_composition.h"
#include "wxUI/preview/image_store.h"

namespace {

// An unlisted mode shows the same picture as poster print switched off, so the result is never
// null.
const char* PosterPrintImageName(PdPosterPrint_e mode) {
    switch (mode) {
        case PdPosterPrint_e::kCentral:
            return "POSTERPRINT_IMG_CENTRAL";
        case PdPosterPrint_e::kPartial:
            return "POSTERPRINT_IMG_PARTIAL";
        case PdPosterPrint_e::kDivided:
            return "POSTERPRINT_IMG_DIVIDED";
        case PdPosterPrint_e::kCentralDivided:
            return "POSTERPRINT_IMG_CENTRALDIVIDED";
        default:
            return "POSTERPRINT_IMG_OFF";
    }
}

// Duplex matters just for the N-in-1 modes; blank and unlisted modes have one picture each.
// Upright and landscape 1-in-1 share theirs.
const char* PerfectBindingImageName(PdPerfectBindMode_e mode, bool duplex) {
    switch (mode) {
        case PdPerfectBindMode_e::kBlank:
            return "PERFECTBINDINGPREVIEW_IMG_UNPRINTET";
        case PdPerfectBindMode_e::k1In1Port:
        case PdPerfectBindMode_e::k1In1Land:
            return duplex ? "PERFECTBINDINGPREVIEW_IMG_1IN1DPLX"
                          : "PERFECTBINDINGPREVIEW_IMG_1IN1SIMPL";
        case PdPerfectBindMode_e::k2In1:
            return duplex ? "PERFECTBINDINGPREVIEW_IMG_2IN1DPLX"
                          : "PERFECTBINDINGPREVIEW_IMG_2IN1SIMPL";
        case PdPerfectBindMode_e::k3In1:
            return duplex ? "PERFECTBINDINGPREVIEW_IMG_3IN1DPLX"
                          : "PERFECTBINDINGPREVIEW_IMG_3IN1SIMPL";
        default:
            return "PERFECTBINDINGPREVIEW_IMG_EMPTY";
    }
}

// Built on the first call and then shared. Callers get a const reference and have to copy it
// before appending, as CoverImageName does.
const std::string& CoverPrefix() {
    static const std::string prefix = "COVER_IMG_";
    return prefix;
}

// "COVER_IMG_" + OFF, PRINTED or BLANK + [DUPLEX] + [PI] + side.
std::string CoverImageName(bool tray, bool printed, bool duplex, bool postInserter, char side) {
    std::string name = CoverPrefix();
    // Without a tray the printed flag is ignored. A printed duplex front cover from a tray gives
    // COVER_IMG_PRINTEDDUPLEXF; no tray but a post inserter gives COVER_IMG_OFFPIF. The parts must
    // be appended in this order to form the picture's name.
    name += !tray ? "OFF" : printed ? "PRINTED" : "BLANK";
    if (duplex) name += "DUPLEX";
    if (postInserter) name += "PI";
    name += side;
    return name;
}

// Puts front left and back right, each centred vertically. A 40 x 60 front and a 40 x 50 back give
// an 80 x 60 canvas with the back at (40, 5).
wxImage SideBySide(const wxImage& front, const wxImage& back) {
    // If either picture is missing, the result is a single white pixel rather than a null image,
    // so half a cover is not shown.
    if (!front.IsOk() || !back.IsOk()) {
        wxImage white(1, 1, false);
        white.SetRGB(0, 0, 255, 255, 255);
        return white;
    }
    const int height = std::max(front.GetHeight(), back.GetHeight());
    wxImage canvas(front.GetWidth() + back.GetWidth(), height, true);
    // Must come before pasting: the strips above and below the shorter picture keep this
    // background.
    ClearToTransparentWhite(canvas);
    PasteImage(front, canvas, 0, (height - front.GetHeight()) / 2, false);
    PasteImage(back, canvas, front.GetWidth(), (height - back.GetHeight()) / 2, false);
    return canvas;
}

// Front and back are chosen independently from their own tray, printed and inserter settings;
// duplex is the one setting they share.
wxImage ComposeCover(const CoverImageKey& key) {
    const bool duplex = key.Get<DtDuplex>() == PdDuplex_e::kTrue;
    const wxImage front = TvCcLoadImage(
        CoverImageName(key.Get<DtFrontCoverTray>() != PdFrontCoverTray_e::kNone,
                       key.Get<DtFrontCoverPrinted>() == PdFrontCoverPrinted_e::kTrue, duplex,
                       key.Get<DtPIFrontCoverTray>() != PdPIFrontCoverTray_e::kNone, 'F')
            .c_str());
    const wxImage back = TvCcLoadImage(
        CoverImageName(key.Get<DtBackCoverTray>() != PdBackCoverTray_e::kNone,
                       key.Get<DtBackCoverPrinted>() == PdBackCoverPrinted_e::kTrue, duplex,
                       key.Get<DtPIBackCoverTray>() != PdPIBackCoverTray_e::kNone, 'B')
            .c_str());
    return SideBySide(front, back);
}

const char* FormsImageName(const FormsImageKey& key) {
    // Has to be asked first, since page count and print pattern are looked at only when a form is
    // chosen.
    if (key.Get<DtJobForm>().Val() == kNoForm) return "FORMS_IMG_NONE";
    const unsigned int pages = key.Get<DtJobFormPageCount>().Val();
    if (key.Get<DtFormPrintPattern>() == PdFormPrintPattern_e::kRepeated) {
        // Repeated forms know two pictures: 0 and 1 page share the first, and any higher count
        // takes the second.
        return pages <= 1 ? "FORMS_IMG_REPEAT1" : "FORMS_IMG_REPEAT2";
    }
    if (pages == 3) return "FORMS_IMG_ONCE3";
    if (pages == 2) return "FORMS_IMG_ONCE2";
    if (pages > 3) return "FORMS_IMG_ONCEN";
    // Left for 1 page and also for 0, the count being unsigned. Four pages or more were caught
    // above.
    return "FORMS_IMG_ONCE1";
}

// Left and right are mirror images, 10 pixels across and 6 down or up; any other position leaves
// the grey sheet where it is.
wxPoint GreySheetOffset(PdPrintPosition_e position) {
    switch (position) {
        case PdPrintPosition_e::kLeft:
            return {-10, 6};
        case PdPrintPosition_e::kRight:
            return {10, -6};
        default:
            return {0, 0};
    }
}

wxImage ComposePrintPosition(const PrintPositionImageKey& key) {
    // A value, because the grey sheet and the arrow are pasted into it. The arrow comes last so
    // that the moved sheet cannot cover it.
    wxImage picture = PdHeldImage("PRINTPOS_IMG_TRAY");
    const wxPoint offset = GreySheetOffset(key.Get<DtPrintPosition>().Enum());
    PasteImage(PdHeldImage("PRINTPOS_IMG_GRAY"), picture, offset.x, offset.y, false);
    PasteImage(PdHeldImage("PRINTPOS_IMG_ARROW"), picture, 0, 0, false);
    return picture;
}

const std::string& FoldPrefix() {
    static const std::string prefix = "FOLDPREVIEW_IMG_";
    return prefix;
}

// Builds the part after the fold prefix. A centre fold to the inside gives TWOINSIDE, and with
// stitching at four positions 4STAPLEHALFINSIDE.
std::string FoldImageSuffix(const FoldImageKey& key) {
    const std::string direction =
        key.Get<DtFoldDirection>() == PdFoldDirection_e::kInside ? "INSIDE" : "OUTSIDE";
    const bool stitched = key.Get<DtStitch>() != PdStitch_e::kNone;
    // Used only where stitched is true, so the 2 that an unstitched job gets here has no effect.
    // Any stitching other than four positions counts as two staples.
    const std::string staples = key.Get<DtStitch>() == PdStitch_e::k4Positions ? "4" : "2";
    switch (key.Get<DtFold>().Enum()) {
        case PdFold_e::kCenterFold:
            return stitched ? staples + "STAPLEHALF" + direction : "TWO" + direction;
        case PdFold_e::kZFold:
            // The Z fold has one picture, whatever the direction or stitching.
            return "ZLEFTINSIDE";
        case PdFold_e::kLetterFold:
            return "LETTER" + direction;
        case PdFold_e::kZigZag:
            return "ZIGZAG" + direction;
        case PdFold_e::kDoubleParallel:
            return "DOUBLEPARALLEL" + direction;
        case PdFold_e::kGateFold:
            return "GATE" + direction;
        case PdFold_e::kMultiLetterFold:
            return "MULTILETTER" + direction;
        case PdFold_e::kMultiCenterFold:
            // Shares the stapled pictures with the centre fold; the two differ only when
            // unstitched, HALF here against TWO there.
            return stitched ? staples + "STAPLEHALF" + direction : "HALF" + direction;
        default:
            return "NOFOLD";
    }
}

// Not every combination of suffix parts needs a picture of its own: if loading the composed name
// fails, the no-fold picture stands in.
wxImage ComposeFold(const FoldImageKey& key) {
    if (key.Get<DtFold>() == PdFold_e::kNone) return PdHeldImage("FOLDPREVIEW_IMG_NOFOLD");
    const wxImage fold = TvCcLoadImage((FoldPrefix() + FoldImageSuffix(key)).c_str());
    if (fold.IsOk()) return fold;
    return PdHeldImage("FOLDPREVIEW_IMG_NOFOLD");
}

}  // namespace

// The lambda sees the key and not the core data, so the picture can depend only on settings the
// key holds. The same goes for the other functions below.
wxImage CreatePosterPrintImage(const PdCoreData& core) {
    return PdCachedIllustration(g_posterPrintImageCache, core, [](const PosterPrintImageKey& key) {
        return PdHeldImage(PosterPrintImageName(key.Get<DtPosterPrint>().Enum()));
    });
}

wxImage CreatePerfectBindingImage(const PdCoreData& core) {
    return PdCachedIllustration(
        g_perfectBindingImageCache, core, [](const PerfectBindingImageKey& key) {
            return PdHeldImage(PerfectBindingImageName(
                key.Get<DtPerfectBindMode>().Enum(),
                key.Get<DtPerfectBindDuplex>() == PdPerfectBindDuplex_e::kTrue));
        });
}

wxImage CreateCoverImage(const PdCoreData& core) {
    return PdCachedIllustration(g_coverImageCache, core, ComposeCover);
}

wxImage CreateFormsImage(const PdCoreData& core) {
    return PdCachedIllustration(g_formsImageCache, core, [](const FormsImageKey& key) {
        return PdHeldImage(FormsImageName(key));
    });
}

// Unlike its neighbours here it takes a box, which is passed on together with the composing
// function.
wxImage CreatePrintPositionImage(const PdCoreData& core, const wxSize& box) {
    return PdCachedIllustration(g_printPositionImageCache, core, box, ComposePrintPosition);
}

wxImage CreateCollateImage(const PdCoreData& core) {
    return PdCachedIllustration(g_collateImageCache, core, [](const CollateImageKey& key) {
        // Any value other than kGroup shows the sorted picture.
        return PdHeldImage(key.Get<DtCollate>() == PdCollate_e::kGroup ? "COLLATEPREVIEW_IMG_GROUP"
                                                                       : "COLLATEPREVIEW_IMG_SORT");
    });
}

wxImage CreateFoldImage(const PdCoreData& core) {
    return PdCachedIllustration(g_foldImageCache, core, ComposeFold);
}
