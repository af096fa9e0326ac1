// The main dialog's panel table: the 22 panels, their creation, switching between them and the
// program's and user's showing of their buttons.

#include <gtk/gtk.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/panel_key.h"
#include "wxUI/binding/tools_scroller.h"
#include "wxUI/controls/held_layouts.h"
#include "wxUI/controls/min_size_panel.h"
#include "wxUI/controls/native_glue.h"
#include "wxUI/controls/settled_styles.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/panel_names.h"

namespace {

constexpr auto kAllKinds =
    static_cast<unsigned int>(PrinterDriverApp::PpdKindPpd | PrinterDriverApp::PpdKindXpi);

// Makes a hidden panel's contents without moving the window's keyboard focus: a notebook of the
// layout gives its first page the focus as it is made, which would leave the focus in the hidden
// panel, unseen by wx, until the next control takes it.
bool CreateContentsKeepingFocus(wxWindow* top, Base4Panels& panel) {
    GtkWidget* const handle = top->GetHandle();
    if (handle == nullptr || !GTK_IS_WINDOW(handle)) return panel.CreateContents();
    GtkWindow* const window = GTK_WINDOW(handle);
    GtkWidget* const focused = gtk_window_get_focus(window);
    // Settled from the start, so that its first display computes no style again.
    if (!panel.IsShown()) TvCcSettleStyles(&panel);
    bool const made = panel.CreateContents();
    if (gtk_window_get_focus(window) != focused) gtk_window_set_focus(window, focused);
    return made;
}

// The first layout of a panel ran before the first update's rules hid controls, whose rows go
// only from the event loop, and while its scrolled pages were as small as they were made: a
// page's scroll bar was counted in its best width, and the bar goes only once the page hears of
// its new size. Both are settled now and the panel laid out again before it is drawn, so that
// its next display keeps the sizes and reduces no picture again.
void SettleFirstLayout(wxWindow* panel) {
    TvCcSettleRowPanels(panel);
    std::vector<wxWindow*> pages;
    TvCcCollectWindows(panel, wxCLASSINFO(wxScrolledWindow), pages);
    for (wxWindow* page : pages) {
        page->SendSizeEvent();
        page->InvalidateBestSize();
    }
    panel->Layout();
}

// The panel's button: "MAIN_BTN_" and the key, taken from the class name as the panel takes its
// own (panel_key.h), so that the two cannot differ.
template <wchar_t const* kClassName>
constexpr auto kButtonName = [] {
    constexpr std::wstring_view kPrefix = L"MAIN_BTN_";
    constexpr std::wstring_view className = kClassName;
    constexpr std::size_t keyLength = PdPanelKeyLength(className);
    static_assert(keyLength > 0, "a panel's class name ends in \"Panel\"");
    std::array<wchar_t, kPrefix.size() + keyLength + 1> name{};
    std::size_t k = 0;
    for (wchar_t c : kPrefix) name[k++] = c;
    for (wchar_t c : className.substr(0, keyLength)) name[k++] = PdPanelKeyCharacter(c);
    return name;
}();

// A row of the table: offered for every kind of description file.
template <wchar_t const* kClassName>
constexpr MainDialog::PanelRow PanelRowOf(wchar_t const* helpPage, unsigned long labelId) {
    return {kAllKinds, kButtonName<kClassName>.data(), kClassName, helpPage, labelId};
}

}  // namespace

