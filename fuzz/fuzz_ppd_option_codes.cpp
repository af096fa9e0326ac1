// Any bytes as a PPD file: the reader fills what it can, every keyword it stores is a PPD
// keyword, and the feature code written from the table ends in whole CR LF lines.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/model/defaults.h"
#include "core/pdl/ppd_feature_code.h"
#include "core/pdl/ppd_option_codes.h"
#include "fuzz/input_file.h"

namespace {

bool IsKeyword(std::string const& text) {
    if (text.empty()) return false;
    for (char const c : text) {
        if (c < '!' || c > '~' || c == '/' || c == ':') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    static FuzzInputFile const file("fuzz_ppd_option_codes.", ".ppd");
    file.Write(data, size);
    PpdOptionCodeTable codes;
    ReadPpdOptionCodes(file.Path(), codes);
    for (auto const& [keyword, options] : codes) {
        if (!IsKeyword(keyword)) std::abort();
        for (auto const& option : options) {
            if (!IsKeyword(option.first) || option.second.find('"') != std::string::npos) {
                std::abort();
            }
        }
    }
    std::string const text = WritePpdFeatureCode(PdGetCoreDefaults(), codes);
    if (!text.empty() && text.substr(text.size() - 2) != "\r\n") std::abort();
    return 0;
}
