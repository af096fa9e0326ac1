// The print preview of a record whose seventeen preview settings hold any bytes: it never
// crashes and gives a picture inside its box, or the one-pixel placeholder.
#include <wx/init.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "wxUI/controls/images.h"
#include "wxUI/preview/illustration_traits.h"
#include "wxUI/preview/print_preview.h"
#include "wxUI/resources/embedded_resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static wxInitializer* s_toolkit = [] {
        wxLog::EnableLogging(false);
        auto* toolkit = new wxInitializer;
        wxImage::AddHandler(new wxPNGHandler);
        wxXmlResource::Get()->AddHandler(new wxImageXmlHandler);
        InitPanelImageResources();
        return toolkit;
    }();
    (void)s_toolkit;

    PdCoreData record = PdGetCoreDefaults();
    PdTraitList traits;
    AddPrintPreviewTraits(record, traits);
    std::size_t used = 0;
    for (const PdDataTraitReference& reference : traits) {
        const PdCoreDataMember* member = PdFindCoreDataMember(record, reference.Trait());
        if (!member) std::abort();
        unsigned char* bytes = PdGetMemberBytes(record, *member);
        for (unsigned long i = 0; i < member->size && used < size; ++i) bytes[i] = data[used++];
    }
    // The box from the next two bytes, small enough to keep runs quick.
    const int width = used < size ? data[used++] : 120;
    const int height = used < size ? data[used++] : 120;
    const wxImage picture = PrintPreviewImage(record, wxSize(width, height));
    if (!picture.IsOk()) return 0;  // a box without area
    const bool placeholder = picture.GetWidth() == 1 && picture.GetHeight() == 1;
    if (!placeholder &&
        (picture.GetWidth() > std::max(width, 1) || picture.GetHeight() > std::max(height, 1))) {
        std::abort();
    }
    return 0;
}
