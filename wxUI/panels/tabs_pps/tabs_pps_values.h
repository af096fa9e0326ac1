#pragma once
// The values the Tabs per-page panel's files share: tab data codes and the text limits.

#include <cstddef>

#include "app/printer_driver_app.h"
#include "wxUI/panels/tabs_pps/tab_entry_list.h"

namespace tabs_pps {

inline constexpr unsigned char kPageOnBody = 1;
inline constexpr unsigned char kInsertOff = 0;
inline constexpr unsigned char kInsertBefore = 1;
inline constexpr unsigned char kInsertAfter = 2;
inline constexpr unsigned char kTabBeforeType = 6;
inline constexpr unsigned char kTabAfterType = 7;
inline constexpr unsigned long kSectionsPageLimit = 100;
inline constexpr unsigned long kTabTextLength = 1000;
inline constexpr std::size_t kTabTextLines = 3;

inline bool PrintsBlankBeforeFirstPage(PrinterDriverApp& app) {
    return HasBlankSheetBeforeFirstPage(app.GetCoreData());
}

}  // namespace tabs_pps
