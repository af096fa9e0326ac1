/*
 * Describes the Shifting page as constant tables and hands them to the base panel, which does the
 * binding. The rows reach the base through GetPanelRows(), while Initialize() adds what the rows
 * do not cover: the captions and the two previews. The base step runs first, and the rest is done
 * only when the panel has an application object.
 */
#include "wxUI/panels/shifting/shifting_panel.h"

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/preview/illustration_binding.h"

wxIMPLEMENT_DYNAMIC_CLASS(ShiftingPanel, Base4Panels);

namespace {

// The first text labels the spin control in millimetres, the second in inches; the stored shift is
// the same in both.
constexpr PdSpinUnits kHorizontal =
    PdLengthUnits(L10N_LBL_HORIZONTALSHIFTUNIT, L10N_LBL_HORIZONTALSHIFTUNITINCH);
constexpr PdSpinUnits kVertical =
    PdLengthUnits(L10N_LBL_VERTICALSHIFTUNIT, L10N_LBL_VERTICALSHIFTUNITINCH);
constexpr PdSpinUnits kHorizontalBack =
    PdLengthUnits(L10N_LBL_HORIZONTALSHIFTBACKUNIT, L10N_LBL_HORIZONTALSHIFTBACKUNITINCH);
constexpr PdSpinUnits kVerticalBack =
    PdLengthUnits(L10N_LBL_VERTICALSHIFTBACKUNIT, L10N_LBL_VERTICALSHIFTBACKUNITINCH);

// The shift type and the print position: radio buttons on the page, a choice on another parent,
// each listed as an entry of its own.
constexpr PdPanelRow kRows[] = {
    PdRadioRow<DtImageShiftType>().ChoiceElsewhere().ListedPerPlace(),
    PdSpinRow<DtHorizontalShift>(kHorizontal),
    PdSpinRow<DtVerticalShift>(kVertical),
    PdSpinRow<DtHorizontalShiftBack>(kHorizontalBack),
    PdSpinRow<DtVerticalShiftBack>(kVerticalBack),
    PdRadioRow<DtPrintPosition>().ChoiceElsewhere().ListedPerPlace(),
};

// Pairs a window's name in the layout with the text it shows.
constexpr PdPanelCaption kCaptions[] = {
    {"SHIFTING_GRP_IMAGESHIFT", L10N_SHIFTING_GRP_IMAGESHIFT},
    {"SHIFTING_GRP_PREVIEW", L10N_SHIFTING_GRP_PREVIEW},
    {"SHIFTING_LBL_PRVSHIFTING", L10N_SHIFTING_LBL_PRVSHIFTING},
    {"SHIFTING_LBL_PRVPRINTPOSITION", L10N_SHIFTING_LBL_PRVPRINTPOSITION},
};

}  // namespace

// The span points into a table of static lifetime, so it stays valid after the return.
std::span<PdPanelRow const> ShiftingPanel::GetPanelRows() const { return kRows; }

void ShiftingPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdCaptionPanelBoxes(*this, kCaptions);
    // No caption function is passed: the labels over the pictures get their fixed texts from
    // kCaptions.
    PdBindIllustrationWindow(*this, "SHIFTING_IMG_PREVIEW");
    PdBindIllustrationWindow(*this, "SHIFTING_IMG_PRINTPOSITION");
}
