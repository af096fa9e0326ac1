// Taking over a whole settings record from outside the settings dialog: the print dialog's or
// a plug-in host's record at start-up, a settings file, or only new print-dialog data.

#include <cstdio>
#include <cstring>

#include "app/app_listeners.h"
#include "app/app_set_and_undo.h"
#include "app/installed_options_changes.h"
#include "core/constraints/installable_options_fit.h"
#include "core/model/defaults.h"
#include "core/model/schema_checksum.h"
#include "core/model/verify.h"
#include "core/uistate/constrained_set_all.h"
#include "core/uistate/mode_traits.h"

void PdAppSetAndUndo::MergeCoreData(PdPlatformData const* platform, PdCoreData const* record,
                                    PdMergeCoreDataFlags flags) {
    if (platform != nullptr && platform != &m_platformData)
        std::memmove(static_cast<void*>(&m_platformData), platform, sizeof m_platformData);
    if (record == nullptr) {
        Listeners().DispatchCoreDataUpdate({}, kCoreDataValueChanged, nullptr);
        if (m_ui.HasMainWindow()) m_ui.UpdateFavoriteSelection(true);
        return;
    }

    if (record != &m_coreData) {
        // Members are copied by position: those of another schema would land in the wrong
        // settings, so such a record counts as the defaults, as everywhere else.
        PdCoreData const& incoming =
            record->CoreDataVersion() == PdGetCoreDataVersion() ? *record : PdGetCoreDefaults();
        m_undoSteps.clear();
        TvSharedPointer<PdUiStateParams> const params = MakeUiStateParams();
        TraitList const locked = PdGetLockedTraits(m_coreData, params.Get());
        bool const all = flags.IsSet(kMergeCoreDataAll);
        for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
            if (!all && PdIsTraitInTraits(locked, member.trait(m_coreData))) continue;
            std::memmove(PdGetMemberBytes(m_coreData, member), PdGetMemberBytes(incoming, member),
                         member.size);
        }
        m_coreData.GetFavoriteSettingsData() = incoming.GetFavoriteSettingsData();
    }

    // Repairing is what is wanted here: a record that needed it goes on as repaired.
    (void)PdVerifyCoreData(m_coreData);
    PdCoreData const taken = m_coreData;
    TraitList fitted;
    PdResetConstrainedToInstallableOptions(m_installableOptions, m_coreData, &fitted);
    TvSharedPointer<BruFoPrinterData> const printer = MakePrinterData();
    m_uiState.Clear();
    m_uiState.Update(m_coreData, m_installableOptions, MakeUiStateParams().Get());
    TraitList ruleChanges;
    PdConstrainedSetAll(m_coreData, &m_installableOptions, printer, m_uiState, ruleChanges);

    TraitList everySetting;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        everySetting.push_back(member.trait(m_coreData));
    Listeners().DispatchCoreDataUpdate(everySetting, kCoreDataFullRefresh, nullptr);
    if (m_ui.HasMainWindow()) m_ui.UpdateFavoriteSelection(true);
    // A kept choice that the installed options no longer allow changes as a rule changes it, and
    // the starter's terminal is told in the words of lp's job log; the window says it in its own.
    std::list<PdDataTraitReference> const chosen = PdChosenSettings(taken, m_coreData, fitted);
    m_installedOptionsFit = {taken, m_coreData, {}};
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (PdIsTraitInTraits(chosen, member.trait(m_coreData)))
            m_installedOptionsFit.changed.push_back(&member);
    for (std::string const& change : PdInstalledOptionsChanges(taken, m_coreData, chosen))
        std::fprintf(stderr, "%s\n", change.c_str());
}
