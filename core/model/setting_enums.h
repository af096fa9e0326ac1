#pragma once
// The enumeration of every enumerated setting and installable option, Pd<Name>_e. They are
// declared here without enumerators, so any value fits; a header that names the values
// completes the same declaration (`enum PdStaple_e : unsigned int { ... };`).

#define PD_DECLARE_ENUM_E8(Name) enum Pd##Name##_e : unsigned int;
#define PD_DECLARE_ENUM_E16(Name) PD_DECLARE_ENUM_E8(Name)
#define PD_DECLARE_ENUM_E32(Name) PD_DECLARE_ENUM_E8(Name)
#define PD_DECLARE_ENUM_U16(Name)
#define PD_DECLARE_ENUM_U32(Name)
#define PD_DECLARE_ENUM_I32(Name)
#define PD_DECLARE_ENUM_T(Name)
#define PD_DECLARE_ENUM_B(Name)
#define PD_DECLARE_ENUM_V8(Name)

#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset) PD_DECLARE_ENUM_##Storage(Name)
#include "core/model/core_data_members.def"
#define PD_INSTALLABLE_OPTION(Index, Name, Storage) PD_DECLARE_ENUM_##Storage(Name)
#include "core/model/installable_options_members.def"

#undef PD_DECLARE_ENUM_E8
#undef PD_DECLARE_ENUM_E16
#undef PD_DECLARE_ENUM_E32
#undef PD_DECLARE_ENUM_U16
#undef PD_DECLARE_ENUM_U32
#undef PD_DECLARE_ENUM_I32
#undef PD_DECLARE_ENUM_T
#undef PD_DECLARE_ENUM_B
#undef PD_DECLARE_ENUM_V8
