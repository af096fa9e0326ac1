#include "wxUI/binding/paper_profile_choice.h"

#include <wx/tooltip.h>

#include <vector>

#include "app/field_text.h"
#include "app/printer_driver_app.h"
#include "app/size_texts.h"
#include "core/features/feature_definitions.h"
#include "core/features/option_label.h"
#include "core/model/setting_markers.h"
#include "core/uistate/paper_profile_checks.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcPaperProfileChoice, PdCcChoice);

namespace {

// The six profile index settings with their definitions and their groups' apply operations.
struct ProfileSetting {
    PdCoreDataMember const& member;
    PdEnumFeature const& feature;
    void (PrinterDriverApp::*apply)(unsigned short, PdPaperProfileData const*, PdSetMode_e);
};

ProfileSetting const* FindProfileSetting(PdBoundSetting const& setting) {
#define PD_PROFILE_SETTING(Group)                                                             \
    ProfileSetting {                                                                          \
        PdGetCoreDataMember<Dt##Group##PaperProfileIndex>(), gc_df##Group##PaperProfileIndex, \
            &PrinterDriverApp::Set##Group##PaperProfile                                       \
    }
    static ProfileSetting const settings[] = {
        PD_PROFILE_SETTING(Main),        PD_PROFILE_SETTING(PIFrontCover),
        PD_PROFILE_SETTING(FrontCover),  PD_PROFILE_SETTING(BackCover),
        PD_PROFILE_SETTING(PIBackCover), PD_PROFILE_SETTING(PerfectBind),
    };
#undef PD_PROFILE_SETTING
    for (ProfileSetting const& entry : settings)
        if (setting == PdBoundSetting::Record(entry.member)) return &entry;
    return nullptr;
}

// The profiles offered for the feature, in list order.
std::vector<PdPaperProfileData const*> Offered(PdPaperProfiles_t const& profiles,
                                               PdEnumFeature const& feature) {
    std::vector<PdPaperProfileData const*> offered;
    for (PdPaperProfileData const& profile : profiles)
        if (profile.m_nHidden == 0 && IsPaperProfileSizeAllowed(feature, &profile))
            offered.push_back(&profile);
    return offered;
}

wxString Text(PrinterDriverApp& app, wchar_t const* key) {
    return app.LocalizeFeature(FindLocalizationId(key));
}

wxString OptionText(PrinterDriverApp& app, PdEnumFeature const& feature, unsigned long value) {
    return app.LocalizeFeature(PdGetOptionLabelId(feature, value));
}

wxString SizeValue(PdPaperProfileData const& profile, PrinterDriverApp& app) {
    if (profile.m_nPageSize != kNoPageSize)
        return OptionText(app, gc_dfPageSize, static_cast<unsigned long>(profile.m_nPageSize));
    if (!PdIsPageSizeInPaperProfileRequired() && profile.IsPaperProfileWithNoPageSize())
        return Text(app, L"L10N_OPT_PAGESIZE_NOSETTING");
    bool const inches = app.GetMeasureUnitSetting() == PdMeasureUnit_e::kImperial;
    return Text(app, L"L10N_OPT_PAGESIZE_CUSTOM") +
           FormatSizePair(
               profile.m_nWidth, profile.m_nHeight, 1000,
               inches ? kDisplayUnitInch : kDisplayUnitMillimetre, " (", "x",
               " " +
                   Text(app, inches ? L"L10N_PAPERSIZE_TT_UNITINCH" : L"L10N_PAPERSIZE_TT_UNITMM") +
                   ")");
}

wxString WeightValue(PdPaperProfileData const& profile, PrinterDriverApp& app) {
    auto const unit = static_cast<unsigned int>(profile.m_nWeightUnit);
    wxString const unitText = OptionText(app, gc_dfWeightUnitAuto, unit);
    auto const weight = static_cast<unsigned long>(profile.m_nMediaWeight);
    wxString const weightText = app.LocalizeFeature(
        GetWeightUnitLocalizationId(PdGetOptionLabelId(gc_dfMediaWeightAuto, weight), unit));
    if (weight == 0 || (weightText.length() > unitText.length() && weightText.EndsWith(unitText)))
        return weightText;
    return weightText + " (" + unitText + ")";
}

// Refills the choice from the profiles and selects the record's value, without event.
void RefillAndShowRecord(PdCcPaperProfileChoice& choice, PrinterDriverApp& app,
                         ProfileSetting const& setting) {
    auto const value =
        static_cast<unsigned long>(PdBoundSetting::Record(setting.member).GetNumber(app));
    {
        PdCcPaperProfileChoice::UpdateLock const lock(&choice);
        choice.SetOptions(setting.feature, &app, value);
    }
    int const index = choice.FindIndexByValue(value);
    if (index >= 0 && index != choice.GetSelection()) choice.SetSelection(index);
    choice.UpdateToolTip();
}

}  // namespace

