#pragma once
// The texts of the feature-info entries: labels, value texts of every kind of setting, check
// marks and measured or counted values. Texts are made in the language given, except where a
// function says otherwise.

#include <wx/string.h>

#include "app/printer_driver_app.h"
#include "core/features/feature_types.h"
#include "core/features/localization.h"
#include "core/model/core_data_members.h"

// The id of the "L10N_CUSTOMIZED_" counterpart of a text id where the table has one, else the
// id itself (all bits set stays all bits set).
unsigned long GetCustomizedTextId(unsigned long id);

// "✔" for 0, "✘" for 1, empty for any other value.
wxString GetCheckMarkText(unsigned int which);

// A measured or counted value: inches rescale it from millimetres and take the inch decimals
// and unit text; the number is value / factor with the group's decimals, then " " and the unit
// text when there is one. Defined for unsigned int, unsigned short and int.
template <typename T>
wxString FormatRangeValueText(PdLanguage_e language, bool inches, T value, unsigned int valueFactor,
                              PdRangeOptions const& options);

// The value text of a numeric setting: empty for a setting without a control, counted values
// never in inches. The page interval and the creep take decimals and units of their own.
wxString GetFeatureInfoRangeValueText(PdCoreDataMember const& member, PdLanguage_e language,
                                      PdMeasureUnit_e unit, PdCoreData const& record);

// The setting's label: its definition's label through GetCustomizedTextId; a setting grouped
// under another feature carries that feature's label in parentheses in front unless a
// customised text names it fully. Empty without a label.
wxString GetFeatureInfoLabel(PdCoreDataMember const& member, PdLanguage_e language);

// The setting's value text in `record`: the option's label (a check mark or cross for a
// two-option setting without option labels), the measured or counted value, the stored text
// (empty when it is not valid UTF-8), a colour profile's option label or name, or a check mark
// or cross for a password, which never shows itself.
wxString GetFeatureInfoValueText(PdCoreDataMember const& member, PdLanguage_e language,
                                 PdMeasureUnit_e unit, PdCoreData const& record);

template <typename Dt>
wxString GetFeatureInfoLabel(PdLanguage_e language) {
    return GetFeatureInfoLabel(PdGetCoreDataMember<Dt>(), language);
}

template <typename Dt>
wxString GetFeatureInfoValueText(PdLanguage_e language, PdMeasureUnit_e unit,
                                 PdCoreData const& record) {
    return GetFeatureInfoValueText(PdGetCoreDataMember<Dt>(), language, unit, record);
}
