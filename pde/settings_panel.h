#pragma once
// The driver's print-dialog panel for one queue: it keeps the settings record of the job, stores
// it in the print settings, marks the PPD options it implies, and answers the summary.

#include <array>
#include <memory>
#include <string>

#include "core/model/core_data.h"
#include "core/model/platform_data.h"
#include "pde/pde_plugin.h"

// The manufacturer a queue's PPD must name to get the panel.
inline constexpr char kPdeManufacturer[] = "ORVANE QUIRA";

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

private:
    com_tavro_qrzv_lyn4080_96_settings_panel(PdePluginCallback* callback, ppd_file_t* ppdFile);

    PdePluginCallback* pdePluginCallbackObject;
    std::string thePDEName;
    PdePanelTexts m_texts;
    ppd_file_t* ppd;  // the host's
    std::unique_ptr<PdCoreData> m_coreData;
};

// The principal class's panel request: a panel for the printer-module type and a queue the
// driver serves, else null.
std::unique_ptr<PdePanel> PdePanelsForType(char const* type, PdePluginCallback* hostInfo);
