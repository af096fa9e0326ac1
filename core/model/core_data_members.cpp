#include "core/model/core_data_members.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>

namespace {

constexpr PdCoreDataMember kMembers[] = {
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) \
    {#Name,                                                              \
     PdStorage_e::Storage,                                               \
     Offset,                                                             \
     PdStorageSize(PdStorage_e::Storage, Count),                         \
     Count,                                                              \
     Index,                                                              \
     PD_SETTING_POLICY Policy,                                           \
     [](PdCoreData const& record) -> PdDataTrait const& { return record.Member<Dt##Name>(); }},
#include "core/model/core_data_members.def"
};

static_assert(std::size(kMembers) == 451);

unsigned char const* RecordBytes(PdCoreData const& record) {
    return reinterpret_cast<unsigned char const*>(&record);
}

}  // namespace

std::span<PdCoreDataMember const> PdGetCoreDataMembers() { return kMembers; }

PdCoreDataMember const* PdFindCoreDataMember(PdCoreData const& record, PdDataTrait const& trait) {
    const auto* address = reinterpret_cast<unsigned char const*>(&trait);
    const auto* begin = RecordBytes(record);
    if (std::less<>()(address, begin) || !std::less<>()(address, begin + sizeof(PdCoreData)))
        return nullptr;
    const unsigned long offset = static_cast<unsigned long>(address - begin);
    const auto* found =
        std::lower_bound(std::begin(kMembers), std::end(kMembers), offset,
                         [](PdCoreDataMember const& m, unsigned long o) { return m.offset < o; });
    return found != std::end(kMembers) && found->offset == offset ? found : nullptr;
}

unsigned char const* PdGetMemberBytes(PdCoreData const& record, PdCoreDataMember const& member) {
    return RecordBytes(record) + member.offset;
}

unsigned char* PdGetMemberBytes(PdCoreData& record, PdCoreDataMember const& member) {
    return reinterpret_cast<unsigned char*>(&record) + member.offset;
}

bool PdMemberValuesEqual(PdCoreData const& left, PdCoreData const& right,
                         PdCoreDataMember const& member) {
    char const* a = reinterpret_cast<char const*>(PdGetMemberBytes(left, member));
    char const* b = reinterpret_cast<char const*>(PdGetMemberBytes(right, member));
    if (member.storage == PdStorage_e::T) return std::strncmp(a, b, member.size) == 0;
    return std::memcmp(a, b, member.size) == 0;
}

long long PdGetMemberNumber(PdCoreData const& record, PdCoreDataMember const& member) {
    const unsigned char* bytes = PdGetMemberBytes(record, member);
    switch (member.storage) {
        case PdStorage_e::E8:
            return bytes[0];
        case PdStorage_e::E16:
        case PdStorage_e::U16:
            return pd_detail::LoadNetworkValue<unsigned short>(bytes);
        case PdStorage_e::E32:
        case PdStorage_e::U32:
            return pd_detail::LoadNetworkValue<unsigned int>(bytes);
        case PdStorage_e::I32:
            return pd_detail::LoadNetworkValue<int>(bytes);
        case PdStorage_e::T:
        case PdStorage_e::B:
            break;
    }
    return 0;
}

void PdSetMemberNumber(PdCoreData& record, PdCoreDataMember const& member, long long value) {
    unsigned char* bytes = PdGetMemberBytes(record, member);
    switch (member.storage) {
        case PdStorage_e::E8:
            bytes[0] = static_cast<unsigned char>(value);
            return;
        case PdStorage_e::E16:
        case PdStorage_e::U16:
            pd_detail::StoreNetworkValue(bytes, static_cast<unsigned short>(value));
            return;
        case PdStorage_e::E32:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            pd_detail::StoreNetworkValue(bytes, static_cast<unsigned int>(value));
            return;
        case PdStorage_e::T:
        case PdStorage_e::B:
            return;
    }
}
