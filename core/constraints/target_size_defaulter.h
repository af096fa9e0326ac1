#pragma once
// The function object of the layout rules' target-size search: it holds the final page the search
// compares candidates with, and makes the page the record would give with another target size.

#include "core/model/final_page_size.h"

class Defaulter {
public:
    // The final page is the default one until the search takes the record's.
    Defaulter();

    // The record's final page with `target` as the target paper size (custom target 0 x 0, no
    // name), to be tested with PdIsPageSizeAllowed.
    PdFinalPageSize MakeTestFinalPageSize(PdCoreData const& core, PdTargetPaperSize_e target) const;

    PdFinalPageSize m_finalPageSize;
};
