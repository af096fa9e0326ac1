#include "wxUI/panels/layout/layout_panel.h"

#include <utility>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/page_rows.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/permission_icons.h"
#include "wxUI/binding/size_choice.h"
#include "wxUI/controls/min_size_panel.h"
#include "wxUI/panels/layout/creep_spin.h"

wxIMPLEMENT_DYNAMIC_CLASS(LayoutPanel, Base4Panels);

namespace {

constexpr PdSpinUnits kGutterUnits{
    {L10N_LBL_GUTTERUNIT, 100, 2, 2}, {L10N_LBL_GUTTERUNITINCH, 100, 2, 2}, true};
constexpr PdSpinUnits kCreepUnits = PdLengthUnits(L10N_LBL_CREEPUNIT, L10N_LBL_CREEPUNITINCH);
constexpr PdSpinUnits kHorizontalOverlapUnits =
    PdLengthUnits(L10N_LBL_HORIZONTALOVERLAPUNITMM, L10N_LBL_HORIZONTALOVERLAPUNITINCH);
constexpr PdSpinUnits kVerticalOverlapUnits =
    PdLengthUnits(L10N_LBL_VERTICALOVERLAPUNITMM, L10N_LBL_VERTICALOVERLAPUNITINCH);
constexpr PdSpinUnits kZoomUnits = PdCountUnits(L10N_LBL_ZOOMUNIT);
constexpr PdSpinUnits kBookletSplittingPagesUnits =
    PdCountUnits(L10N_LBL_BOOKLETSPLITTINGPAGESUNIT);
// The booklet's pages per section come only with its splitting box.
constexpr PdPanelRow kBookletSplittingPages =
    PdSpinRow<DtBookletSplittingPages>(kBookletSplittingPagesUnits);

LayoutPanel& Self(Base4Panels& panel) { return static_cast<LayoutPanel&>(panel); }

// The panel's follow-ups of a pick.
constexpr auto kOnLayout = PdPanelHandler<&LayoutPanel::OnLayoutEvent, wxEvent>;
constexpr auto kOnPaperSize = PdPanelHandler<&LayoutPanel::OnPaperSizeEvent, wxEvent>;

// The panel and the control a listener serves: it leaves with either.
using PanelAndControl = std::pair<LayoutPanel*, wxWindow*>;

void OnImposQualityChange(PdUpdateFlags flags, PanelAndControl const& target) {
    target.first->OnImposQualityUpdate(flags);
}

// Each binding's control carries one listener that sets the gutters' units.
PanelControlData BindImposQuality(Base4Panels& panel, PdPanelRow const& row,
                                  wxWindow* otherParent) {
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    PrinterDriverApp* const app = panel.GetApp();
    if (app == nullptr || data.control == nullptr) return data;
    using Listener =
        SecondaryCoreDataStaticListenerWithData<decltype(&OnImposQualityChange), PanelAndControl>;
    app->AddSecondaryCoreDataListener(app->GetCoreData().Member<DtImposQuality>(),
                                      TvSharedPointer<SecondaryCoreDataListener>(new Listener(
                                          &OnImposQualityChange, {&Self(panel), data.control})));
    return data;
}

PanelControlData BindGutter(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(data.control)) {
        Self(panel).TrackGutterControl(spin, otherParent == nullptr);
        Self(panel).OnImposQualityUpdate(PdUpdateFlags(kCoreDataValueChanged));
    }
    return data;
}

// The creep spin's range and units follow the creep input unit.
void FollowCreepInputUnit(Base4Panels& panel, PdPanelRow const&, PanelControlData const& data) {
    if (dynamic_cast<PdCcCreepSpin*>(data.control) != nullptr)
        ApplyCreepUnitRange(data.control, panel.GetApp());
}

constexpr PdPanelRow kCreep = PdSpinRow<DtCreep>(kCreepUnits)
                                  .OwnClass(wxCLASSINFO(PdCcCreepSpin))
                                  .OnBound(FollowCreepInputUnit);

// Radio buttons in plug-in mode, else the option's text; the page hides the other one.
PanelControlData BindOrientation(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    PanelControlData data = PdBindOrientation(panel, row, otherParent);
    if (otherParent == nullptr) {
        bool const buttons = panel.GetApp()->IsVaskMode();
        TvCcShow(TvCcFindWindow(buttons ? "LAYOUT_ST_ORIENTATION" : "LAYOUT_PNL_ORIENTATION",
                                &panel, nullptr),
                 false);
    }
    return data;
}

// The output size's "Custom Size..." button opens the custom output size.
constexpr PdRowButton kCustomSizeButton{"CUSTOMTARGETPAPERSIZE",
                                        PdFixedText<L10N_LAYOUT_BTN_CUSTOMTARGETPAPERSIZE>,
                                        PdPanelHandler<&LayoutPanel::OnCustomTargetPaperSize>};

// In the order the panel lists them.
constexpr PdPanelRow kRows[] = {
    PdCheckBoxRow<DtDuplex>(),
    // Some translations of its layouts and sides are wider than the layout's choices.
    PdChoiceRow<DtLayout>()
        .IconFunctor(PdPermissionIcon<PpsOrTabsAllowedIconPreShowFunctor>)
        .FollowUp(kOnLayout)
        .FitWidestItem(),
    PdChoiceRow<DtBinding>().Shared().FitWidestItem(),
    PdRadioRow<DtImposQuality>().ChoiceElsewhere().Composite(BindImposQuality),
    PdSpinRow<DtGutter>(kGutterUnits).Composite(BindGutter),
    // "LAYOUT_PNL_CREEPINPUTUNIT" and "LAYOUT_SPIN_CREEP"; on another parent the input unit's
    // buttons over the creep spin with its icon and unit text.
    PdRadioRow<DtCreepInputUnit>()
        .Named("CREEP")
        .PairedSpin(kCreep)
        .PairParts(PdBoundParts::kIcon)
        .PairBelow(),
    PdCheckBoxRow<DtBookletBlankInsertion>(),
    PdCheckBoxRow<DtBookletSplitting>().LabelsPartner(kBookletSplittingPages),
    PdCheckBoxRow<DtMixedSize>(),
    PdChoiceRow<DtNUpCount>().IconFunctor(PdPermissionIcon<TabsAllowedIconPreShowFunctor>),
    PdChoiceRow<DtPosterPrint>(),
    PdSpinRow<DtHorizontalOverlap>(kHorizontalOverlapUnits),
    PdSpinRow<DtVerticalOverlap>(kVerticalOverlapUnits),
    PdStaticTextRow<DtPageSize>().Composite(PdBindPageSizeText).FollowUp(kOnPaperSize),
    PdStaticTextRow<DtOrientation>().Composite(BindOrientation).FollowUp(kOnPaperSize),
    // On another parent its choice may be narrower than the others there.
    PdChoiceRow<DtTargetPaperSize, PdCcTargetPaperSizeChoice>()
        .OtherParentWidth(-1, kPdOtherParentWidth)
        .Button(kCustomSizeButton)
        .FollowUp(kOnPaperSize),
    PdCheckBoxRow<DtScaleToFit>(),
    PdSpinRow<DtZoom>(kZoomUnits),
    PdCheckBoxRow<DtFullBleed>(),
    PdCheckBoxRow<DtRotate180>(),
};

}  // namespace

std::span<PdPanelRow const> LayoutPanel::GetPanelRows() const { return kRows; }
