#pragma once
// The printer's colour-management configuration as a partial set of settings: every field pairs
// one colour setting's value with a state word that says whether the field holds a value and
// whether the user has since changed that setting by hand. The per-preset values sit in a map
// keyed by the preset's index. The application keeps one record filled from the device; the
// colour management panel keeps a second one with the user's own values.

#include <cstddef>
#include <list>
#include <map>
#include <string>

#include "core/model/color_profiles.h"
#include "core/model/core_data.h"
#include "core/model/feature_of.h"
#include "util/flag_set.h"

enum PdColorFieldFlags_e : unsigned int {
    PdColorFieldHasValue = 1,
    PdColorFieldChangedByUser = 2,  // the user changed the setting after the field held a value
};
using PdColorFieldState = TvFlagSet<PdColorFieldFlags_e, 0>;

// One field: its state word and a value of setting Dt's own type.
template <typename Dt>
struct PdColorField {
    PdColorFieldState state{static_cast<PdColorFieldFlags_e>(0)};
    Dt value;

    bool HasValue() const { return state.IsSet(PdColorFieldHasValue); }
    bool IsChangedByUser() const { return state.IsSet(PdColorFieldChangedByUser); }
};

// Stores `text` (up to its first NUL) in a text field of `size` bytes: whole when it fits, the
// one-byte option codes 0xFE and 0xFF included; a longer text is cut at a whole UTF-8
// character (TvUtf8Copy). The rest of the field is zero.
void PdStoreColorText(char* destination, std::size_t size, char const* text);

// The setters' rules: an enumeration value above the setting's last option changes nothing;
// otherwise the field gains PdColorFieldHasValue (keeping PdColorFieldChangedByUser) and the
// value.
template <typename Dt>
void PdSetColorEnumField(PdColorField<Dt>& field, unsigned char value) {
    if (value >= PdGetFeature<Dt>().optionCount) return;
    field.state.Set(PdColorFieldHasValue);
    field.value.SetVal(value);
}

template <typename Dt>
void PdSetColorTextField(PdColorField<Dt>& field, std::string const& text) {
    field.state.Set(PdColorFieldHasValue);
    PdStoreColorText(field.value.Data(), Dt::kSize, text.c_str());
}

// The fields of the two records in declaration order; a text field names the option of its
// setting whose code it holds after a reset. The record's custom-mode values from grey
// replacement to the output intent are the kinds of value that every preset holds too.
// clang-format off
#define PD_COLOR_SHARED_ENUM_FIELDS(X) \
    X(GrayReplacementRgb)              \
    X(GrayReplacementCmyk)             \
    X(PureBlack)                       \
    X(BlackOverprint)                  \
    X(CompositeOverprint)              \
    X(SpotColor)                       \
    X(AlternativeColor)                \
    X(UseEmbeddedProfileRgb)           \
    X(UseEmbeddedProfileCmyk)          \
    X(RGBSimulation)                   \
    X(PdfxOutputIntent)
#define PD_COLOR_RECORD_ENUM_FIELDS(X) \
    X(PaperSimulation)                 \
    X(PaperTypeLink)                   \
    X(RGBConversion)                   \
    X(CMYKConversion)                  \
    X(RGBRenderingIntentImage)         \
    X(RGBRenderingIntentText)          \
    X(RGBRenderingIntentGraphics)      \
    PD_COLOR_SHARED_ENUM_FIELDS(X)
#define PD_COLOR_RECORD_TEXT_FIELDS(X)  \
    X(RGBDeviceLinkProfileImage, 1)     \
    X(RGBDeviceLinkProfileText, 1)      \
    X(RGBDeviceLinkProfileGraphics, 1)  \
    X(CMYKDeviceLinkProfileImage, 1)    \
    X(CMYKDeviceLinkProfileText, 1)     \
    X(CMYKDeviceLinkProfileGraphics, 1) \
    X(RGBSourceProfile, 1)              \
    X(CMYKSimulationProfile, 1)         \
    X(ColorConfigurationPresets, 1)     \
    X(DestinationProfile, 1)            \
    X(ToneCurveImage, 0)                \
    X(ToneCurveTextGraphics, 0)
#define PD_COLOR_PROFILE_SETTINGS_ENUM_FIELDS(X) \
    PD_COLOR_SHARED_ENUM_FIELDS(X)               \
    X(UseColorConfigurationSettings)
#define PD_COLOR_PROFILE_SETTINGS_TEXT_FIELDS(X) \
    X(ToneCurveTextGraphics, 0)                  \
    X(ToneCurveImage, 0)
// clang-format on

#define PD_COLOR_ENUM_MEMBER(Name) \
    PdColorField<Dt##Name> Name;   \
    void Set##Name(unsigned char value) { PdSetColorEnumField(Name, value); }
