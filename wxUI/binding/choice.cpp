/*
 * Fills a drop-down list from an enumerated definition and keeps its selection in step with a
 * bound setting. Binding labels and fills the list before it registers the control. A pick runs
 * through OnBoundEvent, which writes a keyword or a number and then shows what the application
 * holds. Rule updates arrive through the enable and show methods, for the whole control or for
 * single values.
 */
#include "wxUI/binding/choice.h"

#include <cstring>
#include <string>

#include "wxUI/binding/feature_items.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcChoice, TvCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcColorChoice, PdCcChoice);

PdCcChoice::~PdCcChoice() { SendDestroyEvent(); }

void PdCcChoice::BindAllEvents(TvSharedPointer<EventListener> const& listener) {
    // The front place lets the setting be written before handlers at the back run, so they read
    // the new value.
    ConnectEvent(wxEVT_CHOICE, listener, TvCcOrderedHandlers::kFront);
}

void PdCcChoice::SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId) {
    TvCcChoice::SetLabelWindow(label);
    if (app != nullptr && label != nullptr) app->LocalizeWindow(label, textId);
}

bool PdCcChoice::BeginFill(int mode) { return PdBeginFeatureFill(*this, mode); }

int PdCcChoice::AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                     unsigned long value) {
    return PdAppendFeatureItems(*this, feature, app, value, m_localizedOptions,
                                &PdCcChoice::OnOptionLanguageChange);
}

void PdCcChoice::EndFill(int selection, bool enableEvents) {
    PdEndFeatureFill(*this, selection, enableEvents);
}

void PdCcChoice::SetOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                            unsigned long value) {
    // The three steps belong together: the event state that BeginFill returns has to be handed to
    // EndFill, along with the index found in between.
    bool const enableEvents = BeginFill(1);
    int const selection = AppendFeatureOptions(feature, app, value);
    EndFill(selection, enableEvents);
}

void PdCcChoice::SetOptionsByKeyword(PdEnumFeature const& feature, PrinterDriverApp* app,
                                     char const* keyword) {
    // Stays the choice when the keyword is null or matches no option. Otherwise the first match
    // wins: with keywords A, B, C and the text C, the loop ends at k = 2.
    unsigned long value = feature.defaultOption;
    if (keyword != nullptr)
        for (unsigned long k = 0; k < feature.optionCount; ++k)
            if (char const* option = PdGetOptionKeyword(feature, k);
                option != nullptr && std::strcmp(option, keyword) == 0) {
                value = k;
                break;
            }
    SetOptions(feature, app, value);
}

void PdCcChoice::OnOptionLanguageChange(PrinterDriverApp* app, unsigned long textId,
                                        unsigned long value) {
    PdRelabelFeatureItem(*this, app, textId, value);
}

void PdCcChoice::BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app, wxWindow* label) {
    BindToSetting(PdBoundSetting::Find(app, setting), app, label);
}

void PdCcChoice::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                               wxWindow* label) {
    // An invalid setting is treated like a missing application: the label keeps its text, the list
    // is filled for value 0 and nothing is read from a setting.
    PrinterDriverApp* const bound = setting.IsValid() ? app : nullptr;
    SetLabelWindow(label, bound, setting.GetLabelId());
    PdEnumFeature const& feature = PdBoundEnumFeature(setting);
    if (bound != nullptr && setting.IsText())
        SetOptionsByKeyword(feature, bound, setting.GetText(*bound).c_str());
    else if (bound != nullptr)
        SetOptions(feature, bound, static_cast<unsigned long>(setting.GetNumber(*bound)));
    else
        SetOptions(feature, nullptr, 0);
    PdBindControl(this, bound, setting, &PdCcChoice::OnBoundEvent);
}

int PdCcChoice::FindBoundIndex(PrinterDriverApp& app, PdBoundSetting const& setting) {
    // The temporary string lives until the call returns, so the pointer into it stays valid for
    // the search.
    if (setting.IsText()) return FindIndexByKeyword(setting.GetText(app).c_str());
    return FindIndexByValue(setting.GetNumber(app));
}

void PdCcChoice::ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) {
    int const index = FindBoundIndex(app, setting);
    // A value without an item leaves the selection as it is. No event is raised, since that would
    // lead back into OnBoundEvent and write the setting again.
    if (index >= 0) SetSelection(index, false);
}

void PdCcChoice::OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data) {
    event.Skip();
    PrinterDriverApp* const app = PdBoundApp(data);
    if (app == nullptr) return;
    int const selection = GetSelection();
    // An item without data has no value to write, so this must be checked before GetItemValue.
    if (selection == wxNOT_FOUND || !HasItemData(static_cast<unsigned>(selection))) return;
    PdBoundSetting const& setting = data->GetSetting();
    std::uint64_t const value = GetItemValue(static_cast<unsigned>(selection));
    if (IsValueDisabled(value)) {
        // A greyed value can be seen but not chosen: the record's value comes back.
        ShowBoundValue(*app, setting);
        return;
    }
    // Writing can set off updates that destroy this control; the weak reference lets the last step
    // notice it.
    wxWeakRef<wxWindow> const self(this);
    if (setting.IsText())
        setting.SetText(*app, GetItemKeyword(static_cast<unsigned>(selection)));
    else
        setting.SetNumber(*app, value);
    PdShowRecordAfterSet(self, data, [&](PrinterDriverApp& now) { ShowBoundValue(now, setting); });
}

void PdCcChoice::EnableBound(wxWindow& control, PrinterDriverApp& app,
                             PdBoundSetting const& setting, bool enable) {
    // Enabling the whole control also lifts the greying of single values, so a value that is to
    // stay grey must be disabled again afterwards. Disabling leaves the single values alone.
    if (enable) EnableAllItems();
    PdCcBindable::EnableBound(control, app, setting, enable);
}

void PdCcChoice::ShowBound(wxWindow& control, bool show) {
    // Likewise, showing the control brings back its hidden items.
    if (show) ShowAllItems();
    PdCcBindable::ShowBound(control, show);
}

void PdCcChoice::EnableBoundValues(std::list<unsigned long> const& values, bool enable) {
    for (unsigned long value : values) enable ? EnableValue(value) : DisableValue(value);
}

void PdCcChoice::ShowBoundValues(std::list<unsigned long> const& values, bool show) {
    for (unsigned long value : values) show ? ShowValue(value) : HideValue(value);
}

int PdCcColorChoice::AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                          unsigned long value) {
    return PdCcChoice::AppendFeatureOptions(feature, app, value);
}
