// Start-up of the settings application: the run mode from the environment, the starter's
// printer, data and record, and the preparation of everything the user edits.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/global_settings.h"
#include "app/pde_endpoint.h"
#include "app/printer_address.h"
#include "app/printer_driver_app.h"
#include "app/vask_call_protocol.h"
#include "core/constraints/installable_options_fit.h"
#include "core/constraints/platform_data_merge.h"
#include "core/constraints/ppd_sync.h"
#include "core/model/defaults.h"
#include "core/model/secrets.h"
#include "pde/settings_exit.h"
#include "pde/settings_protocol.h"
#include "util/exit_status.h"
#include "util/printer.h"
#include "util/tls_layer.h"
#include "util/utf8_converter.h"

namespace {

std::string Utf8(std::wstring const* text) {
    return text != nullptr ? std::string(TvUtf8Converter(text->c_str()).c_str()) : std::string();
}

std::wstring Wide(std::string const& text) {
    TvUtf8Converter const converter(text);
    return static_cast<wchar_t const*>(converter);
}

bool EndsWithIgnoringCase(std::wstring const& text, std::wstring_view ending) {
    if (text.size() < ending.size()) return false;
    auto const* tail = text.data() + text.size() - ending.size();
    for (std::size_t k = 0; k < ending.size(); ++k) {
        wchar_t const c = tail[k] >= L'A' && tail[k] <= L'Z'
                              ? static_cast<wchar_t>(tail[k] - L'A' + L'a')
                              : tail[k];
        if (c != ending[k]) return false;
    }
    return true;
}

bool IsValidMacAddress(unsigned char const* mac) {
    for (int k = 0; k < 6; ++k)
        if (mac[k] != 0) return true;
    return false;
}

}  // namespace

bool PrinterDriverApp::OnCmdLineArguments(int argc, char const* const* argv) {
    if (argc <= 1) return true;
    std::fprintf(stderr, "Unexpected parameter '%s'\nUsage: %s\n", argv[1], argv[0]);
    return false;
}

bool PrinterDriverApp::OnCmdLineParsed() {
    // The extension's variable is looked at first; when both are set, only it counts.
    if (char const* name = std::getenv(kPdePdeConnectionVariable)) {
        if (!PdUiConnect(name)) return false;
        m_nLaunchMode = RunPde;
        m_launchFlags = PdLaunchFlags(kLaunchNone);
        return true;
    }
    if (char const* name = std::getenv(kPdeVaskConnectionVariable)) {
        if (!PdUiConnect(name)) return false;
        PdUiSetMaxFrameSize(kVaskMaxFrameSize);
        m_nLaunchMode = RunVask;
        m_launchFlags = PdLaunchFlags(kLaunchVask);
        return true;
    }
    m_nLaunchMode = RunStandalone;
    return true;
}

bool PrinterDriverApp::OnInit(int argc, char const* const* argv) {
    TvTlsLibraryInit();
    PdUiSetAppUi(&m_ui);
    if (!OnCmdLineArguments(argc, argv) || !OnCmdLineParsed()) return false;
    if (m_nLaunchMode == RunStandalone) return true;
    // A plug-in host takes the record back as the print dialog does.
    static PdUiStarterPeer s_starter;
    SetPeer(&s_starter);
    if (m_nLaunchMode != RunPde) return true;

    std::string printerId;
    PdUiGetPrinterId(printerId);
    // Print-dialog data that did not arrive is not merged: a default block would reset the
    // paper, orientation and tray the record holds.
    PdPlatformData platform;
    bool const platformArrived = PdUiGetPlatformData(platform);
    PdCoreData record;
    PdUiGetCoreData(record);
    if (PdUiConnectionHasDied()) return false;
    InitForPrinter(printerId, record, platformArrived ? &platform : nullptr);
    return !PdUiConnectionHasDied();
}

void PrinterDriverApp::InitForPrinter(std::string const& printerId, PdCoreData const& record,
                                      PdPlatformData const* platform) {
    TvPrinter const printer(printerId);
    std::wstring const id = Wide(printerId);
    std::wstring const name = Wide(printer.GetName());
    std::wstring const address = Wide(PdGetPrinterAddress(printer));
    StartupParameters p;
    p.coreData = &record;
    p.platformData = platform;
    p.printerId = &id;
    p.printerName = &name;
    p.deviceAddress = &address;
    p.storageFlags = 1;
    InitFromPdeParameters(p);
}

