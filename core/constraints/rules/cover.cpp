#include "core/constraints/rules/cover.h"

#include <cstdint>
#include <vector>

#include "core/constraints/per_page_availability.h"
#include "core/model/paper_numberings.h"

bool PdIsCoverProfileUnavailableInTray(PdCoreData const& core, PdUniversalTray_e tray,
                                       PaperProfileFeatures_e kind, unsigned int profileIndex,
                                       PdPageSize_e profileSize, unsigned int profileWidth,
                                       unsigned int profileHeight, PdFeedDir_e profileFeedDir,
                                       PdInstallableOptions const* options) {
    if (profileIndex == 0 || PdIsPaperProfileWithNoPageSize(kind, core)) return false;
    // Without both lengths the final page size would fall back to the job's default A4 and
    // refuse the cover for a size it does not have.
    if (profileWidth == 0 || profileHeight == 0) return false;
    std::vector<PdPaperSizeConstraint> unavailable;
    PdGetUnavailableTargetPaperSizesForTray(tray, unavailable, options);
    if (unavailable.empty()) return false;
    PdFinalPageSize const page = PdGetFinalPageSize(
        PdPageSize_e::kA4, 0, 0, "", PdPageSizeType_e::kNotFromEngine, PdFeedDir_e::kAuto,
        PdTargetPaperSize_e::kPaperProfile, 0, 0, "", profileSize, profileWidth, profileHeight,
        profileFeedDir, PdLayout_e::kNone, PdNUpCount_e::k1, core.Member<DtOrientation>().Enum(),
        core.Member<DtBinding>().Enum(), core.Member<DtStaple>().Enum(),
        core.Member<DtPunch>().Enum(), core.Member<DtFold>().Enum(), PdGetPaperSizeAccuracy_Exact);
    auto const target = static_cast<std::uint32_t>(PdPageSizeToTargetPaperSize(page.m_nPageSize));
    auto const feed = static_cast<std::uint32_t>(page.m_nFeedDir);
    for (PdPaperSizeConstraint const& entry : unavailable) {
        if (entry.m_nTargetPaperSize == target &&
            (entry.m_nForbiddenFeed == kAnyFeedForbidden || entry.m_nForbiddenFeed == feed)) {
            return true;
        }
    }
    return false;
}
