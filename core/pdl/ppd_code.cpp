#include "core/pdl/ppd_code.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "core/features/feature_definitions.h"
#include "core/model/feature_of.h"
#include "core/model/member_by_name.h"
#include "core/model/paper_conversions.h"
#include "core/model/setting_values.h"
#include "core/pdl/corner_staple.h"
#include "core/pdl/pdl_code.h"
#include "util/string_convert.h"

namespace {

struct PpdCodeContext {
    PdCoreData const& record;
    PdPpdCodePairs_t& pairs;
    std::list<PdDataTraitReference> const* traits;
};

struct PpdConverter;
using ConvertFunction_t = bool (*)(PpdCodeContext const&, PpdConverter const&);
// The option index an enumerated converter looks up; most take the stored value.
using ValueFunction_t = unsigned int (*)(PdCoreData const&, unsigned int stored);

struct PpdConverter {
    PdCoreDataMember const* member;
    ConvertFunction_t convert;
    ValueFunction_t value;
};

constexpr std::size_t kMaxOptionKeyword = 40;
constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;

bool IsIncluded(PpdCodeContext const& ctx, PdDataTrait const& trait) {
    return ctx.traits == nullptr || PdIsTraitInTraits(*ctx.traits, trait);
}

bool AppendPair(PpdCodeContext const& ctx, char const* keyword, std::string code) {
    if (code.empty()) return false;
    ctx.pairs.emplace_back(keyword, std::move(code));
    return true;
}

bool AppendCode(PpdCodeContext const& ctx, char const* keyword, char const* code) {
    return code != nullptr && AppendPair(ctx, keyword, code);
}

bool ConvertToPpdCodeSingle(PpdCodeContext const& ctx, PpdConverter const& converter) {
    PdCoreDataMember const& member = *converter.member;
    if (!IsIncluded(ctx, member.trait(ctx.record))) return false;
    PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum();
    if (feature == nullptr) return false;
    char const* keyword = PdPpdKeyword(feature->entries);
    if (keyword == nullptr) return false;
    auto value = static_cast<unsigned int>(PdGetMemberNumber(ctx.record, member));
    if (converter.value != nullptr) value = converter.value(ctx.record, value);
    return AppendCode(ctx, keyword,
                      GetPdlCode4Enums(*feature, value, PdPdlLanguages::PdlPpd).first);
}

// The stored number times the PPD factor over the value factor, all in unsigned 32 bits, then
// the nearest of the option texts that mirror the PPD's choices.
template <typename T>
std::string NearestPpdChoice(PdRangeFeature<T> const& feature, PdStorage_e storage,
                             std::uint32_t bits) {
    std::uint32_t const scaled =
        bits * feature.factors.ppd / std::max<std::uint32_t>(1, feature.unitFactor);
    constexpr auto count = PdRangeFeature<T>::MaxPpdChoices;
    switch (storage) {
        case PdStorage_e::U16:
            return FindNearestValue<unsigned int, unsigned short const>(
                feature.ppdChoices, count, static_cast<unsigned short>(scaled));
        case PdStorage_e::I32:
            return FindNearestValue<int, int const>(feature.ppdChoices, count,
                                                    static_cast<int>(scaled));
        default:
            return FindNearestValue<unsigned int, unsigned int const>(feature.ppdChoices, count,
                                                                      scaled);
    }
}

bool ConvertToPpdCodeRange(PpdCodeContext const& ctx, PpdConverter const& converter) {
    PdCoreDataMember const& member = *converter.member;
    if (!IsIncluded(ctx, member.trait(ctx.record))) return false;
    PdFeatureRef const feature = PdGetFeatureOf(member);
    char const* keyword = PdPpdKeyword(feature.Entries());
    if (keyword == nullptr) return false;
    auto const bits = static_cast<std::uint32_t>(PdGetMemberNumber(ctx.record, member));
    if (auto const* u = feature.AsUnsigned()) {
        return AppendPair(ctx, keyword, NearestPpdChoice(*u, member.storage, bits));
    }
    if (auto const* s = feature.AsSigned()) {
        return AppendPair(ctx, keyword, NearestPpdChoice(*s, member.storage, bits));
    }
    return false;
}

// A text setting whose text is itself the option keyword; a text that cannot stand as one in
// a PPD line gives no pair.
bool ConvertToPpdCodeArray(PpdCodeContext const& ctx, PpdConverter const& converter) {
    PdCoreDataMember const& member = *converter.member;
    if (!IsIncluded(ctx, member.trait(ctx.record))) return false;
    PdEnumFeature const* feature = PdGetFeatureOf(member).AsEnum();
    if (feature == nullptr) return false;
    char const* keyword = PdPpdKeyword(feature->entries);
    if (keyword == nullptr) return false;
    auto const* bytes = reinterpret_cast<char const*>(PdGetMemberBytes(ctx.record, member));
    std::string const text = TvConvertToString(bytes, member.size);
    char const* code = GetPdlCode4Enums(*feature, text.c_str(), PdPdlLanguages::PdlPpd).first;
    if (code == nullptr || !PdIsValidPpdOptionKeyword(code)) return false;
    return AppendCode(ctx, keyword, code);
}

// Printer name and device name come as two pairs from their own definitions.
bool ConvertPrinterAndDeviceNameToPpdCode(PpdCodeContext const& ctx,
                                          PpdConverter const& converter) {
    if (!IsIncluded(ctx, converter.member->trait(ctx.record))) return false;
    char const* printerKeyword = PdPpdKeyword(gc_dfPIPrinterName.entries);
    char const* deviceKeyword = gc_dfPIDeviceName.entries.ppd;
    if (printerKeyword == nullptr || deviceKeyword == nullptr) return false;
    unsigned int const index =
        ctx.record.Member<DtPIPrinterAndDeviceName>().Enum() == PdPIPrinterAndDeviceName_e::kTrue
            ? 1
            : 0;
    char const* printerCode =
        GetPdlCode4Enums(gc_dfPIPrinterName, index, PdPdlLanguages::PdlPpd).first;
    char const* deviceCode =
        GetPdlCode4Enums(gc_dfPIDeviceName, index, PdPdlLanguages::PdlPpd).first;
    if (printerCode == nullptr || printerCode[0] == '\0' || deviceCode == nullptr ||
        deviceCode[0] == '\0') {
        return false;
    }
    ctx.pairs.emplace_back(printerKeyword, printerCode);
    ctx.pairs.emplace_back(deviceKeyword, deviceCode);
    return true;
}

// Offsetting by copies or by pages both come out as the one offset choice.
bool ConvertOffsetToPpdCode(PpdCodeContext const& ctx, PpdConverter const&) {
    auto const& copies = ctx.record.Member<DtOffsetCopies>();
    auto const& pages = ctx.record.Member<DtOffsetPages>();
    if (ctx.traits != nullptr && !PdIsTraitInTraits(*ctx.traits, copies) &&
        !PdIsTraitInTraits(*ctx.traits, pages)) {
        return false;
    }
    char const* keyword = PdPpdKeyword(gc_dfOffset.entries);
    if (keyword == nullptr) return false;
    bool const offset =
        copies.Enum() != PdOffsetCopies_e::kFalse || pages.Enum() != PdOffsetPages_e::kFalse;
    return AppendCode(ctx, keyword,
                      GetPdlCode4Enums(gc_dfOffset, offset, PdPdlLanguages::PdlPpd).first);
}

// "PaperProfile" has no code: the main paper profile's size stands in for it, or "Auto" when
// no profile is selected.
unsigned int TargetPaperSizeValue(PdCoreData const& record, unsigned int stored) {
    if (stored != PdNumberOf(PdTargetPaperSize_e::kPaperProfile)) return stored;
    if (record.Member<DtMainPaperProfileIndex>().Enum() == PdMainPaperProfileIndex_e::kNone)
        return PdNumberOf(PdTargetPaperSize_e::kAuto);
    auto const pageSize =
        PdEnumOfNumber<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val());
    return PdNumberOf(PdPageSizeToTargetPaperSize(pageSize));
}

