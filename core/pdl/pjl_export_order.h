#pragma once
// The fixed order of the 421 converter calls that the export and the import make: the record's
// settings in record order, each converted by its own definition, by a colour default word, or
// by a converter of its own; some settings are converted by a neighbour's converter and take
// no step. The user-authentication converter comes after all of them, in the export only.

#include <span>
#include <string>
#include <type_traits>

#include "core/pdl/pjl_converter.h"

struct PdCoreDataMember;

enum class PjlStep_e : unsigned char {
    Setting,      // the setting's definition drives it: ConvertPjlSingle, -Range or -Array
    DefaultWord,  // ConvertPjlDefaultWord: a colour setting with the word `text`
    Special,      // a converter of its own, named `text`
};

// False when the step could not write a line it must: a password it cannot encrypt.
using PjlStepConverter_t = bool (*)(PjlConverterCall const& call);

struct PjlExportStep {
    PjlStep_e kind;
    PdCoreDataMember const* member;  // the setting, or where a special converter stands
    char const* text;                // the default word, or the special converter's name
    PjlStepConverter_t convert;      // a special converter; null while it is not built
};

// The steps in their order, built on first use.
std::span<PjlExportStep const> PjlGetExportOrder();

// Makes the call of one step; false when a password of its lines could not be encrypted.
[[nodiscard]] bool PjlRunStep(PjlExportStep const& step, PjlConverterCall const& call);

// The converter that writes the user's authentication last; null while it is not built.
using PjlUserAuthenticationConverter_t = bool (*)(std::string* out, PdCoreData const& record,
                                                  char const* userName);
PjlUserAuthenticationConverter_t PjlGetUserAuthenticationConverter();

// Puts a converter of the plain form (pairs, record to set, output, record to write, kind)
// into a special step; one that writes no password cannot fail.
template <auto Converter>
bool PjlPlainStep(PjlConverterCall const& call) {
    if constexpr (std::is_void_v<decltype(Converter(call.pairs, call.recordToSet, call.out,
                                                    call.recordToWrite, call.kind))>) {
        Converter(call.pairs, call.recordToSet, call.out, call.recordToWrite, call.kind);
        return true;
    } else {
        return Converter(call.pairs, call.recordToSet, call.out, call.recordToWrite, call.kind);
    }
}

// Puts a converter of the definition-first form (definition, the plain arguments,
// index-information flag) into a special step.
template <auto Converter, auto const& Definition>
bool PjlDefinitionFirstStep(PjlConverterCall const& call) {
    auto const convert = [&call] {
        return Converter(Definition, call.pairs, call.recordToSet, call.out, call.recordToWrite,
                         call.kind, call.indexInfoFlag);
    };
    if constexpr (std::is_void_v<decltype(convert())>) {
        convert();
        return true;
    } else {
        return convert();
    }
}
