#include "wxUI/binding/page_rows.h"

#include "app/printer_driver_app.h"
#include "core/constraints/binding_default.h"
#include "core/model/feature_id.h"
#include "core/model/setting_markers.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/page_size_text.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/window_helpers.h"

PanelControlData PdBindPageSizeText(Base4Panels& panel, PdPanelRow const& row,
                                    wxWindow* otherParent) {
    PrinterDriverApp* const app = panel.GetApp();
    PdCoreDataMember const& member = PdGetCoreDataMember<DtPageSize>();
    PdDataTrait const& setting = member.trait(app->GetCoreData());
    wxString const name = wxString::FromUTF8(member.name).Upper();
    auto* text = otherParent != nullptr ? nullptr
                                        : static_cast<PdCcPageSizeStaticText*>(TvCcFindWindow(
                                              MakePanelControlName(panel.GetPanelKey(), "ST", name),
                                              &panel, wxCLASSINFO(PdCcPageSizeStaticText)));
    if (text == nullptr) {
        text = new PdCcPageSizeStaticText;
        text->Create(otherParent != nullptr ? otherParent : &panel, wxID_ANY, wxEmptyString,
                     wxDefaultPosition, wxDefaultSize, 0, "staticText");
    }
    PanelControlData data;
    data.control = text;
    data.label = GetOrCreatePanelLabel(&panel, name, otherParent);
    data.sizerFlags = GetDefaultSizerFlags<PdCcStaticText>();
    if (data.label != nullptr)
        app->LocalizeWindow(data.label, PdBoundSetting::Record(member).GetLabelId());
    text->SetOptionText(gc_dfPageSize, app, 0);
    std::list<wxWindow*> windows{text};
    if (data.label != nullptr) windows.push_back(data.label);
    panel.BindWindowsToFeatures({setting}, windows);
    if (PdCcConstraintIcon* icon = PdAttachRowIcon(panel, row, text, setting, otherParent))
        data.AddWindow(icon);
    return data;
}

PanelControlData PdBindOrientation(Base4Panels& panel, PdPanelRow const& row,
                                   wxWindow* otherParent) {
    bool const buttons = panel.GetApp()->IsVaskMode();
    PdPanelRow shown = row;
    shown.control = buttons ? PdPanelControl::kRadio : PdPanelControl::kStaticText;
    shown.compose = nullptr;
    PanelControlData data = PdBindPanelRowControl(panel, shown, otherParent);
    if (buttons && data.control != nullptr && otherParent != nullptr)
        data.control->SetMinSize(wxSize(kPdOtherParentWidth, -1));
    return data;
}

void PdApplyBindingDefault(PrinterDriverApp& app) {
    PdBinding_e const binding = PdGetBindingDefault(app.GetCoreData());
    if (binding == kNoBinding || binding == app.GetCoreData().Member<DtBinding>().Enum()) return;
    app.SetValueWithUndo<DtBinding>(binding, PdSetMode_e::SameAction);
}
