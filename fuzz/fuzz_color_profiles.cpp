// Any bytes as a stored colour profile list: entries are read one after the other until the
// first one that fails, as the stored-list reader does. Reading never passes the data, a name
// always ends inside its field, and an entry read whole writes back to bytes that read back the
// same.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/model/color_profiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PdLeReader reader(data, size);
    reader.Read32();  // the entry size word
    while (reader.IsOk()) {
        std::size_t const before = reader.Remaining();
        PdColorProfileData entry;
        bool const read = entry.Read(reader);
        if (reader.Remaining() > before) std::abort();
        if (std::memchr(entry.name, 0, sizeof entry.name) == nullptr) std::abort();
        if (!reader.IsOk()) break;

        PdLeWriter writer;
        entry.Write(writer);
        PdLeReader again(writer.Bytes());
        PdColorProfileData copy;
        if (copy.Read(again) != read || again.Remaining() != 0) std::abort();
        if (std::memcmp(&copy, &entry, sizeof copy) != 0) std::abort();
        if (!read) break;
    }
    return 0;
}
