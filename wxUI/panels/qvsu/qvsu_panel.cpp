/*
 * Asks the host, when there is one, to hide the panel's row under its class name.
 */
#include "wxUI/panels/qvsu/qvsu_panel.h"

#include "wxUI/binding/panel_host.h"

wxIMPLEMENT_DYNAMIC_CLASS(QvsuPanel, Base4Panels);

void QvsuPanel::PreInitialize() {
    Base4Panels::PreInitialize();
    if (PdPanelHost* const host = GetMainDialog())
        host->ShowPanel(GetClassInfo()->GetClassName(), false, PdPanelShownBy::kProgram);
}
