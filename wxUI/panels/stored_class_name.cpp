/*
 * Measures the decoded length of a stored text in one Base64 pass, decodes it in a second, and
 * returns the bytes as a UTF-8 string.
 */
#include "wxUI/panels/stored_class_name.h"

#include <string>

#include "util/base64.h"

namespace {

// Class names are short; a longer decoded name is no panel's.
constexpr std::size_t kMaxNameBytes = 255;

}  // namespace

wxString PdReadStoredClassName(PdConfigFile const& config, PdConfigKey const& key,
                               unsigned long index) {
    std::string const text =
        config.Read(wxString(), key, kPdNoConfigIndex, index, true).utf8_string();
    unsigned char bytes[kMaxNameBytes + 1] = {};
    std::size_t length = 0;
    // A decoded length of 0, 1 or 256 gives an empty name before anything is written to the
    // buffer.
    if (!TvBase64Decode(text, nullptr, 0, &length) || length <= 1 || length > kMaxNameBytes)
        return {};
    if (!TvBase64Decode(text, bytes, kMaxNameBytes, &length)) return {};
    return wxString::FromUTF8(reinterpret_cast<char const*>(bytes), length);
}
