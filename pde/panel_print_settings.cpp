// Keeping the record in the print settings and marking the PPD options it implies.

#include <cups/ppd.h>

#include <cstring>

#include "core/constraints/platform_data_merge.h"
#include "core/model/defaults.h"
#include "core/model/secrets.h"
#include "core/pdl/ppd_code.h"
#include "pde/core_data_parts.h"
#include "pde/input_slot_keys.h"
#include "pde/settings_panel.h"

namespace {

constexpr char kVersionKey[] = "TAVRO_PRIVATECOREDATA_VERSION";
constexpr char kPageSizeKey[] = "PageSize";

}  // namespace

void com_tavro_qrzv_lyn4080_96_settings_panel::saveCoreData(PdCoreData& record,
                                                            bool mergeCurrentInputSlot) {
    PdPlatformData platform;
    getPlatformData(platform);
    PlatformData2CoreData(&record, &platform, nullptr,
                          mergeCurrentInputSlot ? InputSlotHandling_Take : InputSlotHandling_Keep,
                          nullptr, nullptr);
    *m_coreData = record;
    PdePrintSettings& settings = pdePluginCallbackObject->printSettings();
    settings.Remove(kVersionKey);
    // Any host's print settings become a job's options, which every local user can read.
    // Without the key the secrets are dropped; corvalith-print then refuses a job that carries
    // them (PdeCarriedSecrets).
    static_cast<void>(PdeWriteSealedCoreDataParts(record, settings));
    updateInputSlotFrom(record, settings);
}

void com_tavro_qrzv_lyn4080_96_settings_panel::updateInputSlotFrom(PdCoreData const& record,
                                                                   PdePrintSettings& settings) {
    char const* const choice = PdeInputSlotChoice(record);
    if (choice != nullptr)
        ppdMarkOption(ppd, kPdeInputSlotKey, choice);
    else
        ppdMarkOption(ppd, kPdeAutoInputSlotKey, "");
    PdeWriteInputSlot(record, settings);
}

bool com_tavro_qrzv_lyn4080_96_settings_panel::restoreValuesAndReturnError() {
    auto const text = PdeJoinCoreDataParts(pdePluginCallbackObject->printSettings());
    PdCoreData record = text ? PdeDecodeCoreData(*text) : PdGetCoreDefaults();
    // A kept ticket carries its secrets blank; the ones this panel holds stay.
    PdRestoreSecrets(*m_coreData, record);
    saveCoreData(record, true);
    return true;
}

bool com_tavro_qrzv_lyn4080_96_settings_panel::saveValuesAndReturnError() {
    PdCoreData record = *m_coreData;
    saveCoreData(record, false);
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    ppdMarkDefaults(ppd);
    PdePrintSettings& settings = pdePluginCallbackObject->printSettings();
    for (auto const& [keyword, choice] : pairs) {
        // The host's paper and tray stay authoritative.
        if (keyword == kPdeInputSlotKey || keyword == kPageSizeKey) continue;
        ppdMarkOption(ppd, keyword.c_str(), choice.c_str());
        settings.SetText(keyword, choice);
    }
    updateInputSlotFrom(record, settings);
    return true;
}
