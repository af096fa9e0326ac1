#include "wxUI/panels/finishing/finishing_panel.h"

#include <wx/stattext.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/shared_fold_rows.h"

wxIMPLEMENT_DYNAMIC_CLASS(FinishingPanel, Base4Panels);

namespace {

constexpr PdSpinUnits kCopiesUnits = PdCountUnits(L10N_LBL_COPIESUNIT);
constexpr PdSpinUnits kOffsetCopiesUnits = PdCountUnits(L10N_LBL_OFFSETCOPIESCOUNTUNIT);
constexpr PdSpinUnits kOffsetPagesUnits = PdCountUnits(L10N_LBL_OFFSETPAGESCOUNTUNIT);

// The offset counts: rows of their own on the page.
constexpr PdPanelRow kOffsetCopiesCount =
    PdSpinRow<DtOffsetCopiesCount>(kOffsetCopiesUnits, kIconRightCentred)
        .Lists(kPanelFeaturesBound);
constexpr PdPanelRow kOffsetPagesCount =
    PdSpinRow<DtOffsetPagesCount>(kOffsetPagesUnits, kIconRightCentred).Lists(kPanelFeaturesBound);

// On another parent an offset box carries its count spin and unit behind it, bare, in a sizer
// of their own.
template <PdPanelRow const& kCount>
PanelControlData BindOffsetWithCount(Base4Panels& panel, PdPanelRow const& row,
                                     wxWindow* otherParent) {
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    if (otherParent == nullptr || data.control == nullptr) return data;
    PanelControlData const count = PdBindPanelRowControl(panel, kCount, otherParent, true);
    auto* const spin = dynamic_cast<PdCcSpinCtrl*>(count.control);
    // Placed here instead of as the binder's items.
    for (wxSizerItem* item : count.extraItems) delete item;
    if (spin == nullptr) return data;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(spin, wxSizerFlags().CentreVertical());
    sizer->Add(spin->GetUnitLabelWindow(), wxSizerFlags().CentreVertical().Border(wxLEFT, 5));
    wxSizerFlags flags = data.sizerFlags;
    flags.Proportion(2).Border(wxALL, 0);
    data.extraItems.push_back(new wxSizerItem(sizer, flags));
    return data;
}

constexpr PdSpinUnits kDivideOutputPagesUnits = PdCountUnits(L10N_LBL_DIVIDEOUTPUTPAGESUNIT);
// The divided output's pages per section come only with its box.
constexpr PdPanelRow kDivideOutputPages = PdSpinRow<DtDivideOutputPages>(kDivideOutputPagesUnits);

// In the order the panel lists them; the fold group is rows 7 to 10.
// Some translations of the binding, staple, punch, fold and output bin items are wider than the
// layout's choices.
constexpr PdPanelRow kRows[] = {
    PdChoiceRow<DtBinding>().Shared().FitWidestItem(),
    PdChoiceRow<DtStaple>().FitWidestItem(),
    PdCheckBoxRow<DtDivideOutput>().LabelsPartner(kDivideOutputPages),
    PdChoiceRow<DtPunch>()
        .IconFunctor(PdPermissionIcon<TabsAllowedIconPreShowFunctor>)
        .FitWidestItem(),
    PdCheckBoxRow<DtRingBinding>(),
    PdRadioRow<DtPrintedSideFirst>().ChoiceElsewhere(),
    PdRadioRow<DtPrintedSideLast>().ChoiceElsewhere(),
    kPdSharedFoldRows[0].FitWidestItem(),
    kPdSharedFoldRows[1],
    kPdSharedFoldRows[2],
    kPdSharedFoldRows[3],
    PdChoiceRow<DtOutputBin>().FitWidestItem(),
    PdChoiceRow<DtFeedDir>(),
    PdCheckBoxRow<DtFaceUp>(),
    PdCheckBoxRow<DtNTo1>(),
    PdSpinRow<DtNumCopies>(kCopiesUnits, kIconLeftCentred),
    PdRadioRow<DtCollate>().IconFunctor(PdPermissionIcon<PpsAllowedIconPreShowFunctor>),
    PdCheckBoxRow<DtOffsetCopies>().Composite(BindOffsetWithCount<kOffsetCopiesCount>),
    kOffsetCopiesCount,
    PdCheckBoxRow<DtOffsetPages>().Composite(BindOffsetWithCount<kOffsetPagesCount>),
    kOffsetPagesCount,
    PdCheckBoxRow<DtPile>(),
    PdCheckBoxRow<DtThirdPartyFinisherMode>(),
};

bool IsFoldRow(PdPanelRow const& row) {
    return row.featureId == PdFeatureIdOf<DtFold>() ||
           row.featureId == PdFeatureIdOf<DtFoldDirection>() ||
           row.featureId == PdFeatureIdOf<DtStitch>() || row.featureId == PdFeatureIdOf<DtTrim>();
}

}  // namespace

std::span<PdPanelRow const> FinishingPanel::GetPanelRows() const { return kRows; }

bool FinishingPanel::IsRowListed(PdPanelRow const& row) const {
    return !IsFoldRow(row) || !IsInitialized() || !m_bFoldingHidden;
}
