// A change of the printer's installed options reaches the whole record: the rules run again
// under the new options before the options are stored and every listener is refreshed.

#include "app/printer_driver_app.h"
#include "core/uistate/constrained_set_all.h"

void PrinterDriverApp::OnInstallableOptionsChanged(TraitList& changed) {
    PdConstrainedSetAll(m_coreData, &m_installableOptions, MakePrinterData(), m_uiState, changed);
    SaveInstallableOptions();
    DispatchCoreDataUpdate(changed, kCoreDataFullRefresh, nullptr);
}
