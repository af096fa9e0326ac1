#include "core/model/printer_ppd.h"

#include "core/features/feature_definitions.h"
#include "core/model/system_lookups.h"
#include "platform/cf_string.h"
#include "util/tv_math.h"
#include "util/utf8_converter.h"
#include "util/utf8_text.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

PdLanguage_e LanguageOf(const ppd_file_t* ppd) {
    return ppd == nullptr ? PdLanguage_e{} : PdGetPpdLanguage(ppd);
}

std::string PrinterId(PMPrinter printer) {
    const TvUtf8Converter id(PMPrinterGetID(printer));
    return id.c_str();
}

// Points to micrometres, rounded to the nearest.
unsigned int PointsToMicrometres(double points) {
    if (!(points > 0)) return 0;
    return static_cast<unsigned int>(std::lround(points * 25400.0 / 72.0));
}

}  // namespace

void PdPpdCloser::operator()(ppd_file_t* ppd) const { ppdClose(ppd); }

PdPpdHandle_t PdOpenPrinterPpd(const std::string& printerId) {
    if (printerId.empty()) return nullptr;
    const char* copy = cupsGetPPD(printerId.c_str());
    if (copy == nullptr) return nullptr;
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
        if (i != 0) return static_cast<PdLanguage_e>(i);
        break;
    }
    return PdGetAutoDetectedLanguage();
}

PdLanguage_e PdGetPrinterPpdLanguage(const std::string& printerId) {
    return LanguageOf(PdOpenPrinterPpd(printerId).get());
}

bool PdGetPrinterPaperList(PMPrinter printer, std::list<PdPageSizeData>& list) {
    if (printer == nullptr) return false;
    const PdPpdHandle_t ppd = PdOpenPrinterPpd(PrinterId(printer));
    if (ppd == nullptr || ppd->num_sizes <= 0) return false;
    const PdLanguage_e language = LanguageOf(ppd.get());
    list.clear();
    for (int i = 0; i < ppd->num_sizes; ++i) {
        const ppd_size_t& size = ppd->sizes[i];
        if (size.name[0] == '\0') continue;
        PdPageSizeData entry;
        entry.width = PointsToMicrometres(size.width);
        entry.height = PointsToMicrometres(size.length);
        entry.pageSize = sc_nNoPageSize;
        TvUtf8Copy(entry.name, size.name, sizeof entry.name);
        for (std::uint32_t k = 0; k < gc_dfPageSize.optionCount; ++k) {
            const auto& option = gc_dfPageSize.options[k];
            const char* code = option.entries.GetPdlCode(PdPdlLanguages::PdlPpd);
            if (code == nullptr || std::strcmp(code, size.name) != 0) continue;
            entry.pageSize = static_cast<PdPageSize_e>(k);
            const TvUtf8Converter label(LocalizeFeature(language, option.labelId));
            TvUtf8Copy(entry.name, label.c_str(), sizeof entry.name);
            break;
        }
        list.push_back(entry);
    }
    return true;
}
