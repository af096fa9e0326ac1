/*
 * Turns the record, the installed options and the caller's profile and page-size lists into
 * disabled and hidden marks on the UI state. Two entry points each run a few helpers; the final
 * page size is worked out in the entry point and handed to the helpers that need it. The helpers
 * read the record and the model and write only to the state. Most size rules work the same way:
 * fetch a list of constraints for a tray, then look for a size and forbidden feed in it.
 */
#include "core/uistate/paper_rules.h"

#include <algorithm>
#include <optional>

#include "core/constraints/accessory_limits.h"
#include "core/constraints/feed_direction.h"
#include "core/constraints/per_page_availability.h"
#include "core/constraints/tray_size_lists.h"
#include "core/constraints/unavailable_paper_sizes.h"
#include "core/model/final_page_size.h"
#include "core/model/media_data.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"
#include "core/uistate/paper_profile_checks.h"

namespace {

using Sizes = std::vector<PdPaperSizeConstraint>;

// The target-size list of the tray the record feeds from; none past the bypass tray.
std::optional<PdPaperSizeConstraint_e> InputSlotConstraintKind(PdCoreData const& record) {
    PdInputSlot_e const slot = record.Member<DtInputSlot>().Enum();
    // Relies on the numbering of the slots: whatever stands above the bypass tray has no list, and
    // the caller then goes on with an empty one.
    if (slot > PdInputSlot_e::kMBT) return std::nullopt;
    return PdInputSlotConstraint(record, slot);
}

// In a constraint entry, a forbidden feed of kAuto stands for both directions. An entry that names
// one edge does not count here, because the size can still be fed the other way.
bool UnavailableInBothDirections(Sizes const& list, PdTargetPaperSize_e size) {
    return std::any_of(list.begin(), list.end(), [size](PdPaperSizeConstraint const& entry) {
        return entry.m_nTargetPaperSize == PdNumberOf(size) &&
               entry.m_nForbiddenFeed == PdNumberOf(PdFeedDir_e::kAuto);
    });
}

void TargetSizesOfInputTray(PdUiState& state, PdUiRuleContext const& context,
                            PdFinalPageSize const& finalSize) {
    // Stays empty when the slot has no list, and then no size below counts as unavailable.
    Sizes list;
    if (auto const kind = InputSlotConstraintKind(context.record))
        GetPaperSizeConstraintsVector(list, &context.options, *kind);
    PdDataTrait const& target = context.record.Member<DtTargetPaperSize>();
    // Brings the page size into the numbering of the target sizes so the two can be compared. With
    // an A4 page and a list that forbids A4 both ways, the loop disables "Auto" as well as A4; if
    // only A3 is forbidden, "Auto" is left alone.
    auto const pageTarget =
        static_cast<unsigned int>(PdPageSizeToTargetPaperSize(finalSize.m_nPageSize));
    for (PdTargetPaperSize_e const size :
         PdEnumRange(PdTargetPaperSize_e::kAuto, PdTargetPaperSize_e::kQRLetterTab)) {
        // This value names no size of its own. PaperProfileValues decides on it from the profile
        // list and the chosen index.
        if (size == PdTargetPaperSize_e::kPaperProfile) continue;
        bool const unavailable = UnavailableInBothDirections(list, size);
        // "Auto" follows the size the page itself needs.
        if (pageTarget == PdNumberOf(size))
            state.DisableValueIf(target, PdNumberOf(PdTargetPaperSize_e::kAuto), unavailable);
        state.DisableValueIf(target, PdNumberOf(size), unavailable);
    }
}

// Gives the sizes that the tray chosen for one cover cannot take. With no tray chosen the list is
// empty, so no profile is disabled for that cover.
template <typename DtTray>
Sizes CoverTraySizes(PdUiRuleContext const& context) {
    Sizes list;
    auto const tray = context.record.Member<DtTray>().Enum();
    if (tray != decltype(tray)::kNone)
        PdGetUnavailableTargetPaperSizesForTray(PdConvertTray(tray), list, &context.options);
    return list;
}

void PaperProfilesPerTray(PdUiState& state, PdUiRuleContext const& context) {
    // The profiles are the values being judged, so without a list there is nothing to mark.
    if (context.params.pPaperProfiles == nullptr) return;
    Sizes main;
    // The main setting is measured against the list for all trays together, whereas each cover
    // below is measured against its own tray.
    PdGetTargetPaperSizesUnavailableInAllTrays(main, &context.options);
    struct Setting {
        PdDataTrait const& index;
        Sizes sizes;
    };
    PdCoreData const& record = context.record;
    // The size lists are gathered once here, before the loop over the profiles, instead of again
    // for each profile. `main` is moved from and must not be read afterwards.
    Setting const settings[] = {
        {record.Member<DtMainPaperProfileIndex>(), std::move(main)},
        {record.Member<DtFrontCoverPaperProfileIndex>(), CoverTraySizes<DtFrontCoverTray>(context)},
        {record.Member<DtBackCoverPaperProfileIndex>(), CoverTraySizes<DtBackCoverTray>(context)},
        {record.Member<DtPIFrontCoverPaperProfileIndex>(),
         CoverTraySizes<DtPIFrontCoverTray>(context)},
        {record.Member<DtPIBackCoverPaperProfileIndex>(),
         CoverTraySizes<DtPIBackCoverTray>(context)},
    };
    // Every profile is checked against every setting, hidden ones included. The profile's index is
    // the value that gets disabled, so one profile can be off for the front cover and still on for
    // the back cover.
    for (PdPaperProfileData const& profile : *context.params.pPaperProfiles)
        for (Setting const& setting : settings)
            state.DisableValueIf(setting.index, profile.m_nIndex,
                                 IsPaperProfileUnavailable(setting.sizes, profile));
}

void FullBleedAndPrintPosition(PdUiState& state, PdUiRuleContext const& context,
                               PdFinalPageSize const& finalSize) {
    PdCoreData const& record = context.record;
    // A booklet with an N-up count other than 1 rules out full bleed by itself, and the model is
    // then not asked at all.
    bool const bookletNUp = PdUiIs<DtLayout, PdLayout_e::kBooklet>(context) &&
                            !PdUiIs<DtNUpCount, PdNUpCount_e::k1>(context);
    bool const bleed =
        !bookletNUp && PdIsFullBleedAllowed(
                           record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                           record.Member<DtCustomPageSizeHeight>(), record.Member<DtPageSizeType>(),
                           finalSize, record.Member<DtImposQuality>(), record.Member<DtLayout>(),
                           record.Member<DtZoom>(), context.params.bPlugInMode);
    state.DisableIf(record.Member<DtFullBleed>(), !bleed);
    // Print position does not depend on quality, layout or zoom, so it can stay on while full
    // bleed is off.
    state.DisableIf(record.Member<DtPrintPosition>(),
                    !PdIsPrintPositionAllowed(record.Member<DtPageSize>(),
                                              record.Member<DtCustomPageSizeWidth>(),
                                              record.Member<DtCustomPageSizeHeight>(), finalSize,
                                              context.params.bPlugInMode));
}

void EnvelopeTrays(PdUiState& state, PdUiRuleContext const& context) {
    PdCoreData const& record = context.record;
    struct TabTray {
        unsigned long value;
        bool envelope;
    };
    // The tray numbers are taken from the first tab setting but applied to both below, so the two
    // enumerations must number trays 3 to 5 alike.
    TabTray const trays[] = {
        {PdNumberOf(PdTab1Tray_e::kTray3),
         PdUiIs<DtMediaTypeTray3, PdMediaTypeTray3_e::kEnvelope>(context)},
        {PdNumberOf(PdTab1Tray_e::kTray4),
         PdUiIs<DtMediaTypeTray4, PdMediaTypeTray4_e::kEnvelope>(context)},
        {PdNumberOf(PdTab1Tray_e::kTray5),
         PdUiIs<DtMediaTypeTray5, PdMediaTypeTray5_e::kEnvelope>(context)},
    };
    // A tray loaded with envelopes cannot supply tabs, so its value goes off in both tab settings.
    for (TabTray const& tray : trays) {
        state.DisableValueIf(record.Member<DtTab1Tray>(), tray.value, tray.envelope);
        state.DisableValueIf(record.Member<DtTab2Tray>(), tray.value, tray.envelope);
    }
    auto const* sizes = context.params.pPageSizes;
    // A missing page-size list counts the same as one without a custom size: the envelope type is
    // then disabled for the automatic tray.
    bool const customSize =
        sizes != nullptr && std::any_of(sizes->begin(), sizes->end(), [](PdPageSizeData const& s) {
            return s.pageSize == kNoPageSize;
        });
    state.DisableValueIf(record.Member<DtMediaTypeAuto>(), PdNumberOf(PdMediaTypeAuto_e::kEnvelope),
                         !customSize);
}

void PaperProfileValues(PdUiState& state, PdUiRuleContext const& context) {
    PdCoreData const& record = context.record;
    // Two separate findings over the visible profiles: whether there is any, and whether the
    // binder can take one of them. A list holding just one visible A4 profile sets the first and
    // leaves the second false, so the target size shows its profile value while the perfect-bind
    // size hides it.
    bool offered = false;
    bool bindable = false;
    if (PdPaperProfiles_t const* profiles = context.params.pPaperProfiles) {
        for (PdPaperProfileData const& profile : *profiles) {
            // A hidden profile counts for neither finding, so a list of hidden profiles acts like
            // an empty one.
            if (profile.m_nHidden != 0) continue;
            offered = true;
            // Passes the global definition itself, because the check recognises it by address.
            bindable =
                bindable || IsPaperProfileSizeAllowed(gc_dfPerfectBindPaperProfileIndex, &profile);
        }
    }
    PdDataTrait const& bindSize = record.Member<DtPerfectBindPaperSize>();
    state.HideValueIf(bindSize, PdNumberOf(PdPerfectBindPaperSize_e::kPaperProfile), !bindable);
    // Hiding depends on the list and disabling on the chosen index, so the value can be shown yet
    // disabled until a profile has been picked.
    state.DisableValueIf(
        bindSize, PdNumberOf(PdPerfectBindPaperSize_e::kPaperProfile),
        record.Member<DtPerfectBindPaperProfileIndex>() == PdPerfectBindPaperProfileIndex_e::kNone);
    PdDataTrait const& target = record.Member<DtTargetPaperSize>();
    state.HideValueIf(target, PdNumberOf(PdTargetPaperSize_e::kPaperProfile), !offered);
    constexpr auto kMainPaper = PaperProfileFeatures_MainPaper;
    // When a page size is not required in a profile, a main profile without one also disables the
    // value, even though an index is chosen.
    bool const noSize =
        !PdIsPageSizeInPaperProfileRequired() && PdIsPaperProfileWithNoPageSize(kMainPaper, record);
    state.DisableValueIf(
        target, PdNumberOf(PdTargetPaperSize_e::kPaperProfile),
        record.Member<DtMainPaperProfileIndex>() == PdMainPaperProfileIndex_e::kNone || noSize);
}

void PerfectBindTrays(PdUiState& state, PdUiRuleContext const& context) {
    PdCoreData const& record = context.record;
    bool anyUsable = false;
    for (PdPerfectBindTray_e const tray :
         PdEnumRange(PdPerfectBindTray_e::kTray1, PdPerfectBindTray_e::kMBT)) {
        // Asks the model for the best tray given this one as the request. Getting the same tray
        // back means it can serve; any other answer means the request was not met, and its value
        // goes off.
        bool const best =
            PdGetBestNormalPerfectBindTray(record, &context.options, tray, false) == tray;
        state.DisableValueIf(record.Member<DtPerfectBindTray>(), PdNumberOf(tray), !best);
        // Perfect-bind tray t is fed from input slot t + 1.
        anyUsable =
            anyUsable ||
            (best && PdGetMediaData(PdValueOfNumber<DtInputSlot>(PdNumberOf(tray) + 1), record)
                         .IsFullyValid());
    }
    // These modes need at least one tray that is usable and whose media is fully known. The blank
    // mode is left out, so having no such tray does not disable it.
    for (PdPerfectBindMode_e mode : {PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land,
                                     PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1})
        state.DisableValueIf(record.Member<DtPerfectBindMode>(), PdNumberOf(mode), !anyUsable);
    // No particular tray asked for; only the binder's own tray left and no post-inserter.
    bool const creaseless =
        PdGetBestNormalPerfectBindTray(record, &context.options, kNoPerfectBindTray, true) ==
            PdPerfectBindTray_e::kPBTray &&
        PdGetFirstAvailablePostInserter(context.options, nullptr) == PdUniversalTray_None;
    // Creasing goes off only when both conditions hold; an available post-inserter is enough to
    // keep it.
    state.DisableIf(record.Member<DtPerfectBindCrease>(), creaseless);
}

void FeedDirections(PdUiState& state, PdUiRuleContext const& context,
                    PdFinalPageSize const& finalSize) {
    PdAllowedFeedDirs_t const allowed = PdGetAllowedFeedingDirection(finalSize);
    std::uint32_t const word = allowed.Get();
    // Compares the whole word and not single bits, so it is true only when exactly one flag is
    // set. A word with both the auto and long-edge flags matches none of the three.
    bool const oneDirection = word == PdAllowedFeedDirAuto || word == PdAllowedFeedDirShortEdge ||
                              word == PdAllowedFeedDirLongEdge;
    PdDataTrait const& feed = context.record.Member<DtFeedDir>();
    // With a single direction there is nothing to choose, and a page sized by a paper profile
    // takes its feed from the profile, however many directions the size would allow.
    state.DisableIf(feed, oneDirection || finalSize.IsByPaperProfile());
    // The values are marked one by one as well, for sizes where the setting stays on but a
    // direction is missing.
    state.DisableValueIf(feed, PdNumberOf(PdFeedDir_e::kAuto),
                         !allowed.IsSet(PdAllowedFeedDirAuto));
    state.DisableValueIf(feed, PdNumberOf(PdFeedDir_e::kLongEdge),
                         !allowed.IsSet(PdAllowedFeedDirLongEdge));
    state.DisableValueIf(feed, PdNumberOf(PdFeedDir_e::kShortEdge),
                         !allowed.IsSet(PdAllowedFeedDirShortEdge));
}

}  // namespace

