#pragma once
// The colour profiles that the printer offers: colour configurations, device-link, source and
// simulation profiles, destination profiles and tone curves.

#include <list>

struct PdColorProfileData {
    int m_nKind = 0;        // 0 none, 1 colour configuration, 2 to 7 the named profile kinds
    int m_nIndex = -1;      // the printer's number of a colour configuration, else -1
    int m_nDeviceFlag = 2;  // colour configurations 0 or 1; 2 (unset) for the other kinds
    int m_nReserved = -1;
    char m_szName[512] = {};  // UTF-8, zero-terminated

    // Whether the entry may stand in the list (its kind's fields agree).
    bool IsValid() const;
};

// The profiles in the order the printer reported them.
class PdColorProfiles_t : public std::list<PdColorProfileData> {};
