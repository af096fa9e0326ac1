#pragma once
// The page numbers of an N-up job as they lie on its sheets.

#include <map>
#include <vector>

enum PageOrderFlags : unsigned int {
    kPageOrderLeftToRight = 0,
    kPageOrderRightToLeft = 1,  // the pages of a row run from right to left
    kPageOrderBottomUp = 2,     // the rows are filled from the bottom
};

struct PageOrderTable {
    // For each sheet, each row and each column, the page number.
    std::vector<std::vector<std::vector<unsigned long>>> arrangement;
    // Position (from 1: sheet by sheet, rows from the top, columns from the left) to page.
    std::map<unsigned long, unsigned long> pageAtPosition;
    unsigned long rows = 0;
    unsigned long columns = 0;
    unsigned long sheets = 0;
    PageOrderFlags order = kPageOrderLeftToRight;
};

// Deals pages 1, 2, 3... out sheet by sheet in the given order; a zero count leaves the table
// empty.
void BuildPageOrderTable(PageOrderTable& table, unsigned long rows, unsigned long columns,
                         unsigned long sheets, PageOrderFlags order);

// The page at the position, 0 when the table has none there.
unsigned long PageAtPosition(const PageOrderTable& table, unsigned long position);
