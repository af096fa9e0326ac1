// A form's page as the printer sends it, on any bytes: the header check and the decoders in turn
// never crash, and a page is decoded only when its header states a size within the limit.
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wxUI/panels/forms/form_page_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool s_ready = [] {
        wxLog::EnableLogging(false);
        wxInitAllImageHandlers();
        return true;
    }();
    (void)s_ready;

    std::string_view const bytes(reinterpret_cast<char const*>(data), size);
    std::optional<PdImageHeaderSize> const header = PdReadImageHeaderSize(bytes);
    wxImage image;
    if (!PdDecodeFormPage(bytes, image)) {
        if (image.IsOk()) std::abort();
        return 0;
    }
    if (!header || header->width * header->height > kPdMaxFormPagePixels || !image.IsOk())
        std::abort();
    return 0;
}
