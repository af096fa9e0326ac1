// Taking over a whole settings record from outside the settings dialog: the print dialog's or
// a plug-in host's record at start-up, a settings file, or only new print-dialog data.

#include <cstdio>
#include <cstring>

#include "app/app_listeners.h"
#include "app/app_set_and_undo.h"
#include "core/model/defaults.h"
#include "core/model/schema_checksum.h"
#include "core/pdl/ppd_code_changes.h"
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

    m_installedOptionsFit = PdFitToInstalledOptions(m_coreData, m_installableOptions, m_uiState,
                                                    MakeUiStateParams().Get(), MakePrinterData());
    TraitList everySetting;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        everySetting.push_back(member.trait(m_coreData));
    Listeners().DispatchCoreDataUpdate(everySetting, kCoreDataFullRefresh, nullptr);
    if (m_ui.HasMainWindow()) m_ui.UpdateFavoriteSelection(true);
    // A kept choice that the installed options no longer allow changes as a rule changes it, and
    // the starter's terminal is told in the words of lp's job log; the window says it in its own.
    for (std::string const& change :
         PdPpdCodeChanges(m_installedOptionsFit.before, m_installedOptionsFit.after,
                          m_installedOptionsFit.changed, kPdInstalledOptionsCause))
        std::fprintf(stderr, "%s\n", change.c_str());
}
