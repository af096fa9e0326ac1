/*
 * Builds the dialog from its XRC layout, ties a table of panels to tool bar buttons, and sizes and
 * fills the window each time it is about to show. Create comes first: it finds the controls that
 * the later methods read from members, and returns false when a required one is missing.
 * Show(true) and ShowModal both pass through PrepareToShow, which picks the first panel. Settings
 * loaded later are merged into the application by OnCoreDataLoaded, which then tells the
 * initialized panels. A null m_pApp is allowed for: texts then stay as the layout has them, and no
 * button is hidden for its kind.
 */
#include "wxUI/panels/main_dialog.h"

#include <wx/button.h>
#include <wx/generic/statbmpg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include <list>

#include "app/global_settings.h"
#include "app/installed_options_notice.h"
#include "app/pde_endpoint.h"
#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/exclamation_bitmap.h"
#include "wxUI/binding/tools_scroller.h"
#include "wxUI/controls/indicator_pictures.h"
#include "wxUI/controls/scroll_bars.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/controls/work_area.h"
#include "wxUI/panels/favorites_combo_box.h"
#include "wxUI/panels/navigation_arrows.h"

wxIMPLEMENT_DYNAMIC_CLASS(MainDialog, wxDialog);

namespace {

constexpr int kButtonWidening = 10;
// The notice of changed kept choices stands where the page's own rows begin.
constexpr int kNoticeIndent = 14;

// The sizer, below `sizer`, that holds `item` directly.
wxSizer* FindParentSizer(wxSizer* sizer, wxSizer const* item) {
    // Ends the recursion: items that hold a window or a spacer give a null sizer. For the same
    // reason a null `item` matches the first such entry, so a result means something only when
    // `item` was not null.
    if (sizer == nullptr) return nullptr;
    for (wxSizerItem* child : sizer->GetChildren()) {
        if (child->GetSizer() == item) return sizer;
        if (wxSizer* found = FindParentSizer(child->GetSizer(), item)) return found;
    }
    return nullptr;
}

// While the window is put together its tool bar is laid out again and again: each button of the
// tool bar and the navigation draws its faces once, when this goes.
class HeldToolBarFaces {
public:
    // The arrows may be null here, since wxDynamicCast passes null through and the loop skips it.
    // Show holds the faces around PrepareToShow, which holds them too, so two locks on one button
    // can overlap.
    explicit HeldToolBarFaces(MainDialog const& dialog) {
        std::vector<wxWindow*> buttons;
        TvCcCollectWindows(dialog.GetToolsScroller(), wxCLASSINFO(TvCcBitmapButton), buttons);
        buttons.push_back(dialog.GetPrevButton());
        buttons.push_back(dialog.GetNextButton());
        for (wxWindow* button : buttons)
            if (auto* const held = wxDynamicCast(button, TvCcBitmapButton))
                m_locks.emplace_back(*held);
    }

private:
    // A list builds each lock in place and never moves it, so the lock type needs neither copy nor
    // move.
    std::list<TvCcBitmapButton::UpdateLock> m_locks;
};

}  // namespace

// Null when ConnectPanelButtons found no button of the entry's name, so callers have to check.
PdCcBitmapButton* MainDialog::PanelEntry::Button() const {
    return wxDynamicCast(button.get(), PdCcBitmapButton);
}

