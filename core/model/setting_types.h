#pragma once
// One type per setting, Dt<Name>, each deriving from the storage trait of its member-list
// entry. The nested names are what generic per-setting code is written against:
//   CoreData_t                     the record holding the member
//   ConstMember_t                  the type a value is passed in (enumeration, number, T const*)
//   ConstEnumMember_t, ConstRangeMember_t, ConstArrayMember_t   the same, by trait kind
//   CoreDataSingleMember_t, CoreDataRangeMember_t, CoreDataArrayMember_t,
//   InstallableOptionSingleMember_t                             the trait base, by kind

#include "core/model/setting_enums.h"
#include "core/model/storage_traits.h"

class PdCoreData;
class PdInstallableOptions;

namespace pd_detail {

template <PdStorage_e S, typename E, unsigned long N>
struct StorageOf;
template <typename E, unsigned long N>
struct StorageOf<PdStorage_e::E8, E, N> {
    using type = PdSingleFeatureDataTrait<unsigned char, E>;
};
template <typename E, unsigned long N>
struct StorageOf<PdStorage_e::E16, E, N> {
    using type = PdSingleFeatureDataTrait<unsigned short, E>;
};
template <typename E, unsigned long N>
struct StorageOf<PdStorage_e::E32, E, N> {
    using type = PdSingleFeatureDataTrait<unsigned int, E>;
};
template <typename E, unsigned long N>
struct StorageOf<PdStorage_e::U16, E, N> {
    using type = PdRangeFeatureDataTrait<unsigned short>;
};
template <typename E, unsigned long N>
struct StorageOf<PdStorage_e::U32, E, N> {
    using type = PdRangeFeatureDataTrait<unsigned int>;
};
template <typename E, unsigned long N>
struct StorageOf<PdStorage_e::I32, E, N> {
    using type = PdRangeFeatureDataTrait<int>;
};
template <typename E, unsigned long N>
struct StorageOf<PdStorage_e::T, E, N> {
    using type = PdArrayFeatureDataTrait<char, N>;
};
template <typename E, unsigned long N>
struct StorageOf<PdStorage_e::B, E, N> {
    using type = PdArrayFeatureDataTrait<unsigned char, N>;
};

}  // namespace pd_detail

#define PD_ENUM_OF_E8(Name) Pd##Name##_e
#define PD_ENUM_OF_E16(Name) Pd##Name##_e
#define PD_ENUM_OF_E32(Name) Pd##Name##_e
#define PD_ENUM_OF_U16(Name) void
#define PD_ENUM_OF_U32(Name) void
#define PD_ENUM_OF_I32(Name) void
#define PD_ENUM_OF_T(Name) void
#define PD_ENUM_OF_B(Name) void

#define PD_KIND_OF_E8 CoreDataSingleMember_t
#define PD_KIND_OF_E16 CoreDataSingleMember_t
#define PD_KIND_OF_E32 CoreDataSingleMember_t
#define PD_KIND_OF_U16 CoreDataRangeMember_t
#define PD_KIND_OF_U32 CoreDataRangeMember_t
#define PD_KIND_OF_I32 CoreDataRangeMember_t
#define PD_KIND_OF_T CoreDataArrayMember_t
#define PD_KIND_OF_B CoreDataArrayMember_t

#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy)                         \
    struct Dt##Name                                                                              \
        : pd_detail::StorageOf<PdStorage_e::Storage, PD_ENUM_OF_##Storage(Name), Count>::type {  \
        using Base_t =                                                                           \
            pd_detail::StorageOf<PdStorage_e::Storage, PD_ENUM_OF_##Storage(Name), Count>::type; \
        using Base_t::Base_t;                                                                    \
        using CoreData_t = PdCoreData;                                                           \
        using PD_KIND_OF_##Storage = Base_t;                                                     \
    };
#include "core/model/core_data_members.def"

#define PD_INSTALLABLE_OPTION(Index, Name, Storage)                                         \
    struct Dt##Name : PdSingleFeatureDataTrait<unsigned char, PD_ENUM_OF_##Storage(Name)> { \
        using Base_t = PdSingleFeatureDataTrait<unsigned char, PD_ENUM_OF_##Storage(Name)>; \
        using Base_t::Base_t;                                                               \
        using CoreData_t = PdInstallableOptions;                                            \
        using InstallableOptionSingleMember_t = Base_t;                                     \
    };
#include "core/model/installable_options_members.def"

#undef PD_ENUM_OF_E8
#undef PD_ENUM_OF_E16
#undef PD_ENUM_OF_E32
#undef PD_ENUM_OF_U16
#undef PD_ENUM_OF_U32
#undef PD_ENUM_OF_I32
#undef PD_ENUM_OF_T
#undef PD_ENUM_OF_B
#undef PD_KIND_OF_E8
#undef PD_KIND_OF_E16
#undef PD_KIND_OF_E32
#undef PD_KIND_OF_U16
#undef PD_KIND_OF_U32
#undef PD_KIND_OF_I32
#undef PD_KIND_OF_T
#undef PD_KIND_OF_B

// The placeholder that fills the empty places of a change of several settings at once; it is
// no member of any record.
struct DtInvalidCoreData : PdArrayFeatureDataTrait<unsigned char, 1> {
    using Base_t = PdArrayFeatureDataTrait<unsigned char, 1>;
    using Base_t::Base_t;
    using CoreData_t = PdCoreData;
    using CoreDataArrayMember_t = Base_t;
};

// The one placeholder object.
extern DtInvalidCoreData const g_invalidCoreDataTrait;

// One setting object compared with a value: PdIsEqual<DtStaple>(core.Member<DtStaple>(), v).
template <typename Dt>
bool PdIsEqual(typename Dt::CoreDataSingleMember_t const& member,
               typename Dt::ConstEnumMember_t value) {
    return member == value;
}

template <typename Dt>
bool PdIsEqual(typename Dt::InstallableOptionSingleMember_t const& member,
               typename Dt::ConstEnumMember_t value) {
    return member == value;
}

template <typename Dt>
bool PdIsEqual(typename Dt::CoreDataRangeMember_t const& member,
               typename Dt::ConstRangeMember_t value) {
    return member == value;
}

// False for a null text.
template <typename Dt>
bool PdIsEqual(typename Dt::CoreDataArrayMember_t const& member, char const* text) {
    return text != nullptr && member == text;
}
