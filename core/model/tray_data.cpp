/*
 * Keeps a per-page setting's paper code, page size, dimensions and profile index in step as it
 * moves between the body's paper, a paper profile and a named paper. The setters write these
 * fields together, and the IsPageSize tests read the combination back, so changing one field by
 * hand can make a setting match neither test. The media lookup at the end starts from the
 * setting's tray, not from its paper.
 */
#include "core/model/tray_data.h"

#include <cstring>

#include "core/features/feature_definitions.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_profile.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"

void PdTabSubData::SetTabText(char const* text) { m_text = text ? text : ""; }

// Passing on only the C string is what cuts the text: "ab", a zero byte and "cd" store "ab".
void PdTabSubData::SetTabText(std::string const& text) { SetTabText(text.c_str()); }

char const* PdSameAsBodyPaperCode() { return PdGetFeatureOptionCode(gc_dfPPSPaperSize, 0); }

char const* PdPaperProfilePaperCode() { return PdGetFeatureOptionCode(gc_dfPPSPaperSize, 1); }

PdTrayData::PdTrayData() : m_paperCode(PdSameAsBodyPaperCode()) {}

bool PdTrayData::IsPaperProfileWithNoPageSize() const {
    return PdIsPaperProfileWithNoPageSize(m_nPaperProfile, m_nPageSize, m_nWidth, m_nHeight);
}

bool PdTrayData::IsPageSizeSameAsBody() const {
    return m_nPageSize == kNoPageSize && m_nWidth == 0 && m_nHeight == 0 &&
           m_paperCode == PdSameAsBodyPaperCode();
}

bool PdTrayData::IsPageSizeByPaperProfile() const {
    // A named size is enough; without one, both dimensions must be non-zero, so 210000 by 0 is
    // unknown.
    const bool sizeKnown = !(m_nPageSize == kNoPageSize && (m_nWidth == 0 || m_nHeight == 0));
    return m_nPaperProfile != 0 && sizeKnown && m_paperCode == PdPaperProfilePaperCode();
}

void PdTrayData::SetToPaperProfile(PdPaperProfileData const* profile) {
    // Size, media and paper code stay as they were, so a caller that wants the body's paper must
    // reset them too.
    if (!profile || profile->m_nIndex == 0) {
        m_nPaperProfile = 0;
        return;
    }
    m_nPageSize = profile->m_nPageSize;
    m_nPaperProfile = profile->m_nIndex;
    m_nMediaType = static_cast<unsigned char>(profile->m_nMediaType);
    m_nMediaWeight = static_cast<unsigned char>(profile->m_nMediaWeight);
    m_nMediaColor = static_cast<unsigned char>(profile->m_nMediaColor);
    // The length is bounded by the array, as a full one may hold no zero byte.
    m_customColorName.assign(
        profile->m_szCustomMediaColorName,
        strnlen(profile->m_szCustomMediaColorName, sizeof profile->m_szCustomMediaColorName));
    m_nPrepunched = static_cast<unsigned char>(profile->m_nPrepunched);
    m_nFeedDir = PdSiblingValue<PdPPSFeedDir_e>(profile->m_nFeedDir);
    m_nWidth = profile->m_nWidth;
    m_nHeight = profile->m_nHeight;
    // A profile without a size leaves the paper code alone, so a fresh setting still says same as
    // body.
    if (!profile->IsPaperProfileWithNoPageSize()) m_paperCode = PdPaperProfilePaperCode();
}

void PdTrayData::SetPageSizeToSameAsBody(DeselectPaperProfile_e deselect) {
    if (deselect == DeselectPaperProfile) SetToPaperProfile(nullptr);
    m_nPageSize = kNoPageSize;
    m_paperCode = PdSameAsBodyPaperCode();
    m_nWidth = 0;
    m_nHeight = 0;
}

void PdTrayData::SetToNormalPageSize(PdPageSizeData const* entry) {
    // This test reads the old size and index, so it must come before they are overwritten. A
    // profile without a size supplies only media and can stay beside a named paper.
    if (!IsPaperProfileWithNoPageSize()) SetToPaperProfile(nullptr);
    if (!entry) {
        // Here even a profile without a size is dropped.
        SetPageSizeToSameAsBody(DeselectPaperProfile);
        return;
    }
    m_paperCode.assign(entry->name, strnlen(entry->name, sizeof entry->name));
    m_nPageSize = entry->pageSize;
    m_nWidth = entry->width;
    m_nHeight = entry->height;
}

PdMediaData PdGetCurrentMediaData(PdCoreData const& record, PdRangeOf<PdTrayData> const& setting) {
    if (setting.m_value.IsPITray()) return {};
    PdInputSlot_e slot;
    PdConvertTray(PdConvertTray(setting.m_value.m_nTray), slot);
    if (slot == kNoInputSlot) return {};
    return PdGetMediaData(slot, record);
}
