#pragma once
// What the plug-in functions share: the printer models the driver serves (kSupportedModels,
// PdGetSupportedPrinterModels), their PPD files, the language of a host's language id, a record
// prepared for the call's printer, and the settings user interface started from a call.

#include <cstdint>
#include <string>

#include "app/vask_call_data.h"
#include "core/features/localization.h"
#include "core/model/core_data.h"

class PrinterDriverApp;

// The folder of the supported models' PPD files, ending in "/": CORVALITH_PPD_DIR when set,
// else the folder the driver's PPD files are installed into.
std::string PdGetPluginPpdFolder();

// A PPD file found for a call. A copy that CUPS made for the lookup is removed with the object
// (the path itself may name the queue's own file, which stays).
class PdPluginPpdPath {
public:
    PdPluginPpdPath() = default;
    PdPluginPpdPath(std::wstring path, std::string temporaryCopy)
        : m_path(std::move(path)), m_temporaryCopy(std::move(temporaryCopy)) {}
    ~PdPluginPpdPath();
    PdPluginPpdPath(PdPluginPpdPath&& other) noexcept;
    PdPluginPpdPath& operator=(PdPluginPpdPath&& other) noexcept;

    // Empty when none was found.
    std::wstring const& Path() const { return m_path; }
    bool Empty() const { return m_path.empty(); }

private:
    void Remove();

    std::wstring m_path;
    std::string m_temporaryCopy;
};

// The target of a symbolic link (a relative one taken from the link's folder); the path itself
// when it is no link or its target is 1024 bytes or longer.
std::string PdResolvePpdLink(std::string const& path);

// By model name (exact), the first of the row's PPD files in the PPD folder that is a regular
// file; without a model name, the PPD of the CUPS queue `printerId`, the target of the
// symbolic link CUPS hands out where it is one. Empty otherwise.
PdPluginPpdPath FindPluginPpdPath(wchar_t const* modelName, wchar_t const* printerId);

// The language whose language code equals the host's Windows language id; English when none.
PdLanguage_e GetLanguageFromLangId(std::uint16_t langId);

// Fits the record to the call's printer: its installable options from the configuration store
// and the queue's PPD (mode 0 as for a plug-in call, 1 the duplex only). Nothing without call
// data.
void PreparePluginCoreData(VaskCallData const* data, PdCoreData& record, int mode);

// The answer to a plug-in host at the end of a display: with OK the record (setCoreData:) and
// then its settings text (uiFinished:cancel: NO), with Cancel only uiFinished:cancel: YES.
void PdAnswerPluginUi(PrinterDriverApp& app, bool cancel);
// The answer, and the window goes; the application keeps serving the host.
void PdEndPluginUi(PrinterDriverApp& app, bool cancel);

// Prepares the running application (in plug-in mode) for the call's printer with the record
// (null: the defaults fitted to the options) and, unless `noWindow`, gives it a new main window.
// Flag bit 0 asks for a read-only display. False when no application runs.
[[nodiscard]] bool StartPluginUi(PrinterDriverApp*& app, bool noWindow, VaskCallData const* data,
                                 PdCoreData const* record, std::uint32_t flags);
