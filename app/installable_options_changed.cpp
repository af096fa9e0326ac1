// A change of the printer's installed options reaches the whole record: the rules run again
// under the new options before the options are stored and every listener is refreshed.

#include "app/app_gathering.h"
#include "app/app_listeners.h"
#include "app/app_set_and_undo.h"
#include "core/uistate/constrained_set_all.h"

void PdAppSetAndUndo::OnInstallableOptionsChanged(TraitList& changed) {
    PdConstrainedSetAll(m_coreData, &m_installableOptions, MakePrinterData(), m_uiState, changed);
    Gathering().SaveInstallableOptions();
    m_bInstallableOptionsChanged = true;
    Listeners().DispatchCoreDataUpdate(changed, kCoreDataFullRefresh, nullptr);
}
