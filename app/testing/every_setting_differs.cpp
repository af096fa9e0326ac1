#include "app/testing/every_setting_differs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/model/custom_target_paper_size.h"
#include "core/model/feature_of.h"
#include "core/model/tray_lists.h"

namespace {

void SetText(PdCoreData& record, PdCoreDataMember const& member, std::string const& text) {
    unsigned char* field = PdGetMemberBytes(record, member);
    std::memset(field, 0, member.size);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), member.size - 1));
}

// The next option after the baseline's that has an English text; the next one when none has.
long long NextOption(PdEnumFeature const& feature, long long from) {
    std::uint32_t const count = std::min<std::uint32_t>(feature.optionCount, 37);
    if (count == 0) return from + 1;
    for (std::uint32_t step = 1; step < count; ++step) {
        auto const option = static_cast<std::uint32_t>((from + step) % count);
        if (*LocalizeFeature(PdLanguage_USEnglish, feature.options[option].labelId) != L'\0')
            return option;
    }
    return (from + 1) % count;
}

template <typename T>
long long OtherEnd(PdRangeFeature<T> const& feature, long long from) {
    if (feature.maximum != from) return feature.maximum;
    return feature.minimum != from ? feature.minimum : from + 1;
}

long long OtherNumber(PdCoreDataMember const& member, long long from) {
    PdFeatureRef const feature = PdGetFeatureOf(member);
    if (PdEnumFeature const* choices = feature.AsEnum()) return NextOption(*choices, from);
    if (auto const* range = feature.AsUnsigned()) return OtherEnd(*range, from);
    if (auto const* range = feature.AsSigned()) return OtherEnd(*range, from);
    return from + 1;
}

PdRangeOf<PdTrayData> PerPage(PdPPSPrintType_e printType, unsigned short page) {
    PdRangeOf<PdTrayData> entry;
    entry.m_value.m_nPrintType = printType;
    entry.m_ranges.emplace_back(page, page);
    return entry;
}

void SetOtherBytes(PdCoreData& record, PdCoreDataMember const& member) {
    std::string const name = member.name;
    if (name == "PageSpecificTrays") {
        PdTrayRanges_t const list = {PerPage(PdPPSPrintType_e::kSameAsBody, 2),
                                     PerPage(PdPPSPrintType_e::kTab, 4)};
        // Two entries always fit.
        (void)PdEncodeFromList(list, PdGetMemberBytes(record, member), member.size, nullptr);
    } else if (name == "ColorConfigurationPresets") {
        SetText(record, member, std::to_string(kDifferingColorPreset));
    } else if (name == "ChapterPages") {
        SetText(record, member, "2,4-6");
    } else if (member.policy.secret == PdSecretPolicy_e::Secret) {
        SetText(record, member, "pw");
        if (member.storage == PdStorage_e::B) PdGetMemberBytes(record, member)[0] ^= 0xA5;
    } else if (PdGetFeatureOf(member).AsEnum() != nullptr) {
        SetText(record, member, "Proof " + name);
    } else {
        SetText(record, member, "Text " + name);
    }
}

}  // namespace

PdCoreData PdEverySettingDiffers(PdCoreData const& baseline) {
    PdCoreData record = baseline;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.storage == PdStorage_e::T || member.storage == PdStorage_e::B) {
            SetOtherBytes(record, member);
            continue;
        }
        PdSetMemberNumber(record, member, OtherNumber(member, PdGetMemberNumber(baseline, member)));
    }
    record.Member<DtTargetPaperSize>().Set(kCustomTargetPaperSize);
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (std::string_view(member.name).ends_with("PaperProfileIndex"))
            PdSetMemberNumber(record, member, kDifferingPaperProfile);
    if (record.Member<DtPerfectBindMode>() == PdPerfectBindMode_e::kNone)
        record.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k1In1Port);
    return record;
}

void PdAddDifferingProfiles(PrinterDriverApp& app) {
    PdPaperProfileData profile;
    profile.m_nIndex = kDifferingPaperProfile;
    std::strcpy(profile.m_szName, "Coated 170 g");
    app.GetPaperProfiles().push_back(profile);
    PdColorProfileData preset;
    preset.InitColorPreset(kDifferingColorPreset, 0, "Studio proof");
    app.GetColorProfiles().push_back(preset);
}
