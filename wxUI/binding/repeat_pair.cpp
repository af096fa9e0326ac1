#include "wxUI/binding/repeat_pair.h"

#include "app/printer_driver_app.h"
#include "core/model/core_data_members.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/spin_ctrl.h"

void PdBindRepeatPair(Base4Panels& panel, PrinterDriverApp& app, PdCoreDataMember const& mode,
                      PdCoreDataMember const& toPage, bool wrapping) {
    PdDataTrait const& modeSetting = mode.trait(app.GetCoreData());
    wxString const modeName = wxString::FromUTF8(mode.name).Upper();
    for (unsigned long option : {0ul, 1ul})
        if (PdCcRadioButton* button =
                GetOrCreatePanelRadioButton(&panel, modeName, modeSetting, option);
            button != nullptr && !wrapping)
            button->EnableWrapping(false);
    auto* const spin = GetOrCreatePanelControl<PdCcSpinCtrl>(
        &panel, wxString::FromUTF8(toPage.name).Upper(), nullptr);
    if (spin == nullptr) return;
    spin->BindToSetting(toPage.trait(app.GetCoreData()), &app, nullptr, nullptr,
                        static_cast<unsigned long>(-1), 1, 0, 0);
    PdAttachPageIcon(panel, spin, modeSetting, kIconRightCentred);
}
