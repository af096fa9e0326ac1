// Any 141 bytes as the print dialog's platform record, merged into the default settings with
// the dialog's input slot taken over. The merge must not fail in any way; the rules it runs
// must list exactly the settings that differ and never reach the depth limit.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>

#include "core/constraints/platform_data_merge.h"
#include "core/constraints/testing/change_checker.h"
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
    PdCoreData const before = record;
    std::size_t const nStops = PdDepthLimitStops();
    PlatformData2CoreData(&record, &platform, nullptr, InputSlotHandling_Take, &changed, &papers);
    std::list<PdDataTraitReference> unused;
    PdConstrainedSetExParams const ended(unused);
    std::string faults = PdCheckConstrainedChange(before, record, changed, ended, 0);
    if (PdDepthLimitStops() != nStops) faults += "depth limit reached\n";
    if (!faults.empty()) {
        std::fprintf(stderr, "platform data merge:\n%s", faults.c_str());
        std::abort();
    }
    return 0;
}
