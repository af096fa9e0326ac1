#include "core/pdl/ppd_choice_value.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "core/model/feature_of.h"
#include "core/pdl/ppd_code.h"
#include "util/string_convert.h"

namespace {

using Ppd = PdPdlLanguages;

// The settings whose PPD code is not their own value, or that the media option decides.
constexpr std::string_view kNotFromChoices[] = {"PIPrinterAndDeviceName", "PageSize"};

struct ChoiceTarget {
    PdCoreDataMember const* member;
    PdFeatureRef feature;
};

using ChoiceIndex_t = std::map<std::string, std::vector<ChoiceTarget>, std::less<>>;

ChoiceIndex_t BuildIndex() {
    ChoiceIndex_t index;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (std::find(std::begin(kNotFromChoices), std::end(kNotFromChoices), member.name) !=
            std::end(kNotFromChoices)) {
            continue;
        }
        PdFeatureRef const feature = PdGetFeatureOf(member);
        if (char const* keyword = PdPpdKeyword(feature.Entries())) {
            index[keyword].push_back({&member, feature});
        }
    }
    // Offsetting by copies and by pages share one choice; a job's choice asks for the first.
    index[PdPpdKeyword(gc_dfOffset.entries)].push_back(
        {&PdGetCoreDataMember<DtOffsetCopies>(), PdFeatureRef(gc_dfOffset)});
    return index;
}

ChoiceIndex_t const& GetIndex() {
    static ChoiceIndex_t const s_index = BuildIndex();
    return s_index;
}

std::optional<long long> EnumValue(PdEnumFeature const& feature, std::string_view choice) {
    auto const count = std::min<std::size_t>(feature.optionCount, PdEnumFeature::MaxOptions);
    for (std::size_t i = 0; i < count; ++i) {
        char const* code = feature.options[i].entries.GetPdlCode(Ppd::PdlPpd);
        if (code != nullptr && choice == code) return static_cast<long long>(i);
    }
    return std::nullopt;
}

// Only the choices the definition lists: the stored value is the choice's number scaled back
// from the PPD's unit, held to the definition's range.
template <typename T>
std::optional<long long> RangeValue(PdRangeFeature<T> const& feature, std::string_view choice) {
    auto const* const end = feature.ppdChoices + PdRangeFeature<T>::MaxPpdChoices;
    auto const* const found = std::find_if(feature.ppdChoices, end, [&](char const* text) {
        return text != nullptr && choice == text;
    });
    if (found == end) return std::nullopt;
    auto const [number, ok] = TvConvertFromStringToSigned(std::string(choice));
    if (!ok) return std::nullopt;
    long long const ppdFactor = std::max<std::uint32_t>(1, feature.factors.ppd);
    long long const value = number * static_cast<long long>(feature.unitFactor) / ppdFactor;
    return std::clamp<long long>(value, feature.minimum, feature.maximum);
}

std::optional<PdPpdChoiceValue> ValueFor(ChoiceTarget const& target, std::string_view choice) {
    PdCoreDataMember const& member = *target.member;
    std::optional<long long> number;
    switch (member.storage) {
        case PdStorage_e::T:
        case PdStorage_e::B:
            if (!PdIsValidPpdOptionKeyword(choice) || choice.size() >= member.size) break;
            return PdPpdChoiceValue{&member, 0, std::string(choice)};
        case PdStorage_e::U16:
        case PdStorage_e::U32:
        case PdStorage_e::I32:
            if (auto const* u = target.feature.AsUnsigned()) number = RangeValue(*u, choice);
            if (auto const* s = target.feature.AsSigned()) number = RangeValue(*s, choice);
            break;
        default:
            if (auto const* e = target.feature.AsEnum()) number = EnumValue(*e, choice);
            break;
    }
    if (!number) return std::nullopt;
    return PdPpdChoiceValue{&member, *number, {}};
}

}  // namespace

std::optional<PdPpdChoiceValue> PdFindPpdChoiceValue(std::string_view keyword,
                                                     std::string_view choice) {
    auto const found = GetIndex().find(keyword);
    if (found == GetIndex().end()) return std::nullopt;
    for (ChoiceTarget const& target : found->second) {
        if (auto value = ValueFor(target, choice)) return value;
    }
    return std::nullopt;
}
