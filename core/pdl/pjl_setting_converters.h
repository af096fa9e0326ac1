#pragma once
// The converters of the enumerated, numeric and text settings: one line per setting, driven
// entirely by the setting's feature definition (its PJL key, the job kinds the key applies
// to, its options' PJL codes or its unit factors). A setting whose definition has no PJL key
// writes and reads nothing.

#include <string>
#include <type_traits>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/pdl/pjl_converter.h"

// Enumerated setting: writes its option's PJL code (the default option's code for a value past
// the options; no line for an option without code); reads the first option whose code equals
// the header's value exactly.
void PjlConvertEnumSetting(PdCoreDataMember const& member, PdEnumFeature const& feature,
                           PjlConverterCall const& call);
// Numeric setting: writes the value in the PJL unit (halves rounded away from zero); reads a
// decimal number back into the value unit. A number that does not fit the setting is skipped.
void PjlConvertRangeSetting(PdCoreDataMember const& member, PdPdlLanguages const& entries,
                            PdPdlFactors const& factors, std::uint32_t unitFactor,
                            PjlConverterCall const& call);
// Text setting: writes the text always quoted; reads the value cut to the capacity, never
// inside a UTF-8 character.
void PjlConvertTextSetting(PdCoreDataMember const& member, PdStringFeature const& feature,
                           PjlConverterCall const& call);

// One of the above for a setting of the member table, chosen by its storage; nothing for a
// byte block.
void PjlConvertSetting(PdCoreDataMember const& member, PjlConverterCall const& call);

// The text of a text member up to its terminator, never past the member's capacity.
std::string PjlMemberText(PdCoreData const& record, PdCoreDataMember const& member);

// The converter of one enumerated setting Dt, bound to its definition.
template <typename Dt>
void ConvertPjlSingle(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                      PdCoreData const* recordToWrite, PjlJobKind kind) {
    auto const& feature = PdGetFeature<Dt>();
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(feature)>, PdEnumFeature>);
    PjlConvertEnumSetting(PdGetCoreDataMember<Dt>(), feature,
                          {pairs, recordToSet, out, recordToWrite, kind, 0});
}

// The converter of one numeric setting Dt, bound to its definition.
template <typename Dt>
void ConvertPjlRange(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                     PdCoreData const* recordToWrite, PjlJobKind kind) {
    auto const& feature = PdGetFeature<Dt>();
    PjlConvertRangeSetting(PdGetCoreDataMember<Dt>(), feature.entries, feature.factors,
                           feature.unitFactor, {pairs, recordToSet, out, recordToWrite, kind, 0});
}

// The converter of one text setting Dt with the definition it is given; the index-information
// flag is not read.
template <typename Dt>
void ConvertPjlArray(PdStringFeature const& feature, PjlPairs const* pairs, PdCoreData* recordToSet,
                     std::string* out, PdCoreData const* recordToWrite, PjlJobKind kind,
                     int indexInfoFlag) {
    PjlConvertTextSetting(PdGetCoreDataMember<Dt>(), feature,
                          {pairs, recordToSet, out, recordToWrite, kind, indexInfoFlag});
}