bool MainDialog::Create(wxWindow* parent) {
    // One entry per table row, in table order; a repeated call starts again from blank entries.
    m_panels.assign(kMainDialogPanels.size(), PanelEntry{});
    for (std::size_t i = 0; i < kMainDialogPanels.size(); ++i) {
        PanelRow const& row = kMainDialogPanels[i];
        PanelEntry& entry = m_panels[i];
        entry.className = row.szClassName;
        entry.nKinds = row.nKinds;
        entry.szButtonName = row.szButtonName;
        entry.szHelpPage = row.szHelpPage;
        entry.nLabelId = row.nLabelId;
    }
    m_pCurrent = nullptr;

    // Before the first check box's style: a new screen style has every style computed again.
    TvCcDrawIndicatorsOnce();
    wxXmlResource::Get()->LoadDialog(this, parent, "MainDialogAsDialog");
    // Command events from the controls stop at this dialog instead of travelling on to the parent
    // window's handlers.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);

    m_pToolsScroller = wxDynamicCast(
        TvCcFindWindow("MAIN_PNL_TOOLSSCROLLER", this, wxCLASSINFO(PdCcToolsScroller)),
        PdCcToolsScroller);
    if (m_pToolsScroller == nullptr) return false;
    m_pClientPanel = wxDynamicCast(
        TvCcFindWindow("MAIN_PNL_CLIENT4OTHERS", this, wxCLASSINFO(wxPanel)), wxPanel);
    if (m_pClientPanel == nullptr) return false;
    m_pPrevButton = wxDynamicCast(
        TvCcFindWindow("MAIN_BTN_PREV", this, wxCLASSINFO(PdCcBitmapButton)), PdCcBitmapButton);
    if (m_pPrevButton == nullptr) return false;
    m_pNextButton = wxDynamicCast(
        TvCcFindWindow("MAIN_BTN_NEXT", this, wxCLASSINFO(PdCcBitmapButton)), PdCcBitmapButton);
    if (m_pNextButton == nullptr) return false;
    PdUseThemeNavigationArrows(*m_pPrevButton, *m_pNextButton);

    // Has to follow the lookups above, because it reads the scroller and both arrows. It lives
    // until Create returns, so the final Layout is covered as well.
    HeldToolBarFaces const held(*this);
    // Runs before OnLanguageChanged, so the labels are set and the base button size and font are
    // known when FitToolBarLabels is called.
    ConnectPanelButtons();
    OnLanguageChanged();
    for (PdCcBitmapButton* button : {m_pPrevButton, m_pNextButton})
        button->SetWindowStyleFlag(button->GetWindowStyleFlag() &
                                   ~static_cast<long>(wxBU_AUTODRAW));
    m_pPrevButton->Bind(wxEVT_BUTTON, &MainDialog::OnPrev, this);
    m_pNextButton->Bind(wxEVT_BUTTON, &MainDialog::OnNext, this);
    m_pPrevButton->Bind(wxEVT_UPDATE_UI, &MainDialog::OnUpdatePrevButton, this);
    m_pNextButton->Bind(wxEVT_UPDATE_UI, &MainDialog::OnUpdateNextButton, this);

    // Without a stored order the default one stays.
    (void)LoadPanelOrder();
    PreInitializePanels();
    m_pClientPanel->Bind(wxEVT_PAINT, &MainDialog::OnFirstClientPaint, this);

    // The favorites box is optional: without it Create still succeeds, and its users below test
    // the pointer.
    m_pFavorites = wxDynamicCast(
        TvCcFindWindow("MAIN_CB_DEVMODELIST", this, wxCLASSINFO(PdCcFavoritesComboBox)),
        PdCcFavoritesComboBox);
    if (m_pFavorites != nullptr)
        m_pFavorites->Init(m_pApp, TvCcFindWindow("MAIN_BTN_LOAD", this, wxCLASSINFO(wxButton)),
                           TvCcFindWindow("MAIN_BTN_SAVE", this, wxCLASSINFO(wxButton)));
    ConnectDialogButtons();
    // Needs m_pFavorites from above, whose sizer is the row the buttons move to.
    MoveDialogButtonsToFileRow();
    TvCcShow(FindWindow("MAIN_LINE"), false);
    AddInstalledOptionsNotice();

    TvCcKeepScrollBarsDrawn();
    ConnectMouseWheel(this);
    ConnectMouseWheel(m_pPrevButton);
    ConnectMouseWheel(m_pNextButton);
    m_pToolsScroller->Bind(TVCC_EVT_TOOLS_SCROLLED, &MainDialog::OnToolsScrolled, this);

    UpdateNavigationButtons();
    // A vertical rate of 0 means the tool bar scrolls sideways only.
    m_pToolsScroller->SetScrollRate(static_cast<int>(m_nScrollUnit), 0);
    // Bound only now, so this binding brings no size event to OnSize while the window is still
    // being put together.
    Bind(wxEVT_SIZE, &MainDialog::OnSize, this);
    Layout();
    return true;
}

void MainDialog::OnLanguageChanged() {
    // The printer's name where the window serves one, else the product's name.
    if (m_pApp != nullptr)
        SetTitle(m_pApp->GetPrinterName().empty() ? m_pApp->LocalizeFeature(L10N_MAIN_LBL_TITLE)
                                                  : wxString::FromUTF8(m_pApp->GetPrinterName()));
    // Runs without an application too; new texts have new widths, so the fit is made again at each
    // language change.
    FitToolBarLabels();
}