#define PD_COLOR_TEXT_MEMBER(Name, ResetOption) \
    PdColorField<Dt##Name> Name;                \
    void Set##Name(std::string const& text) { PdSetColorTextField(Name, text); }

template <typename Owner, typename Dt>
struct PdColorFieldOf;  // where the field of setting Dt lies in Owner (see the end of this file)

// The values of one colour configuration preset.
class PdColorProfileSettings {
public:
    // State words 0; the values of the settings' default options, the texts those of option 0.
    PdColorProfileSettings();

    PD_COLOR_PROFILE_SETTINGS_ENUM_FIELDS(PD_COLOR_ENUM_MEMBER)
    PD_COLOR_PROFILE_SETTINGS_TEXT_FIELDS(PD_COLOR_TEXT_MEMBER)

    // Appends every flagged field that the settings do not hold to `differing` (the output
    // intent only with `withPdfxOutputIntent`); true when `differing` is then empty.
    bool MatchesCoreData(PdCoreData const& settings, bool withPdfxOutputIntent,
                         std::list<PdDataTraitReference>& differing) const;

    template <typename Dt>
    PdColorField<Dt>& Field() {
        return this->*PdColorFieldOf<PdColorProfileSettings, Dt>::kField;
    }
    template <typename Dt>
    PdColorField<Dt> const& Field() const {
        return this->*PdColorFieldOf<PdColorProfileSettings, Dt>::kField;
    }
};

class PdColorManagementRecord {
public:
    // Every state word 0, the values of a reset.
    PdColorManagementRecord();

    PD_COLOR_RECORD_ENUM_FIELDS(PD_COLOR_ENUM_MEMBER)
    // The preset values by preset index; operator[] creates a default entry.
    std::map<unsigned int, PdColorProfileSettings> ProfileSettings;
    PD_COLOR_RECORD_TEXT_FIELDS(PD_COLOR_TEXT_MEMBER)

#define PD_COLOR_TEXT_GETTERS(Name, ResetOption)                                           \
    char const* Get##Name() const { return Name.HasValue() ? Name.value.Val() : nullptr; } \
    bool Is##Name##ChangedByUser() const { return Name.IsChangedByUser(); }
    PD_COLOR_RECORD_TEXT_FIELDS(PD_COLOR_TEXT_GETTERS)
#undef PD_COLOR_TEXT_GETTERS

    // Clears every state word and restores the values: enumerations to their settings' default
    // options, texts to the code of their reset option; empties ProfileSettings. `other` (may be
    // this record) loses every PdColorFieldChangedByUser bit, its entries' too, and keeps the
    // rest.
    void Reset(PdColorManagementRecord* other);
    // Whether any field, or any field of an entry, holds a value.
    bool HasAnyValue() const;
    // Whether the settings carry every value that the record holds for the colour-management
    // mode the settings select; `differing` lists the settings that do not. False also for a
    // mode or conversion the settings cannot hold, and for a selected preset without an entry.
    bool MatchesCoreData(PdCoreData const& settings, PdColorProfiles_t const& profiles,
                         bool withPdfxOutputIntent,
                         std::list<PdDataTraitReference>& differing) const;

    template <typename Dt>
    PdColorField<Dt>& Field() {
        return this->*PdColorFieldOf<PdColorManagementRecord, Dt>::kField;
    }
    template <typename Dt>
    PdColorField<Dt> const& Field() const {
        return this->*PdColorFieldOf<PdColorManagementRecord, Dt>::kField;
    }
};

#undef PD_COLOR_ENUM_MEMBER
#undef PD_COLOR_TEXT_MEMBER

#define PD_COLOR_FIELD_OF(Owner, Name)                                         \
    template <>                                                                \
    struct PdColorFieldOf<Owner, Dt##Name> {                                   \
        static constexpr PdColorField<Dt##Name> Owner::*kField = &Owner::Name; \
    };
#define PD_COLOR_RECORD_FIELD_OF(Name, ...) PD_COLOR_FIELD_OF(PdColorManagementRecord, Name)
#define PD_COLOR_PROFILE_SETTINGS_FIELD_OF(Name, ...) \
    PD_COLOR_FIELD_OF(PdColorProfileSettings, Name)
PD_COLOR_RECORD_ENUM_FIELDS(PD_COLOR_RECORD_FIELD_OF)
PD_COLOR_RECORD_TEXT_FIELDS(PD_COLOR_RECORD_FIELD_OF)
PD_COLOR_PROFILE_SETTINGS_ENUM_FIELDS(PD_COLOR_PROFILE_SETTINGS_FIELD_OF)
PD_COLOR_PROFILE_SETTINGS_TEXT_FIELDS(PD_COLOR_PROFILE_SETTINGS_FIELD_OF)
#undef PD_COLOR_FIELD_OF
#undef PD_COLOR_RECORD_FIELD_OF
#undef PD_COLOR_PROFILE_SETTINGS_FIELD_OF
