#pragma once
// The Workflow panel: what the printer does with a job besides printing it. Fifteen controls,
// each bound to its setting through the panel's table with the field's length limits and filter
// (an e-mail notice and its address, print mode, output method with the hard-disk folder, user
// box and secure print, file name, PDF/VT-2 search path, PDF encryption, showpage), and two
// keychain buttons that keep the folder password and the secure-print password.

#include "wxUI/binding/panel_base.h"

class WorkflowPanel : public Base4Panels {
public:
    WorkflowPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // The row's binding; the PDF/VT-2 check box on another parent brings the path field along,
    // with the limits and filter the path has on the panel.
    PanelControlData BindFeature(unsigned long featureId, wxWindow* otherParent,
                                 std::list<PanelFeatureEntry> const& features) override;
    // Binds every row, captions the group boxes, sets up the keychain buttons and hides the
    // send-to-server row; a missing layout window is skipped.
    void Initialize() override;

private:
    void SetUpKeyChainButtons();

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(WorkflowPanel);
};
