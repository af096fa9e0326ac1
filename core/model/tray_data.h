#pragma once
// One per-page paper setting (another paper, tray or finishing for some pages, a blank or tab
// sheet) with its tab data, and a value with the pages it applies to.

#include <list>
#include <string>

#include "core/model/media_data.h"
#include "core/model/page_range.h"
#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"

struct PdPaperProfileData;
struct PdPageSizeData;

// The tab part of a per-page setting.
class PdTabSubData {
public:
    unsigned char m_nPageMode = 0;     // PdTPPSPageMode_e (NoTab: only inserted sheets are tabs)
    unsigned char m_nTabType = 0;      // PdTPPSTabType_e: which tab paper set-up
    unsigned char m_nInsertion = 0;    // PdTPPSInsert_e
    unsigned char m_nTabPosition = 0;  // 0 after the previous tab, else 1..number of tabs
    unsigned char m_nTextColor = 0;    // PdTPPSTabTextColor_e

    // The stored bytes as their settings' values.
    PdTPPSPageMode_e PageMode() const { return PdEnumOfNumber<PdTPPSPageMode_e>(m_nPageMode); }
    PdTPPSTabType_e TabType() const { return PdEnumOfNumber<PdTPPSTabType_e>(m_nTabType); }
    PdTPPSInsert_e Insertion() const { return PdEnumOfNumber<PdTPPSInsert_e>(m_nInsertion); }
    void SetPageMode(PdTPPSPageMode_e mode) {
        m_nPageMode = static_cast<unsigned char>(PdNumberOf(mode));
    }
    void SetTabType(PdTPPSTabType_e type) {
        m_nTabType = static_cast<unsigned char>(PdNumberOf(type));
    }
    void SetInsertion(PdTPPSInsert_e insert) {
        m_nInsertion = static_cast<unsigned char>(PdNumberOf(insert));
    }

    std::string GetTabText() const { return m_text; }
    // A null text stores an empty one; the text ends at its first zero byte.
    void SetTabText(char const* text);
    void SetTabText(std::string const& text);

    bool operator==(PdTabSubData const&) const = default;

private:
    std::string m_text;
};

class PdTrayData {
public:
    enum DeselectPaperProfile_e : unsigned int { DeselectPaperProfile = 0, KeepPaperProfile = 1 };

    PdPPSPrintType_e m_nPrintType{};
    PdPPSInputSlot_e m_nTray{};
    unsigned short m_nSheets = 0;
    std::string m_paperCode;  // the "SameAsBody" or "PaperProfile" code, or a paper's name
    PdPageSize_e m_nPageSize = kNoPageSize;
    unsigned int m_nWidth = 0;  // micrometres
    unsigned int m_nHeight = 0;
    unsigned short m_nPaperProfile = 0;
    unsigned char m_nMediaType = 0;
    unsigned char m_nMediaWeight = 0;
    unsigned char m_nMediaColor = 0;
    std::string m_customColorName;
    unsigned char m_nPrepunched = 0;
    PdPPSPunch_e m_nPunch{};
    PdPPSStaple_e m_nStaple{};
    PdPPSFinishStapling_e m_nFinishStapling{};
    PdPPSFeedDir_e m_nFeedDir{};
    PdPPSGlossy_e m_nGlossy{};
    unsigned short m_nPosition = 0;  // of an inserted tab sheet within its insertion
    PdTabSubData m_tabData;
    std::list<PdTrayData> m_insertedSheets;

    PdTrayData();

    bool IsTab() const {
        return m_nPrintType >= PdPPSPrintType_e::kTab &&
               m_nPrintType <= PdPPSPrintType_e::kInsertTabAfter;
    }
    bool IsBlankInsert() const {
        return m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage ||
               m_nPrintType == PdPPSPrintType_e::kInsertBlankSheet;
    }
    bool IsPITray() const {
        return m_nTray == PdPPSInputSlot_e::kPITray1 || m_nTray == PdPPSInputSlot_e::kPITray2;
    }
    unsigned short GetMultiInsertionCount() const { return m_nSheets; }
    bool IsPaperProfileWithNoPageSize() const;
    bool IsPageSizeSameAsBody() const;
    bool IsPageSizeByPaperProfile() const;

    // Takes size, feed direction and media of the profile; null or index 0 only clears the index.
    void SetToPaperProfile(PdPaperProfileData const* profile);
    void SetPageSizeToSameAsBody(DeselectPaperProfile_e deselect);
    // A paper of a paper list; null means the body's paper.
    void SetToNormalPageSize(PdPageSizeData const* entry);
};

// The paper codes of the per-page paper size.
char const* PdSameAsBodyPaperCode();
char const* PdPaperProfilePaperCode();

template <typename T>
struct PdRangeOf {
    T m_value{};
    PdPageRanges_t m_ranges;
};

// The form number of a per-page form entry that names no form.
inline constexpr unsigned int kNoForm = 0xFFFFFFFFu;

template <>
struct PdRangeOf<unsigned int> {
    unsigned int m_value = kNoForm;
    PdPageRanges_t m_ranges;
};

// The media of the tray a per-page setting prints on; all invalid for a post-inserter tray.
PdMediaData PdGetCurrentMediaData(PdCoreData const& record, PdRangeOf<PdTrayData> const& setting);
