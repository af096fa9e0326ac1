/*
 * Fetches a queue's PPD from CUPS and reads the language and default paper from it.
 * PdOpenPrinterPpd yields an owning handle, and the other functions only look into the open PPD,
 * matching its words against the driver's own feature tables.
 */
#include "core/model/printer_ppd.h"

#include "core/features/feature_definitions.h"
#include "core/model/system_lookups.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <cstring>
#include <memory>

void PdPpdCloser::operator()(ppd_file_t* ppd) const { ppdClose(ppd); }

PdPpdHandle_t PdOpenPrinterPpd(const std::string& printerId) {
    if (printerId.empty()) return nullptr;
    const char* copy = cupsGetPPD(printerId.c_str());
    if (copy == nullptr) return nullptr;
    // cupsGetPPD returns a pointer into a buffer that later CUPS calls may reuse, hence the copy.
    // The file can go right after ppdOpenFile, which has read it into memory by then.
    const std::string path = copy;
    PdPpdHandle_t ppd(ppdOpenFile(path.c_str()));
    ::unlink(path.c_str());
    return ppd;
}

PdLanguage_e PdGetPpdLanguage(const ppd_file_t* ppd) {
    if (ppd == nullptr) return PdLanguage_e{};
    const char* version = ppd->lang_version;
    for (std::uint32_t i = 0; version != nullptr && i < gc_dfLanguage.optionCount; ++i) {
        const char* code = gc_dfLanguage.options[i].entries.GetPdlCode(PdPdlLanguages::PdlPpd);
        if (code == nullptr || std::strcmp(code, version) != 0) continue;
        // The option's index is the language's number, so a match at 1 returns PdLanguage_e 1. A
        // match at 0, English, leaves the loop and falls through to the system's language.
        if (i != 0) return static_cast<PdLanguage_e>(i);
        break;
    }
    return PdGetAutoDetectedLanguage();
}

std::optional<PdPageSize_e> PdGetPpdDefaultPageSize(const ppd_file_t* ppd) {
    if (ppd == nullptr) return std::nullopt;
    // libcups looks options up in a PPD it does not change.
    ppd_option_t const* option = ppdFindOption(const_cast<ppd_file_t*>(ppd), "PageSize");
    if (option == nullptr) return std::nullopt;
    std::optional<std::uint32_t> const paper = gc_dfPageSize.OptionOfPpdChoice(option->defchoice);
    if (!paper) return std::nullopt;
    return PdEnumOfNumber<PdPageSize_e>(*paper);
}

void PdUseQueuePaperRegionOf(const ppd_file_t* ppd) {
    if (std::optional<PdPageSize_e> const paper = PdGetPpdDefaultPageSize(ppd))
        PdUseQueuePaperRegion(*paper);
}

PdLanguage_e PdGetPrinterPpdLanguage(const std::string& printerId) {
    return PdGetPpdLanguage(PdOpenPrinterPpd(printerId).get());
}
