#pragma once
// The driver's print-dialog panel for one queue: it keeps the settings record of the job, stores
// it in the print settings, marks the PPD options it implies, and answers the summary.

#include <sys/types.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/model/core_data.h"
#include "core/model/platform_data.h"
#include "pde/pde_plugin.h"
#include "platform/rpc_connection.h"

// The manufacturer a queue's PPD must name to get the panel.
inline constexpr char kPdeManufacturer[] = "ORVANE QUIRA";

// Whether the PPD is one of the driver's: it names the driver's manufacturer.
bool PdeIsDriverPpd(ppd_file_t const* ppd);

class com_tavro_qrzv_lyn4080_96_settings_panel final : public PdePanel {
public:
    // A panel for the host's queue, starting with the default record; null when the queue has no
    // PPD or its PPD names another manufacturer.
    static std::unique_ptr<com_tavro_qrzv_lyn4080_96_settings_panel> panelWithCallback(
        PdePluginCallback* callback);

    std::string panelKind() const override;
    std::string const& panelName() override;
    bool shouldHide() const override { return true; }
    bool shouldShowHelp() const override { return true; }
    void willShow() override { initializePanel(); }
    PdePanelTexts const& panelTexts() const override { return m_texts; }
    void PPDOptionKeyValueDidChange(std::string const&, std::string const&) override {}
    bool restoreValuesAndReturnError() override;
    bool saveValuesAndReturnError() override;
    PdeSummary summaryInfo() override;
    std::vector<std::string> supportedPPDOptionKeys() const override;
    std::string lackedSecret() const override;

    // Sets the button title, the version and the two copyright lines.
    void initializePanel();

    // Merges the host's paper and orientation (and with `mergeCurrentInputSlot` its input slot)
    // into the record, keeps it as the panel's record and writes it into the print settings.
    void saveCoreData(PdCoreData& record, bool mergeCurrentInputSlot);
    // Marks the record's input slot in the PPD and writes "InputSlot" or "AP_D_InputSlot".
    void updateInputSlotFrom(PdCoreData const& record, PdePrintSettings& settings);

    // The host's paper, orientation, input slot and copies.
    void getPlatformData(PdPlatformData& data);
    std::array<unsigned char, sizeof(PdPlatformData)> getPlatformData();
    // The PPD's PageSize choice of exactly this size in points, or null.
    char const* FindMatchingPpdPaperByWidth(double width, double length) const;
    bool IsAppleDefaultPaper(PdePageFormat const& paper) const;
    int getInputSlot();
    unsigned short getCopies();
    int getOrientation();

    PdCoreData const& coreData() const { return *m_coreData; }

    // The settings application: the button's run, its connection and the server protocol.
    [[nodiscard]] PdeSettingsRun_e clickedSettings() override;
    // The one client connection is taken; any further one is refused.
    bool connectionShouldMakeNewConnection() const { return !clientConnection; }
    // The client connection died: the wait ends.
    void connectionDied();
    // Asks the application to come in front at the dialog's level, unless an open or save panel
    // is shown for it; an update while the dialog is inactive asks nothing.
    void appActivated(bool updateNotification, bool dialogActive);
    // The server protocol's answers, by method name.
    TvRpcMethods serverMethods();
    // Stores a record the application sent: the defaults for one of another length or schema;
    // one of the right schema is verified (repaired) first.
    void setCoreData(TvRpcValue const& record);
    std::string getPrinterId() const;
    long getPdeWindowLevel() const { return m_nPdeWindowLevel; }
    pid_t processIdOfUi() const { return m_nProcessIdOfUi; }

private:
    com_tavro_qrzv_lyn4080_96_settings_panel(PdePluginCallback* callback, ppd_file_t* ppdFile);

    PdePluginCallback* pdePluginCallbackObject;
    std::string thePDEName;
    PdePanelTexts m_texts;
    ppd_file_t* ppd;  // the host's
    std::unique_ptr<PdCoreData> m_coreData;

    // The settings application's run.
    std::unique_ptr<TvRpcConnection> clientConnection;
    bool clientDelegate = false;  // the application registered its object
    bool bLoadSaveDisplayed = false;
    bool m_bUiRunning = false;
    bool m_bWaitEnded = false;
    bool m_bRecordReceived = false;  // the application sent its settings during the run
    long m_nPdeWindowLevel;
    pid_t m_nProcessIdOfUi = 0;
};

// The file extension an open or save panel offers for a file-dialog filter ("description|*.ext",
// possibly several pairs): the last pattern's letters, else "pdcfg".
std::string extractFileTypeForNSOpenPanel(char const* filter);

// The service name of one settings run: the prefix, the process id and the processor ticks.
std::string PdeMakeServiceName(long processId, unsigned long ticks);

// The principal class's panel request: a panel for the printer-module type and a queue the
// driver serves, else null.
std::unique_ptr<PdePanel> PdePanelsForType(char const* type, PdePluginCallback* hostInfo);
