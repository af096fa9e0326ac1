#pragma once
// The Name=Value line of one setting: its name, "=", its text code and a line feed. An
// enumeration is coded by its option name, a number in decimal, a text or block as hexadecimal
// of every byte of its field.

#include <string>

#include "core/features/feature_types.h"
#include "core/model/core_data_members.h"

// Stands before the decimal index of an enumeration value that has no option name.
extern char const kEnumIndexPrefix[];  // .#*_"//

// The option name of `value`, or the index prefix followed by the value in decimal when the value
// is not below the option count or its option has no name.
std::string GetTextCode4Enums(PdEnumFeature const& feature, unsigned long value);

// The line of an enumerated (E8, E16, E32), numeric (U16, U32, I32) or array (T, B) member; an
// empty text when the code would hold a line feed. The member's storage picks the coding.
std::string ConvertToTextCodeSingle(std::string const& name, PdCoreData const& record,
                                    PdCoreDataMember const& member);
std::string ConvertToTextCodeRange(std::string const& name, PdCoreData const& record,
                                   PdCoreDataMember const& member);
std::string ConvertToTextCodeArray(std::string const& name, PdCoreData const& record,
                                   PdCoreDataMember const& member);
// The line of any member, by its storage.
std::string ConvertToTextCode(std::string const& name, PdCoreData const& record,
                              PdCoreDataMember const& member);

// The lines of setting Dt.
template <typename Dt>
std::string ConvertToTextCodeSingle(std::string const& name, PdCoreData const& record) {
    return ConvertToTextCodeSingle(name, record, PdGetCoreDataMember<Dt>());
}
template <typename Dt>
std::string ConvertToTextCodeRange(std::string const& name, PdCoreData const& record) {
    return ConvertToTextCodeRange(name, record, PdGetCoreDataMember<Dt>());
}
template <typename Dt>
std::string ConvertToTextCodeArray(std::string const& name, PdCoreData const& record) {
    return ConvertToTextCodeArray(name, record, PdGetCoreDataMember<Dt>());
}
