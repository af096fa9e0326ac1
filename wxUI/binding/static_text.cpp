/*
 * Shows an enumerated setting as the localised label of its current option. Binding links the
 * caption, sets the text once from the record and registers a listener for the setting; a later
 * value change comes back through ShowBoundValue. Both ways end in SetOptionText, which leaves the
 * text itself to the application's localisation.
 */
#include "wxUI/binding/static_text.h"

#include "app/printer_driver_app.h"
#include "core/features/option_label.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcStaticText, TvCcStaticText);

// Sent from this destructor, while the object is still whole; sent from a base's, handlers would
// meet a window without its derived part.
PdCcStaticText::~PdCcStaticText() { SendDestroyEvent(); }

wxString const& PdCcStaticText::GetNamePrefix() {
    static wxString const prefix("ST");
    return prefix;
}

void PdCcStaticText::BindAllEvents(TvSharedPointer<EventListener> const&) {}

void PdCcStaticText::SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId) {
    TvCcStaticText::SetLabelWindow(label);
    if (app != nullptr && label != nullptr) app->LocalizeWindow(label, textId);
}

void PdCcStaticText::SetOptionText(PdEnumFeature const& feature, PrinterDriverApp* app,
                                   unsigned long optionIndex) {
    if (app == nullptr) return;
    app->LocalizeWindow(static_cast<wxWindow*>(this), PdGetOptionLabelId(feature, optionIndex));
}

void PdCcStaticText::BindToSetting(PdDataTrait const& setting, PrinterDriverApp* app,
                                   wxWindow* label) {
    BindToSetting(PdBoundSetting::Find(app, setting), app, label);
}

void PdCcStaticText::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                   wxWindow* label) {
    // An invalid setting is treated as a missing application: the caption is linked but not
    // localised, and the text stays as it is.
    PrinterDriverApp* const bound = setting.IsValid() ? app : nullptr;
    SetLabelWindow(label, bound, setting.GetLabelId());
    if (bound != nullptr)
        SetOptionText(PdBoundEnumFeature(setting), bound,
                      static_cast<unsigned long>(setting.GetNumber(*bound)));
    BindablePrivateDataEx const updateData(bound, this, setting);
    // Bind on this class names the window's event binding, because of the using-declaration, so
    // the setting's Bind is called through the base.
    PdCcBindable& bindable = *this;
    bindable.Bind(bound, bound != nullptr ? setting.Trait(*bound) : gc_invalidDataTrait,
                  MakeCoreDataMemberListenerWithData(
                      &bindable, &PdCcBindable::OnBoundCoreDataUpdate, updateData),
                  {});
}

void PdCcStaticText::ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) {
    SetOptionText(PdBoundEnumFeature(setting), &app,
                  static_cast<unsigned long>(setting.GetNumber(app)));
}
