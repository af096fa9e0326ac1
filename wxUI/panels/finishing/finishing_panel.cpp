/*
 * Hands the base class the panel's row table and drops the fold rows once initialised with folding
 * hidden.
 */
#include "wxUI/panels/finishing/finishing_panel.h"

#include "wxUI/panels/finishing/finishing_rows.h"

wxIMPLEMENT_DYNAMIC_CLASS(FinishingPanel, Base4Panels);

std::span<PdPanelRow const> FinishingPanel::GetPanelRows() const { return FinishingPanelRows(); }

bool FinishingPanel::IsRowListed(PdPanelRow const& row) const {
    return !IsFinishingFoldRow(row) || !IsInitialized() || !m_bFoldingHidden;
}