void MainDialog::ConnectPanelButtons() {
    int const kind = GetDescriptionFileKind();
    for (PanelEntry& entry : m_panels) {
        auto* button = wxDynamicCast(
            TvCcFindWindow(entry.szButtonName, m_pToolsScroller, wxCLASSINFO(PdCcBitmapButton)),
            PdCcBitmapButton);
        entry.button = button;
        if (button == nullptr) continue;
        // Measured before the mini variant below changes the button. The result is the widest
        // button plus the widening: widths of 60 and 72 give 82.
        m_nBaseButtonWidth = std::max(m_nBaseButtonWidth, button->GetSize().x + kButtonWidening);
        m_nBaseButtonHeight = std::max(m_nBaseButtonHeight, button->GetSize().y);
        button->SetWindowVariant(wxWINDOW_VARIANT_MINI);
        // Read after the variant is set, so this is the mini font; the last button found decides
        // it.
        m_toolBarFont = button->GetFont();
        button->SetWholeWordLabel(true);
        if (m_pApp != nullptr) m_pApp->LocalizeWindow(button, entry.nLabelId);
        button->Bind(wxEVT_BUTTON, &MainDialog::OnPanelButton, this);
        // The kinds are bit masks: with kind 2, a panel of kinds 1 is hidden (1 & 2 is 0) and one
        // of kinds 3 stays. Kind 0 hides nothing, the same rule as in IsOfferedKind.
        if (kind != 0 && (entry.nKinds & static_cast<unsigned int>(kind)) == 0) button->Hide();
    }
}

void MainDialog::ConnectDialogButtons() {
    struct DialogButton {
        int id;
        unsigned long labelId;
        void (MainDialog::*handler)(wxCommandEvent&);
    };
    DialogButton const buttons[] = {{wxID_OK, L10N_MAIN_BTN_OK, &MainDialog::OnOK},
                                    {wxID_CANCEL, L10N_MAIN_BTN_CANCEL, &MainDialog::OnCancel}};
    for (DialogButton const& b : buttons) {
        wxWindow* const button = FindWindow(b.id);
        if (button == nullptr) continue;
        if (m_pApp != nullptr) m_pApp->LocalizeWindow(button, b.labelId);
        // Bound on the dialog by id, which works because a button's command event travels up
        // through its parents.
        Bind(wxEVT_BUTTON, b.handler, this, b.id);
        button->Show();
    }
    TvCcShow(FindWindow(wxID_HELP), false);
}

// OK and Cancel go to the right end of the row of the file buttons.
void MainDialog::MoveDialogButtonsToFileRow() {
    wxWindow* const ok = FindWindow(wxID_OK);
    wxSizer* const buttons = ok != nullptr ? ok->GetContainingSizer() : nullptr;
    if (buttons == nullptr || m_pFavorites == nullptr) return;
    wxWindow* const holder = ok->GetParent();
    // Two levels up are needed: `row` holds the sizer of the buttons, and `outer` holds `row`,
    // which moves as a whole.
    wxSizer* const row = FindParentSizer(holder != nullptr ? holder->GetSizer() : nullptr, buttons);
    wxSizer* const outer = FindParentSizer(holder->GetSizer(), row);
    wxSizer* const fileRow = m_pFavorites->GetContainingSizer();
    if (row == nullptr || outer == nullptr || fileRow == nullptr) return;
    // Detach takes the row out without deleting it, and Add hands it to its new owner. Adding it
    // without a successful Detach would leave two sizers owning it. Proportion 1 gives it the
    // spare room of the file row.
    if (outer->Detach(row)) fileRow->Add(row, 1, 0, 0);
}

void MainDialog::AddInstalledOptionsNotice() {
    constexpr int kBorder = 6;
    wxString const notice = m_pApp != nullptr ? PdInstalledOptionsNotice(*m_pApp) : wxString();
    wxSizer* const pageRow = m_pClientPanel->GetContainingSizer();
    wxSizer* const outer = FindParentSizer(GetSizer(), pageRow);
    // With no notice the row is never made, and DoGetBestSize then keeps to the plain size.
    if (notice.empty() || outer == nullptr) return;
    // Counts up to the page row's index so that the notice lands just above it: a page row at
    // index 2 moves to 3 and the notice takes 2. The loop ends because `outer` holds the page row
    // directly.
    std::size_t place = 0;
    while (outer->GetItem(place)->GetSizer() != pageRow) ++place;
    m_pInstalledOptionsRow = new wxBoxSizer(wxHORIZONTAL);
    m_pInstalledOptionsRow->Add(
        new wxGenericStaticBitmap(this, wxID_ANY, PdCcGetExclamationBitmap(), wxDefaultPosition,
                                  wxDefaultSize, 0, "MAIN_IMG_INSTALLEDOPTIONS"),
        0, wxRIGHT, kBorder);
    m_pInstalledOptionsNotice = new wxStaticText(this, wxID_ANY, notice, wxDefaultPosition,
                                                 wxDefaultSize, 0, "MAIN_LBL_INSTALLEDOPTIONS");
    m_pInstalledOptionsRow->Add(m_pInstalledOptionsNotice);
    outer->Insert(place, m_pInstalledOptionsRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, kNoticeIndent);
}

