#pragma once
// A settings panel that is its own main dialog, for tests of the panel-side binders: it gives
// the application and its panel key, and has no panel table.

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
    Base4Panels* GetCurrentPanel() override { return this; }

private:
    PrinterDriverApp* m_pApp;
    wxString m_key;
};
