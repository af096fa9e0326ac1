// Feeds arbitrary text to the parser of the printer's stored-forms list and checks that the
// list comes back sorted by unsigned id with every line's required fields.
#include "device/device_forms.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<ArchiveJobInfo> jobs = ParseArchiveJobs(text);
    if (!std::is_sorted(jobs.begin(), jobs.end())) std::abort();
    for (const ArchiveJobInfo& job : jobs) {
        if (job.name.empty() || job.name.find_first_of("\t\r\n") != std::string::npos) {
            std::abort();
        }
        if (job.resolution > 1 || job.colorMode > 2 || job.customScreen > 1) std::abort();
    }
    return 0;
}
