/*
 * Creates the print-dialog panel for a queue and answers the dialog's questions that need no
 * settings run. A request enters at PdePanelsForType, which checks the module type;
 * panelWithCallback then checks the queue's PPD, and the constructor starts the record from the
 * defaults. The panel holds plain pointers to the host and its PPD, so both must outlive it. Its
 * texts stay empty until initializePanel has run.
 */
#include "pde/settings_panel.h"

#include <cups/ppd.h>

#include <cstring>

#include "core/model/defaults.h"
#include "core/model/job_secrets_demand.h"
#include "core/model/printer_ppd.h"
#include "pde/known_ppd_options.h"
#include "pde/settings_protocol.h"
#include "util/utf8_converter.h"

namespace {

constexpr char kPanelKind[] = "com.tavro.qrzv.lyn4080.pde.lyn4080";
constexpr char kPanelName[] = "Corvalith V4080/V4060PS";
constexpr char kCopyrightYear[] = "2016";
constexpr unsigned long kPrinterMakerCopyright = 629;  // L10N_ABOUT_LBL_COPYRIGHT2_FOVANE

std::string MakerCopyright(char const* year) {
    return std::string("Copyright \u00a9 ") + year + " Tavro. All rights reserved.";
}

}  // namespace

com_tavro_qrzv_lyn4080_96_settings_panel::com_tavro_qrzv_lyn4080_96_settings_panel(
    PdePluginCallback* callback, ppd_file_t* ppdFile)
    : pdePluginCallbackObject(callback),
      ppd(ppdFile),
      m_coreData(std::make_unique<PdCoreData>(PdGetCoreDefaults())),
      m_nPdeWindowLevel(kPdeNormalWindowLevel) {}

bool PdeIsDriverPpd(ppd_file_t const* ppd) {
    // A PPD may lack the manufacturer line, so the pointer is tested before the comparison, which
    // is exact in case and spaces.
    return ppd != nullptr && ppd->manufacturer != nullptr &&
           std::strcmp(ppd->manufacturer, kPdeManufacturer) == 0;
}

std::unique_ptr<com_tavro_qrzv_lyn4080_96_settings_panel>
com_tavro_qrzv_lyn4080_96_settings_panel::panelWithCallback(PdePluginCallback* callback) {
    if (callback == nullptr) return nullptr;
    ppd_file_t* ppdFile = callback->ppdFile();
    if (!PdeIsDriverPpd(ppdFile)) return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<com_tavro_qrzv_lyn4080_96_settings_panel>(
        new com_tavro_qrzv_lyn4080_96_settings_panel(callback, ppdFile));
}

std::string com_tavro_qrzv_lyn4080_96_settings_panel::panelKind() const { return kPanelKind; }

std::string const& com_tavro_qrzv_lyn4080_96_settings_panel::panelName() {
    // Kept in a member because the caller gets a reference, which has to stay valid after the
    // return.
    if (thePDEName.empty()) thePDEName = kPanelName;
    return thePDEName;
}

void com_tavro_qrzv_lyn4080_96_settings_panel::initializePanel() {
    // The extension ships no translation of its button title.
    m_texts.settingsButton = "Settings";
    m_texts.versionString = std::string("1") + "." + "0" + "." + "96";
    m_texts.copyRight = MakerCopyright(kCopyrightYear);
    // The language is that of the queue's PPD, so this line can differ from the fixed English one
    // above.
    m_texts.copyRight2 =
        TvUtf8Converter(LocalizeFeature(PdGetPpdLanguage(ppd), kPrinterMakerCopyright)).c_str();
}

std::vector<std::string> com_tavro_qrzv_lyn4080_96_settings_panel::supportedPPDOptionKeys() const {
    PdKnownPpdOptions_t options;
    PdGetAllKnownPpdOptions(options);
    std::vector<std::string> keys;
    keys.reserve(options.size());
    for (auto const& option : options) keys.push_back(option.first);
    return keys;
}

std::string com_tavro_qrzv_lyn4080_96_settings_panel::lackedSecret() const {
    // The answer follows the current record, so it can change after each settings run; an empty
    // text means that nothing is lacking.
    PdJobSecret const* const lacked = PdJobLackedSecret(*m_coreData);
    return lacked != nullptr ? lacked->demanded : "";
}

std::unique_ptr<PdePanel> PdePanelsForType(char const* type, PdePluginCallback* hostInfo) {
    // A null type is refused before strcmp could read it. Null hosts and foreign PPDs are left to
    // panelWithCallback, so the caller sees null for every refusal.
    if (type == nullptr || std::strcmp(type, kPdePrinterModuleType) != 0) return nullptr;
    return com_tavro_qrzv_lyn4080_96_settings_panel::panelWithCallback(hostInfo);
}
