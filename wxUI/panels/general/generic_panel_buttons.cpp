// The General panel's quick-print buttons: enabled state, selection, focus and clicks.

#include "app/printer_driver_app.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/panels/general/generic_panel.h"

namespace {

bool IsUsable(wxWindow const* button) { return button != nullptr && !button->IsBeingDeleted(); }

}  // namespace

std::array<GenericPanel::QuickPrintButton, 3> GenericPanel::GetQuickPrintButtons() const {
    return {QuickPrintButton{PdQuickPrintPreset_e::kBooklet, m_pBookletButton},
            QuickPrintButton{PdQuickPrintPreset_e::kDuplex, m_pDuplexButton},
            QuickPrintButton{PdQuickPrintPreset_e::kSimplex, m_pSimplexButton}};
}

void GenericPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    if (firstTime) RebuildCustomControls();
    UpdateQuickPrintButtons();
    RefreshQuickPrintPreviews(PdUpdateFlags(kCoreDataValueChanged));
}

void GenericPanel::UpdateQuickPrintButtons() {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    bool const readOnly = app->IsReadOnly();
    for (QuickPrintButton const& entry : GetQuickPrintButtons())
        if (IsUsable(entry.button) && entry.button->IsEnabled() == readOnly)
            entry.button->Enable(!readOnly);
}

PdCcBitmapButton* GenericPanel::FindCurrentQuickPrintButton() const {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return nullptr;
    for (QuickPrintButton const& entry : GetQuickPrintButtons())
        if (PdMatchesQuickPrintPreset(entry.preset, app->GetCoreData(),
                                      app->GetInstallableOptions()))
            return entry.button;
    return nullptr;
}

void GenericPanel::UpdateQuickPrintSelection() {
    PdCcBitmapButton* const current = FindCurrentQuickPrintButton();
    for (QuickPrintButton const& entry : GetQuickPrintButtons()) {
        if (!IsUsable(entry.button)) continue;
        PdCcBitmapButton::UpdateLock const lock(*entry.button);
        if (entry.button == current)
            entry.button->Select();
        else
            entry.button->Deselect();
        entry.button->SetBoldLabel(entry.button == current);
    }
}

void GenericPanel::FocusCurrentQuickPrintButton() {
    if (PdCcBitmapButton* const button = FindCurrentQuickPrintButton()) button->SetFocus();
}

void GenericPanel::QuickPrint(PdQuickPrintPreset_e preset) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdApplyQuickPrintPreset(preset, nullptr, nullptr, app);
    PdPanelHost* const host = GetMainDialog();
    if (host == nullptr) return;
    // A secure-print job must not leave without its password, quick print or not.
    if (!host->CheckSecurePrintPassword()) {
        UpdateQuickPrintSelection();
        return;
    }
    host->Finish(false);
}

void GenericPanel::OnSimplexButton(wxCommandEvent&) { QuickPrint(PdQuickPrintPreset_e::kSimplex); }

void GenericPanel::OnDuplexButton(wxCommandEvent&) { QuickPrint(PdQuickPrintPreset_e::kDuplex); }

void GenericPanel::OnBookletButton(wxCommandEvent&) { QuickPrint(PdQuickPrintPreset_e::kBooklet); }
