#include "wxUI/binding/bindable.h"

#include "app/printer_driver_app.h"
#include "wxUI/controls/window_helpers.h"

void PdCcBindable::Bind(PrinterDriverApp* app, PdDataTrait const& setting,
                        TvSharedPointer<CoreDataListener> const& coreDataListener,
                        TvSharedPointer<EventListener> const& eventListener) {
    if (app != nullptr && coreDataListener.Get() != nullptr &&
        PdDataTraitReference(setting).Valid())
        app->AddCoreDataListener(setting, coreDataListener);
    if (eventListener.Get() != nullptr) BindAllEvents(eventListener);
}

void PdCcBindable::OnBoundCoreDataUpdate(PdUpdateFlags flags,
                                         std::list<unsigned long> const& values,
                                         BindablePrivateDataEx const& data) {
    PrinterDriverApp* const app = PdBoundApp(&data);
    wxWindow* const control = data.GetControl();
    if (app == nullptr || control == nullptr) return;
    PdBoundSetting const& setting = data.GetSetting();
    OptionWords const options = GetOptionWords();
    bool const perValue = options == OptionWords::kPerValue;
    bool const whole = options == OptionWords::kWhole;
    switch (flags.Get()) {
        case kCoreDataValueChanged:
            ShowBoundValue(*app, setting);
            break;
        case kCoreDataEnabled:
        case kCoreDataDisabled:
            EnableBound(*control, *app, setting, flags.Get() == kCoreDataEnabled);
            break;
        case kCoreDataShown:
        case kCoreDataHidden:
            ShowBound(*control, flags.Get() == kCoreDataShown);
            break;
        case kCoreDataOptionsEnabled:
        case kCoreDataOptionsDisabled:
            if (perValue)
                EnableBoundValues(values, flags.Get() == kCoreDataOptionsEnabled);
            else if (whole || options == OptionWords::kEnableWhole)
                EnableBound(*control, *app, setting, flags.Get() == kCoreDataOptionsEnabled);
            break;
        case kCoreDataOptionsShown:
        case kCoreDataOptionsHidden:
            if (perValue)
                ShowBoundValues(values, flags.Get() == kCoreDataOptionsShown);
            else if (whole)
                ShowBound(*control, flags.Get() == kCoreDataOptionsShown);
            break;
        default:
            break;
    }
}

void PdCcBindable::ShowBoundValue(PrinterDriverApp&, PdBoundSetting const&) {}

void PdCcBindable::EnableBound(wxWindow& control, PrinterDriverApp&, PdBoundSetting const&,
                               bool enable) {
    control.Enable(enable);
}

void PdCcBindable::ShowBound(wxWindow& control, bool show) {
    PdShowBoundControl(&control, GetBoundLabel(), show);
}

void PdCcBindable::EnableBoundValues(std::list<unsigned long> const&, bool) {}

void PdCcBindable::ShowBoundValues(std::list<unsigned long> const&, bool) {}

PrinterDriverApp* PdBoundApp(BindablePrivateDataEx const* data) {
    if (data == nullptr || !data->GetSetting().IsValid()) return nullptr;
    wxWindow const* const control = data->GetControl();
    if (control != nullptr && control->IsBeingDeleted()) return nullptr;
    return data->GetApp();
}

PdEnumFeature const& PdBoundEnumFeature(PdBoundSetting const& setting) {
    static PdEnumFeature const none{};
    PdEnumFeature const* const feature = setting.GetEnumFeature();
    return feature != nullptr ? *feature : none;
}

bool PdShowBoundControl(wxWindow* control, wxWindow* label, bool show) {
    if (!control->Show(show)) return false;
    TvCcRelayout(control);
    TvCcRelayout(label);
    return true;
}
