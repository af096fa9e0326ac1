/*
 * Describes a settings page as a table of rows and decides when the main window shows it.
 * GetPanelRows gives out the joined table, and Initialize adds the preview, the box captions and a
 * label. PreInitialize registers UpdatePanelVisibility as a listener, which shows or hides the
 * page when a watched setting reports a change.
 */
#include "wxUI/panels/perfect_binding/perfect_binding_panel.h"

#include "app/printer_driver_app.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/shared/perfect_binding_rows.h"

wxIMPLEMENT_DYNAMIC_CLASS(PerfectBindingPanel, Base4Panels);

namespace {

constexpr PdSpinUnits kSlitTopUnits = PdLengthUnits(L10N_LBL_PERFECTBINDSLITPOSITIONTOPUNITMM,
                                                    L10N_LBL_PERFECTBINDSLITPOSITIONTOPUNITINCH);
constexpr PdSpinUnits kSlitBottomUnits = PdLengthUnits(
    L10N_LBL_PERFECTBINDSLITPOSITIONBOTTOMUNITMM, L10N_LBL_PERFECTBINDSLITPOSITIONBOTTOMUNITINCH);

constexpr PdPanelRow kOwnRows[] = {
    PdCheckBoxRow<DtPerfectBindSlit>(),
    PdSpinRow<DtPerfectBindSlitPositionTop>(kSlitTopUnits),
    PdSpinRow<DtPerfectBindSlitPositionBottom>(kSlitBottomUnits),
    PdChoiceRow<DtPerfectBindCrease>(),
};

constexpr auto kRows = PdJoinPanelRows(kPdPerfectBindingRows, kOwnRows);

constexpr PdPanelCaption kCaptions[] = {
    {"PERFECTBINDING_GRP_PERFECTBINDING", L10N_PERFECTBINDING_GRP_PERFECTBINDING},
    {"PERFECTBINDING_GRP_PREVIEW", L10N_PERFECTBINDING_GRP_PREVIEW},
};

}  // namespace

// The returned span stays valid because kRows is a constant with static storage.
std::span<PdPanelRow const> PerfectBindingPanel::GetPanelRows() const { return kRows; }

void PerfectBindingPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdBindPerfectBindingPreview(*this, "PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW");
    PdCaptionPanelBoxes(*this, kCaptions);
    // The label is optional: a layout without it is accepted and simply gets no text.
    if (wxWindow* label = TvCcFindWindow("PERFECTBINDING_LBL_PERFECTBINDINGPREVIEW", this, nullptr))
        app->LocalizeWindow(label, L10N_PERFECTBINDING_LBL_PERFECTBINDINGPREVIEW);
}

void PerfectBindingPanel::PreInitialize() {
    Base4Panels::PreInitialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdCoreData const& core = app->GetCoreData();
    // The mode is shown exactly while a binder is installed; the other settings also hang on
    // further units, so without it a binder alone would leave the page hidden.
    std::list<PdDataTraitReference> watched = PdPerfectBindingPlaceSettings(core);
    watched.push_back(core.Member<DtPerfectBindMode>());
    using Member = void (PerfectBindingPanel::*)(PdUpdateFlags);
    app->AddSecondaryCoreDataListener(
        watched, TvSharedPointer<SecondaryCoreDataListener>(
                     new SecondaryCoreDataMemberListener<PerfectBindingPanel, Member>(
                         this, &PerfectBindingPanel::UpdatePanelVisibility)));
}

void PerfectBindingPanel::UpdatePanelVisibility(PdUpdateFlags flags) {
    // Compares the whole flag set, so only a pure value change is skipped; one that arrives
    // together with a visibility flag is still handled.
    if (flags.Get() == kCoreDataValueChanged) return;
    PrinterDriverApp* const app = GetApp();
    // Hidden counts only on its own: hidden together with options shown does not hide the page,
    // and the binder then decides.
    bool const hide = flags.IsSet(kCoreDataHidden) && !flags.IsSet(kCoreDataShown) &&
                      !flags.IsSet(kCoreDataOptionsShown);
    // A shown flag is not enough: with the binder at kNone, or without an application, the page is
    // still hidden.
    bool const show = !hide && app != nullptr &&
                      app->GetInstallableOptions().Member<DtBinder>() != PdBinder_e::kNone;
    if (PdPanelHost* const host = GetMainDialog())
        host->ShowPanel(GetClassInfo()->GetClassName(), show, PdPanelShownBy::kProgram);
}
