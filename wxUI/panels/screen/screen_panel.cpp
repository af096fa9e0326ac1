/*
 * Binds the screening page: a constant row table describes its settings to the base class, and
 * Initialize adds what the table leaves out. Language changes and changed screen names both end in
 * the relabel functions of the two screen type choices, the former through listeners added in
 * BindFeature, the latter through those added in ListenToScreenNames. A click on a resolution
 * button reaches OnResolutionChanged, which moves screen frequencies between two options once the
 * record has taken the new resolution. The helpers called from Initialize use the application
 * without testing it, so they must stay behind its null check.
 */
#include "wxUI/panels/screen/screen_panel.h"

#include <wx/statbox.h>

#include "app/printer_driver_app.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/screen/screen_type_labels.h"

wxIMPLEMENT_DYNAMIC_CLASS(ScreenPanel, Base4Panels);

namespace {

// The screening mode is two buttons of the layout here (bound by Initialize) and a choice on
// another parent; the outline mode radio buttons here and a choice there, each listed apart.
constexpr PdPanelRow kRows[] = {
    PdRadioRow<DtResolution>(),
    PdChoiceRow<DtScreeningMode>().Lists(kPanelFeaturesCustomizable),
    PdChoiceRow<DtScreenTypeImage>(),
    PdChoiceRow<DtScreenTypeTextGraphics>(),
    // Some translations of the channels' items are wider than the layout's choices.
    PdChoiceRow<DtScreenDotCyan>().FitWidestItem(),
    PdChoiceRow<DtScreenDotMagenta>().FitWidestItem(),
    PdChoiceRow<DtScreenDotYellow>().FitWidestItem(),
    PdChoiceRow<DtScreenDotBlack>().FitWidestItem(),
    PdChoiceRow<DtScreenFreqCyan>().FitWidestItem(),
    PdChoiceRow<DtScreenFreqMagenta>().FitWidestItem(),
    PdChoiceRow<DtScreenFreqYellow>().FitWidestItem(),
    PdChoiceRow<DtScreenFreqBlack>().FitWidestItem(),
    PdChoiceRow<DtScreenAngleCyan>().FitWidestItem(),
    PdChoiceRow<DtScreenAngleMagenta>().FitWidestItem(),
    PdChoiceRow<DtScreenAngleYellow>().FitWidestItem(),
    PdChoiceRow<DtScreenAngleBlack>().FitWidestItem(),
    PdCheckBoxRow<DtThinning>(),
    PdCheckBoxRow<DtSmoothing>(),
    PdCheckBoxRow<DtBlurPrevention>(),
    PdCheckBoxRow<DtEnhancement>(),
    PdCheckBoxRow<DtAutoTrapping>(),
    PdRadioRow<DtOutlineMode>().ChoiceElsewhere().ListedPerPlace(),
    PdCheckBoxRow<DtDotLineEmphasis>(),
    PdCheckBoxRow<DtUseCieColor>(),
    PdCheckBoxRow<DtGlossy>(),
    PdChoiceRow<DtTonerSave>(),
    PdRadioRow<DtPdfRip>(),
};

constexpr PdPanelCaption kCaptions[] = {
    {"SCREEN_GRP_SCREEN", L10N_SCREEN_GRP_SCREEN},
    {"SCREEN_GRP_SCREENING", L10N_SCREEN_GRP_SCREENING},
    {"SCREEN_LBL_SCREENDOT", L10N_SCREEN_LBL_SCREENDOT},
    {"SCREEN_LBL_SCREENFREQ", L10N_SCREEN_LBL_SCREENFREQ},
    {"SCREEN_LBL_SCREENANGLE", L10N_SCREEN_LBL_SCREENANGLE},
    {"SCREEN_LBL_CYAN", L10N_SCREEN_LBL_CYAN},
    {"SCREEN_LBL_MAGENTA", L10N_SCREEN_LBL_MAGENTA},
    {"SCREEN_LBL_YELLOW", L10N_SCREEN_LBL_YELLOW},
    {"SCREEN_LBL_BLACK", L10N_SCREEN_LBL_BLACK},
    {"SCREEN_GRP_OUTLINE", L10N_SCREEN_GRP_OUTLINE},
};

// The three settings of one colour's row, or the four of one kind's column, colours in the
// order cyan, magenta, yellow, black.
std::list<PdDataTraitReference> Settings(std::initializer_list<PdDataTrait const*> settings) {
    // An initializer list cannot hold references, so callers pass addresses; each one is
    // dereferenced here and must not be null. The order given is kept.
    std::list<PdDataTraitReference> list;
    for (PdDataTrait const* setting : settings) list.push_back(*setting);
    return list;
}

// Option values of the frequency settings.
constexpr unsigned char kFrequency100 = 18;
// The record stores these option numbers, not the frequencies themselves: 20 stands for 120 and 18
// for 100.
constexpr unsigned char kFrequency120 = 20;

// Moves one colour only if it stands exactly at `from`. With from 20 and to 18, a black at 20
// becomes 18, while a cyan at some other option keeps the user's pick.
template <typename Dt>
void MoveFrequency(PrinterDriverApp& app, unsigned char from, unsigned char to) {
    if (static_cast<unsigned char>(app.GetCoreData().Member<Dt>().Val()) != from) return;
    app.SetValueWithUndo<Dt>(static_cast<typename Dt::ConstMember_t>(to), PdSetMode_e::SameAction);
}

// The frequencies of all colours, black first, moved as the resolution asks.
void MoveFrequencies(PrinterDriverApp& app, unsigned char from, unsigned char to) {
    // Each call reads its own member just before setting it, so a colour that the rules of an
    // earlier set have already moved away from `from` is left alone.
    MoveFrequency<DtScreenFreqBlack>(app, from, to);
    MoveFrequency<DtScreenFreqCyan>(app, from, to);
    MoveFrequency<DtScreenFreqMagenta>(app, from, to);
    MoveFrequency<DtScreenFreqYellow>(app, from, to);
}

// Whether the latest set was the resolution button's own and changed the resolution to its
// option: a new step (not merged) whose direct setting is the resolution.
bool ResolutionSetByButton(PrinterDriverApp& app, PdCcRadioButton const& button) {
    // A button that is not selected cannot be the one that set the resolution, so its events end
    // here.
    if (!button.GetValue()) return false;
    PdDataTrait const& resolution = app.GetCoreData().Member<DtResolution>();
    PdLastChangeInfo& last = app.GetLastChangeInfo();
    std::list<PdDataTraitReference> const* const direct = last.GetList(0);
    std::list<PdDataTraitReference> const* const changed = last.GetList(1);
    // Both lists are needed: the first tells that the user set the resolution itself, the second
    // that its value really changed. A list that is absent counts as a no. The final comparison
    // turns down a click whose option the record does not hold afterwards, for instance when the
    // rules answered it with another resolution.
    return !last.m_bMerged && direct != nullptr && changed != nullptr &&
           PdIsTraitInTraits(*direct, resolution) && PdIsTraitInTraits(*changed, resolution) &&
           static_cast<unsigned long>(app.GetCoreData().Member<DtResolution>().Val()) ==
               button.GetOptionValue();
}

}  // namespace

