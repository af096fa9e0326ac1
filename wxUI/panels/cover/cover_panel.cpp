/*
 * Supplies the rows of the cover page and keeps the maximum of each cover's sheet count in step
 * with its tray. The two update handlers share one template, which differs only in the tray
 * setting it reads.
 */
#include "wxUI/panels/cover/cover_panel.h"

#include "app/printer_driver_app.h"
#include "core/model/paper_conversions.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/panels/cover/cover_rows.h"

wxIMPLEMENT_DYNAMIC_CLASS(CoverPanel, Base4Panels);

namespace {

// The bypass tray in the universal numbering.
constexpr int kUniversalBypassTray = 6;
constexpr int kBypassCoverSheets = 250;
constexpr int kCoverSheets = 500;

}  // namespace

int GetMaxCoverSheets(int universalTray) {
    return universalTray == kUniversalBypassTray ? kBypassCoverSheets : kCoverSheets;
}

std::span<PdPanelRow const> CoverPanel::GetPanelRows() const { return CoverPanelRows(); }

bool CoverPanel::IsRowListed(PdPanelRow const& row) const {
    return !IsCoverPerfectBindingRow(row) || !IsInitialized() || !m_bPerfectBindingHidden;
}

template <typename DtTray>
void CoverPanel::UpdateSheetsRange(PdUpdateFlags flags, NeedUiUpdateData const& data) {
    if (!flags.IsSet(kCoreDataValueChanged) || data.m_windows.empty()) return;
    auto* const spin = dynamic_cast<PdCcSpinCtrl*>(data.m_windows.front().get());
    PrinterDriverApp* const app = data.GetApp();
    if (spin == nullptr || app == nullptr) return;
    // The tray is converted to the universal numbering first, as the limit is known only in that:
    // tray 6 gives 250 sheets, any other 500.
    int const most = GetMaxCoverSheets(
        static_cast<int>(PdConvertTray(app->GetCoreData().Member<DtTray>().Enum())));
    // The range is set only when the maximum differs, and the minimum is carried over unchanged.
    if (spin->GetMax() != most) spin->SetRange(spin->GetMin(), most);
}

void CoverPanel::UpdateFrontSheetsRange(PdUpdateFlags flags, NeedUiUpdateData const& data) {
    UpdateSheetsRange<DtFrontCoverTray>(flags, data);
}

void CoverPanel::UpdateBackSheetsRange(PdUpdateFlags flags, NeedUiUpdateData const& data) {
    UpdateSheetsRange<DtBackCoverTray>(flags, data);
}
