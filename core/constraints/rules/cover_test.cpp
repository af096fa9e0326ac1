// The check that a cover's paper profile has a size its tray can feed, for each of the four
// covers: from the cover's tray rule the profile gives way, from its profile-size rule the tray.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/cover_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"

namespace {

// Runs the cover size check from both ends for each cover type: setting the tray should cost the
// cover its profile, and setting the profile size should cost it its tray. RunSizeCheck swaps in
// one list of unavailable sizes after another, while RunSizeCheckBadInput keeps one list and
// varies the record. Both build on the A3 profile from PdCoverA3Profile and leave running and
// comparing to PdRunCoverCases. Each test's rules alias leaves out the two settings under test,
// whose bodies have to run.
constexpr auto sc_a3 = PdTargetPaperSize_e::kA3;
constexpr auto sc_a4 = PdTargetPaperSize_e::kA4;
constexpr std::uint32_t kCover_nCustomTarget = 28;  // one past the target sizes' options

// One content for a tray's list of unavailable sizes and the verdict expected for it; the name
// goes into the failure trace.
struct TrayList {
    std::string name;
    std::vector<PdPaperSizeConstraint> unavailable;
    bool bRefused;  // for an A3 profile fed long edge first
};

// The profile is A3 fed long edge, so an entry counts when it names A3 with that direction or with
// none. In the last list the A4 entry and the short-edge A3 entry are both passed over and the
// third refuses, so a search that stopped at the first A3 entry would fail here.
std::vector<TrayList> const& TrayLists() {
    static std::vector<TrayList> const lists = {
        {"A3 in neither direction", {PdForbiddenSize(sc_a3)}, true},
        {"A3 fed long edge", {PdForbiddenSize(sc_a3, PdFeedDir_e::kLongEdge)}, true},
        {"A3 only fed short edge", {PdForbiddenSize(sc_a3, PdFeedDir_e::kShortEdge)}, false},
        {"another size", {PdForbiddenSize(sc_a4)}, false},
        {"the first entry that matches, after others",
         {PdForbiddenSize(sc_a4), PdForbiddenSize(sc_a3, PdFeedDir_e::kShortEdge),
          PdForbiddenSize(sc_a3, PdFeedDir_e::kLongEdge)},
         true},
    };
    return lists;
}

// `Cover` in tray `tray`, whose unavailable sizes `kind` lists.
template <typename Cover>
void RunSizeCheck(PdEnum_t<typename Cover::Tray> tray, PdPaperSizeConstraint_e kind, bool unit) {
    using Tray = typename Cover::Tray;
    using Index = typename Cover::ProfileIndex;
    using Size = typename Cover::ProfileSize;
    // Without this the tray rule of a front or back cover could set the tray to "None" because of
    // the body media, and the outcome would no longer depend on the size alone.
    PdCoverMediaAllowAll const media;
    PdValues const profile = PdCoverA3Profile<Cover>();
    PdValues const inTray = PdJoin(profile, {PdV<Tray>(tray)});
    for (TrayList const& list : TrayLists()) {
        SCOPED_TRACE(list.name);
        // Lives for one pass of the loop, so each list is in force for both runs below and gone
        // before the next one is installed.
        PdPaperSizeCatalogueOverride const unavailable(kind, list.unavailable);
        PdValues const indexGoes =
            list.bRefused ? PdValues{PdV<Index>(PdEnum_t<Index>::kNone)} : PdValues{};
        // The profile can go only if index and size may both change. With either one on the stack
        // the rule falls back to the tray, which is itself being set, so nothing moves. The second
        // case spells out an empty result because its target is the size: dropping that from the
        // expected values would still leave the index in them.
        PdRunCoverCases<Tray>({{"the tray is chosen", profile, tray, indexGoes, PdM<Index>()},
                               {"the tray is chosen while the size is being set", profile, tray,
                                indexGoes, PdM<Size>(), PdValues{}}},
                              unit);
        // The tray's own rule would drop the profile as well.
        std::optional<PdHoldGenericBody<Tray>> trayHeld;
        // Created only after the tray cases, which need the tray's body to run, and destroyed at
        // the end of the pass so that the next list finds it running again.
        if (unit) trayHeld.emplace();
        PdValues const trayGoes =
            list.bRefused ? PdValues{PdV<Tray>(PdEnum_t<Tray>::kNone)} : PdValues{};
        // The start already holds A3, so the size is set to the value it has. Being set, it cannot
        // change, which rules out dropping the profile and leaves the tray to go to "None"; with
        // the tray on the stack too, the record stays as it is.
        PdRunCoverCases<Size>(
            {{"the size is set", inTray, PdValueOfNumber<Size>(PdNumberOf(PdPageSize_e::kA3)),
              trayGoes, PdM<Tray>()}},
            unit);
    }
}

// Profiles from a record that was not verified: lengths at the 32-bit limit still give their
// size; a profile without lengths, without a number or on a tray out of range is never refused.
template <typename Cover>
void RunSizeCheckBadInput(PdEnum_t<typename Cover::Tray> tray, PdPaperSizeConstraint_e kind,
                          bool unit) {
    using Tray = typename Cover::Tray;
    using Width = typename Cover::ProfileWidth;
    using Height = typename Cover::ProfileHeight;
    using Size = typename Cover::ProfileSize;
    using Index = typename Cover::ProfileIndex;
    constexpr auto kA3Size = PdValueOfNumber<Size>(PdNumberOf(PdPageSize_e::kA3));
    constexpr long long kMost = std::numeric_limits<std::uint32_t>::max();
    // All three sizes are forbidden in both directions, so a case that expects no change passes
    // because the profile is skipped, not because its size is missing from the list.
    PdPaperSizeCatalogueOverride const unavailable(
        kind,
        {PdForbiddenSize(sc_a3), PdForbiddenSize(sc_a4), PdForbiddenSize(kCover_nCustomTarget)});
    // The cases append entries for settings already in this list, such as a width of 0 after
    // 2970000, and count on the later entry to win.
    PdValues const inTray = PdJoin(PdCoverA3Profile<Cover>(), {PdV<Tray>(tray)});
    std::optional<PdHoldGenericBody<Tray>> trayHeld;
    if (unit) trayHeld.emplace();
    // No case names a target, so each runs only with the stack free.
    PdRunCoverCases<Size>(
        {{"lengths at the limit",
          PdJoin(inTray, {PdV<Width>(kMost), PdV<Height>(kMost)}),
          kA3Size,
          {PdV<Tray>(PdEnum_t<Tray>::kNone)}},
         {"a custom profile of 0 x 0",
          PdJoin(inTray, {PdV<Width>(0), PdV<Height>(0)}),
          PdValueOfNumber<Size>(PdNumberOf(kNoPageSize)),
          {}},
         {"an A3 profile of 0 x 0", PdJoin(inTray, {PdV<Width>(0), PdV<Height>(0)}), kA3Size, {}},
         {"an A3 profile without height", PdJoin(inTray, {PdV<Height>(0)}), kA3Size, {}},
         {"no profile", PdJoin(inTray, {PdV<Index>(PdEnum_t<Index>::kNone)}), kA3Size, {}},
         {"a tray out of range",
          PdJoin(inTray, {PdV<Tray>(PdValueOfNumber<Tray>(PdNumberOf(Cover::kLastTray) + 1))}),
          kA3Size,
          {}}},
        unit);
}

using FrontCoverSizeRules = PdHoldOtherRuleBodies<DtFrontCoverTray, DtFrontCoverPaperProfileSize>;

PD_RULE_TEST(FrontCoverSizeCheck, TheProfileOrTheTrayGivesWay, FrontCoverSizeRules) {
    // The constraint kind has to belong to the tray passed with it; otherwise the override fills a
    // list that the check does not read for this cover.
    RunSizeCheck<PdFrontCover>(PdFrontCoverTray_e::kTray2, PdPaperSizeConstraintTray2, unit);
    RunSizeCheckBadInput<PdFrontCover>(PdFrontCoverTray_e::kTray2, PdPaperSizeConstraintTray2,
                                       unit);
}

using BackCoverSizeRules = PdHoldOtherRuleBodies<DtBackCoverTray, DtBackCoverPaperProfileSize>;

PD_RULE_TEST(BackCoverSizeCheck, TheProfileOrTheTrayGivesWay, BackCoverSizeRules) {
    // The bypass tray takes the list cases and tray 5 the bad input, so both sorts of tray are
    // checked.
    RunSizeCheck<PdBackCover>(PdBackCoverTray_e::kMBT, PdPaperSizeConstraintMBT, unit);
    RunSizeCheckBadInput<PdBackCover>(PdBackCoverTray_e::kTray5, PdPaperSizeConstraintTray5, unit);
}

using PIFrontCoverSizeRules =
    PdHoldOtherRuleBodies<DtPIFrontCoverTray, DtPIFrontCoverPaperProfileSize>;

PD_RULE_TEST(PIFrontCoverSizeCheck, TheProfileOrTheTrayGivesWay, PIFrontCoverSizeRules) {
    RunSizeCheck<PdPIFrontCover>(PdPIFrontCoverTray_e::kPITray1, PdPaperSizeConstraintPITray1,
                                 unit);
    RunSizeCheckBadInput<PdPIFrontCover>(PdPIFrontCoverTray_e::kPITray2,
                                         PdPaperSizeConstraintPITray2, unit);
}

using PIBackCoverSizeRules =
    PdHoldOtherRuleBodies<DtPIBackCoverTray, DtPIBackCoverPaperProfileSize>;

PD_RULE_TEST(PIBackCoverSizeCheck, TheProfileOrTheTrayGivesWay, PIBackCoverSizeRules) {
    RunSizeCheck<PdPIBackCover>(PdPIBackCoverTray_e::kPITray2, PdPaperSizeConstraintPITray2, unit);
    RunSizeCheckBadInput<PdPIBackCover>(PdPIBackCoverTray_e::kPITray1, PdPaperSizeConstraintPITray1,
                                        unit);
}

}  // namespace
