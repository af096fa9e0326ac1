// The Finishing page's first display (pictures, captions, windows that follow settings), its
// preparation (the button's icon, images and visibility) and the folding section.

#include <wx/anybutton.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <array>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/controls/images.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/finishing/finishing_panel.h"
#include "wxUI/panels/finishing/finishing_rows.h"
#include "wxUI/preview/illustration_binding.h"

namespace {

// In the order they are set.
PdPanelCaption const kFinishingCaptions[] = {
    {"FINISHING_GRP_FOLD", L10N_FINISHING_GRP_FOLD, wxCLASSINFO(wxStaticBox)},
    {"FINISHING_GRP_RINGBINDING", L10N_FINISHING_GRP_RINGBINDING, wxCLASSINFO(wxStaticBox)},
    {"FINISHING_GRP_FINISHING", L10N_FINISHING_GRP_FINISHING},
    {"FINISHING_GRP_PREVIEW", L10N_FINISHING_GRP_PREVIEW},
    {"FINISHING_LBL_IMPOSITIONANDFINISHING", L10N_FINISHING_LBL_IMPOSITIONANDFINISHING},
    {"FINISHING_GRP_HALFFOLDEXTRA", L10N_FINISHING_GRP_HALFFOLDEXTRA, wxCLASSINFO(wxStaticBox)},
    {"FINISHING_LBL_PRVFOLD", L10N_FINISHING_LBL_PRVFOLD, wxCLASSINFO(wxStaticText)},
    {"FINISHING_LBL_OUTPUTORDER", L10N_FINISHING_LBL_OUTPUTORDER, wxCLASSINFO(wxStaticText)},
};

// A button's images: normal, focused, pressed.
using ButtonImages = std::array<wxImage, 3>;

// A function-local static, so the images load at the first call, when the toolkit is running, and
// not during static initialisation. Later calls, from whatever panel, share the same three images.
ButtonImages const& FoldFinishingImages() {
    static ButtonImages const s_images{TvCcLoadImage("TOOLBAR_IMG_FOLDFINISHING"),
                                       TvCcLoadImage("TOOLBAR_IMG_FOLDFINISHING_FOCUS"),
                                       TvCcLoadImage("TOOLBAR_IMG_FOLDFINISHING_SELECT")};
    return s_images;
}

ButtonImages const& FinishingImages() {
    static ButtonImages const s_images{TvCcLoadImage("TOOLBAR_IMG_FINISHING"),
                                       TvCcLoadImage("TOOLBAR_IMG_FINISHING_FOCUS"),
                                       TvCcLoadImage("TOOLBAR_IMG_FINISHING_SELECT")};
    return s_images;
}

// A picture that failed to load becomes an empty bitmap, because converting an invalid wxImage is
// not allowed.
wxBitmap BitmapOf(wxImage const& image) { return image.IsOk() ? wxBitmap(image) : wxBitmap(); }

// The windows of each section, which follow its rows' settings.
struct SectionWindows {
    FinishingSection section;
    // Places without a name are null pointers, which Initialize skips: the output order section
    // fills one of the three and leaves two null.
    std::array<char const*, 3> windows;
};
constexpr SectionWindows kSectionWindows[] = {
    {kFinishingOutputOrderSection, {"FINISHING_LBL_OUTPUTORDER"}},
    {kFinishingHalfFoldExtraSection, {"FINISHING_GRP_HALFFOLDEXTRA"}},
    {kFinishingFoldSection, {"FINISHING_GRP_FOLD", "FINISHING_LBL_PRVFOLD", "FINISHING_IMG_FOLD"}},
    {kFinishingRingBindingSection, {"FINISHING_GRP_RINGBINDING"}},
};

}  // namespace

// The panel is held by a weak reference, since the icon that owns the functor may outlive it.
FinishingPanel::PanelIconPreShowFunctor::PanelIconPreShowFunctor(
    FinishingPanel* panel, std::list<PdDataTraitReference> related,
    std::list<PdDataTraitReference> foldSettings)
    : Base4Panels::PanelIconPreShowFunctor(panel, std::move(related)),
      m_finishing(panel),
      m_foldSettings(std::move(foldSettings)) {}

