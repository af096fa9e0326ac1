// Any bytes as the stored per-page settings of a record, with the layout, collation, tab image
// shift and numbers of tabs from the first bytes, expanded in every mode.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/constraints/page_tray_expansion.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size < 4) return 0;
    PdCoreData record;
    record.Member<DtLayout>().SetVal(data[0] % 4 == 0 ? 2 : 0);
    record.Member<DtCollate>().SetVal(data[0] % 7 == 0 ? 1 : 0);
    record.Member<DtTabImageShift>().SetVal(data[1] & 1);
    record.Member<DtTab1NumOfTabs>().SetVal(data[2]);
    record.Member<DtTab2NumOfTabs>().SetVal(data[3]);
    record.Member<DtTab1Tray>().SetVal(data[1] >> 4);
    auto& trays = record.Member<DtPageSpecificTrays>();
    const size_t stored =
        size - 4 < DtPageSpecificTrays::kSize ? size - 4 : DtPageSpecificTrays::kSize;
    std::memcpy(trays.Data(), data + 4, stored);
    for (int mode = 0; mode < 2; ++mode) {
        for (bool plugin : {false, true}) {
            PdTrayRanges_t list;
            PdExpandPageTrayRanges(record, list, mode, plugin);
        }
    }
    return 0;
}
