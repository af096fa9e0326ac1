#pragma once
// A settings panel that is its own main dialog, for tests of the panel-side binders: it gives
// the application and its panel key, and has no panel table, bar or end.

#include "wxUI/binding/panel_base.h"
#include "wxUI/binding/panel_host.h"

#include <utility>

class PdHostedTestPanel final : public Base4Panels, public PdPanelHost {
public:
    PdHostedTestPanel(PrinterDriverApp* app, wxString key) : m_pApp(app), m_key(std::move(key)) {
        SetMainDialog(this);
    }
    wxString const& GetPanelKey() const override { return m_key; }
    PrinterDriverApp* GetApp() const override { return m_pApp; }
    PdPanelEntry* FindPanelEntry(wxString const&) override { return nullptr; }
    std::vector<PdPanelEntry*> GetPanelEntries() override { return {}; }
    PdPanelEntry const* GetCurrentEntry() const override { return nullptr; }
    Base4Panels* GetCurrentPanel() override { return this; }
    [[nodiscard]] bool SelectPanelEntry(PdPanelEntry const*) override { return false; }
    bool ShowPanel(wxString const&, bool, PdPanelShownBy) override { return false; }
    bool IsGeneralPanelButtonShown() const override { return false; }
    void ConnectMouseWheel(wxWindow*) override {}
    [[nodiscard]] bool CheckSecurePrintPassword() override { return true; }
    void Finish(bool) override {}

private:
    PrinterDriverApp* m_pApp;
    wxString m_key;
};
