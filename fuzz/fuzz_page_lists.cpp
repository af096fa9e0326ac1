// Any bytes as a stored per-page settings list, per-page forms list and page-range list. Whatever
// a decoder keeps must encode and decode again to the same list.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/model/tray_lists.h"

namespace {

constexpr unsigned long kBuffer = 65535;

// Encoded bytes of a list, or an abort when it does not fit.
template <typename List>
std::vector<unsigned char> Encoded(List const& list) {
    std::vector<unsigned char> buffer(kBuffer);
    if (!PdEncodeFromList(list, buffer.data(), kBuffer, nullptr)) std::abort();
    return buffer;
}

void CheckTrays(uint8_t const* data, unsigned long size, bool imageShift, bool older) {
    PdTrayRanges_t first;
    // Any bytes: a list cut short is encoded too.
    (void)PdDecodeToList(data, size, first, imageShift, older);
    const auto bytes = Encoded(first);
    PdTrayRanges_t second;
    if (!PdDecodeToList(bytes.data(), kBuffer, second, imageShift, false)) std::abort();
    if (Encoded(second) != bytes) std::abort();
}

void CheckForms(uint8_t const* data, unsigned long size) {
    PdFormRanges_t first;
    // Any bytes: a list cut short is encoded too.
    (void)PdDecodeToList(data, size, first);
    const auto bytes = Encoded(first);
    PdFormRanges_t second;
    if (!PdDecodeToList(bytes.data(), kBuffer, second)) std::abort();
    if (Encoded(second) != bytes) std::abort();
}

void CheckRanges(uint8_t const* data, unsigned long size) {
    PdPageRanges_t first;
    unsigned long position = 0;
    PdReadRangeFromBuffer(data, size, position, first);
    for (auto const& r : first) {
        if (!r.IsValid() || !r.IsNormalized()) std::abort();
    }
    std::vector<unsigned char> bytes(2 + 4 * first.size());
    position = 0;
    if (!PdWriteRangeToBuffer(first, bytes.data(), bytes.size(), position)) std::abort();
    PdPageRanges_t second;
    position = 0;
    if (!PdReadRangeFromBuffer(bytes.data(), bytes.size(), position, second)) std::abort();
    if (!PdAreRangesEqual(first, second)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size > 30000) return 0;  // a re-encoded list may grow: keep it within one block
    const auto length = static_cast<unsigned long>(size);
    for (int flags = 0; flags < 4; ++flags) CheckTrays(data, length, flags & 1, flags & 2);
    CheckForms(data, length);
    CheckRanges(data, length);
    return 0;
}
