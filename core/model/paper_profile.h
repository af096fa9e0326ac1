#pragma once
// A paper profile of the printer: a named paper with its size, feed direction and media, and
// the list of them that the printer data holds.

#include <list>

#include "core/model/core_data.h"
#include "core/model/setting_markers.h"

struct PdPaperProfileData {
    unsigned short m_nIndex = 0;  // 0: no profile
    char m_szName[201] = {};
    PdPageSize_e m_nPageSize = kNoPageSize;
    unsigned int m_nWidth = 0;  // micrometres
    unsigned int m_nHeight = 0;
    PdFeedDir_e m_nFeedDir = kNoFeedDir;
    PdMediaTypeAuto_e m_nMediaType = kNoMediaType;
    PdMediaWeightAuto_e m_nMediaWeight = kNoMediaWeight;
    PdMediaColorAuto_e m_nMediaColor = kNoMediaColor;
    char m_szCustomMediaColorName[21] = {};
    PdMediaPrepunchedAuto_e m_nPrepunched = kNoMediaPrepunched;
    PdWeightUnitAuto_e m_nWeightUnit = kNoWeightUnit;
    unsigned char m_nHidden = 0;

    // A profile is chosen whose paper has no size of its own.
    bool IsPaperProfileWithNoPageSize() const;
};

// The profiles in the order they were added.
class PdPaperProfiles_t : public std::list<PdPaperProfileData> {
public:
    // The first profile with that index; null when there is none.
    PdPaperProfileData const* find(unsigned short index) const;
};
