#include "core/pdl/pjl_import.h"

#include "core/pdl/pjl_export_order.h"
#include "core/pdl/pjl_header.h"

void ImportCoreDataFromPjl(std::string const& pjlText, PdCoreData& record, int indexInfoFlag) {
    const PjlPairs pairs = PjlHeader(pjlText, PjlParseLines, 0);
    const PjlConverterCall call{&pairs, &record, nullptr, nullptr, PdJobKindOther, indexInfoFlag};
    // Reading writes no password, so no step fails.
    for (auto const& step : PjlGetExportOrder()) (void)PjlRunStep(step, call);
}
