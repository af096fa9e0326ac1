#pragma once
// PrinterDriverApp: the settings application's GUI-free core. One object made of its concerns,
// each in its own header and each built on the one before: what every concern reads
// (app_records.h), set and undo, listeners and dispatch, configuration and preferences,
// localisation and units, page sizes, gathering from the printer, edits of what the printer
// reported, the plug-in endpoint; this header adds the start-up and the run. A concern reaches
// one after it through a private accessor of that concern's type. A chain, not virtual bases: the
// object stays without a vtable, and a member pointer to a concern's method is called on the
// application without adjustment. The wx program owns it and plugs in through PdAppUi. UI thread
// only; nothing is locked.

#include <string>

#include "app/app_plugin_endpoint.h"

class PrinterDriverApp : public PdAppPluginEndpoint {
public:
    // The record holds the defaults; `ui` must outlive the application. GetApp() returns it.
    explicit PrinterDriverApp(PdAppUi& ui);
    ~PrinterDriverApp();

    // Start-up, run modes and the run: the program calls OnInit, OnRun when it succeeded, then
    // CleanUp.
    enum RunMode_e : int { RunStandalone = 0, RunVask = 1, RunPde = 2 };
    enum PpdKind_e : int { PpdKindPpd = 1, PpdKindXpi = 2 };
    // What a starter hands over; every pointer may be null.
    struct StartupParameters {
        PdCoreData const* coreData = nullptr;
        PdPlatformData const* platformData = nullptr;
        std::wstring const* printerId = nullptr;
        std::wstring const* printerName = nullptr;
        std::wstring const* deviceAddress = nullptr;
        std::wstring const* ppdPath = nullptr;
        char const* applicationName = nullptr;
        char const* vendorName = nullptr;
        char const* baseGroup = nullptr;
        int storageFlags = 0;
        unsigned char const* macAddress = nullptr;  // 6 bytes
        PdLaunchFlags launchFlags{kLaunchNone};
    };
    // The command line takes nothing; false (after the usage text) for any argument.
    [[nodiscard]] static bool OnCmdLineArguments(int argc, char const* const* argv);
    // Chooses the run mode from the environment, connecting to the starter it names; false
    // when that connection cannot be made.
    [[nodiscard]] bool OnCmdLineParsed();
    // Parses the command line, chooses the run mode and, started by the print dialog, takes over
    // its printer, data and record. False when start-up ends here.
    [[nodiscard]] bool OnInit(int argc, char const* const* argv);
    // Prepares the record and all application data for editing.
    void InitFromPdeParameters(StartupParameters p);
    // The print dialog's start-up once its data arrived: the queue's printer, name and address,
    // and the record with the dialog's own values (null: none arrived).
    void InitForPrinter(std::string const& printerId, PdCoreData const& record,
                        PdPlatformData const* platform);
    // With the preference on: paper and colour profiles, the colour record, the authentication
    // screen (not for a manual address) and the trays' paper, in this order.
    void GatherOnStartup();
    // Brings the application to the front, shows the main window (not for a plug-in host) and
    // runs the event loop; its exit code.
    int OnRun();
    // Releases the starter's connection.
    void CleanUp();
    std::wstring const& GetPpdFileName() const { return m_sPpdFileName; }
    int GetPpdKind() const { return m_nPpdKind; }

private:
    std::wstring m_sPpdFileName;
    int m_nPpdKind = PpdKindPpd;
};

// The running application; null when there is none.
PrinterDriverApp* GetApp();
