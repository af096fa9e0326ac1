#include "wxUI/binding/panel_box_count.h"

#include "app/printer_driver_app.h"
#include "wxUI/binding/panel_value_controls.h"

PanelControlData PdBindBoxWithCount(Base4Panels& panel, PdPanelRow const& row,
                                    wxWindow* otherParent, PdCoreDataMember const& count,
                                    unsigned long unitTextId) {
    PanelControlData const box = PdBindPanelRowControl(panel, row, otherParent);
    PrinterDriverApp* const app = panel.GetApp();
    wxString const name = wxString::FromUTF8(count.name).Upper();
    auto* spin = GetOrCreatePanelControl<PdCcSpinCtrl>(&panel, name, otherParent);
    if (app == nullptr || spin == nullptr) return box;
    wxWindow* const unit = GetOrCreatePanelUnitLabel(&panel, name, otherParent);
    PdDataTrait const& setting = count.trait(app->GetCoreData());
    spin->BindToSetting(setting, app, nullptr, unit, unitTextId, 1, 0, 0);
    PanelControlData data = box;
    if (otherParent != nullptr) {
        data = PanelControlData{};
        data.control = spin;
        data.bindable = spin;
        data.label = box.control;
        data.sizerFlags = GetDefaultSizerFlags<PdCcSpinCtrl>();
        if (!box.extraWindows.empty()) data.AddWindow(box.extraWindows.front());
        if (unit != nullptr) data.AddSizerItem(unit);
    }
    if (PdCcConstraintIcon* icon = PdAttachRowIcon(panel, PdPanelRow{}.Icons(kIconLeftCentred),
                                                   spin, setting, otherParent))
        data.AddWindow(icon);
    return data;
}
