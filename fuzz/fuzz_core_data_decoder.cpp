// A random layout description with a random stored record of random length: the decoder reads
// only inside the stored bytes (the record is copied to a buffer of exactly its length), and each
// setting's reader writes its own member and nothing else.
//
// Input: two bytes give the length of the description text, the text follows, the rest is the
// stored record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/serial/core_data_decoder.h"
#include "core/serial/description_entry.h"
#include "core/serial/record_readers.h"
#include "util/base64.h"

namespace {

// Reads the entry into `record` with the member's reader and fails on a write outside the member.
void CheckReaderWritesOnlyItsMember(PdCoreData const& record, PdCoreDataMember const& member,
                                    std::vector<unsigned char> const& stored,
                                    CoreDataDescriptionEntry const& entry) {
    PdCoreData after = record;
    DecodeCoreDataMember(after, member, stored.data(), stored.size(), entry);
    const auto* a = reinterpret_cast<unsigned char const*>(&record);
    const auto* b = reinterpret_cast<unsigned char const*>(&after);
    if (std::memcmp(a, b, member.offset) != 0) std::abort();
    const std::size_t end = member.offset + member.size;
    if (std::memcmp(a + end, b + end, sizeof record - end) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size < 2) return 0;
    const std::size_t textLength =
        std::min<std::size_t>(std::size_t{data[0]} << 8 | data[1], size - 2);
    const std::string text(reinterpret_cast<char const*>(data + 2), textLength);
    const std::vector<unsigned char> stored(data + 2 + textLength, data + size);

    PdCoreData record = PdGetCoreDefaults();
    const std::string description =
        TvBase64Encode(reinterpret_cast<unsigned char const*>(text.c_str()), text.size() + 1);
    // Any input may fail to decode; the target asks only that it holds up.
    (void)DecodeCoreDataWithDescription(record, stored.data(), stored.size(), description);

    std::vector<CoreDataDescriptionEntry> entries;
    bool ok = true;
    const CoreDataDescriptionEntryParser parser(&entries, &ok);
    for (std::string const& token : SplitAtAnyOf(text, " ")) parser(token);
    const auto members = PdGetCoreDataMembers();
    for (std::size_t i = 0; i < entries.size(); ++i)
        CheckReaderWritesOnlyItsMember(
            record, members[(i * 97 + entries[i].offset) % members.size()], stored, entries[i]);
    return 0;
}
