/*
 * Binds a row unchanged when there is no other parent and as a choice when there is one, altering
 * only a local copy.
 */
#include "wxUI/panels/finishing/shared_fold_rows.h"

PanelControlData PdBindRadioOrChoice(Base4Panels& panel, PdPanelRow const& row,
                                     wxWindow* otherParent) {
    PdPanelRow form = row;
    if (otherParent != nullptr) form.control = PdPanelControl::kChoice;
    return PdBindPanelRowControl(panel, form, otherParent);
}