wxString PdCcPaperProfileChoice::MakeProfileDescription(PdPaperProfileData const* profile,
                                                        PrinterDriverApp* app) {
    if (profile == nullptr || app == nullptr) return wxString();
    wxString text;
    auto const line = [&](wchar_t const* label, wxString const& value) {
        text += Text(*app, label) + ": " + value + "\n";
    };
    line(L"L10N_PAPER_LIST_PAPERPROFILES_NUMBER", wxString::Format("%u", profile->m_nIndex));
    line(L"L10N_PAPER_LIST_PAPERPROFILES_SIZE", SizeValue(*profile, *app));
    auto const feed = static_cast<unsigned int>(profile->m_nFeedDir);
    if (profile->m_nFeedDir != kNoFeedDir)
        line(L"L10N_PAPER_LIST_PAPERPROFILES_DIRECTION",
             !PdIsPageSizeInPaperProfileRequired() && profile->IsPaperProfileWithNoPageSize()
                 ? Text(*app, L"L10N_OPT_FEEDDIR_NOSETTING")
                 : OptionText(*app, gc_dfFeedDir, feed));
    auto const type = static_cast<unsigned int>(profile->m_nMediaType);
    if (profile->m_nMediaType <= PdMediaTypeAuto_e::kEnvelope)
        line(L"L10N_PAPER_LBL_MEDIATYPE", OptionText(*app, gc_dfMediaTypeAuto, type));
    line(L"L10N_PAPER_LBL_MEDIAWEIGHT", WeightValue(*profile, *app));
    auto const color = static_cast<unsigned int>(profile->m_nMediaColor);
    wxString const colorText = OptionText(*app, gc_dfMediaColorAuto, color);
    wxString const colorName =
        PdFieldText(profile->m_szCustomMediaColorName, sizeof profile->m_szCustomMediaColorName);
    line(L"L10N_PAPER_LBL_MEDIACOLOR",
         profile->m_nMediaColor == PdMediaColorAuto_e::kCustom && !colorName.empty()
             ? colorName + " (" + colorText + ")"
             : colorText);
    auto const prepunched = static_cast<unsigned int>(profile->m_nPrepunched);
    if (prepunched <= 1)
        line(L"L10N_PAPER_LBL_MEDIAPREPUNCHED",
             Text(*app, prepunched == 1 ? L"L10N_PAPER_LIST_PAPERPROFILES_PREPUNCHED_YES"
                                        : L"L10N_PAPER_LIST_PAPERPROFILES_PREPUNCHED_NO"));
    text.RemoveLast();
    return text;
}

void PdCcPaperProfileChoice::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                           wxWindow* label) {
    ProfileSetting const* const profileSetting = FindProfileSetting(setting);
    if (profileSetting == nullptr || app == nullptr) {
        PdCcChoice::BindToSetting(setting, app, label);
        return;
    }
    SetLabelWindow(label, app, profileSetting->feature.labelId);
    SetOptions(profileSetting->feature, app, profileSetting->feature.defaultOption);
    PdBindControl<PdCcPaperProfileChoice>(this, app, setting,
                                          &PdCcPaperProfileChoice::OnBoundEvent);
    using Member = void (PdCcPaperProfileChoice::*)(PdUpdateFlags, BindablePrivateDataEx const&);
    using Listener = SecondaryCoreDataMemberListenerWithData<PdCcPaperProfileChoice, Member,
                                                             BindablePrivateDataEx>;
    app->AddSecondaryCoreDataListener(
        setting.Trait(*app), TvSharedPointer<SecondaryCoreDataListener>(
                                 new Listener(this, &PdCcPaperProfileChoice::OnProfilesUpdate,
                                              BindablePrivateDataEx(app, this, setting))));
    app->RefreshControl(static_cast<wxWindow*>(this));
}

