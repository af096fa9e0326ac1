#include "core/model/color_management_record.h"

#include <cstring>

#include "util/utf8_text.h"

void PdStoreColorText(char* destination, std::size_t size, char const* text) {
    if (size == 0) return;
    std::size_t const length = text == nullptr ? 0 : std::strlen(text);
    if (length >= size) {
        TvUtf8Copy(destination, text, size);
        return;
    }
    if (length != 0) std::memcpy(destination, text, length);
    std::memset(destination + length, 0, size - length);
}

namespace {

constexpr auto kNoState = static_cast<PdColorFieldFlags_e>(0);

// The code of option `option` of text setting Dt.
template <typename Dt>
char const* ResetCode(unsigned int option) {
    return PdGetFeature<Dt>().options[option].entries.GetFirstAvailablePdlCode();
}

template <typename Dt>
void ResetEnumField(PdColorField<Dt>& field, PdColorField<Dt>* other) {
    field.state = PdColorFieldState(kNoState);
    if (other != nullptr) other->state.Unset(PdColorFieldChangedByUser);
    field.value.SetVal(PdGetFeature<Dt>().defaultOption);
}

template <typename Dt>
void ResetTextField(PdColorField<Dt>& field, PdColorField<Dt>* other, unsigned int option) {
    field.state = PdColorFieldState(kNoState);
    if (other != nullptr) other->state.Unset(PdColorFieldChangedByUser);
    field.value.Set(ResetCode<Dt>(option));
}

void ForgetUserChanges(PdColorProfileSettings& entry) {
#define PD_FORGET(Name, ...) entry.Name.state.Unset(PdColorFieldChangedByUser);
    PD_COLOR_PROFILE_SETTINGS_ENUM_FIELDS(PD_FORGET)
    PD_COLOR_PROFILE_SETTINGS_TEXT_FIELDS(PD_FORGET)
#undef PD_FORGET
}

bool EntryHasAnyValue(PdColorProfileSettings const& entry) {
#define PD_HAS_VALUE(Name, ...) \
    if (entry.Name.HasValue()) return true;
    PD_COLOR_PROFILE_SETTINGS_ENUM_FIELDS(PD_HAS_VALUE)
    PD_COLOR_PROFILE_SETTINGS_TEXT_FIELDS(PD_HAS_VALUE)
#undef PD_HAS_VALUE
    return false;
}

// Lists the settings that differ from flagged fields, in the order compared.
class Comparison {
public:
    Comparison(PdCoreData const& settings, std::list<PdDataTraitReference>& differing)
        : m_settings(settings), m_differing(differing) {}

    template <typename... Dt>
    void Compare(PdColorField<Dt> const&... fields) {
        (CompareOne(fields), ...);
    }
    bool Matches() const { return m_differing.empty(); }

private:
    template <typename Dt>
    void CompareOne(PdColorField<Dt> const& field) {
        if (!field.HasValue()) return;
        Dt const& member = m_settings.Member<Dt>();
        if (!(member == field.value)) m_differing.push_back(member);
    }

    PdCoreData const& m_settings;
    std::list<PdDataTraitReference>& m_differing;
};

}  // namespace

PdColorProfileSettings::PdColorProfileSettings() {
#define PD_DEFAULT_ENUM(Name) Name.value.SetVal(PdGetFeature<Dt##Name>().defaultOption);
#define PD_DEFAULT_TEXT(Name, Option) Name.value.Set(ResetCode<Dt##Name>(Option));
    PD_COLOR_PROFILE_SETTINGS_ENUM_FIELDS(PD_DEFAULT_ENUM)
    PD_COLOR_PROFILE_SETTINGS_TEXT_FIELDS(PD_DEFAULT_TEXT)
#undef PD_DEFAULT_ENUM
#undef PD_DEFAULT_TEXT
}

bool PdColorProfileSettings::MatchesCoreData(PdCoreData const& settings, bool withPdfxOutputIntent,
                                             std::list<PdDataTraitReference>& differing) const {
    Comparison comparison(settings, differing);
    comparison.Compare(GrayReplacementRgb, GrayReplacementCmyk, PureBlack, BlackOverprint,
                       CompositeOverprint, SpotColor, AlternativeColor, UseEmbeddedProfileRgb,
                       UseEmbeddedProfileCmyk, RGBSimulation);
    if (withPdfxOutputIntent) comparison.Compare(PdfxOutputIntent);
    comparison.Compare(UseColorConfigurationSettings, ToneCurveImage, ToneCurveTextGraphics);
    return comparison.Matches();
}

