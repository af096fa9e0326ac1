// Image files from the resources on any bytes: the declared size is checked before the decoder
// allocates, and a decoded image never exceeds the limits.
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdint>
#include <cstdlib>

#include "wxUI/controls/image_header.h"
#include "wxUI/controls/images.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool s_ready = [] {
        wxLog::EnableLogging(false);
        wxInitAllImageHandlers();
        return true;
    }();
    (void)s_ready;

    wxMemoryInputStream headerStream(data, size);
    const TvCcImageHeader header = TvCcReadImageHeader(headerStream);
    wxMemoryInputStream stream(data, size);
    const wxImage image = TvCcDecodeImage(stream);
    if (!image.IsOk()) return 0;
    if (header.type == wxBITMAP_TYPE_INVALID) std::abort();
    const long pixels = static_cast<long>(image.GetWidth()) * image.GetHeight();
    if (image.GetWidth() > kTvCcMaxImageSide || image.GetHeight() > kTvCcMaxImageSide ||
        pixels > kTvCcMaxImagePixels) {
        std::abort();
    }
    return 0;
}