bool FinishingPanel::PanelIconPreShowFunctor::ShouldShow(bool proposal, PdUpdateFlags flags,
                                                         PdFeatureStateMap const& states,
                                                         PdRelatedChanges related) {
    // The base class can veto first; what follows can only narrow or confirm an icon that it
    // allows.
    if (!Base4Panels::PanelIconPreShowFunctor::ShouldShow(proposal, flags, states, related))
        return false;
    FinishingPanel const* const panel = m_finishing.get();
    // While the folding section is on the page, its settings count like the others and the
    // proposal stands.
    if (panel == nullptr || !panel->IsFoldingHidden()) return proposal;
    // One setting outside the fold group is enough. With stitch and staple in the map, staple
    // gives true; with stitch alone, or with an empty map, the loop finds nothing and the icon
    // stays off.
    for (auto const& [setting, state] : states)
        if (!PdIsTraitInTraits(m_foldSettings, setting.Trait())) return true;
    return false;
}

void FinishingPanel::PreInitialize() {
    Base4Panels::PreInitialize();
    PdPanelHost* const host = GetMainDialog();
    PrinterDriverApp* const app = GetApp();
    if (host == nullptr || app == nullptr) return;
    PdPanelEntry const* const entry = host->FindPanelEntry(GetClassInfo()->GetClassName());
    if (entry == nullptr || entry->button.get() == nullptr) return;
    wxWindow* const button = entry->button.get();
    PdCoreData const& core = app->GetCoreData();
    // The icon is found by name beside the button: the button's own name with "_ICON" added, under
    // the same parent. Without such an icon the rest of the preparation still runs.
    if (auto* icon = dynamic_cast<PdCcConstraintIcon*>(TvCcFindWindow(
            button->GetName() + "_ICON", button->GetParent(), wxCLASSINFO(PdCcConstraintIcon)))) {
        std::list<PdDataTraitReference> related;
        GetRelatedTraits(related);
        icon->SetPreShowFunctor(
            TvSharedPointer<PdCcConstraintIcon::PreShowFunctor>(new PanelIconPreShowFunctor(
                this, related, FinishingSectionSettings(core, kFinishingFoldSection))));
    }
    // Forced, because m_nToolBarState starts at 0, which already stands for the folding section
    // shown; an unforced call would return without setting the first images.
    UpdateToolBarImages(false, true);
    using Member = void (FinishingPanel::*)(PdUpdateFlags);
    // Wraps a member function as a listener of a list of settings, so that the handler receives
    // the flags of their updates.
    auto const listen = [&](std::list<PdDataTraitReference> const& settings, Member member) {
        app->AddSecondaryCoreDataListener(
            settings,
            TvSharedPointer<SecondaryCoreDataListener>(
                new SecondaryCoreDataMemberListener<FinishingPanel, Member>(this, member)));
    };
    // Ring binding is in this list and in the next, so its update reaches both handlers: one
    // decides on the button, the other on the folding section.
    listen(FinishingButtonSettings(core), &FinishingPanel::OnFinishingFeaturesUpdate);
    listen({core.Member<DtSquareFold>(), core.Member<DtSquareFoldStrength>(), core.Member<DtSlit>(),
            core.Member<DtCrease>(), core.Member<DtRingBinding>()},
           &FinishingPanel::OnFoldPanelFeaturesUpdate);
}

