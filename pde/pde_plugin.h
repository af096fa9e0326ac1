#pragma once
// The interface between a print front-end (the host) and the driver's print-dialog extension:
// what the host offers the panel (its queue's PPD, print settings, page format, copies and
// printer), the panel the extension hands back, and the one C factory the host looks up after
// loading the extension.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pde/settings_exit.h"

class TvPrinter;
typedef struct ppd_file_s ppd_file_t;

// One value of the print settings: a text, or a value of another kind that the panel reads as
// "not a text" (a stored number, say).
struct PdePrintSettingValue {
    bool isText = true;
    std::string text;

    bool operator==(PdePrintSettingValue const&) const = default;
};

// The print settings of one job: keys in the order they were first set. Setting no value
// removes the key.
class PdePrintSettings {
public:
    [[nodiscard]] std::optional<PdePrintSettingValue> GetValue(std::string const& key) const;
    void SetValue(std::string const& key, std::optional<PdePrintSettingValue> value);
    void SetText(std::string const& key, std::string text) {
        SetValue(key, PdePrintSettingValue{true, std::move(text)});
    }
    void Remove(std::string const& key) { SetValue(key, std::nullopt); }
    std::vector<std::pair<std::string, PdePrintSettingValue>> const& Entries() const {
        return m_entries;
    }

private:
    std::vector<std::pair<std::string, PdePrintSettingValue>> m_entries;
};

// The print manager's orientations of a page format.
enum PdePageOrientation_e : int {
    PdePortrait = 1,
    PdeLandscape = 2,
    PdeReversePortrait = 3,
    PdeReverseLandscape = 4,
};

// The paper and orientation of the job as the front-end has them.
struct PdePageFormat {
    std::string paperName;     // what users see; may be empty
    std::string paperId;       // the media's legacy IPP name ("iso-a4"); empty when none
    std::string ppdPaperName;  // the PPD's PageSize choice; empty when none
    double width = 0;          // points
    double height = 0;
    bool custom = false;
    std::optional<int> orientation;  // PdePageOrientation_e; none when it cannot be read
};

// What the host offers the panel. Every call answers the host's current state.
class PdePluginCallback {
public:
    virtual ~PdePluginCallback() = default;
    // The queue's open PPD, owned by the host; null when the queue has none.
    virtual ppd_file_t* ppdFile() = 0;
    virtual PdePrintSettings& printSettings() = 0;
    virtual PdePageFormat const& pageFormat() = 0;
    // The number of copies; none when the host cannot tell.
    [[nodiscard]] virtual std::optional<unsigned> copies() = 0;
    virtual TvPrinter const* PMPrinter() = 0;
    // A descriptor that becomes readable when the host is asked to stop (an interrupt), so that
    // a wait of the panel ends; -1 when the host has none.
    virtual int interruptFd() { return -1; }
};

// The panel's view as text: what the host shows of it.
struct PdePanelTexts {
    std::string settingsButton;
    std::string versionString;
    std::string copyRight;
    std::string copyRight2;
};

// The summary: (title, value) pairs in display order, each title once.
using PdeSummary = std::vector<std::pair<std::string, std::string>>;

// The extension's panel for one queue, as the host sees it.
class PdePanel {
public:
    virtual ~PdePanel() = default;
    virtual std::string panelKind() const = 0;
    virtual std::string const& panelName() = 0;
    virtual bool shouldHide() const = 0;
    virtual bool shouldShowHelp() const = 0;
    // Sets the panel's texts anew.
    virtual void willShow() = 0;
    virtual PdePanelTexts const& panelTexts() const = 0;
    virtual void PPDOptionKeyValueDidChange(std::string const& option,
                                            std::string const& choice) = 0;
    // Sets the panel from the print settings; always true.
    virtual bool restoreValuesAndReturnError() = 0;
    // Commits the panel's values into the print settings and the PPD's marks; always true.
    virtual bool saveValuesAndReturnError() = 0;
    virtual PdeSummary summaryInfo() = 0;
    virtual std::vector<std::string> supportedPPDOptionKeys() const = 0;
    // What the panel's settings ask for without the password the printer needs for it, in words
    // ("Secure Print, but they carry no Secure Print password (PIN)"); empty when none.
    virtual std::string lackedSecret() const = 0;
    // The settings button: starts the settings application and waits until it has ended,
    // serving it meanwhile.
    [[nodiscard]] virtual PdeSettingsRun_e clickedSettings() = 0;
};

// The print dialog's type for a printer module's panels.
inline constexpr char kPdePrinterModuleType[] = "BDB091F4-E57F-11D3-B5CC-0050E4603277";

// The factory's symbol and type: a new panel for the host (the caller owns it), or null for
// another type or a queue the driver does not serve.
inline constexpr char kPdeFactorySymbol[] = "com_tavro_qrzv_lyn4080_96_pde_PDEPanelsForType";
using PdePanelsForType_t = PdePanel* (*)(char const* type, PdePluginCallback* hostInfo);
