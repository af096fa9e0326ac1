#pragma once
// MainDialog: the settings application's one window. A scrolling tool bar of panel buttons on
// top, the current settings panel in the middle, the file buttons with OK and Cancel below. It
// creates all 22 panels by class name when it is created (their controls once its first frame
// showed, one panel each idle round, or at a panel's first display), makes one current at a
// time, keeps the user's panel order per printer, and ends the run (or, for a plug-in host, the
// display) on OK and Cancel.

#include <wx/dialog.h>

#include <array>
#include <vector>

#include "wxUI/binding/panel_host.h"
#include "wxUI/controls/wheel_guard.h"
#include "wxUI/panels/panel_order.h"

class PdCcBitmapButton;
class PdCcFavoritesComboBox;
class PdCcToolsScroller;
class PdCoreData;
struct PdJobSecret;
class PdPlatformData;
class wxPanel;
class wxSizer;
class wxStaticText;
class wxIdleEvent;
class wxPaintEvent;
class wxUpdateUIEvent;

// Whether OK must ask for the secure-print password: a secret of the PIN prompt is sent and
// either the preference asks every time or the record's password is empty.
bool IsSecurePrintPasswordNeeded(PdCoreData const& record, bool askEveryTime);

class MainDialog : public wxDialog, public PdPanelHost {
public:
    // One row of the built-in panel table.
    struct PanelRow {
        unsigned int nKinds;  // the description-file kinds offering it, PpdKind_e bits
        wchar_t const* szButtonName;
        wchar_t const* szClassName;
        wchar_t const* szHelpPage;
        unsigned long nLabelId;
    };
    // One row of the dialog's panel table: the built-in row, the panel and its button (the
    // base's weak references), and its flags. `initialized` is set once the panel's Initialize
    // ran, `shownOnce` once it was refreshed after becoming current.
    struct PanelEntry : PdPanelEntry {
        unsigned int nKinds = 0;
        wchar_t const* szButtonName = L"";
        wchar_t const* szHelpPage = L"";
        unsigned long nLabelId = 0;
        bool bHidden = false;  // the program hides the button
        bool bShown = true;    // the user shows the button

        Base4Panels* Panel() const { return panel.get(); }
        PdCcBitmapButton* Button() const;
    };

    static constexpr std::size_t sc_nPanels = 22;
    static std::array<PanelRow, sc_nPanels> const kMainDialogPanels;
    // The dialog's best size, whatever panel and language.
    static constexpr int kBestWidth = 756;
    static constexpr int kBestHeight = 650;

    // Made by name (no application).
    MainDialog() = default;
    // Builds nothing yet: Create does.
    explicit MainDialog(PrinterDriverApp* app) : m_pApp(app) {}

    // Loads "MainDialogAsDialog", wires the tool bar, creates the panels and the buttons' handlers.
    // False, with the dialog loaded but unwired, when the tool bar, the client area or a
    // navigation button is missing.
    [[nodiscard]] bool Create(wxWindow* parent);
    // Showing prepares first: best size, centred, favourites, first offered panel.
    bool Show(bool show = true) override;
    int ShowModal() override;

    PrinterDriverApp* GetApp() const override { return m_pApp; }
    // The current entry's panel while it is shown.
    Base4Panels* GetCurrentPanel() override;
    // Ends open list and text edits of the current panel.
    void CommitCurrentPanelEdits();
    // A record read from outside: the application's global settings kept, merged, and every
    // initialised panel told.
    void OnCoreDataLoaded(bool loaded, PdCoreData const* record, PdPlatformData const* platform);
    // The file buttons' state through the favourites list.
    void UpdateFavorites(bool select);
    // Ends the dialog: the run in the stand-alone and print-dialog modes, the display for a
    // plug-in host (the dialog then only hides).
    void Finish(bool cancelled) override;
    void ScrollToolsTo(int x);
    // The title and the tool bar for the application's language (see FitToolBarLabels).
    void OnLanguageChanged();
    // Gives every tool-bar button one width at which no label word breaks, in the tool bar's one
    // font: the row widens for the widest word.
    void FitToolBarLabels();
    void ConnectMouseWheel(wxWindow* window) override;

