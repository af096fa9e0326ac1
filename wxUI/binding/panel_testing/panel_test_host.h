#pragma once
// A stand-in for the main dialog in tests: a frame with a panel bar (one button per panel) and
// a panel area. It makes panels by class name from the XRC resources loaded (an object of the
// panel's class name holds its layout) and runs the panel life cycle the main dialog runs:
// create and prepare, first display with Initialize and the refresh dispatch, refresh, leave,
// close. What the panels ask of the bar and the dialog it records: the buttons shown or hidden,
// the windows given the wheel, the password checks (answered as told) and the ends.

#include <wx/frame.h>

#include <list>
#include <vector>

#include "wxUI/binding/panel_host.h"

class PdPanelTestHost : public wxFrame, public PdPanelHost {
public:
    // A shown frame at the screen rectangle; the application must outlive it.
    PdPanelTestHost(PrinterDriverApp* app, wxRect const& screenRect);

    // Makes the panel (registered class `className`, layout object `className`), its button in
    // the bar (named "MAIN_BTN_<className>"), hides it and prepares it; null when the class is
    // not a panel or the layout is missing.
    Base4Panels* CreatePanel(wxString const& className);
    // Shows the panel as the main dialog does; false for a class without panel.
    [[nodiscard]] bool SelectPanel(wxString const& className);
    // The current panel is left; then every initialised panel closes (`accepted`), or the
    // current one refreshes.
    void CloseDialog(bool accepted);
    // A settings block was merged: every initialised panel hears of it.
    void OnCoreDataLoaded(bool loaded);

    wxWindow* GetPanelBar() const { return m_pBar; }
    wxWindow* GetPanelArea() const { return m_pArea; }
    wxWindow* GetButton(wxString const& className);
    std::list<PdPanelEntry> const& GetEntries() const { return m_entries; }

    // One ShowPanel call.
    struct ShownPanel {
        wxString className;
        bool show;
        PdPanelShownBy by;
        bool operator==(ShownPanel const&) const = default;
    };
    std::vector<ShownPanel> const& GetShownPanels() const { return m_shownPanels; }
    std::vector<wxWindow*> const& GetWheelWindows() const { return m_wheelWindows; }
    int GetPasswordChecks() const { return m_passwordChecks; }
    void SetPasswordAnswer(bool given) { m_passwordAnswer = given; }
    // Each Finish call's `cancelled`.
    std::vector<bool> const& GetFinishes() const { return m_finishes; }

    PrinterDriverApp* GetApp() const override { return m_pApp; }
    PdPanelEntry* FindPanelEntry(wxString const& className) override;
    std::vector<PdPanelEntry*> GetPanelEntries() override;
    PdPanelEntry const* GetCurrentEntry() const override { return m_pCurrent; }
    Base4Panels* GetCurrentPanel() override;
    [[nodiscard]] bool SelectPanelEntry(PdPanelEntry const* entry) override;
    // Recorded; the bar's buttons stay as they are.
    bool ShowPanel(wxString const& className, bool show, PdPanelShownBy by) override;
    bool IsGeneralPanelButtonShown() const override { return false; }
    void ConnectMouseWheel(wxWindow* window) override { m_wheelWindows.push_back(window); }
    [[nodiscard]] bool CheckSecurePrintPassword() override;
    void Finish(bool cancelled) override { m_finishes.push_back(cancelled); }

private:
    PrinterDriverApp* m_pApp;
    wxWindow* m_pBar;
    wxWindow* m_pArea;
    std::list<PdPanelEntry> m_entries;  // rows stay where they are
    PdPanelEntry* m_pCurrent = nullptr;
    std::vector<ShownPanel> m_shownPanels;
    std::vector<wxWindow*> m_wheelWindows;
    int m_passwordChecks = 0;
    bool m_passwordAnswer = true;
    std::vector<bool> m_finishes;
};
