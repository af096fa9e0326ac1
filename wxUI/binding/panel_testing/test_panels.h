#pragma once
// Small settings panels for tests, with their layouts as XRC objects: "PdTestColourPanel" (key
// "COLORMANAGEMENT": pure black, black overprint, grey replacement RGB), "PdTestLayoutPanel"
// (key "LAYOUT": duplex, layout and binding, whose layout lacks the binding control) and
// "PdTestSharedPanel" (key "COLOR": pure black too). Each lists its features for both requests
// and binds check boxes and choices with the panel binders, icons right of the controls and
// centred.

#include <span>

#include "wxUI/binding/panel_base.h"

struct PdTestPanelFeature {
    unsigned long featureId;
    bool choice;  // else a check box
    char const* name;
};

class PdTestPanel : public Base4Panels {
public:
    void GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                          PdPanelFeatureListFlags request) override;
    PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                 std::list<PanelFeatureEntry> const& features) override;
    void RefreshPanel(bool firstTime) override;
    // Every BindFeature result, in order.
    std::list<PanelControlData> m_bound;
    // The argument of every RefreshPanel.
    std::list<bool> m_refreshes;

protected:
    virtual std::span<PdTestPanelFeature const> Features() const = 0;
};

// The three test panels: their key and features come from one table by class name.
class PdTestTablePanel : public PdTestPanel {
public:
    wxString const& GetPanelKey() const override;

protected:
    std::span<PdTestPanelFeature const> Features() const override;
};

class PdTestColourPanel : public PdTestTablePanel {
    wxDECLARE_DYNAMIC_CLASS(PdTestColourPanel);
};

class PdTestLayoutPanel : public PdTestTablePanel {
    wxDECLARE_DYNAMIC_CLASS(PdTestLayoutPanel);
};

class PdTestSharedPanel : public PdTestTablePanel {
    wxDECLARE_DYNAMIC_CLASS(PdTestSharedPanel);
};

// The XRC objects of the panels' layouts (content of a <resource> element).
wxString PdTestPanelLayouts();
