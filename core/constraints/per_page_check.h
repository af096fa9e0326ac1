#pragma once
// The check of one per-page entry after one of its fields changed: every other field of the entry
// is brought into line with the changed one, the job's settings, the installed options and the
// paper-size and media limits. Only the entry changes.

#include <list>

#include "core/model/core_data.h"
#include "core/model/installable_options.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_profile.h"
#include "core/model/tray_data.h"

// The field of a per-page entry that was just changed, and the check that protects it.
enum PdCheckPpsConstraints_e : unsigned int {
    PdCheckPpsNone = 0,
    PdCheckPpsAll = 1,
    PdCheckPpsPrintType = 2,
    PdCheckPpsInputSlot = 3,
    PdCheckPpsMultipleInsertions = 4,
    PdCheckPpsPunch = 5,
    PdCheckPpsStaple = 6,
    PdCheckPpsPageRanges = 7,
    PdCheckPpsFeedDir = 8,
    PdCheckPpsGlossy = 9,
    PdCheckPpsFinishStapling = 10,
    PdCheckPpsPaperSize = 11,
};

// Checks `entry` after its field `kind` changed (PdCheckPpsAll: the whole entry); the field named
// keeps its value. Null `options`: no limits of installed options. True when the entry changed.
bool PdCheckInnerPpsConstraints(PdCoreData const& core, PdInstallableOptions const* options,
                                PdPaperProfiles_t const& profiles,
                                std::list<PdPageSizeData> const& pageSizes,
                                PdRangeOf<PdTrayData>& entry, PdCheckPpsConstraints_e kind);
