// Any bytes as a PJL header read into the default record. Reading the same header again changes
// nothing more, and the record that results still exports as clean lines.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "core/model/defaults.h"
#include "core/pdl/pjl_export.h"
#include "core/pdl/pjl_import.h"
#include "fuzz/pjl_invariants.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    const std::string text(reinterpret_cast<char const*>(data), size);
    PdCoreData record = PdGetCoreDefaults();
    ImportCoreDataFromPjl(text, record, 1);
    PdCoreData again = record;
    ImportCoreDataFromPjl(text, again, 1);
    pjl_fuzz::Require(std::memcmp(&again, &record, sizeof record) == 0);
    for (PjlJobKind kind : {1, 2})
        if (auto const lines = ExportCoreDataAsPjl(record, nullptr, nullptr, nullptr, kind, 1))
            pjl_fuzz::RequireGeneratedLines(*lines);
    return 0;
}
