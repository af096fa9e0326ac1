/*
 * Numbers the cells of N-up sheets in filling order, then reads them back in viewing order to get
 * a map from position to page. Building replaces the whole table; lookups only read it.
 */
#include "wxUI/preview/page_order.h"

#include "util/flag_set.h"

void BuildPageOrderTable(PageOrderTable& table, unsigned long rows, unsigned long columns,
                         unsigned long sheets, PageOrderFlags order) {
    table = PageOrderTable{};
    table.rows = rows;
    table.columns = columns;
    table.sheets = sheets;
    table.order = order;
    // The counts are already stored, so an empty table still tells what was asked for.
    if (rows == 0 || columns == 0 || sheets == 0) return;
    const TvFlagSet<PageOrderFlags> flags(order);
    const bool rightToLeft = flags.IsSet(kPageOrderRightToLeft);
    const bool bottomUp = flags.IsSet(kPageOrderBottomUp);
    table.arrangement.assign(sheets, std::vector<std::vector<unsigned long>>(
                                         rows, std::vector<unsigned long>(columns, 0)));
    unsigned long page = 0;
    for (auto& sheet : table.arrangement) {
        for (unsigned long j = 0; j < rows; ++j) {
            // Only the target index is mirrored, while pages keep counting up. With 2 x 2 cells
            // and both flags, page 1 lands in row 1, column 1, which is position 4.
            auto& row = sheet[bottomUp ? rows - 1 - j : j];
            for (unsigned long k = 0; k < columns; ++k)
                row[rightToLeft ? columns - 1 - k : k] = ++page;
        }
    }
    unsigned long position = 0;
    for (const auto& sheet : table.arrangement) {
        for (const auto& row : sheet) {
            // Positions ascend, so the end is always the right hint.
            for (const unsigned long placed : row)
                table.pageAtPosition.emplace_hint(table.pageAtPosition.end(), ++position, placed);
        }
    }
}

unsigned long PageAtPosition(const PageOrderTable& table, unsigned long position) {
    const auto found = table.pageAtPosition.find(position);
    return found == table.pageAtPosition.end() ? 0 : found->second;
}
