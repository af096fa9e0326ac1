#pragma once
// A panel standing in a row of the main dialog's table that offers features to the General
// panel's user area, with controls of known heights; and the offers of the sixteen panels that
// offer any, with test panels in the fifteen rows besides the General panel's.

#include <list>
#include <utility>
#include <vector>

#include "wxUI/binding/panel_base.h"

class MainDialog;

// One feature a test panel offers: a plain window of the given height and width on the area, or
// (height 0) a choice of the installed stapler.
struct TestFeature {
    unsigned long featureId;
    int height;
    int width = 120;
};

class AreaTestPanel : public Base4Panels {
public:
    AreaTestPanel() = default;
    AreaTestPanel(wxString name, std::vector<TestFeature> features)
        : m_name(std::move(name)), m_features(std::move(features)) {}

    void GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                          PdPanelFeatureListFlags request) override;
    PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                 std::list<PanelFeatureEntry> const& features) override;

    // The ids bound on another parent, in order.
    std::vector<unsigned long> bound;

private:
    wxString m_name;
    std::vector<TestFeature> m_features;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(AreaTestPanel);
};

// A test panel made in the dialog's client area and put in the table's row of `className`.
AreaTestPanel* PdInstallAreaTestPanel(MainDialog* dialog, wxString const& className,
                                      std::vector<TestFeature> features);

// The panels besides the General panel that offer features, in the built-in table's order, each
// with the rows of its own table that it offers to the General panel, in the table's order.
std::vector<std::pair<wchar_t const*, std::vector<unsigned long>>> const& PdOfferingPanels();

// A test panel offering its features in each row of PdOfferingPanels, every control `height`
// pixels high.
void PdInstallOfferingTestPanels(MainDialog* dialog, int height);

// Hides the buttons of the real panels besides the General panel that offer features from a
// binding table of their own, so that only test panels offer features.
void PdHideTablePanels(MainDialog* dialog);
