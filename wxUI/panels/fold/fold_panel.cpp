/*
 * Describes the Fold page as one constant table, a row for each setting, which the base panel
 * reads through GetPanelRows to make and bind the controls. A row names its setting by type and
 * adds what differs from the default: unit texts, icon places, an icon functor or a width that
 * fits the widest item. The first four rows come from the shared fold table, so a change there
 * reaches the Finishing page too.
 */
#include "wxUI/panels/fold/fold_panel.h"

#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/shared_fold_rows.h"

// Lets the panel be made from its class name, which is also the name UpdatePanelVisibility gives
// the host.
wxIMPLEMENT_DYNAMIC_CLASS(FoldPanel, Base4Panels);

namespace {

constexpr PdSpinUnits kSlitTopUnits =
    PdLengthUnits(L10N_LBL_SLITPOSITIONTOPUNITMM, L10N_LBL_SLITPOSITIONTOPUNITINCH);
constexpr PdSpinUnits kSlitBottomUnits =
    PdLengthUnits(L10N_LBL_SLITPOSITIONBOTTOMUNITMM, L10N_LBL_SLITPOSITIONBOTTOMUNITINCH);
constexpr PdSpinUnits kSlitMarginUnits =
    PdLengthUnits(L10N_LBL_SLITMARGINUNITMM, L10N_LBL_SLITMARGINUNITINCH);
// Indexed from 0, so position 1 takes entry 0; a new entry belongs in the same order as the
// positions.
constexpr PdSpinUnits kCreaseUnits[] = {
    PdLengthUnits(L10N_LBL_CREASEPOSITION1UNITMM, L10N_LBL_CREASEPOSITION1UNITINCH),
    PdLengthUnits(L10N_LBL_CREASEPOSITION2UNITMM, L10N_LBL_CREASEPOSITION2UNITINCH),
    PdLengthUnits(L10N_LBL_CREASEPOSITION3UNITMM, L10N_LBL_CREASEPOSITION3UNITINCH),
    PdLengthUnits(L10N_LBL_CREASEPOSITION4UNITMM, L10N_LBL_CREASEPOSITION4UNITINCH),
};

template <typename Dt, std::size_t kIndex>
constexpr PdPanelRow CreasePosition() {
    // The first icon place is for the page itself, the second for a copy on another parent, such
    // as the General panel's area.
    return PdSpinRow<Dt>(kCreaseUnits[kIndex]).Icons(kIconRightCentred, kIconLeftCentred);
}

using TabsIcon = TabsAllowedIconPreShowFunctor;

// The choices fit their widest items: several translations are wider than the layout's widths.
constexpr PdPanelRow kRows[] = {
    kPdSharedFoldRows[0].FitWidestItem(),
    kPdSharedFoldRows[1],
    kPdSharedFoldRows[2].FitWidestItem(),
    kPdSharedFoldRows[3],
    PdCheckBoxRow<DtSquareFold>(),
    PdChoiceRow<DtSquareFoldStrength>().FitWidestItem(),
    PdChoiceRow<DtSlit>().IconFunctor(PdPermissionIcon<TabsIcon>).FitWidestItem(),
    PdSpinRow<DtSlitPositionTop>(kSlitTopUnits),
    PdSpinRow<DtSlitPositionBottom>(kSlitBottomUnits),
    PdSpinRow<DtSlitMargin>(kSlitMarginUnits),
    PdChoiceRow<DtCrease>().IconFunctor(PdPermissionIcon<TabsIcon>).FitWidestItem(),
    PdRadioRow<DtCreaseSide>(),
    CreasePosition<DtCreasePosition1Value, 0>(),
    CreasePosition<DtCreasePosition2Value, 1>(),
    CreasePosition<DtCreasePosition3Value, 2>(),
    CreasePosition<DtCreasePosition4Value, 3>(),
};

}  // namespace

// The span points into a constant with static storage, so it stays valid for as long as the
// program runs.
std::span<PdPanelRow const> FoldPanel::GetPanelRows() const { return kRows; }
