// Any bytes as a settings file: the reader refuses or gives a record that verifies unchanged,
// and a platform record it keeps is one it would keep again after writing it back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/model/verify.h"
#include "core/text/settings_file.h"
#include "fuzz/first_seen.h"

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    std::string const bytes(reinterpret_cast<char const*>(data), size);
    std::optional<PdSettingsFileContent> const content = PdReadSettingsFile(bytes);
    if (!content) return 0;
    PdCoreData checked = content->record;
    (void)PdVerifyCoreData(checked);  // any input, repaired
    if (std::memcmp(&checked, &content->record, sizeof checked) != 0) std::abort();
    if (!content->platform || !fuzz_memo::FirstSeen(content->record, *content->platform)) return 0;
    std::optional<PdSettingsFileContent> const again =
        PdReadSettingsFile(PdWriteSettingsFile(content->record, *content->platform));
    if (!again || !again->platform) std::abort();
    if (std::memcmp(&*again->platform, &*content->platform, sizeof(PdPlatformData)) != 0)
        std::abort();
    return 0;
}