// Reports the choice as the listener's target, since that is the control the handlers relabel
// through this data.
void ScreenPanel::LocalizationChangeData::GetTargetObjects(std::list<void const*>& targets) const {
    PdListenerTargets<PdCcChoice*>::Collect(m_pChoice, targets);
}

// The span points into a constant with static storage, so it stays valid however long the caller
// keeps it.
std::span<PdPanelRow const> ScreenPanel::GetPanelRows() const { return kRows; }

// The base makes the control, then the two screen type choices get a listener that renews their
// labels when the language changes. Other features come back just as the base bound them.
PanelControlData ScreenPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                          std::list<PanelFeatureEntry> const& features) {
    PanelControlData data = Base4Panels::BindFeature(featureId, otherParent, features);
    using Relabel = void (*)(PrinterDriverApp*, unsigned long, PdCcChoice*);
    // Stays null for features other than the two screen types, which is what the test below uses
    // to leave early.
    Relabel relabel = nullptr;
    if (featureId == PdFeatureIdOf<DtScreenTypeImage>()) relabel = RelabelImageScreenTypes;
    if (featureId == PdFeatureIdOf<DtScreenTypeTextGraphics>())
        relabel = RelabelTextGraphicsScreenTypes;
    PrinterDriverApp* const app = GetApp();
    // The choice is taken from the binding's result and not looked up by name in this panel, so
    // one bound on another parent gets its own listener too. A result that is no choice, or none
    // at all, gives null and adds no listener.
    auto* const choice = dynamic_cast<PdCcChoice*>(data.control);
    if (relabel == nullptr || app == nullptr || choice == nullptr) return data;
    app->AddLocalizationListener(
        TvSharedPointer<LocalizationListener>(
            new LocalizationStaticListenerWithData<Relabel, PdCcChoice*>(relabel, choice)),
        true, static_cast<unsigned long>(-1));
    return data;
}

void ScreenPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // The lookup asks for the class, which is what makes the static cast valid. The handler is
    // bound on the panel that holds the buttons, so a single binding serves all resolutions; a
    // layout without that panel skips this step.
    if (auto* resolution = static_cast<PdCcRadioPanel*>(
            TvCcFindWindow("SCREEN_PNL_RESOLUTION", this, wxCLASSINFO(PdCcRadioPanel))))
        PanelBindAllEvents(this, resolution,
                           TvSharedPointer<PdCcBindable::EventListener>(
                               new PdCcBindable::ConnectAllEventsFunctorWithoutData<ScreenPanel>(
                                   this, &ScreenPanel::OnResolutionChanged)));
    BindScreeningModeButtons();
    ListenToScreenNames();
    PdCaptionPanelBoxes(*this, kCaptions);
    BindGridLabels();
}

// The table lists the screening mode as a choice for another parent, so its two buttons on this
// page, options 0 and 1, are bound by hand here, each with its own constraint icon.
void ScreenPanel::BindScreeningModeButtons() {
    PrinterDriverApp* const app = GetApp();
    PdDataTrait const& mode = app->GetCoreData().Member<DtScreeningMode>();
    for (unsigned long option : {0ul, 1ul}) {
        AddPanelRadioButtonIcon(GetOrCreatePanelRadioButton(this, "SCREENINGMODE", mode, option),
                                mode, app, option);
    }
}

// Screen names belong to the installable options and not to the record of settings, so a change in
// them calls for a listener of its own, besides the language one.
void ScreenPanel::ListenToScreenNames() {
    PrinterDriverApp* const app = GetApp();
    PdInstallableOptions& options = app->GetInstallableOptions();
    // The same five names go to both listeners, so a change to an image name also relabels the
    // text and graphics choice. That repeats some work but spares keeping two lists in step.
    std::list<PdDataTraitReference> const names = Settings({
        &options.Member<DtScreenTypeNameTextGraphicsDot1>(),
        &options.Member<DtScreenTypeNameTextGraphicsDot2>(),
        &options.Member<DtScreenTypeNameImageDot1>(),
        &options.Member<DtScreenTypeNameImageDot2>(),
        &options.Member<DtScreenTypeNameImageError>(),
    });
    using Member = void (ScreenPanel::*)(PdUpdateFlags, LocalizationChangeData const&);
    using Listener =
        SecondaryCoreDataMemberListenerWithData<ScreenPanel, Member, LocalizationChangeData>;
    auto choice = [this](char const* name) {
        return static_cast<PdCcChoice*>(TvCcFindWindow(name, this, wxCLASSINFO(PdCcChoice)));
    };
    app->AddSecondaryCoreDataListener(
        names, TvSharedPointer<SecondaryCoreDataListener>(new Listener(
                   this, &ScreenPanel::OnTextGraphicsScreenNamesChanged,
                   LocalizationChangeData(&gc_dfScreenTypeTextGraphics,
                                          choice("SCREEN_CH_SCREENTYPETEXTGRAPHICS")))));
    app->AddSecondaryCoreDataListener(
        names,
        TvSharedPointer<SecondaryCoreDataListener>(new Listener(
            this, &ScreenPanel::OnImageScreenNamesChanged,
            LocalizationChangeData(&gc_dfScreenTypeImage, choice("SCREEN_CH_SCREENTYPEIMAGE")))));
}

