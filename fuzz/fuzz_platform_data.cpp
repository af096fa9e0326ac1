// Any 141 bytes as the print dialog's platform record, merged into the default settings with
// the dialog's input slot taken over. The merge must not fail in any way.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>

#include "core/constraints/platform_data_merge.h"
#include "core/model/defaults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size != sizeof(PdPlatformData)) return 0;
    PdPlatformData platform;
    std::memcpy(static_cast<void*>(&platform), data, size);
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    PdPageSizeData paper;
    std::memcpy(paper.name, data, sizeof paper.name - 1);
    const std::list<PdPageSizeData> papers{paper};
    PlatformData2CoreData(&record, &platform, nullptr, InputSlotHandling_Take, &changed, &papers);
    return 0;
}
