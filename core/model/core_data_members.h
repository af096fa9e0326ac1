#pragma once
// The runtime table of the record's 451 settings, in record order: what generic per-setting code
// (defaults, verification, layout description, converters, text form) walks instead of
// instantiating a template per setting.

#include <span>

#include "core/model/core_data.h"
#include "core/model/setting_policy.h"

struct PdCoreDataMember {
    char const* name;        // the setting's name without "Dt": "PageSize"
    PdStorage_e storage;     // how the value is held
    unsigned long offset;    // byte offset in the record
    unsigned long size;      // bytes
    unsigned long count;     // capacity of a text or block; 1 for a number
    unsigned index;          // position among the record's members: 2 to 452
    PdSettingPolicy policy;  // PPD keyword, default, verification, secret
    PdDataTrait const& (*trait)(PdCoreData const& record);  // the member object in `record`
};

// The 451 settings, from DtPageSize at offset 9 to DtCoreDataLoadedFromPdUi at 27,115.
std::span<PdCoreDataMember const> PdGetCoreDataMembers();

// The index of the record's first member: a member's place in PdGetCoreDataMembers(), and in any
// table kept in record order, is its index less this.
inline constexpr unsigned kPdFirstMemberIndex = 2;

// The entry of setting Dt.
template <typename Dt>
PdCoreDataMember const& PdGetCoreDataMember() {
    return PdGetCoreDataMembers()[PdCoreDataMemberOf<Dt>::sc_nIndex - kPdFirstMemberIndex];
}

// The entry whose member is `trait` inside `record`; null when `trait` lies elsewhere.
PdCoreDataMember const* PdFindCoreDataMember(PdCoreData const& record, PdDataTrait const& trait);

// The stored bytes of a member, as they lie in the record.
unsigned char const* PdGetMemberBytes(PdCoreData const& record, PdCoreDataMember const& member);
unsigned char* PdGetMemberBytes(PdCoreData& record, PdCoreDataMember const& member);
// Whether the member holds the same value in both records (a text up to its end).
bool PdMemberValuesEqual(PdCoreData const& left, PdCoreData const& right,
                         PdCoreDataMember const& member);

// The value of an enumerated or numeric member in the processor's order (signed for I32);
// 0 for a text or block.
long long PdGetMemberNumber(PdCoreData const& record, PdCoreDataMember const& member);
// Stores the value cut to the member's width, big-endian; does nothing for a text or block.
void PdSetMemberNumber(PdCoreData& record, PdCoreDataMember const& member, long long value);
