// The printer's paper list, apart from the rest of the PPD reading: its paper names come from
// the localisation table, which the filter (reading a queue's PPD for every job) does not link.

#include "core/model/printer_ppd.h"

#include "core/features/feature_definitions.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "util/utf8_converter.h"
#include "util/utf8_text.h"

#include <cups/ppd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

std::string PrinterId(PMPrinter printer) {
    const TvUtf8Converter id(PMPrinterGetID(printer));
    return id.c_str();
}

// Points to micrometres, rounded to the nearest.
unsigned int PointsToMicrometres(double points) {
    if (!(points > 0)) return 0;
    return static_cast<unsigned int>(std::lround(points * 25400.0 / 72.0));
}

// A PPD gives a standard paper in whole points (A4 as 595 x 842, which is 209.9 x 297.0 mm): a
// size within a point of the standard one is that paper, in its exact millimetres.
void TakeStandardSize(PdPageSizeData& entry) {
    const TvDimension exact =
        PdGetPaperSizeExtensions(entry.pageSize, 1000, PdGetPaperSizeAccuracy_Exact);
    constexpr long kPoint = 25400 / 72;
    const auto near = [](unsigned int a, unsigned int b) {
        return std::labs(static_cast<long>(a) - static_cast<long>(b)) <= kPoint;
    };
    if (exact.IsZero() || !near(entry.width, exact.width) || !near(entry.height, exact.height))
        return;
    entry.width = exact.width;
    entry.height = exact.height;
}

}  // namespace

bool PdGetPrinterPaperList(PMPrinter printer, std::list<PdPageSizeData>& list) {
    if (printer == nullptr) return false;
    const PdPpdHandle_t ppd = PdOpenPrinterPpd(PrinterId(printer));
    if (ppd == nullptr || ppd->num_sizes <= 0) return false;
    const PdLanguage_e language = PdGetPpdLanguage(ppd.get());
    list.clear();
    for (int i = 0; i < ppd->num_sizes; ++i) {
        const ppd_size_t& size = ppd->sizes[i];
        if (size.name[0] == '\0') continue;
        PdPageSizeData entry;
        entry.width = PointsToMicrometres(size.width);
        entry.height = PointsToMicrometres(size.length);
        entry.pageSize = kNoPageSize;
        TvUtf8Copy(entry.name, size.name, sizeof entry.name);
        for (std::uint32_t k = 0; k < gc_dfPageSize.optionCount; ++k) {
            const auto& option = gc_dfPageSize.options[k];
            const char* code = option.entries.GetPdlCode(PdPdlLanguages::PdlPpd);
            if (code == nullptr || std::strcmp(code, size.name) != 0) continue;
            entry.pageSize = PdEnumOfNumber<PdPageSize_e>(k);
            TakeStandardSize(entry);
            const TvUtf8Converter label(LocalizeFeature(language, option.labelId));
            TvUtf8Copy(entry.name, label.c_str(), sizeof entry.name);
            break;
        }
        list.push_back(entry);
    }
    return true;
}
