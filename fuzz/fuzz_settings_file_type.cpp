// The file type of a file-dialog filter: any text gives letters of the text or the default,
// never a crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "pde/settings_panel.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const filter(reinterpret_cast<char const*>(data), size);
    std::string const type = extractFileTypeForNSOpenPanel(filter.c_str());
    if (type.empty()) __builtin_trap();
    if (type != "pdcfg" && filter.find(type) == std::string::npos) __builtin_trap();
    return 0;
}
