// The page's half of a row's pair: the row's setting, then the spin it governs.

#include "app/printer_driver_app.h"
#include "core/model/feature_of.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"

PanelControlData PdBindPanelPair(Base4Panels& panel, PdPanelRow const& row) {
    PrinterDriverApp* const app = panel.GetApp();
    PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
    if (app == nullptr || member == nullptr || row.pair == nullptr) return {};
    if (row.pairOnPage == PdPairOnPage::kBesideControl) {
        PdPanelRow own = row;
        own.name = nullptr;
        PanelControlData data = PdBindPanelRowControl(panel, own, nullptr);
        PdBindPanelRow(panel, *row.pair, nullptr);
        return data;
    }
    PdDataTrait const& setting = member->trait(app->GetCoreData());
    wxString const name = wxString::FromUTF8(member->name).Upper();
    PdEnumFeature const* const feature = PdGetFeatureOf(*member).AsEnum();
    for (unsigned long option = 0; feature != nullptr && option < feature->optionCount; ++option)
        if (PdCcRadioButton* button = GetOrCreatePanelRadioButton(&panel, name, setting, option);
            button != nullptr && !row.wrapsOptionTexts)
            button->EnableWrapping(false);
    PanelControlData const spin = PdBindPanelRowControl(panel, *row.pair, nullptr, true);
    PdAttachRowIcon(panel, *row.pair, spin.control, setting, nullptr);
    return {};
}
