#include "wxUI/panels/cover/cover_rows.h"

#include <array>

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/panels/cover/cover_panel.h"
#include "wxUI/panels/shared/perfect_binding_rows.h"

namespace {

// A row of the page with what the panel does beside binding it.
struct CoverRow {
    PdPanelRow row;
    char const* box = nullptr;  // the static box that follows the row's tray
    bool perfectBinding = false;

    constexpr CoverRow InBox(char const* trayBox) const {
        CoverRow boxed = *this;
        boxed.box = trayBox;
        return boxed;
    }
};

constexpr CoverRow Row(PdPanelRow row) { return {row}; }

// Sheet counts, Printed and Glossy come along with their tray on another parent. Printed's icon
// keeps the page's gap to its text and to Glossy after it.
template <typename Dt>
constexpr PdPanelRow Box(PdIconPlacement icon = kIconRightCentred) {
    return PdCheckBoxRow<Dt>().Icons(icon).Lists(kPanelFeaturesBound);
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
                                                Box<DtFrontCoverPrinted>(kIconRightCentredApart),
                                                Box<DtFrontCoverGlossy>()};
constexpr PdPanelRow kBackCoverCompanions[] = {Sheets<DtBackSheets>(kBackSheetsUnits),
                                               Box<DtBackCoverPrinted>(kIconRightCentredApart),
                                               Box<DtBackCoverGlossy>()};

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

constexpr CoverRow kCoverRows[] = {
    Row(PdChoiceRow<DtHeaderPage>()),
    Row(PdChoiceRow<DtPIFrontCoverTray>().Brings(kPIFrontSheets)).InBox("COVER_GRP_PIFRONTCOVER"),
    Row(kPIFrontSheets[0]),
    Row(PdChoiceRow<DtPIFrontCoverPaperProfileIndex, PdCcPaperProfileChoice>()),
    Row(PdChoiceRow<DtFrontCoverTray>().Composite(
            BindCoverTray<kFrontCoverCompanions, &CoverPanel::UpdateFrontSheetsRange>))
        .InBox("COVER_GRP_FRONTCOVER"),
    Row(kFrontCoverCompanions[0]),
    Row(PdChoiceRow<DtFrontCoverPaperProfileIndex, PdCcPaperProfileChoice>()),
    Row(kFrontCoverCompanions[1]),
    Row(kFrontCoverCompanions[2]),
    Row(PdChoiceRow<DtBackCoverTray>().Composite(
            BindCoverTray<kBackCoverCompanions, &CoverPanel::UpdateBackSheetsRange>))
        .InBox("COVER_GRP_BACKCOVER"),
    Row(kBackCoverCompanions[0]),
    Row(PdChoiceRow<DtBackCoverPaperProfileIndex, PdCcPaperProfileChoice>()),
    Row(kBackCoverCompanions[1]),
    Row(kBackCoverCompanions[2]),
    Row(PdChoiceRow<DtPIBackCoverTray>().Brings(kPIBackSheets)).InBox("COVER_GRP_PIBACKCOVER"),
    Row(kPIBackSheets[0]),
    Row(PdChoiceRow<DtPIBackCoverPaperProfileIndex, PdCcPaperProfileChoice>()),
};

// The covers' rows, then every row of the perfect binder's that the Perfect binding panel
// shares.
constexpr auto kCoverTable = [] {
    std::array<CoverRow, std::size(kCoverRows) + std::size(kPdPerfectBindingRows)> rows{};
    std::size_t k = 0;
    for (CoverRow const& row : kCoverRows) rows[k++] = row;
    for (PdPanelRow row : kPdPerfectBindingRows) {
        // The custom sizes' names are the user's own and longer than this page's cover size
        // choice.
        if (row.featureId == PdFeatureIdOf<DtPerfectBindPaperSize>()) row = row.FitWidestItem();
        rows[k] = Row(row);
        rows[k++].perfectBinding = true;
    }
    return rows;
}();
constexpr auto kRows = PdPanelRowsOf(kCoverTable);

}  // namespace

std::span<PdPanelRow const> CoverPanelRows() { return kRows; }

bool IsCoverPerfectBindingRow(PdPanelRow const& row) {
    CoverRow const* const cover = PdFindRowEntry(kCoverTable, row.featureId);
    return cover != nullptr && cover->perfectBinding;
}

std::list<PdDataTraitReference> CoverPerfectBindingSettings(PdCoreData const& core) {
    std::list<PdDataTraitReference> settings;
    for (CoverRow const& row : kCoverTable)
        if (row.perfectBinding) settings.push_back(*PdFindFeatureTrait(core, row.row.featureId));
    return settings;
}

std::list<std::pair<char const*, PdDataTraitReference>> CoverTrayBoxes(PdCoreData const& core) {
    std::list<std::pair<char const*, PdDataTraitReference>> boxes;
    for (CoverRow const& row : kCoverTable)
        if (row.box != nullptr)
            boxes.emplace_back(row.box, *PdFindFeatureTrait(core, row.row.featureId));
    return boxes;
}
