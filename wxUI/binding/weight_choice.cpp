/*
 * Fills the choice with one item per option, labelled by the text that its weight label maps to in
 * the current unit. Each item carries its option index, and the first fill of a text registers the
 * listener that relabels it when the language changes.
 */
#include "wxUI/binding/weight_choice.h"

#include "core/features/localization.h"
#include "wxUI/binding/feature_items.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcWeightChoice, PdCcChoice);

int PdCcWeightChoice::AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                           unsigned long value) {
    if (app == nullptr) return PdCcChoice::AppendFeatureOptions(feature, app, value);
    unsigned long const count = feature.optionCount < PdEnumFeature::MaxOptions
                                    ? feature.optionCount
                                    : PdEnumFeature::MaxOptions;
    // An index past the options selects the default. With 5 options, 7 becomes defaultOption while
    // 4 stays.
    if (value >= count) value = feature.defaultOption;
    unsigned const unit = m_nWeightUnit < 0 ? 0u : static_cast<unsigned>(m_nWeightUnit);
    using Listener = LocalizationMemberListenerWithData<
        PdCcChoice, void (PdCcChoice::*)(PrinterDriverApp*, unsigned long, unsigned long),
        unsigned long>;
    int found = -1;
    for (unsigned long k = 0; k < count; ++k) {
        auto const ownId = static_cast<unsigned long>(feature.options[k].labelId);
        unsigned long const mapped = GetWeightUnitLocalizationId(ownId, unit);
        unsigned long const textId = mapped == kPdNoLocalizationId ? ownId : mapped;
        // The pair is new just once, so filling again with the same unit looks the text up without
        // a second listener. Another unit gives other text ids and so new pairs.
        wxString const label =
            m_localizedWeights.insert({textId, k}).second
                ? app->AddLocalizationListener(TvSharedPointer<LocalizationListener>(new Listener(
                                                   this, &PdCcChoice::OnOptionLanguageChange, k)),
                                               false, textId)
                : app->LocalizeFeature(textId);
        int const index =
            AppendItem(label, CreateItemData(k, PdGetOptionKeyword(feature, k), wxString()));
        if (k == value) found = index;
    }
    // Still -1 when no option matched, as with an empty feature.
    return found;
}
