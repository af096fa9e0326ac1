#pragma once
// What the driver reads from a queue's PPD file: the language it asks the user interface to
// speak and the printer's paper list.

#include "core/features/localization.h"
#include "core/model/paper_conversions.h"
#include "platform/print_manager.h"

#include <list>
#include <memory>
#include <optional>
#include <string>

typedef struct ppd_file_s ppd_file_t;

struct PdPpdCloser {
    void operator()(ppd_file_t* ppd) const;
};
using PdPpdHandle_t = std::unique_ptr<ppd_file_t, PdPpdCloser>;

// The PPD of the CUPS queue `printerId`, read from the temporary copy that CUPS hands out; the
// copy is deleted on every path. Null without an id, a queue or a readable PPD.
PdPpdHandle_t PdOpenPrinterPpd(const std::string& printerId);

// The language that the PPD's LanguageVersion names; for an English PPD, or one naming no
// language of the driver, the language of the user's system. US English for a null PPD.
PdLanguage_e PdGetPpdLanguage(const ppd_file_t* ppd);

// The driver's page size that the PPD's DefaultPageSize names; none for a null PPD or another
// default.
std::optional<PdPageSize_e> PdGetPpdDefaultPageSize(const ppd_file_t* ppd);

// PdUseQueuePaperRegion with the PPD's default paper; nothing for a PPD without one of the
// driver's page sizes as its default.
void PdUseQueuePaperRegionOf(const ppd_file_t* ppd);

// The language of the queue's PPD file, fetched from CUPS; US English when there is none.
PdLanguage_e PdGetPrinterPpdLanguage(const std::string& printerId);

// The papers of the printer's PPD in its order: a page size of the driver's own by its name in
// the PPD's language, any other as a custom size under its PPD name. False, with the list as it
// was, for a null printer or a printer without papers.
[[nodiscard]] bool PdGetPrinterPaperList(PMPrinter printer, std::list<PdPageSizeData>& list);
