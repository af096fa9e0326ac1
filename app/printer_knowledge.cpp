// What the application keeps of the printer between runs: its MAC address in the printer
// address file and its installed options in the configuration store.

#include <cstring>

#include "app/app_configuration.h"
#include "app/app_gathering.h"
#include "core/model/printer_address_file.h"
#include "device/installable_options_query.h"
#include "device/snmp_access.h"

PdAppGathering::PdAppGathering(PdAppUi& ui)
    : PdAppPageSizes(ui), m_configOptionsStorage([this] { return GetConfig(0); }) {}

void PdAppGathering::LoadMacAddress() {
    if (m_printerId.empty()) return;
    TvMacAddress mac{};
    if (PdGetPrinterMacAddress(m_printerId, mac))
        std::memcpy(m_deviceAccess.macAddress, mac.data(), mac.size());
}

// A file that refuses the address (no write permission) leaves it in memory for this run.
void PdAppGathering::SaveMacAddress() {
    TvMacAddress mac{};
    std::memcpy(mac.data(), m_deviceAccess.macAddress, mac.size());
    (void)PdSetPrinterMacAddress(m_printerId, mac);
}

void PdAppGathering::RefreshMacAddress() {
    if (m_deviceAccess.connectionKind >= 1 && m_deviceAccess.connectionKind <= 5) {
        std::memset(m_deviceAccess.macAddress, 0, sizeof m_deviceAccess.macAddress);
    } else {
        unsigned char mac[6] = {};
        if (SnmpGetInterfaceMacAddress(m_deviceAccess, mac))
            std::memcpy(m_deviceAccess.macAddress, mac, sizeof mac);
    }
    SaveMacAddress();
}

bool PdAppGathering::LoadInstallableOptions() {
    m_installableOptions.Member<DtInstallableOptionsConfigured>().Set(
        PdInstallableOptionsConfigured_e::kFalse);
    // Without a stored record the configured flag, read next, stays 0.
    (void)PdLoadInstallableOptions(*m_pOptionsStorage, m_installableOptions);
    const bool quick = m_installableOptions.Member<DtInstallableOptionsConfigured>() !=
                           PdInstallableOptionsConfigured_e::kFalse &&
                       m_preferences.gatherOnStartup != PdGatherOnStartup_e::kTrue;
    if (!m_launchFlags.IsSet(kLaunchNoDevice)) {
        if (m_optionsReader)
            m_optionsReader(m_installableOptions, quick);
        else
            // A printer that does not answer leaves the options as loaded.
            (void)SnmpGetInstallableOptions(m_deviceAccess, &m_installableOptions, quick,
                                            IsVaskMode());
    }
    m_installableOptions.Member<DtInstallableOptionsConfigured>().Set(
        PdInstallableOptionsConfigured_e::kTrue);
    SaveInstallableOptions();
    return true;
}

void PdAppGathering::SaveInstallableOptions() {
    PdStoreInstallableOptions(*m_pOptionsStorage, m_installableOptions);
}
