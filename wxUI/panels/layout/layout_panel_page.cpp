// The Layout page's first display (pictures, captions, windows that follow settings), its
// handlers and the gutters that follow the imposition quality.

#include <wx/stattext.h>

#include <algorithm>

#include "app/printer_driver_app.h"
#include "app/set_instances.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_of.h"
#include "wxUI/binding/page_rows.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/layout/layout_panel.h"
#include "wxUI/panels/shared/paper_extensions_dialog.h"
#include "wxUI/preview/illustration_binding.h"

namespace {

// Each entry pairs a window name with its text id; the last three also pass the class info of
// `wxStaticText`.
PdPanelCaption const kCaptions[] = {
    {"LAYOUT_GRP_LAYOUT", L10N_LAYOUT_GRP_LAYOUT},
    {"LAYOUT_GRP_PREVIEW", L10N_LAYOUT_GRP_PREVIEW},
    {"LAYOUT_LBL_IMPOSITIONANDFINISHING", L10N_LAYOUT_LBL_IMPOSITIONANDFINISHING,
     wxCLASSINFO(wxStaticText)},
    {"LAYOUT_LBL_PRVFOLD", L10N_LAYOUT_LBL_PRVFOLD, wxCLASSINFO(wxStaticText)},
    {"LAYOUT_LBL_PRVPOSTERPRINT", L10N_LAYOUT_LBL_PRVPOSTERPRINT, wxCLASSINFO(wxStaticText)},
};

// The gutter's units by imposition quality: a finer step for high precision.
constexpr PdSpinUnits kNormalGutterUnits =
    PdLengthUnits(L10N_LBL_GUTTERUNIT, L10N_LBL_GUTTERUNITINCH);
// One more decimal than the normal units in each measure: two in millimetres instead of one, three
// in inches instead of two.
constexpr PdSpinUnits kHighPrecisionGutterUnits{
    {L10N_LBL_GUTTERUNIT, 100, 2, 2}, {L10N_LBL_GUTTERUNITINCH, 1000, 3, 3}, true};

// Keeps the order of `names` and leaves out a name that finds no window, so the list holds no null
// but may be shorter than `names`, or empty.
std::list<wxWindow*> FoundWindows(wxWindow* root, std::initializer_list<char const*> names) {
    std::list<wxWindow*> windows;
    for (char const* name : names)
        if (wxWindow* window = TvCcFindWindow(name, root, nullptr)) windows.push_back(window);
    return windows;
}

}  // namespace

// The base class goes first, and its part of the work is done even when there is no application.
// What follows needs the core data and the localised texts, so it is left out then.
void LayoutPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdBindIllustrationWindow(*this, "LAYOUT_IMG_PREVIEW", [app](PdCoreData const& core) {
        // A plug-in host shows the paper itself.
        return PdIllustrationCaption{app->IsVaskMode() ? wxString()
                                                       : app->GetPageSizeText(&core, 0)};
    });
    PdBindIllustrationWindow(*this, "LAYOUT_IMG_FOLD");
    PdCaptionPanelBoxes(*this, kCaptions);
    PdCoreData const& core = app->GetCoreData();
    // The fold caption and the fold picture are tied as one group to the same four settings, so
    // that the two change together.
    BindWindowsToFeatures({core.Member<DtStitch>(), core.Member<DtTrim>(), core.Member<DtFold>(),
                           core.Member<DtFoldDirection>()},
                          FoundWindows(this, {"LAYOUT_LBL_PRVFOLD", "LAYOUT_IMG_FOLD"}));
    // The overlap rows' indents come and go with their rows.
    BindWindowToFeatures({core.Member<DtHorizontalOverlap>()},
                         TvCcFindWindow("LAYOUT_PNL_DUMMYFORHORIZONTALOVERLAP", this, nullptr));
    BindWindowToFeatures({core.Member<DtVerticalOverlap>()},
                         TvCcFindWindow("LAYOUT_PNL_DUMMYFORVERTICALOVERLAP", this, nullptr));
    PdBindIllustrationWindow(*this, "LAYOUT_IMG_POSTERPRINT");
    BindWindowsToFeatures(
        {core.Member<DtPosterPrint>()},
        FoundWindows(this, {"LAYOUT_LBL_PRVPOSTERPRINT", "LAYOUT_IMG_POSTERPRINT"}));
    // The zoom stands at the foot of a page that scrolls: its range message, going, would take
    // the page's scroll position back and move every row under the user's pointer.
    if (PdPanelRow const* row = PdFindPanelRow(GetPanelRows(), PdFeatureIdOf<DtZoom>()))
        if (auto* zoom = dynamic_cast<PdCcSpinCtrl*>(
                TvCcFindWindow(PdPanelRowControlName(*this, *row), this, nullptr)))
            (void)zoom->KeepRangeMessageRoom(*app);
}

