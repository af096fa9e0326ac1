// Where the Cover page's preview stands: beside the rows where both fit the page's width, else
// below them with its pictures side by side, as the perfect binder's rows need in some
// languages.

#include "wxUI/panels/cover/cover_panel.h"
#include "wxUI/panels/shared/preview_place.h"

namespace {

constexpr PdPreviewPicture kPictures[] = {
    {"COVER_LBL_COVERPREVIEW", "COVER_IMG_COVERPREVIEW", 2, 2},
    {"COVER_LBL_PERFECTBINDINGPREVIEW", "COVER_IMG_PERFECTBINDINGPREVIEW", 3, 3},
};

}  // namespace

PdPreviewPlace const kPdCoverPreviewPlace{"COVER_PNL_COVER", "COVER_GRP_PREVIEW", kPictures, 2};

bool CoverPanel::Layout() {
    (void)PdPlacePreview(*this, kPdCoverPreviewPlace);
    return Base4Panels::Layout();
}
