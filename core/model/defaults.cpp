#include "core/model/defaults.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/cached_value.h"
#include "core/model/feature_of.h"
#include "core/model/member_by_name.h"
#include "core/model/paper_conversions.h"
#include "core/model/schema_checksum.h"
#include "core/model/system_lookups.h"

namespace {

long volatile s_nDefaultsSectionWord = 0;
TvCriticalSection s_csPdGetCoreDefaults(&s_nDefaultsSectionWord);
constinit PdCachedValue<PdCoreData> s_defaults;

// Settings whose default is not their definition's.
enum class Rule_e : unsigned char {
    Feature,
    PageSize,      // by the locale's measurement system
    TabPageSize,   // Letter tab or A4 tab by the default page size's region
    TabHeight,     // 34.3 or 40.3 mm by region
    TrimLineSize,  // Letter or A4 by region
    CustomWidth,   // of Letter or A4 by region
    CustomHeight,
    TabFont,  // by the detected language
    NoForm,   // 0xFFFFFFFF
    Zero,
    Two,    // the option count of the job's resolution and screening mode: names none
    Three,  // the option count of the job's colour mode and feed direction: names none
};

struct NamedRule {
    std::string name;
    Rule_e rule;
};

std::array<Rule_e, 451> BuildRules() {
    std::vector<NamedRule> named = {
        {"PageSize", Rule_e::PageSize},
        {"Tab1PageSize", Rule_e::TabPageSize},
        {"Tab2PageSize", Rule_e::TabPageSize},
        {"Tab1Height", Rule_e::TabHeight},
        {"Tab2Height", Rule_e::TabHeight},
        {"TrimLineSize", Rule_e::TrimLineSize},
        {"PerfectBindCustomPageSizeWidth", Rule_e::CustomWidth},
        {"PerfectBindCustomPageSizeHeight", Rule_e::CustomHeight},
        {"TrimLineCustomPageSizeWidth", Rule_e::CustomWidth},
        {"TrimLineCustomPageSizeHeight", Rule_e::CustomHeight},
        {"Tab1FontName", Rule_e::TabFont},
        {"Tab2FontName", Rule_e::TabFont},
        {"JobForm", Rule_e::NoForm},
        {"Prepend", Rule_e::NoForm},
        {"Append", Rule_e::NoForm},
        {"JobFormPageCount", Rule_e::Zero},
        {"PrependPageCount", Rule_e::Zero},
        {"AppendPageCount", Rule_e::Zero},
    };
    for (std::string_view form : {"JobForm", "PageSpecificForms", "Prepend", "Append"}) {
        named.push_back({std::string(form) + "Resolution", Rule_e::Two});
        named.push_back({std::string(form) + "ScreeningMode", Rule_e::Two});
        named.push_back({std::string(form) + "ColorMode", Rule_e::Three});
    }
    for (std::string_view tray : sc_trayNameSuffixes) {
        named.push_back({"FeedDir" + std::string(tray), Rule_e::Three});
        named.push_back({"TargetPaperSize" + std::string(tray), Rule_e::Zero});
        named.push_back({"PaperProfileIndex" + std::string(tray), Rule_e::Zero});
    }
    std::array<Rule_e, 451> rules{};
    rules.fill(Rule_e::Feature);
    for (NamedRule const& entry : named)
        if (PdCoreDataMember const* member = PdFindCoreDataMember(entry.name))
            rules[member->index - 2] = entry.rule;
    return rules;
}

Rule_e RuleOf(PdCoreDataMember const& member) {
    static const std::array<Rule_e, 451> s_rules = BuildRules();
    return member.index - 2 < s_rules.size() ? s_rules[member.index - 2] : Rule_e::Feature;
}

// Zero-filled behind the text, cut to the capacity less one.
void SetText(unsigned char* bytes, unsigned long capacity, char const* text) {
    std::memset(bytes, 0, capacity);
    if (text == nullptr || capacity == 0) return;
    std::memcpy(bytes, text, std::min<std::size_t>(std::strlen(text), capacity - 1));
}

char const* TextDefault(PdFeatureRef feature) {
    if (PdStringFeature const* text = feature.AsString()) return text->defaultText;
    PdEnumFeature const* choices = feature.AsEnum();
    if (choices == nullptr || choices->defaultOption >= PdEnumFeature::MaxOptions) return nullptr;
    return choices->options[choices->defaultOption].entries.GetFirstAvailablePdlCode();
}

long long NumberDefault(PdFeatureRef feature) {
    if (PdEnumFeature const* choices = feature.AsEnum()) return choices->defaultOption;
    if (auto const* range = feature.AsUnsigned()) return range->defaultValue;
    if (auto const* range = feature.AsSigned()) return range->defaultValue;
    return 0;
}

unsigned UnitFactor(PdFeatureRef feature) {
    if (auto const* range = feature.AsUnsigned()) return range->unitFactor;
    if (auto const* range = feature.AsSigned()) return range->unitFactor;
    return 1;
}

bool IsInchRegion() { return PdGetPaperRegion(PdGetDefaultPageSize()) == 1; }

TvDimension RegionPaperSize(unsigned factor) {
    const auto paper = static_cast<PdPageSize_e>(IsInchRegion() ? 19 : 1);
    return PdGetPaperSizeExtensions(paper, factor, static_cast<PdGetPaperSizeAccuracy_e>(0));
}

void BuildDefaults(PdCoreData& defaults) {
    std::memset(static_cast<void*>(&defaults), 0, sizeof defaults);
    defaults.SetCoreDataVersion(PdGetCoreDataVersion());
    PdGetCoreDefaults(defaults.GetFavoriteSettingsData());
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        PdSetCoreDefault(defaults, member);
}

}  // namespace