void PrinterDriverApp::InitFromPdeParameters(StartupParameters p) {
    m_launchFlags = p.launchFlags;
    if (p.ppdPath != nullptr) {
        std::size_t const slash = p.ppdPath->find_last_of(L"/\\");
        m_sPpdFileName = slash == std::wstring::npos ? *p.ppdPath : p.ppdPath->substr(slash + 1);
        if (EndsWithIgnoringCase(m_sPpdFileName, L".ppd")) {
            m_nPpdKind = PpdKindPpd;
        } else if (EndsWithIgnoringCase(m_sPpdFileName, L".xpi") ||
                   EndsWithIgnoringCase(m_sPpdFileName, L".gpd")) {
            m_nPpdKind = PpdKindXpi;
        }
    }
    bool const samePrinter = Utf8(p.printerId) == m_printerId;
    m_printerId = Utf8(p.printerId);
    m_title = Utf8(p.printerName);
    if (p.deviceAddress != nullptr) {
        m_deviceAccess.deviceAddress = Utf8(p.deviceAddress);
    } else if (p.printerId != nullptr) {
        m_deviceAccess.deviceAddress = PdGetPrinterAddress(TvPrinter(m_printerId));
    }
    SetConfigNames(wxString::FromUTF8(p.applicationName ? p.applicationName : ""),
                   wxString::FromUTF8(p.vendorName ? p.vendorName : ""),
                   wxString::FromUTF8(p.baseGroup ? p.baseGroup : ""),
                   static_cast<unsigned int>(p.storageFlags));
    LoadPreferences();

    if (p.macAddress != nullptr && IsValidMacAddress(p.macAddress)) {
        std::memcpy(m_deviceAccess.macAddress, p.macAddress, sizeof m_deviceAccess.macAddress);
    } else {
        LoadMacAddress();
        if (!m_launchFlags.IsSet(kLaunchNoDevice)) RefreshMacAddress();
    }
    LoadInstallableOptions();
    LoadPageSizes();
    LoadTrimPageSizes();

    PdCoreData merged = p.coreData != nullptr ? *p.coreData : PdGetCoreDefaults();
    // A host's copy of the record may come back with its secrets blank: what was typed for this
    // printer stays; another printer's never carries over.
    if (p.coreData != nullptr && samePrinter) PdRestoreSecrets(m_coreData, merged);
    if (p.coreData != nullptr && p.platformData != nullptr)
        PlatformData2CoreData(&merged, p.platformData, nullptr, InputSlotHandling_Take, nullptr,
                              nullptr);
    UnregisterPaperProfileListeners();
    m_coreData = PdGetCoreDefaults();
    PdPpdSyncMode_e const sync = IsVaskMode() ? PdPpdSyncMode_e::PlugIn : PdPpdSyncMode_e::Dialog;
    PdSyncWithPpd(m_coreData, m_installableOptions, m_printerId, sync);
    MergeCoreData(p.platformData, p.coreData != nullptr ? &merged : nullptr,
                  PdMergeCoreDataFlags(kMergeCoreDataAll));
    PdSyncWithPpd(m_coreData, m_installableOptions, m_printerId, sync);
    ExchangeGlobalSettings(PdGlobalSettings_Read, nullptr, nullptr);
    RegisterPaperProfileListeners();
    if (!m_launchFlags.IsSet(kLaunchNoDevice) &&
        m_preferences.gatherOnStartup == PdGatherOnStartup_e::kTrue)
        GatherOnStartup();

    if (p.coreData == nullptr) {
        TraitList fitted;
        PdResetConstrainedToInstallableOptions(m_installableOptions, m_coreData, &fitted);
        DispatchCoreDataUpdate(fitted, kCoreDataFullRefresh, nullptr);
    }
}

// A printer that does not answer leaves what the configuration store gave.
void PrinterDriverApp::GatherOnStartup() {
    static_cast<void>(GatherPaperProfiles());
    static_cast<void>(GatherColorProfiles());
    PdColorManagementRecord userRecord;
    ApplyColorManagementRecord(userRecord);
    if (m_deviceAccess.targetRipMode != kDeviceTargetManual)
        static_cast<void>(GatherUserAuthenticationSettings());
    static_cast<void>(GatherTrayPaperSettings());
}

int PrinterDriverApp::OnRun() {
    if (PdUiConnectionHasDied()) return -1;
    m_ui.ActivateApplication(true);
    if (m_nLaunchMode != RunVask) m_ui.CreateMainDialog();
    int const result = m_ui.RunMainLoop();
    // The installed options are stored as they change, so a Cancel keeps them: the extension
    // tells its user so.
    if (result == TvExitCode(PdeSettingsExit_e::kWindowClosed) && m_nLaunchMode == RunPde &&
        !HasSentCoreData() && AreInstallableOptionsChanged())
        return TvExitCode(PdeSettingsExit_e::kInstallableOptionsKept);
    return result;
}

void PrinterDriverApp::CleanUp() {
    PdUiRelease();
    SetPeer(nullptr);
    PdUiSetAppUi(nullptr);
}
