/*
 * Tests a profile for a missing paper size and looks profiles up by index.
 */
#include "core/model/paper_profile.h"

#include "core/model/paper_conversions.h"

bool PdPaperProfileData::IsPaperProfileWithNoPageSize() const {
    return PdIsPaperProfileWithNoPageSize(m_nIndex, m_nPageSize, m_nWidth, m_nHeight);
}

PdPaperProfileData const* PdPaperProfiles_t::find(unsigned short index) const {
    for (auto const& profile : *this) {
        // The pointer leads into the list and dangles once that entry is erased.
        if (profile.m_nIndex == index) return &profile;
    }
    return nullptr;
}
