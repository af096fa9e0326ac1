#include "wxUI/panels/qvsu/qvsu_panel.h"

#include "wxUI/panels/main_dialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(QvsuPanel, Base4Panels);

void QvsuPanel::PreInitialize() {
    Base4Panels::PreInitialize();
    if (auto* dialog = dynamic_cast<MainDialog*>(GetMainDialog()))
        dialog->ShowPanel(GetClassInfo()->GetClassName(), false, 0);
}
