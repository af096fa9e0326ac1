#include "wxUI/panels/testing/area_test_panel.h"

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/choice.h"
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
            data.control =
                new wxWindow(otherParent, wxID_ANY, wxDefaultPosition, wxSize(120, feature.height));
            data.control->SetMinSize(wxSize(120, feature.height));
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
    static std::vector<std::pair<wchar_t const*, std::vector<unsigned long>>> const s_panels = {
        {L"LayoutPanel",
         {22, 21, 23, 24, 25, 26, 44, 28, 30, 31, 32, 33, 34, 4, 9, 35, 40, 41, 42, 43}},
        {L"FinishingPanel",
         {23, 46, 56, 47, 48, 49, 50, 64, 65, 66, 67, 45, 51, 52, 53, 54, 55, 58, 60, 62, 63}},
        {L"FoldPanel", {64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79}},
        {L"PaperPanel", {10, 11}},
        {L"CoverPanel",
         {158, 159, 161, 171, 173, 185, 187, 199, 201, 211, 213, 214, 215, 216, 221, 224}},
        {L"PerfectBindingPanel", {211, 213, 214, 215, 216, 221, 224, 217, 218, 219, 220}},
        {L"TraysPpsPanel", {234, 236}},
        {L"ColorPanel", {270, 271, 272, 273, 274, 279, 280, 281, 282, 283, 284, 285, 286, 287, 289,
                         297, 288, 290, 291, 292, 295, 296, 293, 294, 298, 299, 300, 301, 302}},
        {L"ColorManagementPanel",
         {303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317, 318,
          319, 320, 321, 322, 323, 324, 327, 325, 326, 328, 329, 330, 331, 332, 333, 334}},
        {L"ScreenPanel", {335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345, 346, 347, 348,
                          349, 350, 352, 353, 356, 354, 355, 351, 357, 358, 359, 360, 361}},
        {L"FormsPanel", {362, 367, 368, 374, 379}},
        {L"ShiftingPanel", {384, 385, 386, 387, 388, 389}},
        {L"MarksPanel", {390, 391, 392, 393, 394, 395, 396, 397, 398, 399, 404, 405, 406}},
        {L"PostProcessingPanel", {407, 408, 409, 410, 411, 412, 413, 414, 415, 416, 417,
                                  418, 419, 420, 421, 422, 423, 424, 425, 426, 427, 428}},
        {L"WorkflowPanel", {429, 430, 434, 435, 436, 437, 438, 439, 440, 441, 442, 444, 445, 446}},
    };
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
    for (MainDialog::PanelRow const& row : MainDialog::sc_MainDialogPanels) {
        PdPanelEntry* const entry = dialog->FindPanelEntry(row.szClassName);
        Base4Panels* const panel = entry != nullptr ? entry->panel.get() : nullptr;
        if (panel == nullptr || PdIsGenericPanel(panel) || panel->GetPanelRows().empty()) continue;
        dialog->ShowPanel(row.szClassName, false, 1);
    }
}
