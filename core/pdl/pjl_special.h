#pragma once
// Helpers shared by the converters that turn several settings into a group of lines: the
// write-mode test, a setting's value, text and length in its PJL unit, and the plain-form
// converter signature.

#include <optional>
#include <string>

#include "core/model/core_data_members.h"
#include "core/model/feature_of.h"
#include "core/model/setting_values.h"
#include "core/pdl/pjl_converter.h"
#include "core/pdl/pjl_set_line.h"
#include "core/pdl/pjl_setting_converters.h"
#include "util/qr_encrypt.h"
#include "util/string_convert.h"
#include "util/tv_math.h"

// A converter of the plain form: pairs, record to set, output, record to write, job kind.
using PjlPlainConverter_t = void(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                                 PdCoreData const* recordToWrite, PjlJobKind kind);

// The record to write when the call is in write mode (output and record to write given, and
// not also pairs and a record to set); null otherwise.
inline PdCoreData const* PjlRecordToWrite(PjlPairs const* pairs, PdCoreData* recordToSet,
                                          std::string* out, PdCoreData const* recordToWrite) {
    return PjlConverterCall{pairs, recordToSet, out, recordToWrite, 0, 0}.Writes() ? recordToWrite
                                                                                   : nullptr;
}

// The stored value of setting Dt in the processor's order: an enumerated setting's enumerator.
template <typename Dt>
auto PjlValue(PdCoreData const& record) {
    if constexpr (PdEnumerated<Dt>) {
        return record.Member<Dt>().Enum();
    } else {
        return record.Member<Dt>().Val();
    }
}

// Whether yes/no setting Dt is set to its true enumerator.
template <typename Dt>
bool PjlIsTrue(PdCoreData const& record) {
    return PjlValue<Dt>(record) == decltype(PjlValue<Dt>(record))::kTrue;
}

// The text of text setting Dt, never read past the member's end.
template <typename Dt>
std::string PjlText(PdCoreData const& record) {
    return PjlMemberText(record, PdGetCoreDataMember<Dt>());
}

// A length or count of setting Dt converted from its value unit to `pjlFactor` (by default its
// definition's PJL unit), halves rounded away from zero.
template <typename Dt>
auto PjlUnits(PdCoreData const& record, unsigned pjlFactor = PdGetFeature<Dt>().factors.pjl) {
    return TvConvertFactor(record.Member<Dt>().Val(), PdGetFeature<Dt>().unitFactor, pjlFactor);
}

template <typename Dt>
std::string PjlUnitsText(PdCoreData const& record) {
    return TvConvertToString(PjlUnits<Dt>(record));
}

// The PJL code of an enumerated value; the default option's code for a value past the options.
inline char const* PjlCodeOf(PdEnumFeature const& feature, unsigned value) {
    return GetPdlCode4Enums(feature, value, PdPdlLanguages::PdlPjl).first;
}
template <typename E>
requires std::is_enum_v<E>
char const* PjlCodeOf(PdEnumFeature const& feature, E value) {
    return GetPdlCode4Enums(feature, PdNumberOf(value), PdPdlLanguages::PdlPjl).first;
}

// The key of a definition when it applies to the job kind; null otherwise.
inline char const* PjlKeyFor(PdPdlLanguages const& entries, PjlJobKind kind) {
    char const* key = PjlKeyOf(entries);
    return key != nullptr && PdIsPjlModeActive(kind, entries.pjlMode) ? key : nullptr;
}

// Appends the line of the key and the value.
inline void PjlAddLine(std::string& out, std::string const& key, std::string const& value,
                       int quoting = PjlQuoteWhenNeeded) {
    out += PjlSetLine(key, value, quoting);
}

// Appends the line of the key and the text encrypted for the printer, quoted; false, with
// nothing appended, when the text cannot be encrypted: no line may stand for a secret unsent.
[[nodiscard]] inline bool PjlAddSecretLine(std::string& out, std::string const& key,
                                           std::string const& text) {
    std::optional<std::string> const encrypted = QREncrypt(text);
    if (!encrypted) return false;
    PjlAddLine(out, key, *encrypted, PjlQuoteAlways);
    return true;
}

inline char const* PjlOnOff(bool on) { return on ? "ON" : "OFF"; }
