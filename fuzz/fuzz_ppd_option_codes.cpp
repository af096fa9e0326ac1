// Any bytes as a PPD file: the reader fills what it can, every keyword it stores is a PPD
// keyword, and the feature code written from the table ends in whole CR LF lines.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/model/defaults.h"
#include "core/pdl/ppd_feature_code.h"
#include "core/pdl/ppd_option_codes.h"

namespace {

bool IsKeyword(std::string const& text) {
    if (text.empty()) return false;
    for (char const c : text) {
        if (c < '!' || c > '~' || c == '/' || c == ':') return false;
    }
    return true;
}

std::filesystem::path const& InputPath() {
    static std::filesystem::path const s_path = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "fuzz_ppd_option_codes.XXXXXX.ppd").string();
        const int fd = mkstemps(pattern.data(), 4);
        if (fd < 0) std::abort();
        close(fd);
        return std::filesystem::path(pattern);
    }();
    return s_path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    {
        std::ofstream file(InputPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<char const*>(data), static_cast<std::streamsize>(size));
    }
    PpdOptionCodeTable codes;
    ReadPpdOptionCodes(InputPath(), codes);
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