// Saving in a box, secure print and form registration have no PPD choice: they print.
unsigned int OutputMethodValue(PdCoreData const&, unsigned int stored) {
    if (stored >= PdNumberOf(PdOutputMethod_e::kSaveInUBAndP) &&
        stored <= PdNumberOf(PdOutputMethod_e::kForm))
        return PdNumberOf(PdOutputMethod_e::kPrint);
    return stored;
}

bool HasMainPaperProfile(PdCoreData const& record) {
    return record.Member<DtMainPaperProfileIndex>().Enum() != PdMainPaperProfileIndex_e::kNone;
}

unsigned int MediaTypeValue(PdCoreData const& record, unsigned int stored) {
    return HasMainPaperProfile(record) ? record.Member<DtMainPaperProfileMediaType>().Val()
                                       : stored;
}

unsigned int MediaWeightValue(PdCoreData const& record, unsigned int stored) {
    return HasMainPaperProfile(record) ? record.Member<DtMainPaperProfileMediaWeight>().Val()
                                       : stored;
}

unsigned int MediaPrepunchedValue(PdCoreData const& record, unsigned int stored) {
    return HasMainPaperProfile(record) ? record.Member<DtMainPaperProfileMediaPrepunched>().Val()
                                       : stored;
}

// A custom colour without a name is no colour.
unsigned int MediaColorValue(PdCoreData const& record, unsigned int stored) {
    bool const profile = HasMainPaperProfile(record);
    unsigned int const color =
        profile ? record.Member<DtMainPaperProfileMediaColor>().Val() : stored;
    char const* name = profile ? record.Member<DtMainPaperProfileCustomMediaColorName>().Val()
                               : record.Member<DtCustomMediaColorNameAuto>().Val();
    if (color == PdNumberOf(PdMediaColorAuto_e::kCustom) && name[0] == '\0')
        return PdNumberOf(PdMediaColorAuto_e::kNoSet);
    return color;
}