void PdCcPaperProfileChoice::SetOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                        unsigned long value) {
    if (app == nullptr) return;
    bool const enableEvents = BeginFill(1);
    int found = PdCcChoice::AppendFeatureOptions(feature, app, value);
    if (value >= feature.optionCount) found = -1;
    for (PdPaperProfileData const* profile : Offered(app->GetPaperProfiles(), feature)) {
        std::string const name(profile->m_szName,
                               strnlen(profile->m_szName, sizeof profile->m_szName));
        int const index = AppendItem(
            PdFieldText(profile->m_szName, sizeof profile->m_szName),
            CreateItemData(profile->m_nIndex, name.c_str(), MakeProfileDescription(profile, app)));
        if (index >= 0 && profile->m_nIndex == value) found = index;
    }
    EndFill(found, enableEvents);
    if (found < 0 && GetCount() > 0) SetSelection(0, true);
}

wxString PdCcPaperProfileChoice::ToolTipOf(unsigned index) const {
    TvCcValueContainer const* const item = GetItemContainer(index);
    return item != nullptr ? item->GetText() : wxString();
}

void PdCcPaperProfileChoice::UpdateToolTip() {
    int const selection = GetSelection();
    wxString const text =
        selection >= 0 ? GetItemToolTip(static_cast<unsigned>(selection)) : wxString();
    wxToolTip const* const tip = GetToolTip();
    if (!text.empty() && tip != nullptr && tip->GetTip() == text) return;
    UnsetToolTip();
    SetToolTip(text);
}

void PdCcPaperProfileChoice::OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data) {
    event.Skip();
    PrinterDriverApp* const app = PdBoundApp(data);
    int const selection = GetSelection();
    if (app == nullptr || selection < 0 || selection >= static_cast<int>(GetCount())) return;
    ProfileSetting const* const setting = FindProfileSetting(data->GetSetting());
    if (setting == nullptr) return;
    std::uint64_t const value = GetItemValue(static_cast<unsigned>(selection));
    PdPaperProfileData const* const profile =
        value < setting->feature.optionCount
            ? nullptr
            : app->GetPaperProfiles().find(static_cast<unsigned short>(value & 0xFFFF));
    bool const offered =
        value < setting->feature.optionCount ||
        (profile != nullptr && profile->m_nIndex == value && profile->m_nHidden == 0 &&
         IsPaperProfileSizeAllowed(setting->feature, profile));
    if (IsValueDisabled(value) || !offered) {
        // A greyed item, or one whose profile went since the list was filled: nothing is set,
        // the list catches up with the profiles and the record's value comes back.
        RefillAndShowRecord(*this, *app, *setting);
        return;
    }
    wxWeakRef<wxWindow> const self(this);
    (app->*setting->apply)(static_cast<unsigned short>(value), profile, PdSetMode_e::NewAction);
    if (self.get() != nullptr) UpdateToolTip();
}

void PdCcPaperProfileChoice::OnProfilesUpdate(PdUpdateFlags flags,
                                              BindablePrivateDataEx const& data) {
    if (flags.Get() != kCoreDataNoUpdate && !flags.IsSet(kCoreDataValueChanged)) return;
    PrinterDriverApp* const app = PdBoundApp(&data);
    ProfileSetting const* const setting = FindProfileSetting(data.GetSetting());
    if (app == nullptr || setting == nullptr) return;
    PdPaperProfiles_t const& profiles = app->GetPaperProfiles();
    std::vector<PdPaperProfileData const*> const offered = Offered(profiles, setting->feature);
    unsigned const count = GetItemCount();
    bool rebuild = count > profiles.size() + 1 || count != offered.size() + 1;
    for (std::size_t k = 0; !rebuild && k < offered.size(); ++k) {
        auto const item = static_cast<unsigned>(k + 1);
        rebuild =
            GetString(item) != PdFieldText(offered[k]->m_szName, sizeof offered[k]->m_szName) ||
            ToolTipOf(item) != MakeProfileDescription(offered[k], app);
    }
    if (rebuild) {
        int const selection = GetSelection();
        unsigned long const value =
            selection >= 0
                ? static_cast<unsigned long>(GetItemValue(static_cast<unsigned>(selection)))
                : 0;
        UpdateLock const lock(this);
        SetOptions(setting->feature, app, value);
    }
    UpdateToolTip();
}
