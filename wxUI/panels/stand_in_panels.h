#pragma once
// Stand-ins for the settings panels of the main dialog's table that have no class of their own
// registered: each is registered under its panel's class name, shows its stand-in layout and
// records the main dialog's calls in order, for tests.

#include <cstddef>
#include <string>
#include <vector>

#include "wxUI/binding/panel_base.h"

class PdStandInPanel : public Base4Panels {
public:
    void PreInitialize() override;
    void Initialize() override;
    void OnPanelLeave() override;
    void RefreshPanel(bool firstTime) override;
    void OnCoreDataLoaded(bool loaded) override;
    void OnDialogClose() override;

    // "PreInitialize", "Initialize", "OnPanelLeave", "RefreshPanel(true)"...
    std::vector<std::string> const& GetCalls() const { return m_calls; }

private:
    std::vector<std::string> m_calls;

    wxDECLARE_ABSTRACT_CLASS(PdStandInPanel);
};

// Registers a stand-in under each class name of the main dialog's table that no class holds
// yet, once; the number of stand-ins.
std::size_t PdRegisterStandInPanels();
