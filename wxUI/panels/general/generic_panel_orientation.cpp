// The General panel's binding default: an orientation picked on the page brings the binding edge
// the record's paper, orientation and layout call for, within the pick's undo step.

#include "app/printer_driver_app.h"
#include "wxUI/binding/page_rows.h"
#include "wxUI/panels/general/generic_panel.h"

void GenericPanel::ConnectBindingDefault(PanelControlData const& data) {
    using Listener = PdCcBindable::ConnectAllEventsFunctorWithoutData<GenericPanel>;
    PanelBindAllEvents(this, data.bindable,
                       TvSharedPointer<PdCcBindable::EventListener>(
                           new Listener(this, &GenericPanel::OnPageSizeOrOrientationEvent)));
}

void GenericPanel::OnPageSizeOrOrientationEvent(wxEvent& event) {
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || event.GetEventObject() == nullptr) return;
    PdApplyBindingDefault(*app);
}
