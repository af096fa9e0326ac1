#include "wxUI/binding/exclamation_bitmap.h"

#include "wxUI/controls/images.h"

wxBitmap const& PdCcGetExclamationBitmap() {
    // Never freed: icons may still hold it while wx shuts down.
    static wxBitmap const* const s_bitmap = [] {
        wxImage const image = TvCcLoadImage("MISC_IMG_EXCLAMATION");
        return image.IsOk() ? new wxBitmap(image, -1) : new wxBitmap;
    }();
    return *s_bitmap;
}
