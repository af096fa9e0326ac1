#include "wxUI/panels/cover/cover_panel.h"

#include "app/printer_driver_app.h"
#include "core/model/paper_conversions.h"
#include "wxUI/panels/perfect_binding/perfect_binding_rows.h"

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

// A new sheet count with its unit text on the other parent, bound and appended to the row.
template <typename DtSheets>
PdCcSpinCtrl* AddSheets(PanelControlData& data, Base4Panels& panel, PdL10nId unitText,
                        wxWindow* otherParent) {
    PrinterDriverApp* const app = panel.GetApp();
    auto* spin = PdPanelControlTraits<PdCcSpinCtrl>::Create(otherParent);
    wxWindow* const unit = GetOrCreatePanelUnitLabel(&panel, wxEmptyString, otherParent);
    spin->BindToSetting(app->GetCoreData().Member<DtSheets>(), app, nullptr, unit, unitText, 1, 0,
                        0);
    data.AddSizerItem(spin);
    data.AddSizerItem(unit);
    return spin;
}

// A cover tray brings its sheet count, Printed and Glossy onto another parent; on either page
// the sheet count's maximum follows the tray.
template <typename DtSheets, PdL10nId kUnitText, typename DtPrinted, typename DtGlossy,
          void (CoverPanel::*kRange)(PdUpdateFlags, Base4Panels::NeedUiUpdateData const&)>
PanelControlData BindCoverTray(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    PrinterDriverApp* const app = panel.GetApp();
    auto* const cover = dynamic_cast<CoverPanel*>(&panel);
    if (app == nullptr || cover == nullptr || data.control == nullptr) return data;
    PdCoreData& core = app->GetCoreData();
    PdCcSpinCtrl* spin = nullptr;
    if (otherParent != nullptr) {
        spin = AddSheets<DtSheets>(data, panel, kUnitText, otherParent);
        PdDataTrait const* const boxes[] = {&core.Member<DtPrinted>(), &core.Member<DtGlossy>()};
        for (PdDataTrait const* box : boxes) {
            PdCcCheckBox* const check = PdPanelControlTraits<PdCcCheckBox>::Create(otherParent);
            check->BindToSetting(*box, app, nullptr);
            data.AddSizerItem(check);
        }
    } else {
        spin = GetOrCreatePanelControl<PdCcSpinCtrl>(
            &panel, wxString::FromUTF8(PdGetCoreDataMember<DtSheets>().name).Upper(), nullptr);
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
        BindCoverTray<DtFrontSheets, L10N_LBL_FRONTSHEETSUNIT, DtFrontCoverPrinted,
                      DtFrontCoverGlossy, &CoverPanel::UpdateFrontSheetsRange>),
    Sheets<DtFrontSheets>(kFrontSheetsUnits),
    PdChoiceRow<DtFrontCoverPaperProfileIndex, PdCcPaperProfileChoice>(),
    Box<DtFrontCoverPrinted>(),
    Box<DtFrontCoverGlossy>(),
    PdChoiceRow<DtBackCoverTray>().Composite(
        BindCoverTray<DtBackSheets, L10N_LBL_BACKSHEETSUNIT, DtBackCoverPrinted, DtBackCoverGlossy,
                      &CoverPanel::UpdateBackSheetsRange>),
    Sheets<DtBackSheets>(kBackSheetsUnits),
    PdChoiceRow<DtBackCoverPaperProfileIndex, PdCcPaperProfileChoice>(),
    Box<DtBackCoverPrinted>(),
    Box<DtBackCoverGlossy>(),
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
