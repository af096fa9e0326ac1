// The plug-in functions that answer from the job file, the record tables and the running
// application.

#include "app/plugin_calls.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/feature_info.h"
#include "app/job_lines.h"
#include "app/pde_endpoint.h"
#include "app/plugin_operations.h"
#include "app/printer_driver_app.h"
#include "core/model/defaults.h"
#include "core/model/paper_conversions.h"
#include "core/model/printer_address_file.h"
#include "core/model/record_crc.h"
#include "core/pdl/pjl_import.h"
#include "core/serial/job_settings_comments.h"
#include "core/text/core_data_text.h"
#include "util/utf8_converter.h"
#include "util/wake_on_lan.h"

namespace {

// A function of the interface: its name, its result type (none: the count 0 goes in its place)
// and its parameter types, in dictionary-key order.
struct Signature {
    char const* name;
    char const* result;
    std::array<char const*, 5> parameters;
};

constexpr Signature kRevision0Signatures[] = {
    {"GetInterfaceRevisionCrc", "uint32_t", {"const uint32_t"}},
    {"ShowPluginAndGetChangedSettings", "bool", {"WritableBufferParameter", "const uint32_t"}},
    {"GetSettings", "bool", {"const ReadOnlyStringParameter", "WritableBufferParameter"}},
    {"ProcessJobData",
     "ProcessJobDataStatus_e",
     {"const ReadOnlyStringParameter", "const ReadOnlyBufferParameter", "ProcessJobDataPrintRange",
      "WritableBufferParameter", "WritableBufferParameter"}},
    {"BeginPrint", nullptr, {}},
    {"MakeFeatureInfoString", "bool", {"const ReadOnlyBufferParameter", "WritableStringParameter"}},
    {"GetSupportedModelNames", nullptr, {"WritableBufferParameter"}},
};

// A name or type as the checksum takes it: blanks as "_".
void AddType(unsigned& crc, char const* type) {
    std::string text = type;
    for (char& c : text)
        if (c == ' ') c = '_';
    PdCalcCrcLowerCase(crc, text.c_str());
}

// A settings text as the host passes it: the buffer without its terminating byte.
template <typename Buffer>
std::string SettingsText(Buffer const& buffer) {
    if (buffer.GetLength() == 0) return {};
    return std::string(reinterpret_cast<char const*>(buffer.GetData()), buffer.GetLength() - 1);
}

TvWakeOnLanTargets const* g_pWakeOnLanTargets = nullptr;

}  // namespace

std::uint32_t GetInterfaceRevisionCrc(std::uint32_t revision) {
    unsigned crc = 0xFFFFFFFFu;
    if (revision != 0) return crc;
    for (Signature const& function : kRevision0Signatures) {
        AddType(crc, function.name);
        if (function.result != nullptr)
            AddType(crc, function.result);
        else
            PdCalcCrcHtoN(crc, 0u);
        for (char const* parameter : function.parameters)
            if (parameter != nullptr) AddType(crc, parameter);
    }
    return crc;
}

bool ShowPluginAndGetChangedSettings(VaskCall::WritableBufferParameter& settings,
                                     std::uint32_t flags, VaskCallData const* data) {
    if (data == nullptr) return false;
    std::optional<PdCoreData> record;
    if (settings.GetLength() > 0) {
        record = PdGetCoreDefaults();
        // A text cut short or repaired still gives the record to show.
        (void)ImportCoreDataFromText(SettingsText(settings), *record);
    }
    PrinterDriverApp* app = nullptr;
    if (!StartPluginUi(app, false, data, record ? &*record : nullptr, flags) || app == nullptr)
        return false;
    if (!app->GetUi().HasMainWindow()) return false;
    PdUiRaiseToPdeLevel();
    return true;
}

bool GetSettings(VaskCall::ReadOnlyStringParameter const& path,
                 VaskCall::WritableBufferParameter& settings) {
    std::string const header = ReadPjlHeaderFromFile(path.Get());
    if (header.empty()) return false;
    PdCoreData record = PdGetCoreDefaults();
    if (!ReadJobSettingsComments(path.Get(), record)) ImportCoreDataFromPjl(header, record, 1);
    std::string text = ExportCoreDataAsText(record);
    text.push_back('\0');
    settings.Set(text.data(), text.size());
    return true;
}

void BeginPrint(VaskCallData const* data) {
    if (data == nullptr) return;
    TvMacAddress mac{};
    if (data->macAddress != nullptr) {
        std::memcpy(mac.data(), data->macAddress, mac.size());
    } else if (data->printerId != nullptr) {
        // An unknown printer leaves the address unset, which the next line checks.
        (void)PdGetPrinterMacAddress(TvUtf8Converter(data->printerId).c_str(), mac);
    }
    if (!TvIsMacAddressSet(mac)) return;
    // Best effort: a printer that stays asleep still gets the job, which its queue holds.
    if (g_pWakeOnLanTargets != nullptr)
        (void)TvSendWakeOnLan(mac, 0, *g_pWakeOnLanTargets);
    else
        (void)TvSendWakeOnLan(mac, 0);
}

void PdSetPluginWakeOnLanTargets(TvWakeOnLanTargets const* targets) {
    g_pWakeOnLanTargets = targets;
}

bool MakeFeatureInfoString(VaskCall::ReadOnlyBufferParameter const& settings,
                           VaskCall::WritableStringParameter& featureInfo,
                           VaskCallData const* data) {
    if (settings.GetLength() == 0 || data == nullptr) return false;
    PdCoreData record;
    // A text cut short or repaired still gives the record to describe.
    (void)ImportCoreDataFromText(SettingsText(settings), record);
    PreparePluginCoreData(data, record, 0);
    PrinterDriverApp* app = nullptr;
    if (!StartPluginUi(app, true, data, &record, 0) || app == nullptr) return false;
    PdCoreData baseline = PdGetCoreDefaults();
    PreparePluginCoreData(data, baseline, 1);
    PdFeatureInfoEntries entries;
    ConvertToFeatureInfo(*app, GetLanguageFromLangId(data->languageId), baseline, entries);
    TvUtf8Converter const text(EncodeFeatureInfoString(entries));
    return featureInfo.Set(static_cast<wchar_t const*>(text));
}

void GetSupportedModelNames(VaskCall::WritableBufferParameter& names) {
    std::vector<wchar_t> characters;
    for (PdSupportedPrinterModel_t const* row = PdGetSupportedPrinterModels(); (*row)[0] != nullptr;
         ++row) {
        for (wchar_t const* c = (*row)[0]; *c != L'\0'; ++c) characters.push_back(*c);
        characters.push_back(L'\0');
    }
    characters.push_back(L'\0');
    static_assert(sizeof(wchar_t) == 4);
    names.Set(characters.data(), characters.size() * sizeof(wchar_t));
}
