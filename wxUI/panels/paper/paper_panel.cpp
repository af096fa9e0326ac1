/*
 * Connects the page's windows to the application and keeps its two lists current. Initialize looks
 * up the child windows by name, creates the list columns, registers the listeners and fills both
 * lists; from then on a listener refills the lists its change affects. Gather reads from the
 * printer through the application and refills the lists itself once the reads are over. A child
 * window that was not found leaves a null pointer, which is tested before use. While
 * m_bInTrayListEvent is set, the option and tray listeners leave the tray list alone.
 */
#include "wxUI/panels/paper/paper_panel.h"

#include <wx/button.h>
#include <wx/utils.h>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/installed_option_traits.h"
#include "wxUI/binding/constraint_icon.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/panel_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/binding/printer_read_result.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/paper/paper_trays.h"

wxIMPLEMENT_DYNAMIC_CLASS(PaperPanel, Base4Panels);

namespace {

// On another parent the main paper profile is offered by a profile choice of its own kind, so
// that it lists the printer's profiles there too.
constexpr PdPanelRow kRows[] = {
    PdChoiceRow<DtInputSlot>(),
    PdChoiceRow<DtMainPaperProfileIndex, PdCcPaperProfileChoice>(),
};

constexpr PdPanelCaption kCaptions[] = {
    {"PAPER_GRP_PAPER", L10N_PAPER_GRP_PAPER},
    {"PAPER_GRP_TRAYSETTINGS", L10N_PAPER_GRP_TRAYSETTINGS},
    {"PAPER_GRP_PAPERPROFILES", L10N_PAPER_GRP_PAPERPROFILES},
};

template <typename T>
T* FindChild(wxWindow* panel, char const* name) {
    // The cast itself is unchecked; it relies on the class info given to the lookup to match T.
    return static_cast<T*>(TvCcFindWindow(name, panel, wxCLASSINFO(T)));
}

}  // namespace

std::span<PdPanelRow const> PaperPanel::GetPanelRows() const { return kRows; }

void PaperPanel::GetRelatedTraits(std::list<PdDataTraitReference>& settings) {
    Base4Panels::GetRelatedTraits(settings);
    if (PrinterDriverApp* app = GetApp()) PdAppendTrayMediaTraits(app->GetCoreData(), settings);
}

void PaperPanel::Initialize() {
    Base4Panels::Initialize();
    // A column that was not created must read as kNone: the arrays start zeroed, and 0 could be
    // taken for a real column. Filling them before the return for a null application keeps the
    // rule there too.
    m_trayColumns.fill(TvCcListModel::kNone);
    m_profileColumns.fill(TvCcListModel::kNone);
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    if ((m_pTrayList = FindChild<PdCcListCtrl>(this, "PAPER_LIST_TRAYSETTINGS")))
        CreateTrayColumns();
    if ((m_pProfileList = FindChild<PdCcListCtrl>(this, "PAPER_LIST_PAPERPROFILES")))
        CreateProfileColumns();

    using LanguageListener =
        LocalizationMemberListener<PaperPanel,
                                   void (PaperPanel::*)(PrinterDriverApp*, unsigned long)>;
    app->AddLocalizationListener(TvSharedPointer<LocalizationListener>(
                                     new LanguageListener(this, &PaperPanel::OnLocalizationChange)),
                                 true, static_cast<unsigned long>(-1));
    using Listener =
        SecondaryCoreDataMemberListener<PaperPanel, void (PaperPanel::*)(PdUpdateFlags)>;
    // Each call registers a listener of its own, so that different groups of settings can reach
    // different members of the same panel.
    auto const listen = [this, app](std::list<PdDataTraitReference> const& settings,
                                    void (PaperPanel::*member)(PdUpdateFlags)) {
        app->AddSecondaryCoreDataListener(
            settings, TvSharedPointer<SecondaryCoreDataListener>(new Listener(this, member)));
    };
    listen(PdInstalledOptionTraits(app->GetInstallableOptions()),
           &PaperPanel::OnInstallableOptionsChange);
    std::list<PdDataTraitReference> traySettings;
    PdAppendTraySettingTraits(app->GetCoreData(), traySettings);
    listen(traySettings, &PaperPanel::OnTraySettingsChange);

    PdCaptionPanelBoxes(*this, kCaptions);
    if ((m_pRegisterButton = FindChild<wxButton>(this, "PAPER_BTN_REGISTERASCUSTOM"))) {
        app->LocalizeWindow(m_pRegisterButton, L10N_PAPER_BTN_REGISTERASCUSTOM);
        m_pRegisterButton->Bind(wxEVT_BUTTON, &PaperPanel::OnRegisterAsCustomSize, this);
    }
    if ((m_pGatherButton = FindChild<wxButton>(this, "PAPER_BTN_GATHER"))) {
        app->LocalizeWindow(m_pGatherButton, L10N_PAPER_BTN_GATHER);
        m_pGatherButton->Bind(wxEVT_BUTTON, &PaperPanel::OnGather, this);
        m_pGatherButton->Enable(!app->IsReadOnly());
    }
    m_pResultPanel = FindChild<PdCcSuccessFailurePanel>(this, "PAPER_PNL_RESULT");
    if ((m_pSelectButton = FindChild<wxButton>(this, "PAPER_BTN_SELECT"))) {
        app->LocalizeWindow(m_pSelectButton, L10N_PAPER_BTN_SELECT);
        m_pSelectButton->Bind(wxEVT_BUTTON, &PaperPanel::OnUseSelectedProfile, this);
    }
    listen({PdDataTraitReference(app->GetPreferences().measureUnit)},
           &PaperPanel::OnMeasureUnitChange);
    // The fills come after the button lookups because FillProfileList ends in
    // UpdateProfileButtons, which passes over buttons whose pointers are still null.
    FillProfileList();
    FillTrayList();
    Bind(wxEVT_SIZE, &PaperPanel::OnSize, this);

    if (m_pTrayList != nullptr) {
        // If Create fails, the object is deleted here; after a success the panel keeps no pointer
        // to it.
        auto* const icon = new PdCcConstraintIcon;
        if (icon->Create(m_pTrayList, PdIconPlacement(kConstraintIconAtOffset), wxPoint(-7, -7))) {
            std::list<PdDataTraitReference> media;
            PdAppendTrayMediaTraits(app->GetCoreData(), media);
            icon->BindTraits(media, app);
        } else {
            delete icon;
        }
    }
}

void PaperPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    if (m_pResultPanel != nullptr) m_pResultPanel->SetState(TvCcSuccessFailurePanel::kNothing);
}

void PaperPanel::OnCoreDataLoaded(bool loaded) {
    Base4Panels::OnCoreDataLoaded(loaded);
    // The flag is set by the first tray read that succeeds, so until then loading settings asks
    // nothing of the printer.
    if (m_bTraysGathered) Gather(PaperGatherFlags(kPaperGatherTrays));
}

// Cell texts are translated while the rows are filled, so a new language needs both lists rebuilt.
void PaperPanel::OnLocalizationChange(PrinterDriverApp*, unsigned long) {
    if (GetApp() == nullptr) return;
    FillProfileList();
    FillTrayList();
}

void PaperPanel::OnInstallableOptionsChange(PdUpdateFlags flags) {
    // Only something appearing or disappearing counts here; a changed value alone does not rebuild
    // the rows.
    bool const shownOrHidden = flags.IsSet(kCoreDataOptionsShown) ||
                               flags.IsSet(kCoreDataOptionsHidden) || flags.IsSet(kCoreDataShown) ||
                               flags.IsSet(kCoreDataHidden);
    if (shownOrHidden && !m_bInTrayListEvent) FillTrayList();
}

void PaperPanel::OnTraySettingsChange(PdUpdateFlags flags) {
    if (flags.IsSet(kCoreDataValueChanged) && !m_bInTrayListEvent) FillTrayList();
}

// The unit decides which width and height columns FillProfileList shows; the tray list is not
// refilled for it.
void PaperPanel::OnMeasureUnitChange(PdUpdateFlags flags) {
    if (flags.IsSet(kCoreDataValueChanged)) FillProfileList();
}

void PaperPanel::OnGather(wxCommandEvent&) {
    Gather(PaperGatherFlags(kPaperGatherTrays) | PaperGatherFlags(kPaperGatherProfiles) |
           PaperGatherFlags(kPaperGatherOptions));
}

void PaperPanel::Gather(PaperGatherFlags flags) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    wxBusyCursor const busy;
    if (m_pGatherButton != nullptr) m_pGatherButton->Disable();
    // Counted up before the reads, so that changes they report do not rebuild the tray list
    // halfway through. A counter, unlike a flag, still holds when one gather runs inside another.
    ++m_nGatherDepth;
    // The panel may be destroyed while the reads run. The weak reference then becomes null, and
    // the return after the reads keeps the rest from touching members.
    wxWeakRef<PaperPanel> const self(this);
    // A read runs only if its flag is set, so false means either not asked for or not successful.
    bool const options = flags.IsSet(kPaperGatherOptions) && app->GatherInstallableOptions();
    bool const profiles = flags.IsSet(kPaperGatherProfiles) && app->GatherPaperProfiles();
    bool const trays = flags.IsSet(kPaperGatherTrays) && app->GatherTrayPaperSettings();
    if (self.get() == nullptr) return;
    if (trays) m_bTraysGathered = true;
    // A gather of options alone leaves the result display as it is. With trays and profiles both
    // asked for, one successful read is enough to pass true.
    if (flags.IsSet(kPaperGatherProfiles) || flags.IsSet(kPaperGatherTrays))
        PdShowPrinterReadResult(m_pResultPanel, *app, profiles || trays);
    if (m_pGatherButton != nullptr) m_pGatherButton->Enable(!app->IsReadOnly());
    // Must come before the fills, since FillTrayList does nothing while a gather is counted.
    --m_nGatherDepth;
    if (profiles) FillProfileList();
    // Newly read options can change which trays are listed, so they refill the tray list even if
    // the tray read failed.
    if (trays || options) FillTrayList();
}
