// The Cover page's first display (pictures, captions, boxes that follow their trays), its
// preparation (the button's icon, the perfect-binding listener) and the perfect-binding group.

#include <wx/statbox.h>

#include <vector>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/controls/held_layouts.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/cover/cover_panel.h"
#include "wxUI/panels/cover/cover_rows.h"
#include "wxUI/panels/shared/perfect_binding_rows.h"
#include "wxUI/preview/illustration_binding.h"

namespace {

// The four inner boxes carry no caption in any language; they are captioned all the same, so
// that a text given later shows.
constexpr PdPanelCaption kCaptions[] = {
    {"COVER_GRP_COVER", L10N_COVER_GRP_COVER},
    {"COVER_GRP_PIFRONTCOVER", L10N_COVER_GRP_PIFRONTCOVER},
    {"COVER_GRP_FRONTCOVER", L10N_COVER_GRP_FRONTCOVER},
    {"COVER_GRP_BACKCOVER", L10N_COVER_GRP_BACKCOVER},
    {"COVER_GRP_PIBACKCOVER", L10N_COVER_GRP_PIBACKCOVER},
    {"COVER_GRP_PREVIEW", L10N_COVER_GRP_PREVIEW},
    {"COVER_GRP_PERFECTBINDING", L10N_COVER_GRP_PERFECTBINDING},
    {"COVER_LBL_COVERPREVIEW", L10N_COVER_LBL_COVERPREVIEW},
    {"COVER_LBL_PERFECTBINDINGPREVIEW", L10N_COVER_LBL_PERFECTBINDINGPREVIEW},
};

}  // namespace

// The panel is held through a weak reference, which turns null when the window is destroyed, so an
// icon that outlives the panel can still ask.
CoverPanel::PanelIconPreShowFunctor::PanelIconPreShowFunctor(
    CoverPanel* panel, std::list<PdDataTraitReference> related,
    std::list<PdDataTraitReference> perfectBinding)
    : Base4Panels::PanelIconPreShowFunctor(panel, std::move(related)),
      m_cover(panel),
      m_perfectBinding(std::move(perfectBinding)) {}

bool CoverPanel::PanelIconPreShowFunctor::ShouldShow(bool proposal, PdUpdateFlags flags,
                                                     PdFeatureStateMap const& states,
                                                     PdRelatedChanges related) {
    // A refusal by the base class is final; the rest can only narrow its consent.
    if (!Base4Panels::PanelIconPreShowFunctor::ShouldShow(proposal, flags, states, related))
        return false;
    CoverPanel const* const panel = m_cover.get();
    if (panel == nullptr || !panel->IsPerfectBindingHidden()) return proposal;
    // One setting outside perfect binding is enough to light the icon. If the states name only
    // perfect-binding settings, or are empty, it stays dark.
    for (auto const& [setting, state] : states)
        if (!PdIsTraitInTraits(m_perfectBinding, setting.Trait())) return true;
    return false;
}

void CoverPanel::PreInitialize() {
    Base4Panels::PreInitialize();
    PdPanelHost* const host = GetMainDialog();
    PrinterDriverApp* const app = GetApp();
    if (host == nullptr || app == nullptr) return;
    PdCoreData const& core = app->GetCoreData();
    PdPanelEntry const* const entry = host->FindPanelEntry(GetClassInfo()->GetClassName());
    // A missing panel entry or button skips only the icon; the listener further down is registered
    // all the same.
    wxWindow* const button = entry != nullptr ? entry->button.get() : nullptr;
    if (button != nullptr)
        if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(
                TvCcFindWindow(button->GetName() + "_ICON", button->GetParent(),
                               wxCLASSINFO(PdCcConstraintIcon)))) {
            std::list<PdDataTraitReference> related;
            GetRelatedTraits(related);
            icon->SetPreShowFunctor(TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>(
                new PanelIconPreShowFunctor(this, related, CoverPerfectBindingSettings(core))));
        }
    using Member = void (CoverPanel::*)(PdUpdateFlags);
    // This happens in the preparation, not in Initialize, so the hidden state, which the icon asks
    // for as well, can follow the settings before the page is first displayed.
    app->AddSecondaryCoreDataListener(PdPerfectBindingPlaceSettings(core),
                                      TvSharedPointer<SecondaryCoreDataListener>(
                                          new SecondaryCoreDataMemberListener<CoverPanel, Member>(
                                              this, &CoverPanel::UpdatePerfectBindingVisibility)));
}

void CoverPanel::Initialize() {
    // The base class goes first because the steps below look up the panel's windows by name.
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdCoreData const& core = app->GetCoreData();
    PdBindIllustrationWindow(*this, "COVER_IMG_COVERPREVIEW");
    PdBindPerfectBindingPreview(*this, "COVER_IMG_PERFECTBINDINGPREVIEW");
    PdCaptionPanelBoxes(*this, kCaptions);
    // A box is bound to its tray alone, not to the settings inside it. A name with no static box
    // of that name on the panel is passed over.
    for (auto const& [name, tray] : CoverTrayBoxes(core))
        if (wxWindow* box = TvCcFindWindow(name, this, wxCLASSINFO(wxStaticBox)))
            BindWindowToFeatures({tray}, box);
    // The box, the caption and the picture are gathered into one list and bound to the
    // perfect-binding settings together, so that they follow the same states.
    std::list<wxWindow*> perfectBinding;
    for (char const* name : {"COVER_GRP_PERFECTBINDING", "COVER_LBL_PERFECTBINDINGPREVIEW",
                             "COVER_IMG_PERFECTBINDINGPREVIEW"})
        if (wxWindow* window = TvCcFindWindow(name, this, nullptr))
            perfectBinding.push_back(window);
    BindWindowsToFeatures(CoverPerfectBindingSettings(core), perfectBinding);
    // A range message would push the rows below its count down, under the pointer of a user who
    // goes on to them.
    std::vector<wxWindow*> counts;
    TvCcCollectWindows(this, wxCLASSINFO(PdCcSpinCtrl), counts);
    // The cast needs no check, since the windows were collected by this very class.
    for (wxWindow* count : counts)
        (void)static_cast<PdCcSpinCtrl*>(count)->KeepRangeMessageRoom(*app);
}

void CoverPanel::UpdatePerfectBindingVisibility(PdUpdateFlags flags) {
    // Only an update that is a value change and nothing else is ignored. The test is for equality,
    // so a value change that comes together with a visibility flag still goes on.
    if (flags.Get() == kCoreDataValueChanged) return;
    PrinterDriverApp* const app = GetApp();
    if (flags.IsSet(kCoreDataShown) || flags.IsSet(kCoreDataOptionsShown))
        m_bPerfectBindingHidden = true;
    else
        m_bPerfectBindingHidden =
            app == nullptr ||
            !app->GetUiState().IsShown(app->GetCoreData().Member<DtPerfectBindMode>());
    wxWindow* const group = TvCcFindWindow("COVER_PNL_PERFECTBINDING", this, nullptr);
    // The member is already up to date here, so a layout that asks which rows are listed gets the
    // new answer. The layout runs only when TvCcShow returns true, which spares the page needless
    // work on repeated updates.
    if (TvCcShow(group, !m_bPerfectBindingHidden)) TvCcLayoutOrHold(this);
}
