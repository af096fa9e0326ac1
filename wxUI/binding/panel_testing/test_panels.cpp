#include "wxUI/binding/panel_testing/test_panels.h"

#include <vector>

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_controls.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdTestColourPanel, Base4Panels);
wxIMPLEMENT_DYNAMIC_CLASS(PdTestLayoutPanel, Base4Panels);
wxIMPLEMENT_DYNAMIC_CLASS(PdTestSharedPanel, Base4Panels);

namespace {

constexpr PdTestPanelFeature kColourFeatures[] = {
    {PdFeatureIdOf<DtPureBlack>(), true, "PUREBLACK"},
    {PdFeatureIdOf<DtBlackOverprint>(), false, "BLACKOVERPRINT"},
    {PdFeatureIdOf<DtGrayReplacementRgb>(), true, "GRAYREPLACEMENTRGB"},
};

constexpr PdTestPanelFeature kLayoutFeatures[] = {
    {PdFeatureIdOf<DtDuplex>(), false, "DUPLEX"},
    {PdFeatureIdOf<DtLayout>(), true, "LAYOUT"},
    {PdFeatureIdOf<DtBinding>(), true, "BINDING"},
};

constexpr PdTestPanelFeature kSharedFeatures[] = {
    {PdFeatureIdOf<DtPureBlack>(), true, "PUREBLACK"},
};

struct TestPanel {
    char const* className;
    wxString key;
    std::span<PdTestPanelFeature const> features;
    std::size_t inLayout;  // the first features have controls in the layout
};

TestPanel const kPanels[] = {
    {"PdTestColourPanel", "COLORMANAGEMENT", kColourFeatures, std::size(kColourFeatures)},
    // The binding control is missing: the panel binds the rest.
    {"PdTestLayoutPanel", "LAYOUT", kLayoutFeatures, std::size(kLayoutFeatures) - 1},
    {"PdTestSharedPanel", "COLOR", kSharedFeatures, std::size(kSharedFeatures)},
};

TestPanel const& PanelOf(wxObject const& panel) {
    wxString const name = panel.GetClassInfo()->GetClassName();
    for (TestPanel const& entry : kPanels)
        if (name == entry.className) return entry;
    return kPanels[0];
}

PdIconPlacement const kRightCentred(static_cast<ConstraintIconPlacement_e>(kConstraintIconRight |
                                                                           kConstraintIconCentred));

wxString Row(wxString const& key, PdTestPanelFeature const& feature) {
    wxString const name = key + "_" + (feature.choice ? "CH_" : "CHK_") + feature.name;
    wxString const label = key + "_LBL_" + feature.name;
    wxString const control =
        feature.choice
            ? "<object class=\"wxChoice\" name=\"" + name +
                  "\" subclass=\"PdCcChoice\"><size>180,-1</size></object>"
            : "<object class=\"wxCheckBox\" name=\"" + name + "\" subclass=\"PdCcCheckBox\"/>";
    return "<object class=\"sizeritem\"><flag>wxALIGN_CENTER_VERTICAL</flag>"
           "<object class=\"wxStaticText\" name=\"" +
           label +
           "\"><label>x</label></object></object>"
           "<object class=\"sizeritem\">" +
           control + "</object>";
}

wxString Panel(char const* className, wxString const& key,
               std::span<PdTestPanelFeature const> features, std::size_t count) {
    wxString rows;
    for (std::size_t k = 0; k < count; ++k) rows += Row(key, features[k]);
    return wxString("<object class=\"wxPanel\" name=\"") + className +
           "\"><object class=\"wxFlexGridSizer\"><cols>2</cols><vgap>8</vgap><hgap>12</hgap>" +
           rows + "</object></object>";
}

}  // namespace

void PdTestPanel::GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                                   PdPanelFeatureListFlags request) {
    std::vector<unsigned long> ids;
    for (PdTestPanelFeature const& feature : Features()) ids.push_back(feature.featureId);
    AppendPanelFeatures(features, request, ids, kPanelFeaturesAll);
}

PanelControlData PdTestPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                          std::list<PanelFeatureEntry> const&) {
    PrinterDriverApp* const app = GetApp();
    PdDataTrait const* setting =
        app != nullptr ? PdFindFeatureTrait(app->GetCoreData(), featureId) : nullptr;
    PanelControlData data;
    for (PdTestPanelFeature const& feature : Features()) {
        if (feature.featureId != featureId || setting == nullptr) continue;
        if (feature.choice) {
            PanelBindOptions<PdCcChoice> options;
            options.panel = this;
            options.ownPlacement = options.otherParentPlacement = kRightCentred;
            data = BindPanelFeature(options, feature.name, *setting, otherParent);
        } else {
            PanelBindOptions<PdCcCheckBox> options;
            options.panel = this;
            options.ownPlacement = options.otherParentPlacement = kRightCentred;
            data = BindPanelFeature(options, feature.name, *setting, otherParent);
        }
    }
    m_bound.push_back(data);
    return data;
}

void PdTestPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    m_refreshes.push_back(firstTime);
}

wxString PdTestPanelLayouts() {
    wxString layouts;
    for (TestPanel const& panel : kPanels)
        layouts += Panel(panel.className, panel.key, panel.features, panel.inLayout);
    return layouts;
}

wxString const& PdTestTablePanel::GetPanelKey() const { return PanelOf(*this).key; }

std::span<PdTestPanelFeature const> PdTestTablePanel::Features() const {
    return PanelOf(*this).features;
}
