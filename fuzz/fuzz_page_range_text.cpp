// Any text typed into a page-range field, with limit and bounds from the first bytes. The result
// names valid pages within the bounds, no more than the limit, and cleaning it again keeps it.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/model/page_range.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size < 4) return 0;
    const unsigned long limits[] = {kNoPageLimit, 0, 1, 30, 100};
    const unsigned long limit = limits[data[0] % 5];
    const unsigned short highest = data[1] & 1 ? 65535 : 9999;
    const unsigned short lowest = data[2] % 12;
    const std::string text(reinterpret_cast<char const*>(data + 3), size - 3);

    PdPageRanges_t ranges;
    const std::string result = PdNormalizePageRangeText(text, &ranges, limit, highest, lowest);
    const unsigned short low = lowest >= 1 && lowest <= 9 ? lowest : 1;
    unsigned long pages = 0;
    for (auto const& r : ranges) {
        if (!r.IsValid() || !r.IsNormalized() || r.m_nFrom < low || r.m_nTo > highest) std::abort();
        pages += static_cast<unsigned long>(r.m_nTo - r.m_nFrom) + 1;
    }
    if (pages > limit) std::abort();
    if (PdNormalizePageRangeText(result, nullptr, limit, highest, lowest) != result) std::abort();
    return 0;
}
