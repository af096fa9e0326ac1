#include "wxUI/panels/options/options_controls.h"

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/features/localization.h"
#include "core/model/system_lookups.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcLanguageChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcSecurePrintMandatoryCheckBox, PdCcCheckBox);

int PdCcLanguageChoice::AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                             unsigned long value) {
    if (app == nullptr || &feature != &gc_dfLanguage)
        return PdCcChoice::AppendFeatureOptions(feature, app, value);
    unsigned long const count = feature.optionCount;
    if (value >= count) value = static_cast<unsigned long>(PdGetAutoDetectedLanguage());
    if (value >= count) value = 0;
    int found = -1;
    // Each name stays in its own language: no listener relabels these items.
    for (unsigned long language = 0; language < count; ++language) {
        wxString const name(
            LocalizeFeature(static_cast<PdLanguage_e>(language), L10N_OPT_LANGUAGE_NATIVE));
        int const index = AppendItem(
            name, CreateItemData(language, static_cast<char const*>(nullptr), wxString()));
        if (language == value) found = index;
    }
    return found;
}

bool PdCcSecurePrintMandatoryCheckBox::ValueToChecked(unsigned long value,
                                                      PdEnumFeature const&) const {
    return value == 1 || value == 2;
}
