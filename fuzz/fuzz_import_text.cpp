// Any bytes as a settings text: the import never fails hard, and what it leaves is a record that
// verifies unchanged and survives its own export and import.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/text/core_data_text.h"
#include "fuzz/first_seen.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    const std::string text(reinterpret_cast<char const*>(data), size);
    PdCoreData record;
    // Any text: the record is checked either way.
    (void)ImportCoreDataFromText(text, record);
    PdCoreData checked = record;
    if (!VerifyCoreDataEx(checked, nullptr)) std::abort();
    if (std::memcmp(&checked, &record, sizeof record) != 0) std::abort();
    if (!fuzz_memo::FirstSeen(record)) return 0;
    const std::string exported = ExportCoreDataAsText(record);
    PdCoreData again;
    if (ImportCoreDataFromText(exported, again)) std::abort();
    if (ExportCoreDataAsText(again) != exported) std::abort();
    return 0;
}
