#include "core/model/color_profiles.h"

bool PdColorProfileData::IsValid() const {
    const bool named = m_szName[0] != '\0';
    if (m_nKind == 0) return !named && m_nIndex == -1;
    if (m_nKind == 1)
        return m_nDeviceFlag != 2 && (named || m_nDeviceFlag == 1) && m_nIndex >= 1 &&
               m_nIndex <= 2147483646;
    if (m_nKind >= 2 && m_nKind <= 7) return m_nDeviceFlag == 2 && named && m_nIndex == -1;
    return false;
}
