// The Fold page's first display (pictures, captions, groups that follow settings, the mismatch
// sign), its preparation (the button's icon and visibility) and the two listeners.

#include <wx/statbox.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/mismatch_panel.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/fold/fold_panel.h"
#include "wxUI/preview/illustration_binding.h"

namespace {

// The slit and crease boxes keep their texts empty in every language: their first rows carry
// the labels.
constexpr PdPanelCaption kFoldCaptions[] = {
    {"FOLD_GRP_FOLD", L10N_FOLD_GRP_FOLD},
    {"FOLD_GRP_PREVIEW", L10N_FOLD_GRP_PREVIEW},
    {"FOLD_GRP_HALFFOLDEXTRA", L10N_FOLD_GRP_HALFFOLDEXTRA},
    {"FOLD_GRP_SLIT", L10N_FOLD_GRP_SLIT},
    {"FOLD_GRP_CREASE", L10N_FOLD_GRP_CREASE},
    {"FOLD_GRP_CREASEPOSITION", L10N_FOLD_GRP_CREASEPOSITION},
    {"FOLD_LBL_IMPOSITIONANDFINISHING", L10N_FOLD_LBL_IMPOSITIONANDFINISHING},
    {"FOLD_LBL_PRVFOLD", L10N_FOLD_LBL_PRVFOLD},
};

using Member = void (FoldPanel::*)(PdUpdateFlags);

// Wraps a member function of the panel in a listener object and hands it to the application
// through a shared pointer. The listener keeps the plain panel pointer and does not own the panel.
void Listen(PrinterDriverApp& app, FoldPanel* panel,
            std::list<PdDataTraitReference> const& settings, Member member) {
    app.AddSecondaryCoreDataListener(
        settings, TvSharedPointer<SecondaryCoreDataListener>(
                      new SecondaryCoreDataMemberListener<FoldPanel, Member>(panel, member)));
}

}  // namespace

void FoldPanel::PreInitialize() {
    Base4Panels::PreInitialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdCoreData const& core = app->GetCoreData();
    // These are the settings whose flags decide about the button. The fold kind is not among them:
    // UpdatePanelVisibility reads its shown state itself when one of these five reports.
    Listen(*app, this,
           {core.Member<DtSquareFold>(), core.Member<DtSquareFoldStrength>(), core.Member<DtSlit>(),
            core.Member<DtCrease>(), core.Member<DtRingBinding>()},
           &FoldPanel::UpdatePanelVisibility);
}

void FoldPanel::Initialize() {
    // The base binds the rows first; the steps below add what the table does not describe.
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // The lambda captures the application and not the panel, and gets the record as an argument,
    // so the caption follows whichever record is being drawn.
    PdBindIllustrationWindow(*this, "FOLD_IMG_PREVIEW", [app](PdCoreData const& core) {
        // A plug-in host shows the paper itself.
        return PdIllustrationCaption{app->IsVaskMode() ? wxString()
                                                       : app->GetPageSizeText(&core, 0)};
    });
    PdBindIllustrationWindow(*this, "FOLD_IMG_FOLD");
    PdCaptionPanelBoxes(*this, kFoldCaptions);
    PdCoreData const& core = app->GetCoreData();
    BindWindowToFeatures({core.Member<DtSlit>(), core.Member<DtSlitPositionTop>(),
                          core.Member<DtSlitPositionBottom>(), core.Member<DtSlitMargin>()},
                         TvCcFindWindow("FOLD_GRP_SLIT", this, wxCLASSINFO(wxStaticBox)));
    // Both crease boxes hang on the crease count alone, while the slit box above names its three
    // amounts as well.
    BindWindowsToFeatures(
        {core.Member<DtCrease>()},
        {TvCcFindWindow("FOLD_GRP_CREASE", this, wxCLASSINFO(wxStaticBox)),
         TvCcFindWindow("FOLD_GRP_CREASEPOSITION", this, wxCLASSINFO(wxStaticBox))});
    BindWindowToFeatures({core.Member<DtStitch>(), core.Member<DtTrim>()},
                         TvCcFindWindow("FOLD_GRP_HALFFOLDEXTRA", this, wxCLASSINFO(wxStaticBox)));
    // The same three settings that UpdateMultiFoldMismatch reads; a setting added to its condition
    // must be added here, or the sign would miss that change.
    Listen(*app, this, {core.Member<DtFold>(), core.Member<DtSlit>(), core.Member<DtCrease>()},
           &FoldPanel::UpdateMultiFoldMismatch);
    // A record that arrives with the mismatch shows it from the start.
    UpdateMultiFoldMismatch(PdUpdateFlags(kCoreDataValueChanged));
}

// Works from the record and not from the setting that reported, so the order of the changes does
// not matter. A multi letter fold with two creases and no slit gives true; a multi half fold with
// both gives false.
void FoldPanel::UpdateMultiFoldMismatch(PdUpdateFlags flags) {
    PrinterDriverApp* const app = GetApp();
    if (!flags.IsSet(kCoreDataValueChanged) || app == nullptr) return;
    PdCoreData const& core = app->GetCoreData();
    bool const show = core.Member<DtFold>().Enum() == PdFold_e::kMultiLetterFold &&
                      (core.Member<DtCrease>().Enum() != PdCrease_e::kOff ||
                       core.Member<DtSlit>().Enum() != PdSlit_e::kOff);
    ShowMismatch("FOLD", show);
}

// The name completes the window's name: "FOLD" finds FOLD_PNL_MISMATCH_FOLD. A dynamic_cast of
// null is null, so one test covers both a sign that is absent and a window of another class.
void FoldPanel::ShowMismatch(wxString const& featureName, bool show) {
    auto* const sign = dynamic_cast<PdCcMismatchPanel*>(
        TvCcFindWindow("FOLD_PNL_MISMATCH_" + featureName, this, nullptr));
    if (sign != nullptr) sign->SetState(show ? 1 : 0, GetApp(), L10N_LBL_NOMULTIFOLDTOOLTIP);
}

void FoldPanel::UpdatePanelVisibility(PdUpdateFlags flags) {
    // Compares the whole flag word, not one bit: a value change alone returns here, while one that
    // comes with a hide or a show goes on.
    if (flags.Get() == kCoreDataValueChanged) return;
    PrinterDriverApp* const app = GetApp();
    // Stays false for a hide without a show, so the button goes without the UI state being asked.
    // A hide that comes with kCoreDataOptionsShown enters the branch and follows the fold kind.
    bool show = false;
    if (!flags.IsSet(kCoreDataHidden) || flags.IsSet(kCoreDataShown) ||
        flags.IsSet(kCoreDataOptionsShown))
        show = app != nullptr && app->GetUiState().IsShown(app->GetCoreData().Member<DtFold>());
    // Without a host there is no button to show or hide, and the call ends quietly.
    if (PdPanelHost* const host = GetMainDialog())
        host->ShowPanel(GetClassInfo()->GetClassName(), show, PdPanelShownBy::kProgram);
}
