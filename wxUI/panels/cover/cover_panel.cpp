#include "wxUI/panels/cover/cover_panel.h"

#include "app/printer_driver_app.h"
#include "core/model/paper_conversions.h"
#include "wxUI/panels/shared/perfect_binding_rows.h"

wxIMPLEMENT_DYNAMIC_CLASS(CoverPanel, Base4Panels);

namespace {

// Sheet counts, Printed and Glossy come along with their tray on another parent.
template <typename Dt>
constexpr PdPanelRow Box() {
    return PdCheckBoxRow<Dt>().Lists(kPanelFeaturesBound);
}
template <typename Dt>
constexpr PdPanelRow Sheets(PdSpinUnits const& units) {
    return PdSpinRow<Dt>(units).Lists(kPanelFeaturesBound);
}

constexpr PdSpinUnits kPIFrontSheetsUnits = PdCountUnits(L10N_LBL_PIFRONTSHEETSUNIT);
constexpr PdSpinUnits kFrontSheetsUnits = PdCountUnits(L10N_LBL_FRONTSHEETSUNIT);
constexpr PdSpinUnits kBackSheetsUnits = PdCountUnits(L10N_LBL_BACKSHEETSUNIT);
constexpr PdSpinUnits kPIBackSheetsUnits = PdCountUnits(L10N_LBL_PIBACKSHEETSUNIT);

// A cover tray's companions on another parent: its sheet count, Printed and Glossy.
constexpr PdPanelRow kFrontCoverCompanions[] = {Sheets<DtFrontSheets>(kFrontSheetsUnits),
                                                Box<DtFrontCoverPrinted>(),
                                                Box<DtFrontCoverGlossy>()};
constexpr PdPanelRow kBackCoverCompanions[] = {Sheets<DtBackSheets>(kBackSheetsUnits),
                                               Box<DtBackCoverPrinted>(), Box<DtBackCoverGlossy>()};

// A cover tray brings its companions onto another parent; on either page the sheet count's
// maximum follows the tray.
template <auto const& kCompanions,
          void (CoverPanel::*kRange)(PdUpdateFlags, Base4Panels::NeedUiUpdateData const&)>
PanelControlData BindCoverTray(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    PrinterDriverApp* const app = panel.GetApp();
    auto* const cover = dynamic_cast<CoverPanel*>(&panel);
    if (app == nullptr || cover == nullptr || data.control == nullptr) return data;
    PdCoreData& core = app->GetCoreData();
    PdPanelRow const& sheets = kCompanions[0];
    wxWindow* spin = nullptr;
    if (otherParent != nullptr) {
        for (PdPanelRow const& companion : kCompanions) {
            wxWindow* const control = PdBringCompanion(panel, companion, data, otherParent);
            if (&companion == &sheets) spin = control;
        }
    } else {
        spin =
            TvCcFindWindow(PdPanelRowControlName(panel, sheets), &panel, wxCLASSINFO(PdCcSpinCtrl));
    }
    using Listener = SecondaryCoreDataMemberListenerWithData<
        CoverPanel, void (CoverPanel::*)(PdUpdateFlags, Base4Panels::NeedUiUpdateData const&),
        Base4Panels::NeedUiUpdateData>;
    PdDataTrait const& tray = PdFindFeatureMember(row.featureId)->trait(core);
    app->AddSecondaryCoreDataListener(
        tray, TvSharedPointer<SecondaryCoreDataListener>(
                  new Listener(cover, kRange, Base4Panels::NeedUiUpdateData(app, spin))));
    return data;
}

// A post-inserter tray brings its sheet count onto another parent.
constexpr PdPanelRow kPIFrontSheets[] = {Sheets<DtPIFrontSheets>(kPIFrontSheetsUnits)};
constexpr PdPanelRow kPIBackSheets[] = {Sheets<DtPIBackSheets>(kPIBackSheetsUnits)};

constexpr PdPanelRow kCoverRows[] = {
    PdChoiceRow<DtHeaderPage>(),
    PdChoiceRow<DtPIFrontCoverTray>().Brings(kPIFrontSheets),
    kPIFrontSheets[0],
    PdChoiceRow<DtPIFrontCoverPaperProfileIndex, PdCcPaperProfileChoice>(),
    PdChoiceRow<DtFrontCoverTray>().Composite(
        BindCoverTray<kFrontCoverCompanions, &CoverPanel::UpdateFrontSheetsRange>),
    kFrontCoverCompanions[0],
    PdChoiceRow<DtFrontCoverPaperProfileIndex, PdCcPaperProfileChoice>(),
    kFrontCoverCompanions[1],
    kFrontCoverCompanions[2],
    PdChoiceRow<DtBackCoverTray>().Composite(
        BindCoverTray<kBackCoverCompanions, &CoverPanel::UpdateBackSheetsRange>),
    kBackCoverCompanions[0],
    PdChoiceRow<DtBackCoverPaperProfileIndex, PdCcPaperProfileChoice>(),
    kBackCoverCompanions[1],
    kBackCoverCompanions[2],
    PdChoiceRow<DtPIBackCoverTray>().Brings(kPIBackSheets),
    kPIBackSheets[0],
    PdChoiceRow<DtPIBackCoverPaperProfileIndex, PdCcPaperProfileChoice>(),
};

// The custom sizes' names are the user's own and longer than this page's cover size choice.
constexpr auto kRows = [] {
    auto rows = PdJoinPanelRows(kCoverRows, kPdPerfectBindingRows);
    for (PdPanelRow& row : rows)
        if (row.featureId == PdFeatureIdOf<DtPerfectBindPaperSize>()) row = row.FitWidestItem();
    return rows;
}();

bool IsPerfectBindingRow(PdPanelRow const& row) {
    for (PdPanelRow const& shared : kPdPerfectBindingRows)
        if (shared.featureId == row.featureId) return true;
    return false;
}

// The bypass tray in the universal numbering.
constexpr int kUniversalBypassTray = 6;
constexpr int kBypassCoverSheets = 250;
constexpr int kCoverSheets = 500;

}  // namespace

int GetMaxCoverSheets(int universalTray) {
    return universalTray == kUniversalBypassTray ? kBypassCoverSheets : kCoverSheets;
}

std::span<PdPanelRow const> CoverPanel::GetPanelRows() const { return kRows; }

bool CoverPanel::IsRowListed(PdPanelRow const& row) const {
    return !IsPerfectBindingRow(row) || !IsInitialized() || !m_bPerfectBindingHidden;
}

template <typename DtTray>
void CoverPanel::UpdateSheetsRange(PdUpdateFlags flags, NeedUiUpdateData const& data) {
    if (!flags.IsSet(kCoreDataValueChanged) || data.m_windows.empty()) return;
    auto* const spin = dynamic_cast<PdCcSpinCtrl*>(data.m_windows.front().get());
    PrinterDriverApp* const app = data.GetApp();
    if (spin == nullptr || app == nullptr) return;
    int const most = GetMaxCoverSheets(
        static_cast<int>(PdConvertTray(app->GetCoreData().Member<DtTray>().Enum())));
    if (spin->GetMax() != most) spin->SetRange(spin->GetMin(), most);
}

void CoverPanel::UpdateFrontSheetsRange(PdUpdateFlags flags, NeedUiUpdateData const& data) {
    UpdateSheetsRange<DtFrontCoverTray>(flags, data);
}

void CoverPanel::UpdateBackSheetsRange(PdUpdateFlags flags, NeedUiUpdateData const& data) {
    UpdateSheetsRange<DtBackCoverTray>(flags, data);
}
