#include "wxUI/binding/exclamation_bitmap.h"

#include "wxUI/controls/images.h"

wxBitmap const& PdCcGetExclamationBitmap() {
    // Never freed: icons may still hold it while wx shuts down. Only a found image is kept, so
    // that a call before the pictures were registered leaves no empty sign for later windows.
    static wxBitmap const* s_bitmap = nullptr;
    static wxBitmap const* const s_missing = new wxBitmap;
    if (s_bitmap == nullptr) {
        wxImage const image = TvCcLoadImage("MISC_IMG_EXCLAMATION");
        if (image.IsOk()) s_bitmap = new wxBitmap(image, -1);
    }
    return s_bitmap != nullptr ? *s_bitmap : *s_missing;
}
