/*
 * Produces default values one setting at a time and gathers them in one shared record. The first
 * call of PdGetCoreDefaults runs BuildDefaults under the critical section, which walks the member
 * table through PdSetCoreDefault. That function chooses by the member's policy: a fixed number, a
 * value that depends on region or language, or the definition's own default through
 * PdSetFeatureDefault. Verification can call the same setters on another record.
 */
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
#include "core/model/paper_numberings.h"
#include "core/model/schema_checksum.h"
#include "core/model/setting_values.h"
#include "core/model/system_lookups.h"

namespace {

long volatile s_nDefaultsSectionWord = 0;
TvCriticalSection s_csPdGetCoreDefaults(&s_nDefaultsSectionWord);
// constinit makes the compiler reject any run-time initialization here, so no later static
// initializer can reset a cache that is already filled.
constinit PdCachedValue<PdCoreData> s_defaults;

// Zero-filled behind the text, cut to the capacity less one.
void SetText(unsigned char* bytes, unsigned long capacity, char const* text) {
    std::memset(bytes, 0, capacity);
    // The zero capacity test must precede the copy, because capacity - 1 would wrap to a huge
    // unsigned number.
    if (text == nullptr || capacity == 0) return;
    std::memcpy(bytes, text, std::min<std::size_t>(std::strlen(text), capacity - 1));
}

char const* TextDefault(PdFeatureRef feature) {
    if (PdStringFeature const* text = feature.AsString()) return text->defaultText;
    PdEnumFeature const* choices = feature.AsEnum();
    // A default option outside the table yields null, which SetText turns into an all-zero field.
    if (choices == nullptr || choices->defaultOption >= PdEnumFeature::MaxOptions) return nullptr;
    return choices->options[choices->defaultOption].entries.GetFirstAvailablePdlCode();
}

// An enumerated setting stores the index of its default option; a definition that is neither
// enumerated nor a range gives 0.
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

// Decided by the default paper and not by the measuring unit, so the two can disagree.
bool IsInchRegion() { return PdGetPaperRegion(PdGetDefaultPageSize()) == kPdInchRegion; }

TvDimension RegionPaperSize(unsigned factor) {
    const auto paper = PdEnumOfNumber<PdPageSize_e>(IsInchRegion() ? 19 : 1);
    return PdGetPaperSizeExtensions(paper, factor, PdGetPaperSizeAccuracy_Exact);
}

void BuildDefaults(PdCoreData& defaults) {
    // Clears padding and gaps too, so whole records can be compared byte by byte. It has to come
    // first, as it would wipe the version and favourite data.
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
    if (language == kAutomaticLanguage && PdGetAutoDetectedLanguage() == PdLanguage_Japanese)
        return "Ryumin-Light";
    return "ArialMT";
}

// Texts are limited by member.count, blocks are cleared over member.size, and everything else is
// written as a number.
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
    // Units per millimetre for a size setting, and 1 for a definition without a range.
    const unsigned factor = UnitFactor(PdGetFeatureOf(member));
    switch (member.policy.defaultValue) {
        case PdDefaultPolicy_e::Feature:
            PdSetFeatureDefault(core, member);
            return;
        case PdDefaultPolicy_e::PageSize:
            PdSetMemberNumber(core, member, PdNumberOf(PdGetDefaultPageSize()));
            return;
        case PdDefaultPolicy_e::TabPageSize:
            PdSetMemberNumber(core, member, IsInchRegion() ? 2 : 0);
            return;
        case PdDefaultPolicy_e::TabHeight:
            // With factor 10000 this gives 343000 or 403000. Rounding matters because 34.3 has no
            // exact binary form and truncation could lose a unit.
            PdSetMemberNumber(core, member,
                              TvRound<unsigned int>(factor * (IsInchRegion() ? 34.3 : 40.3)));
            return;
        case PdDefaultPolicy_e::TrimLineSize:
            PdSetMemberNumber(core, member, IsInchRegion() ? 19 : 1);
            return;
        case PdDefaultPolicy_e::CustomWidth:
            PdSetMemberNumber(core, member, RegionPaperSize(factor).width);
            return;
        case PdDefaultPolicy_e::CustomHeight:
            PdSetMemberNumber(core, member, RegionPaperSize(factor).height);
            return;
        case PdDefaultPolicy_e::TabFont:
            // Follows the detected language, while PdSetFeatureDefault would write the
            // definition's font.
            SetText(PdGetMemberBytes(core, member), member.count,
                    PdGetDefaultTabFont(kAutomaticLanguage).c_str());
            return;
        case PdDefaultPolicy_e::NoForm:
            PdSetMemberNumber(core, member, 0xFFFFFFFF);
            return;
        case PdDefaultPolicy_e::Zero:
            PdSetMemberNumber(core, member, 0);
            return;
        case PdDefaultPolicy_e::Two:
            PdSetMemberNumber(core, member, 2);
            return;
        case PdDefaultPolicy_e::Three:
            PdSetMemberNumber(core, member, 3);
            return;
    }
}
