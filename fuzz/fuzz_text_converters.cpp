// Text from outside (a paste, a settings file) through the folding and every shared converter:
// folding keeps the length, a converter never adds characters and its result is what it
// accepts. wx's base only: no display is opened.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (TvCcFoldToSingleWidth(text).length() != text.length()) std::abort();
    for (unsigned kind = 0; kind <= 17; ++kind) {
        TvExtendedTextValidator* converter = TvCcGetTextConverter(kind);
        const wxString converted = converter->ConvertText(text);
        if (converted.length() > text.length()) std::abort();
        if (TvCcConvertText(bytes, converter) != converted) std::abort();
        if ((converter->GetStyle() & TvExtendedTextValidator::kIncludeList) &&
            !converter->HasOnlyIncludedChars(converted)) {
            std::abort();
        }
        if ((converter->GetStyle() & TvExtendedTextValidator::kExcludeList) &&
            !converter->HasNoExcludedChars(converted)) {
            std::abort();
        }
    }
    return 0;
}
