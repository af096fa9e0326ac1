// Where the Fold page's preview stands: beside the rows where both fit the page's width, else
// below them with its pictures side by side, as the rows a ring binder or the saddle stitcher's
// units bring need in some languages.

#include "wxUI/binding/radio_button.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/fold/fold_panel.h"
#include "wxUI/panels/shared/preview_place.h"

namespace {

// Where the rows are wider than the page, as the fold direction's buttons side by side make them
// in some languages, the buttons stand one under another.
void StackDirection(wxWindow& panel) {
    auto* const direction = dynamic_cast<PdCcRadioPanel*>(
        TvCcFindWindow("FOLD_PNL_FOLDDIRECTION", &panel, wxCLASSINFO(PdCcRadioPanel)));
    if (direction == nullptr) return;
    direction->StackButtons();
    direction->InvalidateBestSize();
}

// Below the rows, the pictures share the width as the rows and preview share the page.
constexpr PdPreviewPicture kPictures[] = {
    {"FOLD_LBL_IMPOSITIONANDFINISHING", "FOLD_IMG_PREVIEW", 0, 3},
    {"FOLD_LBL_PRVFOLD", "FOLD_IMG_FOLD", 0, 2},
};

}  // namespace

PdPreviewPlace const kPdFoldPreviewPlace{"FOLD_PNL_FOLD", "FOLD_GRP_PREVIEW", kPictures, 2,
                                         StackDirection};

bool FoldPanel::Layout() {
    (void)PdPlacePreview(*this, kPdFoldPreviewPlace);
    return Base4Panels::Layout();
}