// Stricter than the check on target sizes, because a profile has a fixed feed: an entry for that
// one direction is already enough. If the list forbids A4 for feed 1, an A4 profile with feed 1 is
// unavailable and one with feed 2 is not, while a kAuto entry stops both. An empty list makes
// nothing unavailable.
bool IsPaperProfileUnavailable(std::vector<PdPaperSizeConstraint> const& list,
                               PdPaperProfileData const& profile) {
    auto const size = static_cast<unsigned int>(PdPageSizeToTargetPaperSize(profile.m_nPageSize));
    auto const feed = static_cast<unsigned int>(profile.m_nFeedDir);
    return std::any_of(list.begin(), list.end(), [&](PdPaperSizeConstraint const& entry) {
        return entry.m_nTargetPaperSize == size &&
               (entry.m_nForbiddenFeed == PdNumberOf(PdFeedDir_e::kAuto) ||
                entry.m_nForbiddenFeed == feed);
    });
}

void PdApplyPaperUiRules(PdUiState& state, PdUiRuleContext const& context) {
    // Computed once and shared by the two helpers that need it, so both judge the same page.
    PdFinalPageSize const finalSize = PdGetFinalPageSize(context.record);
    TargetSizesOfInputTray(state, context, finalSize);
    PaperProfilesPerTray(state, context);
    FullBleedAndPrintPosition(state, context, finalSize);
    EnvelopeTrays(state, context);
    PaperProfileValues(state, context);
}

void PdApplyTrayAndFeedUiRules(PdUiState& state, PdUiRuleContext const& context) {
    PerfectBindTrays(state, context);
    FeedDirections(state, context, PdGetFinalPageSize(context.record));
}
