#include "wxUI/binding/panel_testing/panel_test_host.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "app/printer_driver_app.h"

PdPanelTestHost::PdPanelTestHost(PrinterDriverApp* app, wxRect const& screenRect)
    : wxFrame(nullptr, wxID_ANY, "Panels", screenRect.GetPosition(), screenRect.GetSize()),
      m_pApp(app) {
    auto* root = new wxPanel(this);
    m_pBar = new wxPanel(root, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "MAIN_PNL_BAR");
    m_pBar->SetSizer(new wxBoxSizer(wxVERTICAL));
    m_pArea = new wxPanel(root, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "MAIN_PNL_AREA");
    m_pArea->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_pBar, wxSizerFlags(0).Expand().Border(wxALL, 4));
    sizer->Add(m_pArea, wxSizerFlags(1).Expand());
    root->SetSizer(sizer);
}

Base4Panels* PdPanelTestHost::CreatePanel(wxString const& className) {
    if (FindPanelEntry(className) != nullptr) return nullptr;
    auto* panel = dynamic_cast<Base4Panels*>(wxCreateDynamicObject(className));
    if (panel == nullptr) return nullptr;
    panel->SetMainDialog(this);
    if (!wxXmlResource::Get()->LoadPanel(panel, m_pArea, className)) {
        delete panel;
        return nullptr;
    }
    // Room for the icon right of the button.
    auto* button = new wxButton(m_pBar, wxID_ANY, className, wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "MAIN_BTN_" + className);
    m_pBar->GetSizer()->Add(button, wxSizerFlags(0).Border(wxRIGHT, 24));
    m_entries.push_back({className, panel, button, false, false});
    m_pArea->GetSizer()->Add(panel, wxSizerFlags(1).Expand());
    panel->Hide();
    GetChildren().front()->Layout();
    panel->PreInitialize();
    return panel;
}

bool PdPanelTestHost::SelectPanel(wxString const& className) {
    PdPanelEntry* const entry = FindPanelEntry(className);
    if (entry == nullptr || entry->panel.get() == nullptr) return false;
    if (entry == m_pCurrent) return true;
    if (m_pCurrent != nullptr)
        if (Base4Panels* previous = m_pCurrent->panel.get()) {
            previous->Hide();
            previous->OnPanelLeave();
        }
    m_pCurrent = entry;
    Base4Panels* const panel = entry->panel.get();
    bool const first = !entry->initialized;
    if (first) {
        panel->Initialize();
        panel->Layout();
        entry->initialized = true;
    }
    panel->Show();
    m_pArea->Layout();
    if (first && m_pApp != nullptr)
        m_pApp->DispatchCoreDataUpdate({}, kCoreDataRefreshOnly, nullptr);
    panel->RefreshPanel(!entry->shownOnce);
    entry->shownOnce = true;
    return true;
}

void PdPanelTestHost::CloseDialog(bool accepted) {
    if (Base4Panels* current = GetCurrentPanel()) current->OnPanelLeave();
    if (!accepted) {
        if (Base4Panels* current = GetCurrentPanel()) current->RefreshPanel(false);
        return;
    }
    for (PdPanelEntry const& entry : m_entries)
        if (entry.initialized && entry.panel.get() != nullptr) entry.panel->OnDialogClose();
}

void PdPanelTestHost::OnCoreDataLoaded(bool loaded) {
    for (PdPanelEntry const& entry : m_entries)
        if (entry.initialized && entry.panel.get() != nullptr)
            entry.panel->OnCoreDataLoaded(loaded);
}

wxWindow* PdPanelTestHost::GetButton(wxString const& className) {
    PdPanelEntry const* entry = FindPanelEntry(className);
    return entry != nullptr ? entry->button.get() : nullptr;
}

PdPanelEntry* PdPanelTestHost::FindPanelEntry(wxString const& className) {
    if (className.empty()) return nullptr;
    for (PdPanelEntry& entry : m_entries)
        if (entry.className == className) return &entry;
    return nullptr;
}

Base4Panels* PdPanelTestHost::GetCurrentPanel() {
    if (m_pCurrent == nullptr) return nullptr;
    Base4Panels* const panel = m_pCurrent->panel.get();
    return panel != nullptr && panel->IsShown() ? panel : nullptr;
}

std::vector<PdPanelEntry*> PdPanelTestHost::GetPanelEntries() {
    std::vector<PdPanelEntry*> entries;
    for (PdPanelEntry& entry : m_entries) entries.push_back(&entry);
    return entries;
}

bool PdPanelTestHost::SelectPanelEntry(PdPanelEntry const* entry) {
    for (PdPanelEntry const& candidate : m_entries)
        if (&candidate == entry) return SelectPanel(entry->className);
    return false;
}

bool PdPanelTestHost::ShowPanel(wxString const& className, bool show, PdPanelShownBy by) {
    m_shownPanels.push_back({className, show, by});
    return false;
}

bool PdPanelTestHost::CheckSecurePrintPassword() {
    ++m_passwordChecks;
    return m_passwordAnswer;
}
