// Any bytes as the printer address file, the first byte giving the length of the queue name
// taken from the bytes after it. Looking the queue up must not fail in any way, and after a
// rewrite that stores an address for it the address must read back.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/model/printer_address_file.h"

namespace {

// The file lives in a private folder of this run, so no other user can plant a link at its
// name; the rewrites put their temporary files beside it.
const std::string& FilePath() {
    static const std::string path = [] {
        std::string folder =
            (std::filesystem::temp_directory_path() / "fuzz_printer_address_XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        static const std::string s_folder = folder;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(s_folder, ignored);
        });
        std::string p = s_folder + "/printers";
        setenv(kPdPrinterAddressFileVariable, p.c_str(), 1);
        return p;
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t nameLength = data[0] < size - 1 ? data[0] : size - 1;
    const std::string queue(reinterpret_cast<const char*>(data + 1), nameLength);
    const std::string content(reinterpret_cast<const char*>(data + 1 + nameLength),
                              size - 1 - nameLength);
    std::FILE* file = std::fopen(FilePath().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);

    TvMacAddress mac{};
    (void)PdGetPrinterMacAddress(queue, mac);  // any file, found or not

    const TvMacAddress stored{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    const bool storable = !queue.empty() && queue.find_first_of("=\r\n") == std::string::npos;
    if (PdSetPrinterMacAddress(queue, stored) != storable) std::abort();
    if (storable && (!PdGetPrinterMacAddress(queue, mac) || mac != stored)) std::abort();
    return 0;
}