std::array<MainDialog::PanelRow, MainDialog::sc_nPanels> const MainDialog::kMainDialogPanels = {{
    PanelRowOf<PdPanelName::kGeneric>(L"general.htm", L10N_MAIN_BTN_GENERIC),
    PanelRowOf<PdPanelName::kLayout>(L"layout.htm", L10N_MAIN_BTN_LAYOUT),
    PanelRowOf<PdPanelName::kFinishing>(L"finishing.htm", L10N_MAIN_BTN_FINISHING),
    PanelRowOf<PdPanelName::kFold>(L"fold.htm", L10N_MAIN_BTN_FOLD),
    PanelRowOf<PdPanelName::kPaper>(L"paper.htm", L10N_MAIN_BTN_PAPER),
    PanelRowOf<PdPanelName::kCover>(L"cover.htm", L10N_MAIN_BTN_COVER),
    PanelRowOf<PdPanelName::kPerfectBinding>(L"perfectbinding.htm", L10N_MAIN_BTN_PERFECTBINDING),
    PanelRowOf<PdPanelName::kTraysPps>(L"trays.htm", L10N_MAIN_BTN_TRAYSPPS),
    PanelRowOf<PdPanelName::kTabsPps>(L"tabs.htm", L10N_MAIN_BTN_TABSPPS),
    PanelRowOf<PdPanelName::kTabSettings>(L"tabsettings.htm", L10N_MAIN_BTN_TABSETTINGS),
    PanelRowOf<PdPanelName::kColor>(L"colormode.htm", L10N_MAIN_BTN_COLOR),
    PanelRowOf<PdPanelName::kColorManagement>(L"management.htm", L10N_MAIN_BTN_COLORMANAGMENT),
    PanelRowOf<PdPanelName::kQvsu>(L"qvsu.htm", L10N_MAIN_BTN_QVSU),
    PanelRowOf<PdPanelName::kScreen>(L"screening.htm", L10N_MAIN_BTN_SCREEN),
    PanelRowOf<PdPanelName::kForms>(L"forms.htm", L10N_MAIN_BTN_FORMS),
    PanelRowOf<PdPanelName::kShifting>(L"shifting.htm", L10N_MAIN_BTN_SHIFTING),
    PanelRowOf<PdPanelName::kMarks>(L"marks.htm", L10N_MAIN_BTN_MARKS),
    PanelRowOf<PdPanelName::kPostProcessing>(L"postprocessing.htm", L10N_MAIN_BTN_POSTPROCESSING),
    PanelRowOf<PdPanelName::kWorkflow>(L"workflow.htm", L10N_MAIN_BTN_WORKFLOW),
    PanelRowOf<PdPanelName::kAuthentication>(L"authentication.htm", L10N_MAIN_BTN_AUTHENTICATION),
    PanelRowOf<PdPanelName::kOptions>(L"options.htm", L10N_MAIN_BTN_OPTIONS),
    PanelRowOf<PdPanelName::kAbout>(L"about.htm", L10N_MAIN_BTN_ABOUT),
}};

void MainDialog::PreInitializePanels() {
    if (m_pClientPanel == nullptr) return;
    for (PanelEntry& entry : m_panels) {
        if (m_pClientPanel->GetSizer() == nullptr) return;
        if (entry.Panel() != nullptr) continue;
        wxObject* const made = wxCreateDynamicObject(entry.className);
        auto* const panel = dynamic_cast<Base4Panels*>(made);
        if (panel == nullptr) {
            delete made;
            continue;
        }
        panel->SetMainDialog(this);
        if (!panel->CreateFrame(m_pClientPanel, entry.className)) {
            delete panel;
            continue;
        }
        entry.panel = panel;
        if (panel->GetContainingSizer() != nullptr) continue;
        m_pClientPanel->GetSizer()->Add(panel, 1, wxEXPAND);
        panel->Hide();
        panel->PreInitialize();
    }
}

// The window shows first: the other panels' controls are made after its first frame.
void MainDialog::OnFirstClientPaint(wxPaintEvent& event) {
    event.Skip();
    m_pClientPanel->Unbind(wxEVT_PAINT, &MainDialog::OnFirstClientPaint, this);
    Bind(wxEVT_IDLE, &MainDialog::OnIdleCreatePanelContents, this);
}

// One panel a round, so that a click waits for one panel at most. Panels without a shown button
// are left to their selection, as SelectFirstPanel leaves them.
void MainDialog::OnIdleCreatePanelContents(wxIdleEvent& event) {
    event.Skip();
    for (PanelEntry const& entry : m_panels) {
        if (!entry.bShown || entry.bHidden) continue;
        if (entry.Panel() != nullptr && CreateContentsKeepingFocus(this, *entry.Panel())) {
            event.RequestMore();
            return;
        }
    }
    Unbind(wxEVT_IDLE, &MainDialog::OnIdleCreatePanelContents, this);
}

void MainDialog::OnPanelButton(wxCommandEvent& event) {
    for (PanelEntry& entry : m_panels) {
        if (event.GetId() == wxXmlResource::GetXRCID(entry.szButtonName)) {
            // A panel that cannot be shown leaves the current one.
            (void)SelectPanel(&entry);
            return;
        }
    }
    event.Skip();
}

