#pragma once
// What the per-page list knows of its rows apart from the window: the row groups, the overlap
// rule between two rows, and the count of output lines the entries need.

#include <optional>

#include "core/model/tray_lists.h"

// A row's state after validation; it gives the row's colour.
enum PdPpsRowState_e : int {
    kPpsRowValid = 0,
    kPpsRowLosesPages = 1,    // shares pages with the edited row, keeps some
    kPpsRowNoPages = 2,       // no pages, and not a blank sheet before the first page
    kPpsRowLosesAll = 3,      // shares pages with the edited row, keeps none
    kPpsRowNotAllowed = 4,    // per-page settings, tabs or the booklet forbid it now
    kPpsRowDoesNotFit = 5,    // past what the setting's bytes hold
    kPpsRowTooManyLines = 6,  // the entries need more output lines than allowed
};

bool PdIsPpsSheetRow(PdTrayData const& data);
bool PdIsPpsPageReplacement(PdTrayData const& data);

// The remaining pages of `other` when the edited entry takes its pages from it; nothing when the
// two do not conflict (no shared page, or one of the exemptions). The flags tell whether each
// row, when it is a tab row, prints on the body.
std::optional<PdPageRanges_t> PdPpsRowConflict(PdRangeOf<PdTrayData> const& edited,
                                               bool editedOnBody,
                                               PdRangeOf<PdTrayData> const& other,
                                               bool otherOnBody);

// Whether the record's first tab entry with exactly these pages prints on the body.
bool PdPpsTabPrintsOnBody(PdTrayRanges_t const& stored, PdPageRanges_t const& ranges);

// The output lines the expanded entries need, counting stops once it passes `limit`: an entry
// without pages one line, otherwise its page texts packed into lines of at most 130 characters.
unsigned long PdCountPpsOutputLines(PdTrayRanges_t const& expanded, unsigned long limit);

// The most output lines: 200, less one for each cover tray in use.
unsigned long PdPpsOutputLineLimit(PdCoreData const& record);