void FinishingPanel::Initialize() {
    // The base binds the rows first; the pictures, captions and section windows are added to that.
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // The lambda runs later, whenever the caption is needed, so it keeps a copy of the application
    // pointer and not a reference to the local variable.
    PdBindIllustrationWindow(*this, "FINISHING_IMG_PREVIEW", [app](PdCoreData const& core) {
        // A plug-in host shows the paper itself.
        return PdIllustrationCaption{app->IsVaskMode() ? wxString()
                                                       : app->GetPageSizeText(&core, 0)};
    });
    PdBindIllustrationWindow(*this, "FINISHING_IMG_FOLD");
    PdCaptionPanelBoxes(*this, kFinishingCaptions);
    PdBindIllustrationWindow(*this, "FINISHING_IMG_COLLATE");
    if (wxWindow* window = TvCcFindWindow("FINISHING_LBL_PRVCOLLATE", this, nullptr))
        app->LocalizeWindow(window, L10N_FINISHING_LBL_PRVCOLLATE);
    for (SectionWindows const& section : kSectionWindows) {
        std::list<wxWindow*> windows;
        for (char const* name : section.windows)
            if (wxWindow* window = name != nullptr ? TvCcFindWindow(name, this, nullptr) : nullptr)
                windows.push_back(window);
        // A group's windows are bound together to the settings of its section, so a frame, label
        // or picture does not stay behind when its rows go.
        BindWindowsToFeatures(FinishingSectionSettings(app->GetCoreData(), section.section),
                              windows);
    }
}

void FinishingPanel::OnFinishingFeaturesUpdate(PdUpdateFlags flags) {
    // An exact comparison: a value change combined with another flag, such as hidden, goes on to
    // the visibility test.
    if (flags.Get() == kCoreDataValueChanged) return;
    // Hidden counts only when neither shown nor options shown comes with it. Hidden alone is 2048
    // and takes the button away; 2048 with 256 keeps it, and so does a word without 2048.
    bool const show = !flags.IsSet(kCoreDataHidden) || flags.IsSet(kCoreDataShown) ||
                      flags.IsSet(kCoreDataOptionsShown);
    if (PdPanelHost* const host = GetMainDialog())
        host->ShowPanel(GetClassInfo()->GetClassName(), show, PdPanelShownBy::kProgram);
}

void FinishingPanel::OnFoldPanelFeaturesUpdate(PdUpdateFlags flags) {
    bool const shown = flags.IsSet(kCoreDataShown);
    // Flags that say nothing about visibility leave the section and the images as they are.
    if (!shown && !flags.IsSet(kCoreDataHidden)) return;
    PrinterDriverApp* const app = GetApp();
    // The sense is reversed here: the flags speak of the fold page's settings, and those being
    // shown is what hides this panel's section.
    if (shown || flags.IsSet(kCoreDataOptionsShown))
        m_bFoldingHidden = true;
    else
        m_bFoldingHidden =
            app == nullptr || !app->GetUiState().IsShown(app->GetCoreData().Member<DtFold>());
    wxWindow* const folding = TvCcFindWindow("FINISHING_PNL_FOLDING", this, nullptr);
    // The layout is redone only when TvCcShow returns true. The images are updated in either case,
    // even on a page that has no folding window.
    if (TvCcShow(folding, !m_bFoldingHidden)) TvCcRelayout(folding);
    UpdateToolBarImages(m_bFoldingHidden, false);
}

void FinishingPanel::UpdateToolBarImages(bool foldingHidden, bool force) {
    int const state = foldingHidden ? 1 : 0;
    if ((state == m_nToolBarState && !force) || GetMainDialog() == nullptr) return;
    PdPanelEntry const* const entry =
        GetMainDialog()->FindPanelEntry(GetClassInfo()->GetClassName());
    auto* button = entry != nullptr ? dynamic_cast<wxAnyButton*>(entry->button.get()) : nullptr;
    if (button == nullptr) return;
    ButtonImages const& images = foldingHidden ? FinishingImages() : FoldFinishingImages();
    button->SetBitmapLabel(BitmapOf(images[0]));
    button->SetBitmapFocus(BitmapOf(images[1]));
    button->SetBitmapPressed(BitmapOf(images[2]));
    // Recorded only after the bitmaps are set. An earlier return, for want of a dialog or a
    // button, keeps the old state, so a later call with the same wish tries again.
    m_nToolBarState = state;
}
