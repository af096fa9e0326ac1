#pragma once
// What the rules know of the printer beyond the record: the selectable page sizes, the paper
// and colour profiles, and whether a plug-in call is being served.

#include <list>

#include "core/model/paper_conversions.h"

class PdPaperProfiles_t;
class PdColorProfiles_t;

// Holds references: the three containers belong to the caller and outlive this object.
class BruFoPrinterData {
public:
    BruFoPrinterData(std::list<PdPageSizeData> const& pageSizes,
                     PdPaperProfiles_t const& paperProfiles, PdColorProfiles_t const& colorProfiles,
                     bool bVaskMode)
        : m_pageSizes(pageSizes),
          m_paperProfiles(paperProfiles),
          m_colorProfiles(colorProfiles),
          m_bVaskMode(bVaskMode) {}

    std::list<PdPageSizeData> const& m_pageSizes;
    PdPaperProfiles_t const& m_paperProfiles;
    PdColorProfiles_t const& m_colorProfiles;
    bool m_bVaskMode;
};
