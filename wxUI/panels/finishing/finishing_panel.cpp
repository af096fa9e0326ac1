#include "wxUI/panels/finishing/finishing_panel.h"

#include <wx/stattext.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_box_count.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/panels/finishing/permission_icons.h"

wxIMPLEMENT_DYNAMIC_CLASS(FinishingPanel, Base4Panels);

namespace {

template <typename Dt>
constexpr PdPanelRow Choice() {
    return PdRow<Dt>(PdPanelControl::kChoice).Icons(kIconLeftCentred);
}
template <typename Dt>
constexpr PdPanelRow Radio() {
    return PdRow<Dt>(PdPanelControl::kRadio).Icons(kIconLeftCentred);
}
template <typename Dt>
constexpr PdPanelRow Box() {
    return PdRow<Dt>(PdPanelControl::kCheckBox).Icons(kIconRightCentred);
}
template <typename Dt>
constexpr PdPanelRow Count(PdSpinUnits const& units, PdIconPlacement icon) {
    return PdRow<Dt>(PdPanelControl::kSpin).Icons(icon).Units(units);
}

constexpr PdSpinUnits kCopiesUnits{{L10N_LBL_COPIESUNIT, 1, 0, 0}};
constexpr PdSpinUnits kOffsetCopiesUnits{{L10N_LBL_OFFSETCOPIESCOUNTUNIT, 1, 0, 0}};
constexpr PdSpinUnits kOffsetPagesUnits{{L10N_LBL_OFFSETPAGESCOUNTUNIT, 1, 0, 0}};

using Functor = TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>;

// Radio buttons on the page, a choice of the same options on another parent.
PanelControlData BindRadioOrChoice(Base4Panels& panel, PdPanelRow const& row,
                                   wxWindow* otherParent) {
    PdPanelRow form = row;
    if (otherParent != nullptr) form.control = PdPanelControl::kChoice;
    return PdBindPanelRowControl(panel, form, otherParent);
}

// The row's icon also lights when the user's change flips a per-page or tab permission.
template <typename F>
PanelControlData BindWithPermissionIcon(Base4Panels& panel, PdPanelRow const& row,
                                        wxWindow* otherParent) {
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    PdInstallIconPreShowFunctor(data, Functor(new F(panel.GetApp())));
    return data;
}

// On another parent an offset box carries its count spin and unit behind it, without icon; on
// the page the count is a row of its own.
template <typename DtCount, PdL10nId kUnitText>
PanelControlData BindOffsetWithCount(Base4Panels& panel, PdPanelRow const& row,
                                     wxWindow* otherParent) {
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    PrinterDriverApp* const app = panel.GetApp();
    if (otherParent == nullptr || data.control == nullptr || app == nullptr) return data;
    PdCcSpinCtrl* const spin = PdPanelControlTraits<PdCcSpinCtrl>::Create(otherParent);
    wxWindow* const unit = GetOrCreatePanelUnitLabel(&panel, wxEmptyString, otherParent);
    spin->BindToSetting(app->GetCoreData().Member<DtCount>(), app, nullptr, unit, kUnitText, 1, 0,
                        0);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(spin, wxSizerFlags().CentreVertical());
    sizer->Add(unit, wxSizerFlags().CentreVertical().Border(wxLEFT, 5));
    wxSizerFlags flags = data.sizerFlags;
    flags.Proportion(2).Border(wxALL, 0);
    data.extraItems.push_back(new wxSizerItem(sizer, flags));
    return data;
}

// In the order the panel lists them; the fold group is rows 7 to 10.
constexpr PdPanelRow kRows[] = {
    Choice<DtBinding>().Shared(),
    Choice<DtStaple>(),
    Box<DtDivideOutput>().Composite(
        PdBindBoxWithCount<DtDivideOutputPages, L10N_LBL_DIVIDEOUTPUTPAGESUNIT>),
    Choice<DtPunch>().Composite(BindWithPermissionIcon<TabsAllowedIconPreShowFunctor>),
    Box<DtRingBinding>(),
    Radio<DtPrintedSideFirst>().Composite(BindRadioOrChoice),
    Radio<DtPrintedSideLast>().Composite(BindRadioOrChoice),
    Choice<DtFold>().Shared().Composite(BindWithPermissionIcon<TabsAllowedIconPreShowFunctor>),
    Radio<DtFoldDirection>().Shared().Composite(BindRadioOrChoice),
    Choice<DtStitch>().Shared(),
    Box<DtTrim>().Shared(),
    Choice<DtOutputBin>(),
    Choice<DtFeedDir>(),
    Box<DtFaceUp>(),
    Box<DtNTo1>(),
    Count<DtNumCopies>(kCopiesUnits, kIconLeftCentred),
    Radio<DtCollate>().Composite(BindWithPermissionIcon<PpsAllowedIconPreShowFunctor>),
    Box<DtOffsetCopies>().Composite(
        BindOffsetWithCount<DtOffsetCopiesCount, L10N_LBL_OFFSETCOPIESCOUNTUNIT>),
    Count<DtOffsetCopiesCount>(kOffsetCopiesUnits, kIconRightCentred).Lists(kPanelFeaturesBound),
    Box<DtOffsetPages>().Composite(
        BindOffsetWithCount<DtOffsetPagesCount, L10N_LBL_OFFSETPAGESCOUNTUNIT>),
    Count<DtOffsetPagesCount>(kOffsetPagesUnits, kIconRightCentred).Lists(kPanelFeaturesBound),
    Box<DtPile>(),
    Box<DtThirdPartyFinisherMode>(),
};

bool IsFoldRow(PdPanelRow const& row) {
    return row.featureId == PdFeatureIdOf<DtFold>() ||
           row.featureId == PdFeatureIdOf<DtFoldDirection>() ||
           row.featureId == PdFeatureIdOf<DtStitch>() || row.featureId == PdFeatureIdOf<DtTrim>();
}

}  // namespace

wxString const& FinishingPanel::GetPanelKey() const {
    static wxString const s_key = "FINISHING";
    return s_key;
}

std::span<PdPanelRow const> FinishingPanel::GetPanelRows() const { return kRows; }

bool FinishingPanel::IsRowListed(PdPanelRow const& row) const {
    return !IsFoldRow(row) || !IsInitialized() || !m_bFoldingHidden;
}
