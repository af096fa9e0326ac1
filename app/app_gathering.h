#pragma once
// Gathering from the printer and what is kept of it: profile lists, trays' paper, installed
// options, the authentication screen, the MAC address. A gather that fails changes nothing. The
// stored lists load on first use; while nothing loads, each use tries again.

#include <functional>
#include <vector>

#include "app/app_page_sizes.h"
#include "app/config_text_store.h"
#include "app/installable_option_value.h"
#include "app/snmp_tray_paper_settings.h"
#include "app/update_flags.h"
#include "core/model/memory_text_store.h"
#include "core/model/tray_data.h"

class PdAppColorAndTrays;
class PrinterDriverApp;

class PdAppGathering : public PdAppPageSizes {
public:
    PdPaperProfiles_t& GetPaperProfiles() {
        if (m_paperProfiles.empty()) LoadPaperProfiles();
        return m_paperProfiles;
    }
    PdColorProfiles_t& GetColorProfiles() {
        if (m_colorProfiles.empty()) LoadColorProfiles();
        return m_colorProfiles;
    }
    void LoadPaperProfiles();
    void LoadColorProfiles();
    // Rebuilds the colour profiles and the device's colour record, stores the list and tells the
    // profile settings' controls. True when the printer answered.
    [[nodiscard]] bool GatherColorProfiles();
    // Rebuilds the paper profiles, stores them and applies them to the settings that use them.
    [[nodiscard]] bool GatherPaperProfiles();
    // A paper profile, or none (zeros, an empty colour name), applied to one of the six
    // profile groups as one change: the index and the profile's nine properties.
    void SetMainPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                             PdSetMode_e mode);
    void SetFrontCoverPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                   PdSetMode_e mode);
    void SetBackCoverPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                  PdSetMode_e mode);
    void SetPIFrontCoverPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                     PdSetMode_e mode);
    void SetPIBackCoverPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                    PdSetMode_e mode);
    void SetPerfectBindPaperProfile(unsigned short index, PdPaperProfileData const* profile,
                                    PdSetMode_e mode);
    // Shows or hides a user paper profile; a real change is stored and told.
    void SetPaperProfileShown(unsigned short number, bool shown);
    // A per-page tray entry takes the current form of the paper profile it names.
    void RelinkTrayDataProfile(PdTrayData& tray);
    void ApplyPaperProfileToTray(PdTrayData* tray, unsigned long profileId);
    void RegisterPaperProfileListeners();
    void UnregisterPaperProfileListeners();

    // Sets every tray setting the printer reported, in set mode 2.
    [[nodiscard]] bool GatherTrayPaperSettings();
    // The trays' paper as last read from the printer.
    SnmpTrayPaperSettingsArray& GetSnmpTrayPaperSettings() { return m_snmpTrayPaperSettings; }

    // The authentication screen from the printer's web service, stored and applied.
    [[nodiscard]] bool GatherUserAuthenticationSettings();
    void SaveUserAuthenticationSettings();
    void ForgetUserAuthenticationSettings();
    // The stored authentication screen; a damaged one resets the block.
    [[nodiscard]] bool LoadUserAuthenticationSettings();

    void LoadMacAddress();
    void SaveMacAddress();
    void RefreshMacAddress();

    bool LoadInstallableOptions();
    void SaveInstallableOptions();
    // Null: the printer's group of the configuration store.
    void SetInstallableOptionsStorage(PdInstallableOptionsStorage* storage) {
        m_pOptionsStorage = storage != nullptr ? storage : &m_configOptionsStorage;
    }
    // Replaces the printer's options query at start-up (quick: fewer of them).
    void SetInstallableOptionsReader(std::function<void(PdInstallableOptions&, bool)> reader) {
        m_optionsReader = std::move(reader);
    }
    // Reads the installed options and applies each changed one through its setter (mode 2),
    // followed by one full refresh.
    [[nodiscard]] bool GatherInstallableOptions();
    // Sets installed option Dt (members 1 to 26): mode 0 the user's change, 1 part of the current
    // undo step, 2 from the printer without undo bookkeeping.
    template <typename Dt>
    void SetInstallableOption(unsigned char value, int mode) {
        SetInstallableOptionWith(
            m_installableOptions.Member<Dt>(), mode, [this, value](TraitList* l) {
                PdSetInstallableOptionValue<Dt>(m_installableOptions, m_coreData, value, l);
            });
    }
    // The same with the option's own enumerator.
    template <typename Dt>
    void SetInstallableOption(PdEnum_t<Dt> value, int mode) {
        SetInstallableOption<Dt>(static_cast<unsigned char>(PdNumberOf(value)), mode);
    }
    void SetInstallableOptionWith(PdDataTrait const& option, int mode,
                                  std::function<void(TraitList*)> const& setValue);

protected:
    explicit PdAppGathering(PdAppUi& ui);
    ~PdAppGathering() = default;

private:
    PrinterDriverApp& App();
    PdAppColorAndTrays& ColorAndTrays();

    std::vector<unsigned long> m_paperProfileListenerIds;
    SnmpTrayPaperSettingsArray m_snmpTrayPaperSettings;
    PdConfigTextStore m_configOptionsStorage;
    PdInstallableOptionsStorage* m_pOptionsStorage = &m_configOptionsStorage;
    std::function<void(PdInstallableOptions&, bool)> m_optionsReader;
    // While installed options are gathered, their setters collect here.
    TraitList* m_pGatheredOptionChanges = nullptr;
};
