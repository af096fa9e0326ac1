#pragma once
// The four covers (front and back from the printer's trays, front and back from the post
// inserter) by their settings, and the check that a cover's paper profile has a size its tray
// can feed.

#include "core/constraints/media_catalogue.h"
#include "core/constraints/rule_frame.h"

// A cover's settings, its paper-profile kind, and its trays: "None" is 0, a cover property turns
// the cover on from the first tray, values above the last are no tray.
template <typename DtTray, typename DtSheets, typename DtProfile, typename DtSize, typename DtWidth,
          typename DtHeight, typename DtFeedDir, unsigned int nKind, PdEnum_t<DtTray> nFirstTray,
          PdEnum_t<DtTray> nLastTray>
struct PdCover {
    using Tray = DtTray;
    using Sheets = DtSheets;
    using ProfileIndex = DtProfile;
    using ProfileSize = DtSize;
    using ProfileWidth = DtWidth;
    using ProfileHeight = DtHeight;
    using ProfileFeedDir = DtFeedDir;
    static constexpr auto kKind = static_cast<PaperProfileFeatures_e>(nKind);
    static constexpr PdEnum_t<DtTray> kFirstTray = nFirstTray;
    static constexpr PdEnum_t<DtTray> kLastTray = nLastTray;
};

// The covers from the printer's trays can be printed and glossy, and need a body media that
// goes with them.
struct PdFrontCover : PdCover<DtFrontCoverTray, DtFrontSheets, DtFrontCoverPaperProfileIndex,
                              DtFrontCoverPaperProfileSize, DtFrontCoverPaperProfileWidth,
                              DtFrontCoverPaperProfileHeight, DtFrontCoverPaperProfileFeedDir, 1,
                              PdFrontCoverTray_e::kTray1, PdFrontCoverTray_e::kMBT> {
    using Printed = DtFrontCoverPrinted;
    using Glossy = DtFrontCoverGlossy;
    static constexpr PdMediaDataConstraint_e kBodyMedia = PdMediaDataConstraintFrontCover;
};
struct PdBackCover : PdCover<DtBackCoverTray, DtBackSheets, DtBackCoverPaperProfileIndex,
                             DtBackCoverPaperProfileSize, DtBackCoverPaperProfileWidth,
                             DtBackCoverPaperProfileHeight, DtBackCoverPaperProfileFeedDir, 2,
                             PdBackCoverTray_e::kTray1, PdBackCoverTray_e::kMBT> {
    using Printed = DtBackCoverPrinted;
    using Glossy = DtBackCoverGlossy;
    static constexpr PdMediaDataConstraint_e kBodyMedia = PdMediaDataConstraintBackCover;
};
using PdPIFrontCover = PdCover<DtPIFrontCoverTray, DtPIFrontSheets, DtPIFrontCoverPaperProfileIndex,
                               DtPIFrontCoverPaperProfileSize, DtPIFrontCoverPaperProfileWidth,
                               DtPIFrontCoverPaperProfileHeight, DtPIFrontCoverPaperProfileFeedDir,
                               3, PdPIFrontCoverTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray2>;
using PdPIBackCover = PdCover<DtPIBackCoverTray, DtPIBackSheets, DtPIBackCoverPaperProfileIndex,
                              DtPIBackCoverPaperProfileSize, DtPIBackCoverPaperProfileWidth,
                              DtPIBackCoverPaperProfileHeight, DtPIBackCoverPaperProfileFeedDir, 4,
                              PdPIBackCoverTray_e::kPITray1, PdPIBackCoverTray_e::kPITray2>;

// Whether the cover has one of its trays.
template <typename Cover>
bool PdIsCoverChosen(PdCoreData const& core) {
    auto const tray = core.Member<typename Cover::Tray>().Enum();
    return tray >= Cover::kFirstTray && tray <= Cover::kLastTray;
}

// The bypass tray feeds at most this many cover sheets.
inline constexpr unsigned int kBypassTrayCoverSheets = 250;

// Whether the cover's paper profile gives a page size that `tray` lists as unavailable for the
// profile's feed direction (or for both). A profile without a size, without width or height, or
// on a tray without a list is never refused.
bool PdIsCoverProfileUnavailableInTray(PdCoreData const& core, PdUniversalTray_e tray,
                                       PaperProfileFeatures_e kind, unsigned int profileIndex,
                                       PdPageSize_e profileSize, unsigned int profileWidth,
                                       unsigned int profileHeight, PdFeedDir_e profileFeedDir,
                                       PdInstallableOptions const* options);

// A cover's paper profile whose size its tray cannot feed gives way: the profile index goes to
// 0 when index and size may change, else the tray to "None" when it may.
template <typename Cover>
void ResolvePaperProfileForTray(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Tray = typename Cover::Tray;
    using Index = typename Cover::ProfileIndex;
    if (!PdIsCoverProfileUnavailableInTray(
            core, PdConvertTray(core.Member<Tray>().Enum()), Cover::kKind,
            static_cast<unsigned int>(core.Member<Index>().Val()),
            PdEnumOfNumber<PdPageSize_e>(core.Member<typename Cover::ProfileSize>().Val()),
            core.Member<typename Cover::ProfileWidth>().Val(),
            core.Member<typename Cover::ProfileHeight>().Val(),
            PdEnumOfNumber<PdFeedDir_e>(core.Member<typename Cover::ProfileFeedDir>().Val()),
            params.m_pInstallableOptions)) {
        return;
    }
    if (params.IsTouchable<Index>(core) && params.IsTouchable<typename Cover::ProfileSize>(core)) {
        PdRuleSet<Index>(core, params, PdEnum_t<Index>::kNone);
        return;
    }
    PdSetIfTouchable<Tray>(core, params, PdEnum_t<Tray>::kNone);
}
