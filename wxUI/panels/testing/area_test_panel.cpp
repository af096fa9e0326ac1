#include "wxUI/panels/testing/area_test_panel.h"

#include <algorithm>
#include <memory>

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/panels/main_dialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(AreaTestPanel, Base4Panels);

void AreaTestPanel::GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                                     PdPanelFeatureListFlags request) {
    if (!request.IsSet(kPanelFeaturesCustomizable)) return;
    for (TestFeature const& feature : m_features) {
        PdDataTrait const* const setting =
            PdFindFeatureTrait(GetApp()->GetCoreData(), feature.featureId);
        features.push_back({m_name, feature.featureId, GetApp()->GetUiState().IsShown(*setting)});
    }
}

PanelControlData AreaTestPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                            std::list<PanelFeatureEntry> const&) {
    PanelControlData data;
    for (TestFeature const& feature : m_features) {
        if (feature.featureId != featureId || otherParent == nullptr) continue;
        bound.push_back(featureId);
        if (feature.height == 0) {
            auto* const choice = new PdCcChoice;
            choice->Create(otherParent, wxID_ANY, wxDefaultPosition, wxSize(200, -1));
            choice->BindToSetting(PdBoundSetting::Of<DtStapler>(), GetApp(), nullptr);
            data.control = choice;
        } else {
            wxSize const size(feature.width, feature.height);
            data.control = new wxWindow(otherParent, wxID_ANY, wxDefaultPosition, size);
            data.control->SetMinSize(size);
        }
        // A further window and an extra item, as real panels give them.
        data.AddWindow(new wxWindow(otherParent, wxID_ANY, wxDefaultPosition, wxSize(4, 4)));
        data.AddSizerItem(new wxWindow(otherParent, wxID_ANY, wxDefaultPosition, wxSize(8, 8)));
    }
    return data;
}

AreaTestPanel* PdInstallAreaTestPanel(MainDialog* dialog, wxString const& className,
                                      std::vector<TestFeature> features) {
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(className);
    auto* const panel = new AreaTestPanel(className, std::move(features));
    panel->SetMainDialog(dialog);
    panel->Create(dialog->GetClientPanel());
    panel->Hide();
    entry->panel = panel;
    return panel;
}

std::vector<std::pair<wchar_t const*, std::vector<unsigned long>>> const& PdOfferingPanels() {
    static std::vector<std::pair<wchar_t const*, std::vector<unsigned long>>> const s_panels = [] {
        std::vector<std::pair<wchar_t const*, std::vector<unsigned long>>> panels;
        for (MainDialog::PanelRow const& row : MainDialog::kMainDialogPanels) {
            std::unique_ptr<wxObject> const made(wxCreateDynamicObject(row.szClassName));
            auto const* const panel = dynamic_cast<Base4Panels const*>(made.get());
            if (panel == nullptr || panel->IsGenericPanel()) continue;
            std::vector<unsigned long> ids;
            for (PdPanelRow const& panelRow : panel->GetPanelRows())
                if (PdRowAnswers(panelRow.lists, kPanelFeaturesCustomizable))
                    ids.push_back(panelRow.featureId);
            if (!ids.empty()) panels.emplace_back(row.szClassName, std::move(ids));
        }
        return panels;
    }();
    return s_panels;
}

void PdInstallOfferingTestPanels(MainDialog* dialog, int height) {
    for (auto const& [className, ids] : PdOfferingPanels()) {
        std::vector<TestFeature> features;
        for (unsigned long id : ids) features.push_back({id, height});
        PdInstallAreaTestPanel(dialog, className, std::move(features));
    }
}

void PdHideTablePanels(MainDialog* dialog) {
    for (MainDialog::PanelRow const& row : MainDialog::kMainDialogPanels) {
        PdPanelEntry* const entry = dialog->FindPanelEntry(row.szClassName);
        Base4Panels* const panel = entry != nullptr ? entry->panel.get() : nullptr;
        // A panel of other stores' settings only (the Options panel) offers nothing.
        if (panel == nullptr || PdIsGenericPanel(panel) ||
            std::all_of(panel->GetPanelRows().begin(), panel->GetPanelRows().end(),
                        [](PdPanelRow const& tableRow) { return tableRow.setting != nullptr; }))
            continue;
        dialog->ShowPanel(row.szClassName, false, PdPanelShownBy::kUser);
    }
}
