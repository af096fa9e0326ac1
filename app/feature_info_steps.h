#pragma once
// The steps of the feature-info builder: one per setting of the record, in record order, each
// of one kind; a pair step also covers the setting after it. The table lies beside the record's
// member table and is indexed like it.

#include <span>
#include <type_traits>

#include <wx/string.h>

#include "app/feature_info.h"
#include "app/printer_driver_app.h"
#include "core/model/core_data_members.h"
#include "core/uistate/ui_state.h"

enum class PdFeatureInfoStep_e : unsigned char {
    Nothing,     // never an entry, whatever the values
    Single,      // an enumerated setting
    Range,       // a numeric setting
    Array,       // a text or byte-array setting; a changed empty text is listed empty
    Pair,        // this setting and the next under this one's label
    PairSecond,  // covered by the pair step before it
    Special,     // a step of its own, below
};

enum class PdFeatureInfoSpecial_e : unsigned char {
    None,
    PaperProfile,        // the option text, else the name of the paper profile
    TargetPaperSize,     // the option text, else the custom target size's text
    CoverSize,           // the perfect-binding cover's size, tested on the binding mode
    TrimLineSize,        // the trim-line size's name and dimensions
    ColorConfiguration,  // a fixed choice or the name of a printer's preset
    PageRepeat,          // the repetition mode with its last page
    PageSpecificTrays,   // a check mark for per-page settings and one for tabs
};

struct PdFeatureInfoStep {
    PdFeatureInfoStep_e kind = PdFeatureInfoStep_e::Nothing;
    PdFeatureInfoSpecial_e special = PdFeatureInfoSpecial_e::None;
};

// What every step reads and where it appends.
struct PdFeatureInfoContext {
    PdLanguage_e language;
    PdCoreData const& baseline;
    PdCoreData const& current;
    PrinterDriverApp& app;
    PdFeatureInfoEntries& entries;

    // The include test of the setting in the current record.
    bool Changed(PdCoreDataMember const& member) const;
    // The label of a changed setting; empty when it is unchanged or has no label.
    wxString ChangedLabel(PdCoreDataMember const& member) const;
    // The setting's value text in the current record, in the application's measurement unit.
    wxString ValueText(PdCoreDataMember const& member) const;
    // Appends the entry in UTF-8.
    void Append(wxString const& label, wxString const& value) const;
};

// The step of every setting, indexed like PdGetCoreDataMembers().
std::span<PdFeatureInfoStep const> PdGetFeatureInfoSteps();

// Include test of the member object `value` (the setting's member of some record): its value
// differs from the baseline's (texts up to their terminator, byte blocks whole) and the UI
// state neither disables nor hides it as a whole. The 2-sided setting is listed while disabled
// too.
bool IsFeatureInfoChanged(PdCoreDataMember const& member, PdDataTrait const& value,
                          PdCoreData const& baseline, PdUiState const& uiState);

// The steps by kind. Each appends at most its own entries; none reads the list.
void ConvertToFeatureInfoSingle(PdCoreDataMember const& member, PdFeatureInfoContext const& c);
void ConvertToFeatureInfoRange(PdCoreDataMember const& member, PdFeatureInfoContext const& c);
void ConvertToFeatureInfoArray(PdCoreDataMember const& member, PdFeatureInfoContext const& c);
void ConvertToFeatureInfoPair(PdCoreDataMember const& first, PdCoreDataMember const& second,
                              PdFeatureInfoContext const& c);
void ConvertToFeatureInfoSpecial(PdCoreDataMember const& member, PdFeatureInfoSpecial_e special,
                                 PdFeatureInfoContext const& c);

template <typename Dt>
bool IsFeatureInfoChanged(Dt const& member, PdCoreData const& baseline, PdUiState const& uiState) {
    static_assert(std::is_standard_layout_v<Dt>, "a member object is its stored bytes");
    return IsFeatureInfoChanged(PdGetCoreDataMember<Dt>(), member, baseline, uiState);
}

template <typename Dt>
void ConvertToFeatureInfoSingle(PdLanguage_e language, PdCoreData const& baseline,
                                PdCoreData const& current, PrinterDriverApp& app,
                                PdFeatureInfoEntries& entries) {
    ConvertToFeatureInfoSingle(PdGetCoreDataMember<Dt>(),
                               {language, baseline, current, app, entries});
}

template <typename Dt1, typename Dt2>
void ConvertToFeatureInfoPair(PdLanguage_e language, PdCoreData const& baseline,
                              PdCoreData const& current, PrinterDriverApp& app,
                              PdFeatureInfoEntries& entries) {
    ConvertToFeatureInfoPair(PdGetCoreDataMember<Dt1>(), PdGetCoreDataMember<Dt2>(),
                             {language, baseline, current, app, entries});
}
