#pragma once
// The paper a job really ends on: after the target paper size, the main paper profile and the
// layout's page multiplication, with the sheet's orientation and feed direction.

#include "core/model/paper_conversions.h"
#include "core/model/tray_data.h"
#include "util/dimension.h"

// Where a final page size came from.
enum PdFinalPageSizeSource_e : unsigned int {
    PdFinalPageSizeNotComputed = 0,
    PdFinalPageSizeFromPageSizeAndLayout = 1,
    PdFinalPageSizeFromTargetPaperSize = 2,
    PdFinalPageSizeFromMainPaperProfile = 3,
    PdFinalPageSizeFromPerPageSetting = 4,
    PdFinalPageSizeFromPerPagePaperProfile = 5,
};

struct PdFinalPageSize {
    PdPageSize_e m_nPageSize;   // 26 custom
    unsigned int m_nWidth = 0;  // micrometres, portrait
    unsigned int m_nHeight = 0;
    char m_szName[128] = {};  // a custom or target paper's name
    PdFeedDir_e m_nFeedDir{};
    PdOrientation_e m_nOrientation{};  // of the printed sheet; 2 not determined
    PdBinding_e m_nBinding{};
    bool m_bBindingSideRelevant = false;
    PdFinalPageSizeSource_e m_nSource = PdFinalPageSizeNotComputed;

    // The user's default page size, everything else zero.
    PdFinalPageSize();

    // The page size is `size` and, for a custom size, so are width and height.
    bool IsEqual(PdPageSize_e size, unsigned long width, unsigned long height) const;
    bool IsByPaperProfile() const;
    bool IsByPerPageSetting() const;
};

// The size of the sheet a layout prints the pages on, in units of 1/`factor` mm; either result
// may be null. Results stay untouched for a standard size without a table row.
void CalculatePageSizeFromLayout(PdLayout_e layout, PdPageSize_e pageSize,
                                 TvDimension const& customSize, unsigned int factor,
                                 PdGetPaperSizeAccuracy_e accuracy, PdPageSize_e* resultSize,
                                 TvDimension* resultDimension);

// Sizes in the units of the record's size settings.
PdFinalPageSize PdGetFinalPageSize(
    PdPageSize_e pageSize, unsigned int customWidth, unsigned int customHeight,
    char const* pageSizeName, PdPageSizeType_e pageSizeType, PdFeedDir_e feedDir,
    PdTargetPaperSize_e targetPaperSize, unsigned int customTargetWidth,
    unsigned int customTargetHeight, char const* targetPaperSizeName, PdPageSize_e profileSize,
    unsigned int profileWidth, unsigned int profileHeight, PdFeedDir_e profileFeedDir,
    PdLayout_e layout, PdNUpCount_e nup, PdOrientation_e orientation, PdBinding_e binding,
    PdStaple_e staple, PdPunch_e punch, PdFold_e fold, PdGetPaperSizeAccuracy_e accuracy);
// The job's final page size.
PdFinalPageSize PdGetFinalPageSize(PdCoreData const& record);
// The final page size of the pages of a per-page setting.
PdFinalPageSize PdGetFinalPageSize(PdCoreData const& record, PdRangeOf<PdTrayData> const& setting);