// Reads the layout from the core data, not from the event, so the pick must already be stored when
// this runs. A booklet with crease `kOff` or `k1Piece` goes on to the fold group; another layout
// or crease leaves the finishing settings as they are.
void LayoutPanel::OnLayoutEvent(wxEvent& event) {
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdCoreData const& core = app->GetCoreData();
    bool const flatCrease = core.Member<DtCrease>() == PdCrease_e::kOff ||
                            core.Member<DtCrease>() == PdCrease_e::k1Piece;
    if (!(core.Member<DtLayout>() == PdLayout_e::kBooklet) || !flatCrease) return;
    static PdFoldGroup_t const s_booklet(PdFold_e::kMultiCenterFold, PdFoldDirection_e::kOutside,
                                         PdStitch_e::k2Positions, PdTrim_e::kTrue, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr);
    // `SameAction` puts these values into the undo step of the layout pick. As a step of their
    // own, one undo would take back the folding and leave the booklet.
    app->SetValuesWithUndo(PdSetMode_e::SameAction, s_booklet);
}

// An event without a source object changes nothing; otherwise the binding goes back to its default
// for the picked size.
void LayoutPanel::OnPaperSizeEvent(wxEvent& event) {
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || event.GetEventObject() == nullptr) return;
    PdApplyBindingDefault(*app);
}

// The flag opens the dialog with its page for adding a custom size, without the perfect binding
// and trim line pages.
void LayoutPanel::OnCustomTargetPaperSize(wxEvent& event) {
    event.Skip();
    ShowPaperExtensionsDialog(GetApp(), PaperExtensions_AddCustomSize);
}

// Runs on value changes only. Destroyed gutters are dropped first because the loop dereferences
// each spin. A quality other than `kHigh` gets the normal units.
void LayoutPanel::OnImposQualityUpdate(PdUpdateFlags flags) {
    PrinterDriverApp* const app = GetApp();
    if (!flags.IsSet(kCoreDataValueChanged) || app == nullptr) return;
    ForgetDestroyedGutters();
    bool const high = app->GetCoreData().Member<DtImposQuality>() == PdImposQuality_e::kHigh;
    for (GutterControl const& gutter : m_gutters)
        PdRegisterSpinUnits(*app, *gutter.spin,
                            high ? kHighPrecisionGutterUnits : kNormalGutterUnits,
                            app->GetMeasureUnitSetting() == PdMeasureUnit_e::kMetric);
}

// The page's own gutter wins wherever it stands in the list. Without one, the live gutter tracked
// last is returned, or null if none is left.
PdCcSpinCtrl* LayoutPanel::GetGutterControl() const {
    PdCcSpinCtrl* latest = nullptr;
    for (GutterControl const& gutter : m_gutters) {
        if (gutter.spin.get() == nullptr) continue;
        if (gutter.ownPage) return gutter.spin.get();
        latest = gutter.spin.get();
    }
    return latest;
}

// A null spin or one already in the list is ignored, so a second call for the same spin does not
// change its `ownPage`.
void LayoutPanel::TrackGutterControl(PdCcSpinCtrl* spin, bool ownPage) {
    ForgetDestroyedGutters();
    if (spin == nullptr ||
        std::any_of(m_gutters.begin(), m_gutters.end(),
                    [spin](GutterControl const& gutter) { return gutter.spin.get() == spin; }))
        return;
    m_gutters.push_back({spin, ownPage});
}

// A spin's reference reads null once its window is destroyed, and such entries are removed here.
void LayoutPanel::ForgetDestroyedGutters() {
    m_gutters.remove_if([](GutterControl const& gutter) { return gutter.spin.get() == nullptr; });
}
