#pragma once
// Filling a choice or a combo box (a TvCcValueItems control) with the options of an enumerated
// setting: one item per option in the definition's order, its value the option's index, its
// keyword the option's keyword, its label in the user's language and following it. A fill runs
// with the control's event handling off, so it sends no event.

#include <set>
#include <utility>

#include "app/printer_driver_app.h"
#include "core/features/option_label.h"
#include "wxUI/binding/bindable.h"

// The (text id, option value) pairs whose language listener a control registered: a refill
// registers only the ones it lacks, so refills do not grow the application's registry.
using PdLocalizedOptions = std::set<std::pair<unsigned long, unsigned long>>;

// Switches the control's event handling off (true when it was on) and freezes it; mode 1 also
// removes every item.
template <class C>
[[nodiscard]] bool PdBeginFeatureFill(C& control, int mode) {
    bool const wasEnabled = control.GetEvtHandlerEnabled();
    if (wasEnabled) control.SetEvtHandlerEnabled(false);
    control.Freeze();
    if (mode == 1) {
        typename C::UpdateLock const lock(&control);
        if constexpr (requires { control.ClearAllItems(); })
            control.ClearAllItems();
        else
            control.Clear();
    }
    return wasEnabled;
}

// Appends the feature's options; the index of the item of `value` (of the default option for a
// value past the options); -1 without application, which appends nothing.
template <class C>
int PdAppendFeatureItems(C& control, PdEnumFeature const& feature, PrinterDriverApp* app,
                         unsigned long value, PdLocalizedOptions& localized,
                         void (C::*onLanguage)(PrinterDriverApp*, unsigned long, unsigned long)) {
    if (app == nullptr) return -1;
    unsigned long const count = feature.optionCount < PdEnumFeature::MaxOptions
                                    ? feature.optionCount
                                    : PdEnumFeature::MaxOptions;
    if (value >= count) value = feature.defaultOption;
    using Listener = LocalizationMemberListenerWithData<
        C, void (C::*)(PrinterDriverApp*, unsigned long, unsigned long), unsigned long>;
    int found = -1;
    for (unsigned long k = 0; k < count; ++k) {
        auto const textId = static_cast<unsigned long>(feature.options[k].labelId);
        wxString const label =
            localized.insert({textId, k}).second
                ? app->AddLocalizationListener(
                      TvSharedPointer<LocalizationListener>(new Listener(&control, onLanguage, k)),
                      false, textId)
                : app->LocalizeFeature(textId);
        int const index = control.AppendItem(
            label, control.CreateItemData(k, PdGetOptionKeyword(feature, k), wxString()));
        if (k == value) found = index;
    }
    return found;
}

// Selects the item without an event (item 0 when the index names none and nothing is
// selected), thaws, and turns event handling back on when asked.
template <class C>
void PdEndFeatureFill(C& control, int selection, bool enableEvents) {
    int const count = static_cast<int>(control.GetCount());
    if (selection >= 0 && selection < count)
        control.SetSelection(selection, false);
    else if (count > 0 && control.GetSelection() == wxNOT_FOUND)
        control.SetSelection(0, false);
    control.Thaw();
    if (enableEvents) control.SetEvtHandlerEnabled(true);
}

// Gives the option's item the text; a hidden value keeps it for its return. The selected item
// stays selected under its new text.
template <class C>
void PdSetFeatureItemText(C& control, unsigned long value, wxString const& text) {
    if (control.IsBeingDeleted()) return;
    if (control.IsValueHidden(value)) {
        typename C::HiddenMap::iterator hidden;
        if (control.FindHiddenValue(value, hidden)) hidden->second.label = text;
        return;
    }
    int const index = control.FindIndexByValue(value);
    if (index < 0 || control.GetString(static_cast<unsigned>(index)) == text) return;
    int const selection = control.GetSelection();
    control.SetString(static_cast<unsigned>(index), text);
    // By index: another option may carry the same text.
    if (index == selection) control.SetSelection(selection, false);
}

// The same with the label of the text id in the current language.
template <class C>
void PdRelabelFeatureItem(C& control, PrinterDriverApp* app, unsigned long textId,
                          unsigned long value) {
    if (app == nullptr) return;
    PdSetFeatureItemText(control, value, app->LocalizeFeature(textId));
}
