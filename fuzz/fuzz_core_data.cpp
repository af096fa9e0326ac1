// Any 27,116 bytes are a record whose every setting can be read, copied and compared; any bytes
// are a block whose values and texts can be read back.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/model/byte_stream.h"
#include "core/model/core_data.h"
#include "core/model/core_data_members.h"
#include "core/model/record_crc.h"

namespace {

template <typename Dt>
void ReadSetting(PdCoreData const& record) {
    Dt const& member = record.Member<Dt>();
    // The comparison below therefore also runs on a text whose stored bytes differ from its
    // normalised copy; either result is accepted.
    const Dt copy(member);  // a text copy is normalised
    // Volatile keeps the compiler from dropping a read whose result is unused.
    volatile bool same = (copy == member);
    (void)same;
    // The test depends on Dt, so the branch not taken is never instantiated and a type needs only
    // one of Enum() and Val().
    if constexpr (requires { member.Enum(); }) {
        volatile auto value = member.Enum();
        (void)value;
    } else {
        volatile auto value = member.Val();
        (void)value;
    }
}

void ReadRecord(PdCoreData const& record) {
// Each row of the included list expands to one ReadSetting call, so a setting added there is read
// here without further change.
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) \
    ReadSetting<Dt##Name>(record);
#include "core/model/core_data_members.def"
    for (const auto& member : PdGetCoreDataMembers()) {
        volatile long long number = PdGetMemberNumber(record, member);
        (void)number;
    }
    volatile unsigned version = record.CoreDataVersion();
    (void)version;
}

void ReadStream(uint8_t const* data, size_t size) {
    unsigned long position = 0;
    // The loop ends because reading the kind byte moves position forward. That byte picks the next
    // read by its remainder: 6 gives 6 % 4 = 2, a text. The data may end before that value, which
    // exercises reads with too few bytes left.
    while (position < size) {
        const unsigned char kind = PdReadFromByteStream<unsigned char>(data, size, position, 0);
        switch (kind % 4) {
            case 0:
                PdReadFromByteStream<unsigned short>(data, size, position, 0);
                break;
            case 1:
                PdReadFromByteStream<int>(data, size, position, 0);
                break;
            case 2:
                PdReadFromByteStream<std::string>(data, size, position, std::string());
                break;
            default:
                PdReadFromByteStream<unsigned int>(data, size, position, 0u);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    PdCoreData record;
    // A short input replaces only the front of the record; the rest keeps what the constructor
    // left. Bytes past the record's size reach only the stream and checksum calls below.
    std::memcpy(static_cast<void*>(&record), data, size < sizeof record ? size : sizeof record);
    ReadRecord(record);
    ReadStream(data, size);
    unsigned crc = 0xFFFFFFFF;
    PdCalcCrcBytes(crc, reinterpret_cast<char const*>(data), size);
    return 0;
}
