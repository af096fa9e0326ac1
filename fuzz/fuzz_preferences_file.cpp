// Any bytes as a per-queue ticket file of the preferences store: what is read writes back as a
// file that reads to the same entries, and nesting never runs away.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/cf_preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string const bytes(reinterpret_cast<char const*>(data), size);
    CFMutableDictionaryRef const read = TvDecodePreferencesFile(bytes);
    if (read == nullptr) std::abort();
    std::string const written = TvEncodePreferencesFile(read);
    CFMutableDictionaryRef const again = TvDecodePreferencesFile(written);
    if (!CFEqual(read, again) || TvEncodePreferencesFile(again) != written) std::abort();
    CFRelease(read);
    CFRelease(again);
    return 0;
}
