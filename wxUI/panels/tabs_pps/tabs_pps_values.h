#pragma once
// The values the Tabs per-page panel's files share: the text limits and the blank sheet rule.

#include <cstddef>

#include "app/printer_driver_app.h"
#include "wxUI/panels/tabs_pps/tab_entry_list.h"

namespace tabs_pps {

inline constexpr unsigned long kSectionsPageLimit = 100;
inline constexpr unsigned long kTabTextLength = 1000;
inline constexpr std::size_t kTabTextLines = 3;

inline bool PrintsBlankBeforeFirstPage(PrinterDriverApp& app) {
    return HasBlankSheetBeforeFirstPage(app.GetCoreData());
}

}  // namespace tabs_pps