bool MainDialog::SelectPanel(PanelEntry* entry) {
    if (entry == m_pCurrent) return true;
    Base4Panels* const panel = entry->Panel();
    if (panel == nullptr) return false;
    TvCcSettleStyles(panel);
    for (wxWindow* const bar :
         {static_cast<wxWindow*>(m_pToolsScroller), static_cast<wxWindow*>(m_pPrevButton),
          static_cast<wxWindow*>(m_pNextButton)})
        TvCcSettleStyles(bar);
    if (m_pCurrent != nullptr && m_pToolsScroller != nullptr)
        if (PdCcBitmapButton* button = m_pCurrent->Button()) {
            // The face is drawn once, for both changes.
            TvCcBitmapButton::UpdateLock faces(*button);
            button->Deselect();
            button->SetBoldLabel(false);
        }
    if (PdCcBitmapButton* button = entry->Button()) {
        {
            TvCcBitmapButton::UpdateLock faces(*button);
            button->Select();
            button->SetBoldLabel(true);
        }
        button->SetFocus();
    }
    if (m_pCurrent != nullptr)
        if (Base4Panels* previous = m_pCurrent->Panel()) {
            previous->Hide();
            // What changes while it is hidden shows at once on its next display.
            TvCcSettleStyles(previous);
            previous->OnPanelLeave();
        }
    m_pCurrent = entry;
    bool const first = !entry->initialized;
    if (first) {
        // The resource loader reports a layout that does not load.
        (void)panel->CreateContents();
        panel->Initialize();
        ConnectMouseWheel(panel);
        entry->initialized = true;
    }
    wxWindow* const area = panel->GetParent();
    area->Hide();
    // Showing lays out what changed while it was hidden.
    panel->Show();
    // Laid out once shown: a hidden panel has no place in the sizer yet, so a layout before would
    // be redone at the panel's real size.
    if (first) TvCcRelayout(panel);
    // The tool bar's new faces paint with the panel, in one frame.
    if (m_pToolsScroller != nullptr) m_pToolsScroller->Refresh();
    if (wxEvtHandler* handler = area->GetEventHandler()) {
        wxSizeEvent size(GetBestSize(), area->GetId());
        size.SetEventObject(area);
        handler->ProcessEvent(size);
    }
    panel->Layout();
    if (first && m_pApp != nullptr) {
        // The rows the first refresh's rules show and hide are laid out together, once.
        TvCcHeldLayoutsKept const kept(panel);
        m_pApp->DispatchCoreDataUpdate({}, kCoreDataRefreshOnly, nullptr);
    }
    TvCcRunHeldLayouts(panel);
    panel->RefreshPanel(!entry->shownOnce);
    if (first) SettleFirstLayout(panel);
    entry->shownOnce = true;
    area->Show();
    UpdateNavigationButtons();
    // The page's fields as they stand now, for Tab; the rest of the window is as it was.
    TvCcRefreshTabOrder(panel);
    return true;
}

std::vector<PdPanelEntry*> MainDialog::GetPanelEntries() {
    std::vector<PdPanelEntry*> entries;
    for (PanelEntry& entry : m_panels) entries.push_back(&entry);
    return entries;
}

bool MainDialog::SelectPanelEntry(PdPanelEntry const* entry) {
    for (PanelEntry& candidate : m_panels)
        if (&candidate == entry) return SelectPanel(&candidate);
    return false;
}

bool MainDialog::SelectFirstPanel() {
    for (PanelEntry& entry : m_panels) {
        if (!entry.bShown || entry.bHidden || !SelectPanel(&entry)) continue;
        return true;
    }
    return false;
}

MainDialog::PanelEntry* MainDialog::FindPanelEntry(wxString const& className) {
    if (className.empty()) return nullptr;
    for (PanelEntry& entry : m_panels)
        if (!entry.className.empty() && entry.className == className) return &entry;
    return nullptr;
}

bool MainDialog::IsGeneralPanelButtonShown() const {
    for (PanelEntry const& entry : m_panels)
        if (PdIsGenericPanel(entry.Panel()))
            return entry.Button() != nullptr && entry.Button()->IsShown();
    return false;
}

bool MainDialog::ShowPanel(wxString const& className, bool show, PdPanelShownBy by) {
    PanelEntry* const entry = FindPanelEntry(className);
    if (entry == nullptr) return false;
    if (by == PdPanelShownBy::kUser)
        entry->bShown = show;
    else
        entry->bHidden = !show;
    if (show && !IsOfferedKind(*entry)) return false;
    PdCcBitmapButton* const button = entry->Button();
    if (button == nullptr) return false;
    if (show && (!entry->bShown || entry->bHidden)) return false;
    long const firstVisible =
        m_pToolsScroller != nullptr ? m_pToolsScroller->CountToolsScrolledOut() : 0;
    if (!TvCcShow(button, show)) return false;
    button->Layout();
    if (m_pToolsScroller != nullptr) {
        m_pToolsScroller->Layout();
        m_pToolsScroller->FitInside();
        if (wxSizer* holder = m_pToolsScroller->GetContainingSizer()) holder->Layout();
    }
    auto const index = static_cast<long>(entry - m_panels.data());
    if (firstVisible >= index && m_pToolsScroller != nullptr) {
        long const target = show ? firstVisible + 1 : firstVisible - 1;
        if (target >= 0) ScrollToolsTo(static_cast<int>(target));
    }
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_pPrevButton), static_cast<wxWindow*>(m_pNextButton),
          m_pCurrent != nullptr ? m_pCurrent->button.get() : nullptr})
        if (window != nullptr) window->Refresh();
    UpdateNavigationButtonsIfPresent();
    if (m_pToolsScroller != nullptr) {
        m_pToolsScroller->Refresh();
        if (wxSizer* holder = m_pToolsScroller->GetContainingSizer()) holder->Layout();
    }
    return true;
}