    // The panel table.
    PanelEntry* FindPanelEntry(wxString const& className) override;
    std::vector<PanelEntry>& GetPanels() { return m_panels; }
    std::vector<PdPanelEntry*> GetPanelEntries() override;
    PanelEntry const* GetCurrentEntry() const override { return m_pCurrent; }
    bool ShowPanel(wxString const& className, bool show, PdPanelShownBy by) override;
    [[nodiscard]] bool SelectPanelEntry(PdPanelEntry const* entry) override;
    [[nodiscard]] bool SelectPanel(PanelEntry* entry);
    [[nodiscard]] bool SelectFirstPanel();
    bool IsGeneralPanelButtonShown() const override;
    void PreInitializePanels();

    // The stored panel order of the printer's group.
    [[nodiscard]] bool LoadPanelOrder();
    void SavePanelOrder();
    void ResetPanelOrder();
    void ApplyPanelOrder(PanelOrderList const& order);
    static bool IsDefaultPanelOrder(std::vector<PanelEntry> const& table);

    // The button that ends the dialog.
    enum class CloseBy : unsigned char { kOk, kCancel };
    // False when OK may not end the dialog yet.
    bool PrepareClose(CloseBy by, bool notifyPanels);
    [[nodiscard]] bool CheckSecurePrintPassword() override;
    // A shown field the record would not take (a password not confirmed, a text below its
    // minimum): its page is shown with the reason under the field, and true.
    bool ShowUnkeptField();
    // The first secret of the secrets table (PdJobSecrets) that the record asks for and
    // lacks and that this window asks for before it closes: true when it asked.
    bool ShowLackedSecret();
    // For settings that authenticate a named user but hold no password, which the printer would
    // refuse: the authentication page asks for it under its field, and true; false when the
    // field cannot take one.
    bool ShowMissingLoginField(PdJobSecret const& secret);

    void UpdateNavigationButtons();
    void UpdateNavigationButtonsIfPresent();
    bool IsToolBarWindow(wxWindow* window) const;
    PdCcToolsScroller* GetToolsScroller() const { return m_pToolsScroller; }
    wxPanel* GetClientPanel() const { return m_pClientPanel; }
    PdCcBitmapButton* GetPrevButton() const { return m_pPrevButton; }
    PdCcBitmapButton* GetNextButton() const { return m_pNextButton; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void PrepareToShow();
    void ConnectPanelButtons();
    void ConnectDialogButtons();
    void MoveDialogButtonsToFileRow();
    // At the top of the page area, beside the sign of a rule's change, the start-up's changes
    // of kept choices that the installed options no longer allowed, until the window closes; a
    // line each, none wrapped, and the window grows by them, so that no page row moves.
    void AddInstalledOptionsNotice();
    void ScrollToolsBy(int units);
    void PageTools(int direction);
    int GetDescriptionFileKind() const;
    bool IsOfferedKind(PanelEntry const& entry) const;
    void SwapPanelEntries(std::size_t a, std::size_t b);
    [[nodiscard]] bool MovePanelButtons();

    void OnPanelButton(wxCommandEvent& event);
    void OnPrev(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnUpdatePrevButton(wxUpdateUIEvent& event);
    void OnUpdateNextButton(wxUpdateUIEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnToolsScrolled(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnFirstClientPaint(wxPaintEvent& event);
    void OnIdleCreatePanelContents(wxIdleEvent& event);

    PanelEntry* m_pCurrent = nullptr;
    PdCcToolsScroller* m_pToolsScroller = nullptr;
    unsigned int m_nScrollUnit = 0;
    int m_nBaseButtonWidth = 0;
    // The layout's height of the tool-bar buttons: a language's labels make them taller only for
    // as long as it is shown.
    int m_nBaseButtonHeight = 0;
    wxFont m_toolBarFont;
    wxPanel* m_pClientPanel = nullptr;
    PdCcBitmapButton* m_pPrevButton = nullptr;
    PdCcBitmapButton* m_pNextButton = nullptr;
    PrinterDriverApp* m_pApp = nullptr;
    PdCcFavoritesComboBox* m_pFavorites = nullptr;
    wxStaticText* m_pInstalledOptionsNotice = nullptr;
    wxSizer* m_pInstalledOptionsRow = nullptr;
    std::vector<PanelEntry> m_panels;
    TvCcWheelGuard m_wheelGuard;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(MainDialog);
};
