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
