#pragma once
// The warning sign that the constraint icons and the settings-mismatch indicators show.

#include <wx/bitmap.h>

// The image "MISC_IMG_EXCLAMATION" at the screen's depth, made at the first call and kept for the
// program's life; not ok when the image is missing.
wxBitmap const& PdCcGetExclamationBitmap();
