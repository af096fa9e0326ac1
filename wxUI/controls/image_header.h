#pragma once
// The format and pixel size an image file declares, read before anything is decoded so that a
// small file cannot make the decoder allocate gigabytes.

#include <wx/gdicmn.h>
#include <wx/stream.h>

struct TvCcImageHeader {
    wxBitmapType type = wxBITMAP_TYPE_INVALID;  // PNG, JPEG or BMP; invalid for anything else
    long width = 0;
    long height = 0;
};

// Reads from the stream's current position; the stream is left somewhere after the header.
TvCcImageHeader TvCcReadImageHeader(wxInputStream& stream);
