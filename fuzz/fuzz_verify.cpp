// Any bytes of any length become a record (cut or zero-padded to 27,116 bytes); with an odd first
// byte it carries the current schema word, so the settings themselves are checked. Verification
// must leave a record that a second verification keeps byte for byte.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/model/core_data.h"
#include "core/model/schema_checksum.h"
#include "core/model/verify.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    PdCoreData record;
    std::memcpy(static_cast<void*>(&record), data, size < sizeof record ? size : sizeof record);
    if (size > 0 && (data[0] & 1) != 0) record.SetCoreDataVersion(PdGetCoreDataVersion());
    (void)PdVerifyCoreData(record);  // any input, repaired
    PdCoreData again = record;
    if (!PdVerifyCoreData(again) || std::memcmp(&again, &record, sizeof record) != 0) std::abort();
    return 0;
}
