#include "core/pdl/pjl_setting_converters.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/pdl/pjl_set_line.h"
#include "util/string_convert.h"
#include "util/tv_math.h"
#include "util/utf8_text.h"

namespace {

using Storage = PdStorage_e;

// The key to write under, or null when the setting writes nothing for this call.
char const* WriteKey(PdPdlLanguages const& entries, PjlConverterCall const& call) {
    if (!call.Writes()) return nullptr;
    char const* key = PjlKeyOf(entries);
    if (key == nullptr || !PdIsPjlModeActive(call.kind, entries.pjlMode)) return nullptr;
    return key;
}

// The header's value for the setting, empty when there is none to read.
std::string ReadValue(PdPdlLanguages const& entries, PjlConverterCall const& call) {
    if (!call.Reads()) return {};
    char const* key = PjlKeyOf(entries);
    if (key == nullptr) return {};
    return GetPjlSetValue(*call.pairs, key);
}

template <typename T>
std::string NumberText(long long stored, std::uint32_t unitFactor, std::uint32_t pjlFactor) {
    return TvConvertToString(TvConvertFactor(static_cast<T>(stored), unitFactor, pjlFactor));
}

// Parses `text` as the member's type and converts it to the value unit; false when the text
// holds no number or the converted number does not fit the member.
template <typename Parsed, typename Wide>
bool ReadNumber(std::string const& text, std::uint32_t pjlFactor, std::uint32_t unitFactor,
                long long& result) {
    Parsed parsed{};
    if (!TvConvertFromString(text, parsed)) return false;
    const Wide converted = TvConvertFactor(static_cast<Wide>(parsed), pjlFactor, unitFactor);
    const long double exact = static_cast<long double>(parsed) * unitFactor /
                              static_cast<long double>(pjlFactor == 0 ? 1 : pjlFactor);
    // The conversion keeps the low 32 bits; a result far from the exact one has wrapped.
    if (std::fabs(exact - static_cast<long double>(converted)) > 1) return false;
    if (converted > std::numeric_limits<Parsed>::max()) return false;
    result = converted;
    return true;
}

}  // namespace

void PjlConvertEnumSetting(PdCoreDataMember const& member, PdEnumFeature const& feature,
                           PjlConverterCall const& call) {
    if (char const* key = WriteKey(feature.entries, call)) {
        const auto stored =
            static_cast<unsigned int>(PdGetMemberNumber(*call.recordToWrite, member));
        char const* code = GetPdlCode4Enums(feature, stored, PdPdlLanguages::PdlPjl).first;
        if (code != nullptr) *call.out += PjlSetLine(key, code);
        return;
    }
    const std::string value = ReadValue(feature.entries, call);
    if (value.empty()) return;
    const std::uint32_t count =
        std::min<std::uint32_t>(feature.optionCount, PdEnumFeature::MaxOptions);
    for (std::uint32_t i = 0; i < count; ++i) {
        char const* code = feature.options[i].entries.pjl;
        if (code == nullptr || *code == '\0' || value != code) continue;
        PdSetMemberNumber(*call.recordToSet, member, i);
        return;
    }
}

void PjlConvertRangeSetting(PdCoreDataMember const& member, PdPdlLanguages const& entries,
                            PdPdlFactors const& factors, std::uint32_t unitFactor,
                            PjlConverterCall const& call) {
    const bool isSigned = member.storage == Storage::I32;
    if (char const* key = WriteKey(entries, call)) {
        const long long stored = PdGetMemberNumber(*call.recordToWrite, member);
        *call.out +=
            PjlSetLine(key,
                       isSigned ? NumberText<int>(stored, unitFactor, factors.pjl)
                                : NumberText<unsigned int>(stored, unitFactor, factors.pjl),
                       PjlQuoteWhenNeeded);
        return;
    }
    const std::string value = ReadValue(entries, call);
    if (value.empty()) return;
    long long number = 0;
    bool read = false;
    if (isSigned)
        read = ReadNumber<int, int>(value, factors.pjl, unitFactor, number);
    else if (member.storage == Storage::U16)
        read = ReadNumber<unsigned short, unsigned int>(value, factors.pjl, unitFactor, number);
    else
        read = ReadNumber<unsigned int, unsigned int>(value, factors.pjl, unitFactor, number);
    if (read) PdSetMemberNumber(*call.recordToSet, member, number);
}

void PjlConvertTextSetting(PdCoreDataMember const& member, PdStringFeature const& feature,
                           PjlConverterCall const& call) {
    if (char const* key = WriteKey(feature.entries, call)) {
        *call.out += PjlSetLine(key, PjlMemberText(*call.recordToWrite, member), PjlQuoteAlways);
        return;
    }
    const std::string value = ReadValue(feature.entries, call);
    if (value.empty()) return;
    TvUtf8Copy(reinterpret_cast<char*>(PdGetMemberBytes(*call.recordToSet, member)), value.c_str(),
               member.count);
}

void PjlConvertSetting(PdCoreDataMember const& member, PjlConverterCall const& call) {
    const PdFeatureRef feature = PdGetFeatureOf(member);
    switch (member.storage) {
        case Storage::E8:
        case Storage::E16:
        case Storage::E32:
            if (auto const* f = feature.AsEnum()) PjlConvertEnumSetting(member, *f, call);
            return;
        case Storage::U16:
        case Storage::U32:
        case Storage::I32:
            if (auto const* f = feature.AsUnsigned())
                PjlConvertRangeSetting(member, f->entries, f->factors, f->unitFactor, call);
            else if (auto const* s = feature.AsSigned())
                PjlConvertRangeSetting(member, s->entries, s->factors, s->unitFactor, call);
            return;
        case Storage::T:
            if (auto const* f = feature.AsString()) PjlConvertTextSetting(member, *f, call);
            return;
        case Storage::B:
            return;
    }
}

std::string PjlMemberText(PdCoreData const& record, PdCoreDataMember const& member) {
    auto const* bytes = reinterpret_cast<char const*>(PdGetMemberBytes(record, member));
    return std::string(bytes, strnlen(bytes, member.count));
}
