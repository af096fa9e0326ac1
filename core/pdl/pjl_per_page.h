#pragma once
// Sheets that differ from the body (covers, post-inserter sheets, pages on another tray or
// paper, blank and tab sheets) as numbered per-page sets: PERPAGESETn with the set's value and
// its paper lines. Sets 1 to 4 belong to the covers, 5 to a sheet before the first page; the
// per-page entries take the numbers that no cover in use and no such sheet reserves, up to 200.
// Also the chapter pages and the per-page form overlays. They write only.

#include <array>
#include <list>
#include <string>

#include "core/model/tray_lists.h"
#include "core/pdl/pjl_special.h"

PjlPlainConverter_t ConvertPjlFrontCover;
PjlPlainConverter_t ConvertPjlBackCover;
PjlPlainConverter_t ConvertPjlPIFrontCover;
PjlPlainConverter_t ConvertPjlPIBackCover;
PjlPlainConverter_t ConvertPjlChapterMode;
// Definition-first; the index-information flag 1 sends inserted tabs as inserted sheets.
void ConvertPjlPageSpecificTrays(PdStringFeature const& feature, PjlPairs const* pairs,
                                 PdCoreData* recordToSet, std::string* out,
                                 PdCoreData const* recordToWrite, PjlJobKind kind,
                                 int indexInfoFlag);
void ConvertPjlPageSpecificForms(PdStringFeature const& feature, PjlPairs const* pairs,
                                 PdCoreData* recordToSet, std::string* out,
                                 PdCoreData const* recordToWrite, PjlJobKind kind,
                                 int indexInfoFlag);

// The highest set number written.
inline constexpr int kMaxPerPageSet = 200;

// The set numbers 1 to 5 that are taken before the per-page entries are numbered.
using PjlReservedSets_t = std::array<bool, 6>;

// The per-page set values of one entry: one "F" value for a sheet before the first page,
// else the pages in texts of at most 130 bytes (highest pages first when they must be split).
// `finish` ends a stapled set ("END").
void BuildPerPageSetValues(PdPPSPrintType_e printType, char const* bindingWord, int tray,
                           PdTPPSTabType_e tab, PdPPSStaple_e staple, PdPPSPunch_e punch,
                           PdPPSFinishStapling_e finish, PdPageRanges_t const& pages,
                           PdCoreData const& record, PdMediaData const* media,
                           std::list<std::string>& values);

// Writes one set per value from number `setNumber` on, skipping reserved numbers before every
// set, and advances the number. Fills the tab descriptions the first time a tab of each tab
// paper is written.
void WritePerPageSetLines(PdCoreData const& record, std::list<std::string> const& values,
                          PdRangeOf<PdTrayData> const& entry, int& setNumber, std::string& index1,
                          std::string& index2, PdMediaData const* media, std::string& out,
                          int indexInfoFlag, PjlReservedSets_t const& reserved);
