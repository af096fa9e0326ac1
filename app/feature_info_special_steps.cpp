#include <cstring>

#include "app/feature_info_steps.h"
#include "app/feature_info_texts.h"
#include "app/size_texts.h"
#include "core/features/l10n_ids.h"
#include "core/model/color_profiles.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/feature_of.h"
#include "core/model/tray_lists.h"

namespace {

// The labels of the per-page settings and tab entries, not customised.

wxString NameAndSize(wxString const& name, wxString const& size) {
    return name + " (" + size + ")";
}

// Index 0 has an option text; any other index names one of the application's paper profiles.
void PaperProfile(PdCoreDataMember const& member, PdFeatureInfoContext const& c) {
    wxString const label = c.ChangedLabel(member);
    if (label.empty()) return;
    wxString value = c.ValueText(member);
    if (value.empty()) {
        auto const index = static_cast<unsigned short>(PdGetMemberNumber(c.current, member));
        if (index == 0) return;
        PdPaperProfileData const* profile = c.app.GetPaperProfiles().find(index);
        if (profile == nullptr) return;
        value = wxString::FromUTF8(profile->m_szName,
                                   strnlen(profile->m_szName, sizeof profile->m_szName));
    }
    if (!value.empty()) c.Append(label, value);
}

// One past the options is the custom target size, shown as the page-size text names it.
void TargetPaperSize(PdCoreDataMember const& member, PdFeatureInfoContext const& c) {
    wxString const label = c.ChangedLabel(member);
    if (label.empty()) return;
    wxString value = c.ValueText(member);
    if (value.empty()) {
        if (c.current.Member<DtTargetPaperSize>() != kCustomTargetPaperSize) return;
        value =
            NameAndSize(c.app.GetPageSizeText(&c.current, 1), c.app.GetPageSizeText(&c.current, 2));
    }
    if (!value.empty()) c.Append(label, value);
}

void SizeText(PdCoreDataMember const& tested, PdCoreDataMember const& labelled,
              wxString (*text)(PrinterDriverApp*, unsigned int), PdFeatureInfoContext const& c) {
    if (!c.Changed(tested)) return;
    wxString const label = GetFeatureInfoLabel(labelled, c.language);
    if (label.empty()) return;
    wxString const name = text(&c.app, 1);
    if (name.empty()) return;
    wxString const size = text(&c.app, 2);
    if (size.empty()) return;
    c.Append(label, NameAndSize(name, size));
}

// Whether the stored text names the option: by its name or, as the rules store it, by its code.
bool NamesOption(DtColorConfigurationPresets const& setting,
                 PdEnumFeature::FeatureOption const& option) {
    return PdIsEqual<DtColorConfigurationPresets>(setting, option.name) ||
           PdIsEqual<DtColorConfigurationPresets>(setting,
                                                  option.entries.GetFirstAvailablePdlCode());
}

// The text holds one of the first two options or the number of one of the printer's presets.
void ColorConfiguration(PdCoreDataMember const& member, PdFeatureInfoContext const& c) {
    wxString const label = c.ChangedLabel(member);
    if (label.empty()) return;
    auto const& setting = c.current.Member<DtColorConfigurationPresets>();
    PdEnumFeature const& feature = gc_dfColorConfigurationPresets;
    wxString value;
    for (std::uint32_t option = 0; option < 2 && option < feature.optionCount; ++option) {
        if (!NamesOption(setting, feature.options[option])) continue;
        value = LocalizeFeature(c.language, GetCustomizedTextId(feature.options[option].labelId));
        break;
    }
    if (value.empty()) {
        std::string const name = PdGetColorPresetName(c.current, c.app.GetColorProfiles());
        value = wxString::FromUTF8(name.data(), name.size());
    }
    if (!value.empty()) c.Append(label, value);
}

// Repetition up to a page shows that page after the mode.
void PageRepeat(PdCoreDataMember const& member, PdFeatureInfoContext const& c) {
    wxString const label = c.ChangedLabel(member);
    if (label.empty()) return;
    wxString value = c.ValueText(member);
    if (value.empty()) return;
    if (c.current.Member<DtPageSpecificRepeatMode>() == PdPageSpecificRepeatMode_e::kOn) {
        wxString const page = c.ValueText(PdGetCoreDataMember<DtPageSpecificRepeatToPage>());
        if (page.empty()) return;
        value += " " + page;
    }
    c.Append(label, value);
}

// Whether the list holds per-page settings and tabs is all that is told.
void PageSpecificTrays(PdCoreDataMember const& member, PdFeatureInfoContext const& c) {
    if (!c.Changed(member)) return;
    PdTrayRanges_t list;
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(PdGetMemberBytes(c.current, member), member.size, list, false, false);
    bool tabs = false;
    bool others = false;
    for (PdRangeOf<PdTrayData> const& entry : list) {
        (entry.m_value.IsTab() ? tabs : others) = true;
        if (tabs && others) break;
    }
    wxString const check = GetCheckMarkText(0);
    if (others) {
        wxString const label = LocalizeFeature(c.language, L10N_LBL_PAGESPECIFICTRAYS);
        if (label.empty()) return;
        c.Append(label, check);
    }
    if (tabs) {
        wxString const label = LocalizeFeature(c.language, L10N_LBL_PAGESPECIFICTABS);
        if (!label.empty()) c.Append(label, check);
    }
}

}  // namespace

void ConvertToFeatureInfoSpecial(PdCoreDataMember const& member, PdFeatureInfoSpecial_e special,
                                 PdFeatureInfoContext const& c) {
    switch (special) {
        case PdFeatureInfoSpecial_e::None:
            return;
        case PdFeatureInfoSpecial_e::PaperProfile:
            return PaperProfile(member, c);
        case PdFeatureInfoSpecial_e::TargetPaperSize:
            return TargetPaperSize(member, c);
        case PdFeatureInfoSpecial_e::CoverSize:
            return SizeText(PdGetCoreDataMember<DtPerfectBindMode>(), member,
                            GetPerfectBindCoverSizeText, c);
        case PdFeatureInfoSpecial_e::TrimLineSize:
            return SizeText(member, member, GetTrimLineSizeText, c);
        case PdFeatureInfoSpecial_e::ColorConfiguration:
            return ColorConfiguration(member, c);
        case PdFeatureInfoSpecial_e::PageRepeat:
            return PageRepeat(member, c);
        case PdFeatureInfoSpecial_e::PageSpecificTrays:
            return PageSpecificTrays(member, c);
    }
}