// Without a date stamp the style is "None".
unsigned int DateStyleValue(PdCoreData const& record, unsigned int stored) {
    if (record.Member<DtDateStamp>().Enum() == PdDateStamp_e::kOff)
        return PdNumberOf(PdDateStyle_e::kNone);
    return stored;
}

unsigned int StapleValue(PdCoreData const& record, unsigned int stored) {
    if (stored != PdNumberOf(PdStaple_e::k1Staple)) return stored;
    return PdNumberOf(
        PdCornerStaple(record.Member<DtBinding>().Enum(), PdCornerStapleOutput_e::Ppd));
}

struct SpecialConverter {
    char const* name;
    ConvertFunction_t convert;
    ValueFunction_t value;
};

constexpr SpecialConverter kSpecialConverters[] = {
    {"TargetPaperSize", ConvertToPpdCodeSingle, TargetPaperSizeValue},
    {"MediaTypeAuto", ConvertToPpdCodeSingle, MediaTypeValue},
    {"MediaWeightAuto", ConvertToPpdCodeSingle, MediaWeightValue},
    {"MediaColorAuto", ConvertToPpdCodeSingle, MediaColorValue},
    {"MediaPrepunchedAuto", ConvertToPpdCodeSingle, MediaPrepunchedValue},
    {"PIPrinterAndDeviceName", ConvertPrinterAndDeviceNameToPpdCode, nullptr},
    {"DateStyle", ConvertToPpdCodeSingle, DateStyleValue},
    {"Staple", ConvertToPpdCodeSingle, StapleValue},
    {"OutputMethod", ConvertToPpdCodeSingle, OutputMethodValue},
};

ConvertFunction_t ConverterFor(PdStorage_e storage) {
    switch (storage) {
        case PdStorage_e::U16:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            return ConvertToPpdCodeRange;
        case PdStorage_e::T:
        case PdStorage_e::B:
            return ConvertToPpdCodeArray;
        default:
            return ConvertToPpdCodeSingle;
    }
}

std::vector<PpdConverter> BuildConverters() {
    std::vector<PpdConverter> converters;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.ppd != PdPpdPolicy_e::Ppd) continue;
        PpdConverter converter{&member, ConverterFor(member.storage), nullptr};
        for (auto const& special : kSpecialConverters) {
            if (std::strcmp(special.name, member.name) != 0) continue;
            converter.convert = special.convert;
            converter.value = special.value;
        }
        converters.push_back(converter);
    }
    converters.push_back({nullptr, ConvertOffsetToPpdCode, nullptr});
    return converters;
}

std::vector<PpdConverter> const& GetConverters() {
    static std::vector<PpdConverter> const s_converters = BuildConverters();
    return s_converters;
}

}  // namespace

void PdConvertToPpdCode(PdCoreData const& record, PdPpdCodePairs_t& pairs,
                        std::list<PdDataTraitReference> const* traits) {
    pairs.clear();
    PpdCodeContext const ctx{record, pairs, traits};
    for (auto const& converter : GetConverters()) converter.convert(ctx, converter);
}

std::string PdPageSizePpdChoice(PdCoreData const& record) {
    unsigned int const size = record.Member<DtPageSize>().Val();
    if (size < gc_dfPageSize.optionCount) {
        char const* name = GetPdlCode4Enums(gc_dfPageSize, size, PdPdlLanguages::PdlPpd).first;
        return name != nullptr ? name : "";
    }
    std::string choice = "Custom.";
    char number[32];
    for (unsigned int const side : {record.Member<DtCustomPageSizeWidth>().Val(),
                                    record.Member<DtCustomPageSizeHeight>().Val()}) {
        double const points = static_cast<double>(side) * kPointsPerInch /
                              (gc_dfCustomPageSizeWidth.unitFactor * kMillimetresPerInch);
        auto const written =
            std::to_chars(number, number + sizeof(number), points, std::chars_format::fixed, 2);
        if (choice.size() > 7) choice += 'x';
        choice.append(number, written.ptr);
    }
    return choice;
}

char const* PdPpdKeyword(PdPdlLanguages const& entries) {
    char const* keyword = entries.GetPdlCode(PdPdlLanguages::PdlPpd);
    return keyword != nullptr && keyword[0] != '\0' ? keyword : nullptr;
}

bool PdIsValidPpdOptionKeyword(std::string_view text) {
    if (text.empty() || text.size() > kMaxOptionKeyword) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c > ' ' && c < '\x7f' && c != ':' && c != '/'; });
}