PdColorManagementRecord::PdColorManagementRecord() { Reset(nullptr); }

void PdColorManagementRecord::Reset(PdColorManagementRecord* other) {
#define PD_RESET_ENUM(Name) ResetEnumField(Name, other != nullptr ? &other->Name : nullptr);
#define PD_RESET_TEXT(Name, Option) \
    ResetTextField(Name, other != nullptr ? &other->Name : nullptr, Option);
    PD_COLOR_RECORD_ENUM_FIELDS(PD_RESET_ENUM)
    PD_COLOR_RECORD_TEXT_FIELDS(PD_RESET_TEXT)
#undef PD_RESET_ENUM
#undef PD_RESET_TEXT
    if (other != nullptr) {
        for (auto& [index, entry] : other->ProfileSettings) ForgetUserChanges(entry);
    }
    ProfileSettings.clear();
}

bool PdColorManagementRecord::HasAnyValue() const {
#define PD_HAS_VALUE(Name, ...) \
    if (Name.HasValue()) return true;
    PD_COLOR_RECORD_ENUM_FIELDS(PD_HAS_VALUE)
    PD_COLOR_RECORD_TEXT_FIELDS(PD_HAS_VALUE)
#undef PD_HAS_VALUE
    for (auto const& [index, entry] : ProfileSettings) {
        if (EntryHasAnyValue(entry)) return true;
    }
    return false;
}

bool PdColorManagementRecord::MatchesCoreData(PdCoreData const& settings,
                                              PdColorProfiles_t const& profiles,
                                              bool withPdfxOutputIntent,
                                              std::list<PdDataTraitReference>& differing) const {
    differing.clear();
    Comparison comparison(settings, differing);
    auto const& management = settings.Member<DtColorManagement>();
    if (management == PdColorManagement_e::kByProfile) {
        comparison.Compare(ColorConfigurationPresets);
        int const preset = PdGetColorPresetIndex(settings, profiles);
        if (preset == -1) return comparison.Matches();
        auto const entry = ProfileSettings.find(static_cast<unsigned int>(preset));
        if (entry == ProfileSettings.end()) return false;
        return entry->second.MatchesCoreData(settings, withPdfxOutputIntent, differing);
    }
    if (management != PdColorManagement_e::kManual) return false;

    comparison.Compare(RGBConversion);
    auto const& rgb = settings.Member<DtRGBConversion>();
    if (rgb == PdRGBConversion_e::kSource) {
        comparison.Compare(RGBSourceProfile, RGBRenderingIntentImage, RGBRenderingIntentText,
                           RGBRenderingIntentGraphics, RGBSimulation);
    } else if (rgb == PdRGBConversion_e::kDeviceLink) {
        comparison.Compare(RGBDeviceLinkProfileImage, RGBDeviceLinkProfileText,
                           RGBDeviceLinkProfileGraphics);
    } else if (rgb != PdRGBConversion_e::kOff) {
        return false;
    }
    comparison.Compare(CMYKConversion);
    auto const& cmyk = settings.Member<DtCMYKConversion>();
    if (cmyk == PdCMYKConversion_e::kSimulation) {
        comparison.Compare(CMYKSimulationProfile, PaperSimulation);
    } else if (cmyk == PdCMYKConversion_e::kDeviceLink) {
        comparison.Compare(CMYKDeviceLinkProfileImage, CMYKDeviceLinkProfileText,
                           CMYKDeviceLinkProfileGraphics);
    } else if (cmyk != PdCMYKConversion_e::kOff) {
        return false;
    }
    if ((cmyk == PdCMYKConversion_e::kSimulation || rgb == PdRGBConversion_e::kSource) &&
        settings.Member<DtPaperTypeLink>() != PdPaperTypeLink_e::kTrue) {
        comparison.Compare(DestinationProfile);
    }
    comparison.Compare(PaperTypeLink, ToneCurveImage, ToneCurveTextGraphics, PureBlack,
                       BlackOverprint, GrayReplacementRgb, GrayReplacementCmyk, CompositeOverprint,
                       SpotColor, AlternativeColor, UseEmbeddedProfileRgb, UseEmbeddedProfileCmyk);
    if (withPdfxOutputIntent) comparison.Compare(PdfxOutputIntent);
    return comparison.Matches();
}