PdCoreData const& PdGetCoreDefaults() {
    return s_defaults.Get(s_csPdGetCoreDefaults, BuildDefaults);
}

std::string PdGetDefaultTabFont(PdLanguage_e language) {
    if (language == PdLanguage_Japanese) return "Ryumin-Light";
    if (static_cast<int>(language) == 9 && PdGetAutoDetectedLanguage() == PdLanguage_Japanese)
        return "Ryumin-Light";
    return "ArialMT";
}

void PdSetFeatureDefault(PdCoreData& core, PdCoreDataMember const& member) {
    const PdFeatureRef feature = PdGetFeatureOf(member);
    unsigned char* bytes = PdGetMemberBytes(core, member);
    switch (member.storage) {
        case PdStorage_e::T:
            SetText(bytes, member.count, TextDefault(feature));
            return;
        case PdStorage_e::B:
            std::memset(bytes, 0, member.size);
            return;
        default:
            PdSetMemberNumber(core, member, NumberDefault(feature));
            return;
    }
}

void PdSetCoreDefault(PdCoreData& core, PdCoreDataMember const& member) {
    const unsigned factor = UnitFactor(PdGetFeatureOf(member));
    switch (RuleOf(member)) {
        case Rule_e::Feature:
            PdSetFeatureDefault(core, member);
            return;
        case Rule_e::PageSize:
            PdSetMemberNumber(core, member, PdGetDefaultPageSize());
            return;
        case Rule_e::TabPageSize:
            PdSetMemberNumber(core, member, IsInchRegion() ? 2 : 0);
            return;
        case Rule_e::TabHeight:
            PdSetMemberNumber(core, member,
                              TvRound<unsigned int>(factor * (IsInchRegion() ? 34.3 : 40.3)));
            return;
        case Rule_e::TrimLineSize:
            PdSetMemberNumber(core, member, IsInchRegion() ? 19 : 1);
            return;
        case Rule_e::CustomWidth:
            PdSetMemberNumber(core, member, RegionPaperSize(factor).width);
            return;
        case Rule_e::CustomHeight:
            PdSetMemberNumber(core, member, RegionPaperSize(factor).height);
            return;
        case Rule_e::TabFont:
            SetText(PdGetMemberBytes(core, member), member.count,
                    PdGetDefaultTabFont(static_cast<PdLanguage_e>(9)).c_str());
            return;
        case Rule_e::NoForm:
            PdSetMemberNumber(core, member, 0xFFFFFFFF);
            return;
        case Rule_e::Zero:
            PdSetMemberNumber(core, member, 0);
            return;
        case Rule_e::Two:
            PdSetMemberNumber(core, member, 2);
            return;
        case Rule_e::Three:
            PdSetMemberNumber(core, member, 3);
            return;
    }
}