// Ties each heading of the grid to the settings it stands over. Every one of the twelve settings
// appears twice, once under its colour with three settings and once under its kind with four: the
// cyan angle belongs to both the cyan and the angle label. A setting added to the grid therefore
// needs an entry in two lists.
void ScreenPanel::BindGridLabels() {
    PdCoreData& record = GetApp()->GetCoreData();
    struct Heading {
        char const* label;
        std::list<PdDataTraitReference> settings;
    };
    Heading const headings[] = {
        {"SCREEN_LBL_CYAN",
         Settings({&record.Member<DtScreenDotCyan>(), &record.Member<DtScreenFreqCyan>(),
                   &record.Member<DtScreenAngleCyan>()})},
        {"SCREEN_LBL_MAGENTA",
         Settings({&record.Member<DtScreenDotMagenta>(), &record.Member<DtScreenFreqMagenta>(),
                   &record.Member<DtScreenAngleMagenta>()})},
        {"SCREEN_LBL_YELLOW",
         Settings({&record.Member<DtScreenDotYellow>(), &record.Member<DtScreenFreqYellow>(),
                   &record.Member<DtScreenAngleYellow>()})},
        {"SCREEN_LBL_BLACK",
         Settings({&record.Member<DtScreenDotBlack>(), &record.Member<DtScreenFreqBlack>(),
                   &record.Member<DtScreenAngleBlack>()})},
        {"SCREEN_LBL_SCREENDOT",
         Settings({&record.Member<DtScreenDotCyan>(), &record.Member<DtScreenDotMagenta>(),
                   &record.Member<DtScreenDotYellow>(), &record.Member<DtScreenDotBlack>()})},
        {"SCREEN_LBL_SCREENFREQ",
         Settings({&record.Member<DtScreenFreqCyan>(), &record.Member<DtScreenFreqMagenta>(),
                   &record.Member<DtScreenFreqYellow>(), &record.Member<DtScreenFreqBlack>()})},
        {"SCREEN_LBL_SCREENANGLE",
         Settings({&record.Member<DtScreenAngleCyan>(), &record.Member<DtScreenAngleMagenta>(),
                   &record.Member<DtScreenAngleYellow>(), &record.Member<DtScreenAngleBlack>()})},
    };
    // No class is asked for, as the label may be any kind of window; a heading absent from the
    // layout is passed over.
    for (Heading const& heading : headings)
        if (wxWindow* label = TvCcFindWindow(heading.label, this, nullptr))
            BindWindowToFeatures(heading.settings, label);
}

void ScreenPanel::OnResolutionChanged(wxEvent& event) {
    // Skipped before any return, so that other handlers still receive the event whatever is
    // decided here.
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    auto const* button = dynamic_cast<PdCcRadioButton const*>(event.GetEventObject());
    // Asked once, before the moves below, because it judges the latest change and a frequency move
    // is itself a set.
    if (app == nullptr || button == nullptr || !ResolutionSetByButton(*app, *button)) return;
    // Each test reads the record anew: every set runs the rules.
    auto resolution = [app] { return app->GetCoreData().Member<DtResolution>().Enum(); };
    // Choosing 600 dpi takes colours at option 20 to 18, and choosing 1200 dpi takes those at 18
    // to 20. Where a value came from is not remembered: a 100 the user picked at 600 dpi also
    // becomes 120 on the change to 1200. Other resolutions move nothing.
    if (resolution() == PdResolution_e::k600dpi)
        MoveFrequencies(*app, kFrequency120, kFrequency100);
    if (resolution() == PdResolution_e::k1200dpi)
        MoveFrequencies(*app, kFrequency100, kFrequency120);
}

void ScreenPanel::OnTextGraphicsScreenNamesChanged(PdUpdateFlags flags,
                                                   LocalizationChangeData const& data) {
    // Notifications that carry no changed value are ignored. The relabel function is the one the
    // language listener calls, so both routes give the same labels.
    if (flags.IsSet(kCoreDataValueChanged))
        RelabelTextGraphicsScreenTypes(GetApp(), static_cast<unsigned long>(-1), data.m_pChoice);
}

void ScreenPanel::OnImageScreenNamesChanged(PdUpdateFlags flags,
                                            LocalizationChangeData const& data) {
    // The choice comes from the data stored when the listener was added, so no window is looked up
    // again at each change.
    if (flags.IsSet(kCoreDataValueChanged))
        RelabelImageScreenTypes(GetApp(), static_cast<unsigned long>(-1), data.m_pChoice);
}
