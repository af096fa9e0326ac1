#pragma once
// The warning sign that the constraint icons and the settings-mismatch indicators show.

#include <wx/bitmap.h>

// The image "MISC_IMG_EXCLAMATION" at the screen's depth, made at the first call that finds the
// image and kept for the program's life; not ok while the image is missing.
wxBitmap const& PdCcGetExclamationBitmap();