// 0 stands for no restriction, which is also the answer without an application.
int MainDialog::GetDescriptionFileKind() const {
    return m_pApp != nullptr ? m_pApp->GetPpdKind() : 0;
}

bool MainDialog::IsOfferedKind(PanelEntry const& entry) const {
    int const kind = GetDescriptionFileKind();
    return kind == 0 || (entry.nKinds & static_cast<unsigned int>(kind)) != 0;
}

void MainDialog::PrepareToShow() {
    HeldToolBarFaces const held(*this);
    // The order matters: the best size is set and centred first, and only then cut down to the
    // work area if it doesn't fit.
    SetClientSize(GetBestSize());
    Centre(wxBOTH);
    // On a display smaller than the best size the window takes the work area; its pages scroll.
    TvCcFitIntoWorkArea(this);
    UpdateFavorites(true);
    // Without a panel to show the dialog shows none.
    (void)SelectFirstPanel();
    UpdateNavigationButtons();
    // While the Prev arrow shows, the tool bar keeps its scroll position; otherwise it returns to
    // its start.
    if (m_pPrevButton == nullptr || !m_pPrevButton->IsShown()) ScrollToolsTo(0);
}

bool MainDialog::Show(bool show) {
    if (!show) return wxDialog::Show(false);
    // The showing lays the window out once more; the first frame comes later, from the loop.
    HeldToolBarFaces const held(*this);
    PrepareToShow();
    PdUiRaiseToPdeLevel();
    return wxDialog::Show(true);
}

// wxDialog::ShowModal calls Show(true) itself, so PrepareToShow runs again there and has to stay
// repeatable.
int MainDialog::ShowModal() {
    PrepareToShow();
    PdUiRaiseToPdeLevel();
    return wxDialog::ShowModal();
}

wxSize MainDialog::DoGetBestSize() const {
    wxSizerItem* const notice = m_pInstalledOptionsRow != nullptr && GetSizer() != nullptr
                                    ? GetSizer()->GetItem(m_pInstalledOptionsRow, true)
                                    : nullptr;
    if (notice == nullptr) return wxSize(kBestWidth, kBestHeight);
    wxSize const room = notice->CalcMin();
    // The notice adds its height, borders included, so the pages keep their room: a notice 30 high
    // gives kBestHeight + 30. The width grows only for a notice wider than kBestWidth.
    return wxSize(std::max(kBestWidth, room.x), kBestHeight + room.y);
}

// A current panel that is hidden counts as none, so CommitCurrentPanelEdits leaves its edits
// alone.
Base4Panels* MainDialog::GetCurrentPanel() {
    Base4Panels* const panel = m_pCurrent != nullptr ? m_pCurrent->Panel() : nullptr;
    return panel != nullptr && panel->IsShown() ? panel : nullptr;
}

void MainDialog::CommitCurrentPanelEdits() {
    if (Base4Panels* panel = GetCurrentPanel()) panel->CommitEdits();
}

void MainDialog::OnCoreDataLoaded(bool loaded, PdCoreData const* record,
                                  PdPlatformData const* platform) {
    if (m_pApp == nullptr) return;
    PdCoreData merged;
    if (record != nullptr) {
        // The exchange and the merge work on a copy, which leaves the caller's record as it was.
        // Without a record the merge gets null rather than the empty copy.
        merged = *record;
        m_pApp->ExchangeGlobalSettings(PdGlobalSettings_Copy, m_pApp, &merged);
    }
    m_pApp->MergeCoreData(platform, record != nullptr ? &merged : nullptr,
                          PdMergeCoreDataFlags(kMergeCoreDataKeepLocked));
    // Told only after the merge, so a panel that reads the application's settings finds the new
    // ones. Panels not yet initialized are passed over.
    for (PanelEntry const& entry : m_panels)
        if (entry.initialized && entry.Panel() != nullptr) entry.Panel()->OnCoreDataLoaded(loaded);
}

// The argument has no effect here; either value refreshes the buttons.
void MainDialog::UpdateFavorites(bool) {
    if (m_pFavorites != nullptr) m_pFavorites->UpdateButtons();
}
