/*
 * Ties a check box to a two-state setting. Binding shows the stored value, sets the label text and
 * then registers the control; a click runs OnBoundEvent, which writes the setting and shows what
 * the application holds afterwards.
 */
#include "wxUI/binding/check_box.h"

#include "app/printer_driver_app.h"

// The layout loader creates these classes by name, which needs this class information.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcCheckBox, TvCcCheckBox);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcBitmapButton, TvCcBitmapButton);

PdCcCheckBox::~PdCcCheckBox() { SendDestroyEvent(); }

void PdCcCheckBox::BindAllEvents(TvSharedPointer<EventListener> const& listener) {
    ConnectEvent(wxEVT_CHECKBOX, listener, TvCcOrderedHandlers::kFront);
}

bool PdCcCheckBox::ValueToChecked(unsigned long value, PdEnumFeature const&) const {
    return value == 1;
}

unsigned long PdCcCheckBox::CheckedToValue(bool checked, PdEnumFeature const&) const {
    return checked ? 1 : 0;
}

void PdCcCheckBox::BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app,
                                 wxWindow* label) {
    BindToSetting(PdBoundSetting::Find(app, setting), app, label);
}

void PdCcCheckBox::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                 wxWindow* label) {
    TvCcCheckBox::SetLabelWindow(label);
    if (app != nullptr && setting.IsValid()) {
        ShowBoundValue(*app, setting);
        wxWindow* const text = label != nullptr ? label : static_cast<wxWindow*>(this);
        app->LocalizeWindow(text, setting.GetLabelId());
    }
    PdBindControl(this, app, setting, &PdCcCheckBox::OnBoundEvent);
}

void PdCcCheckBox::OnBoundEvent(wxEvent& event, BindablePrivateDataEx* data) {
    // Skipped first, so other handlers still run when the method returns early.
    event.Skip();
    PrinterDriverApp* const app = PdBoundApp(data);
    if (app == nullptr) return;
    PdBoundSetting const& setting = data->GetSetting();
    // The write can dispatch to listeners that destroy this box; the weak reference then turns
    // null.
    wxWeakRef<wxWindow> const self(this);
    setting.SetNumber(*app, CheckedToValue(GetValue(), PdBoundEnumFeature(setting)));
    PdShowRecordAfterSet(self, data, [&](PrinterDriverApp& now) { ShowBoundValue(now, setting); });
}

void PdCcCheckBox::ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) {
    // No event is raised here, or showing a value would write it again.
    SetValue(ValueToChecked(static_cast<unsigned long>(setting.GetNumber(app)),
                            PdBoundEnumFeature(setting)),
             false);
}
