/*
 * Builds records, runs both sets of rules over them and asks which settings and values end up
 * disabled or hidden. Evaluation does the running in its constructor and answers from the stored
 * state afterwards. Tests about forbidden sizes put their own short lists into the catalogue, so
 * they do not depend on its usual contents. Tests about feed directions and perfect-bind trays
 * take their expectations from the same model functions the rules call, so they check how the
 * answers are applied, with extra guards against passing on no data.
 */
#include "core/uistate/paper_rules.h"

#include <gtest/gtest.h>

#include "core/constraints/accessory_limits.h"
#include "core/constraints/catalogue_override.h"
#include "core/constraints/feed_direction.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/final_page_size.h"
#include "core/model/media_data.h"
#include "core/model/paper_conversions.h"
#include "core/uistate/testing/ui_state_test_support.h"

namespace {

// The state after the paper rules, or after the tray and feed rules.
struct Evaluation {
    // Copies all three inputs, so temporaries such as the default options may end with the call.
    // The params copy still holds bare pointers, and the queries use it too, so the profile and
    // page-size lists behind them must outlive the Evaluation.
    explicit Evaluation(PdCoreData const& record, PdUiStateParams params = {},
                        PdInstallableOptions const& options = PdInstallableOptionsBuilder().Build())
        : m_record(record), m_options(options), m_params(params) {
        // Bound to the members and not to the arguments, so the queries later see the same data as
        // the rules did.
        PdUiRuleContext const context{m_record, m_options, m_params};
        PdApplyPaperUiRules(m_state, context);
        // Runs after the paper rules on the same state, so a query sees the marks of both.
        PdApplyTrayAndFeedUiRules(m_state, context);
        // The rules worked on the copy, so comparing it byte for byte with the caller's record
        // shows whether any rule changed its input.
        EXPECT_EQ(std::memcmp(&m_record, &record, sizeof record), 0);
    }
    bool Disabled(PdUiCaseTarget const& target) const {
        return PdUiIsOff(m_state, PdUiRuleForm_e::Disable, target, {m_record, m_options, m_params});
    }
    bool Hidden(PdUiCaseTarget const& target) const {
        return PdUiIsOff(m_state, PdUiRuleForm_e::Hide, target, {m_record, m_options, m_params});
    }

    PdCoreData m_record;
    PdInstallableOptions m_options;
    PdUiStateParams m_params;
    PdUiState m_state;
};

// Paper profile `index` as a value of the profile setting Dt.
template <typename Dt>
PdUiCaseTarget PaperRulesProfile(unsigned index) {
    return PdUiValue<Dt>(PdValueOfNumber<Dt>(index));
}

// Width and height keep their defaults; a test that needs the binder to accept the profile has to
// set them itself.
PdPaperProfileData Profile(unsigned short index, PdPageSize_e size, unsigned int feed = 3,
                           unsigned char hidden = 0) {
    PdPaperProfileData profile;
    profile.m_nIndex = index;
    profile.m_nPageSize = size;
    profile.m_nFeedDir = PdEnumOfNumber<PdFeedDir_e>(feed);
    profile.m_nHidden = hidden;
    return profile;
}

TEST(PaperUiRules, TargetSizesTheInputTrayCannotTake) {
    // These objects are not read again; constructing them is what puts the lists in place. An
    // entry without a second argument forbids both feed directions, one with a number forbids only
    // that direction.
    PdPaperSizeCatalogueOverride const automatic(
        PdPaperSizeConstraintAutoTray,
        {PdForbiddenSize(PdTargetPaperSize_e::kA3), PdForbiddenSize(PdTargetPaperSize_e::kB4, 1)});
    PdPaperSizeCatalogueOverride const thick8(PdPaperSizeConstraintAutoTrayThick8,
                                              {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    PdCoreData const a4 = PdCoreDataBuilder()
                              .Set<DtPageSize>(PdPageSize_e::kA4)
                              .Set<DtInputSlot>(PdInputSlot_e::kAuto)
                              .Set<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick6)
                              .Build();
    Evaluation const normal(a4);
    // A3 is forbidden both ways and goes off, whereas B4 loses one direction and stays.
    EXPECT_TRUE(normal.Disabled(PdUiValue<DtTargetPaperSize>(PdTargetPaperSize_e::kA3)));
    EXPECT_FALSE(normal.Disabled(PdUiValue<DtTargetPaperSize>(PdTargetPaperSize_e::kB4)))
        << "one feed direction only";
    EXPECT_FALSE(normal.Disabled(PdUiValue<DtTargetPaperSize>(PdTargetPaperSize_e::kA4)));
    // The page is A4, which this list leaves free, so "Auto" stays on with it.
    EXPECT_FALSE(normal.Disabled(PdUiValue<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)));

    // Thick8 in the automatic tray takes its own list; the page's own size goes with "Auto".
    Evaluation const heavy(
        PdCoreDataBuilder(a4).Set<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick8).Build());
    EXPECT_FALSE(heavy.Disabled(PdUiValue<DtTargetPaperSize>(PdTargetPaperSize_e::kA3)));
    EXPECT_TRUE(heavy.Disabled(PdUiValue<DtTargetPaperSize>(PdTargetPaperSize_e::kA4)));
    EXPECT_TRUE(heavy.Disabled(PdUiValue<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)));
}

TEST(PaperUiRules, PaperProfilesTheCoverTrayCannotFeed) {
    PdPaperSizeCatalogueOverride const tray1(
        PdPaperSizeConstraintTray1,
        {PdForbiddenSize(PdTargetPaperSize_e::kA4), PdForbiddenSize(PdTargetPaperSize_e::kA3, 2)});
    PdPaperProfiles_t profiles;
    // One profile for each outcome: A4 is forbidden both ways, A3 with short-edge feed hits the
    // entry for direction 2, and A3 with long-edge feed passes it.
    profiles.push_back(Profile(3, PdPageSize_e::kA4));
    profiles.push_back(Profile(4, PdPageSize_e::kA3, PdNumberOf(PdFeedDir_e::kShortEdge)));
    profiles.push_back(Profile(5, PdPageSize_e::kA3, PdNumberOf(PdFeedDir_e::kLongEdge)));
    PdUiStateParams params;
    params.pPaperProfiles = &profiles;
    Evaluation const cover(
        PdCoreDataBuilder().Set<DtFrontCoverTray>(PdFrontCoverTray_e::kTray1).Build(), params);
    EXPECT_TRUE(cover.Disabled(PaperRulesProfile<DtFrontCoverPaperProfileIndex>(3)));
    EXPECT_TRUE(cover.Disabled(PaperRulesProfile<DtFrontCoverPaperProfileIndex>(4)));
    EXPECT_FALSE(cover.Disabled(PaperRulesProfile<DtFrontCoverPaperProfileIndex>(5)))
        << "the other feed direction";
    // The same profile is off for the front cover, so this shows that each cover is judged by its
    // own tray.
    EXPECT_FALSE(cover.Disabled(PaperRulesProfile<DtBackCoverPaperProfileIndex>(3)))
        << "no back cover tray";

    // With no cover tray chosen, each cover setting gets an empty list, so even the A4 profile
    // stays available. The main setting is not asked, since it does not depend on a cover tray.
    Evaluation const noCover(PdCoreDataBuilder().Build(), params);
    for (PdUiCaseTarget const& profile : {PaperRulesProfile<DtFrontCoverPaperProfileIndex>(3),
                                          PaperRulesProfile<DtBackCoverPaperProfileIndex>(3),
                                          PaperRulesProfile<DtPIFrontCoverPaperProfileIndex>(3),
                                          PaperRulesProfile<DtPIBackCoverPaperProfileIndex>(3)})
        EXPECT_FALSE(noCover.Disabled(profile)) << profile;
}

TEST(PaperUiRules, AProfileIsUnavailableForItsOwnFeedDirection) {
    // Calls the function directly with one entry that forbids feed 1. The lines below match it,
    // then change the feed, then the size, then empty the list, so each condition is shown to
    // matter by itself.
    std::vector<PdPaperSizeConstraint> const list = {PdForbiddenSize(PdTargetPaperSize_e::kA4, 1)};
    EXPECT_TRUE(IsPaperProfileUnavailable(list, Profile(1, PdPageSize_e::kA4, 1)));
    EXPECT_FALSE(IsPaperProfileUnavailable(list, Profile(1, PdPageSize_e::kA4, 2)));
    EXPECT_FALSE(IsPaperProfileUnavailable(list, Profile(1, PdPageSize_e::kA3, 1)));
    EXPECT_FALSE(IsPaperProfileUnavailable({}, Profile(1, PdPageSize_e::kA4, 1)));
}

TEST(PaperUiRules, FullBleedAndPrintPosition) {
    PdCoreData const a4 = PdCoreDataBuilder().Set<DtPageSize>(PdPageSize_e::kA4).Build();
    Evaluation const plain(a4);
    EXPECT_TRUE(plain.Disabled(PdUiWhole<DtFullBleed>())) << "no room around the page";
    EXPECT_TRUE(plain.Disabled(PdUiWhole<DtPrintPosition>())) << "the page fills the sheet";
    // Raising the quality is the only change from the plain record, and it is enough to allow full
    // bleed.
    Evaluation const high(
        PdCoreDataBuilder(a4).Set<DtImposQuality>(PdImposQuality_e::kHigh).Build());
    EXPECT_FALSE(high.Disabled(PdUiWhole<DtFullBleed>()));
    // Keeps the high quality that allowed full bleed just above, so it is the booklet with two
    // pages that turns it off again.
    Evaluation const booklet(PdCoreDataBuilder(a4)
                                 .Set<DtImposQuality>(PdImposQuality_e::kHigh)
                                 .Set<DtLayout>(PdLayout_e::kBooklet)
                                 .Set<DtNUpCount>(PdNUpCount_e::k2)
                                 .Build());
    EXPECT_TRUE(booklet.Disabled(PdUiWhole<DtFullBleed>()));
    // An A4 page on an A3 sheet has room to move, so a print position can be chosen.
    Evaluation const onA3(
        PdCoreDataBuilder(a4).Set<DtTargetPaperSize>(PdTargetPaperSize_e::kA3).Build());
    EXPECT_FALSE(onA3.Disabled(PdUiWhole<DtPrintPosition>()));
    // Same record as the first case. Plug-in mode alone turns both settings back on, without high
    // quality or a larger sheet.
    Evaluation const plugIn(a4, PdUiStateParams{.bPlugInMode = true});
    EXPECT_FALSE(plugIn.Disabled(PdUiWhole<DtPrintPosition>()));
    EXPECT_FALSE(plugIn.Disabled(PdUiWhole<DtFullBleed>()));
}

TEST(PaperUiRules, EnvelopesAndTabTrays) {
    // The envelope number comes from the automatic tray's media types and is used for tray 4, so
    // this relies on both enumerations giving envelopes the same number.
    PdCoreData const record = PdCoreDataBuilder()
                                  .Set<DtMediaTypeTray4>(PdValueOfNumber<DtMediaTypeTray4>(
                                      PdNumberOf(PdMediaTypeAuto_e::kEnvelope)))
                                  .Build();
    Evaluation const noCustomSize(record);
    EXPECT_TRUE(noCustomSize.Disabled(PdUiValue<DtTab1Tray>(PdTab1Tray_e::kTray4)));
    EXPECT_TRUE(noCustomSize.Disabled(PdUiValue<DtTab2Tray>(PdTab2Tray_e::kTray4)));
    // Tray 3 does not hold envelopes, so only the value of the loaded tray may go off.
    EXPECT_FALSE(noCustomSize.Disabled(PdUiValue<DtTab1Tray>(PdTab1Tray_e::kTray3)));
    EXPECT_TRUE(noCustomSize.Disabled(PdUiValue<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)));

    // The custom size comes second, so finding it takes a search beyond the first entry.
    std::list<PdPageSizeData> sizes(2);
    sizes.front().pageSize = PdPageSize_e::kA4;
    sizes.back().pageSize = kNoPageSize;
    PdUiStateParams params;
    params.pPageSizes = &sizes;
    EXPECT_FALSE(Evaluation(record, params)
                     .Disabled(PdUiValue<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)));
}

TEST(PaperUiRules, PaperProfileValueOfTheSizeSettings) {
    struct Case {
        char const* name;
        std::vector<PdPaperProfileData> profiles;
        bool targetHidden;
        bool bindHidden;
    };
    // 200 by 300 mm in thousandths, with no standard size: inside the binder's limits, so this
    // profile can be bound.
    PdPaperProfileData bindable = Profile(7, kNoPageSize);
    bindable.m_nWidth = 200000;
    bindable.m_nHeight = 300000;
    // The profile value of each setting is hidden for its own reason. An excluded profile counts
    // for neither; a visible A4 profile is enough for the target size but not for the binder,
    // which takes custom sizes only; adding the bindable one shows both values.
    Case const cases[] = {
        {"no profile", {}, true, true},
        {"only excluded profiles", {Profile(1, PdPageSize_e::kA4, 3, 1)}, true, true},
        {"a profile the binder cannot take", {Profile(1, PdPageSize_e::kA4)}, false, true},
        {"one it can take", {Profile(1, PdPageSize_e::kA4), bindable}, false, false},
    };
    for (Case const& c : cases) {
        // Declared ahead of the Evaluation below, which keeps a pointer to this list.
        PdPaperProfiles_t profiles;
        for (PdPaperProfileData const& profile : c.profiles) profiles.push_back(profile);
        PdUiStateParams params;
        params.pPaperProfiles = &profiles;
        Evaluation const e(PdCoreDataBuilder().Build(), params);
        EXPECT_EQ(e.Hidden(PdUiValue<DtTargetPaperSize>(PdTargetPaperSize_e::kPaperProfile)),
                  c.targetHidden)
            << c.name;
        EXPECT_EQ(
            e.Hidden(PdUiValue<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_e::kPaperProfile)),
            c.bindHidden)
            << c.name;
        // Holds in all four cases, because disabling looks at the chosen main profile and not at
        // the list. A value can be hidden and disabled at once.
        EXPECT_TRUE(e.Disabled(PdUiValue<DtTargetPaperSize>(PdTargetPaperSize_e::kPaperProfile)))
            << "no main profile chosen";
    }
    // No profile list is passed: the chosen index alone decides whether the value is disabled, so
    // picking profile 7 is enough to clear that mark.
    Evaluation const chosen(
        PdCoreDataBuilder()
            .Set<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(1))
            .Set<DtPerfectBindPaperProfileIndex>(PdValueOfNumber<DtPerfectBindPaperProfileIndex>(7))
            .Build());
    EXPECT_FALSE(chosen.Disabled(
        PdUiValue<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_e::kPaperProfile)));
}

TEST(PaperUiRules, FeedDirectionsTheFinalPageAllows) {
    // A custom size may be fed either way.
    Evaluation const custom(PdCoreDataBuilder()
                                .Set<DtPageSize>(kNoPageSize)
                                .Set<DtCustomPageSizeWidth>(2000000)
                                .Set<DtCustomPageSizeHeight>(3000000)
                                .Build());
    EXPECT_FALSE(custom.Disabled(PdUiWhole<DtFeedDir>()));
    for (PdFeedDir_e value : {PdFeedDir_e::kAuto, PdFeedDir_e::kLongEdge, PdFeedDir_e::kShortEdge})
        EXPECT_FALSE(custom.Disabled(PdUiValue<DtFeedDir>(value)));

    // Each standard size as the feed table has it: one direction only disables the setting, and
    // every direction missing disables its value.
    int sizesWithOneDirectionMissing = 0;
    // Relies on the custom size being numbered after the standard ones, so stopping before it
    // covers the standard sizes from A3 on.
    for (unsigned size = PdNumberOf(PdPageSize_e::kA3); size < PdNumberOf(kNoPageSize); ++size) {
        PdCoreData const record =
            PdCoreDataBuilder().Set<DtPageSize>(PdValueOfNumber<DtPageSize>(size)).Build();
        // Taken from the same model call as the rule, so the test follows the feed table when that
        // changes and checks only what the rule makes of it.
        std::uint32_t const allowed =
            PdGetAllowedFeedingDirection(PdGetFinalPageSize(record)).Get();
        Evaluation const e(record);
        bool const single = allowed == PdAllowedFeedDirAuto ||
                            allowed == PdAllowedFeedDirLongEdge ||
                            allowed == PdAllowedFeedDirShortEdge;
        EXPECT_EQ(e.Disabled(PdUiWhole<DtFeedDir>()), single) << size;
        // A value also reads as off when its whole setting is off. If short edge is the only
        // direction allowed, its own flag is set, yet `single` makes the expected answer true.
        EXPECT_EQ(e.Disabled(PdUiValue<DtFeedDir>(PdFeedDir_e::kShortEdge)),
                  single || (allowed & PdAllowedFeedDirShortEdge) == 0)
            << size;
        // Counts the sizes that allow auto and long edge only. For these the setting stays on
        // while its short-edge value must be off, which is the case that tests the value rule by
        // itself.
        sizesWithOneDirectionMissing +=
            allowed == (PdAllowedFeedDirAuto | PdAllowedFeedDirLongEdge);
    }
    // Without such a size, the checks in the loop could all pass with the rule for single values
    // never put to the test.
    EXPECT_GT(sizesWithOneDirectionMissing, 0) << "no size to show a missing direction with";
}

// A page whose size comes from the main paper profile is fed as the profile says.
TEST(PaperUiRules, AProfilesPageKeepsItsFeedDirection) {
    PdPaperProfiles_t profiles;
    profiles.push_back(Profile(2, PdPageSize_e::kA4, PdNumberOf(PdFeedDir_e::kLongEdge)));
    PdUiStateParams params;
    params.pPaperProfiles = &profiles;
    // The record carries its own size, feed direction and dimensions for the main profile beside
    // the index, so they are set here to match list entry 2. Choosing the profile as target size
    // is what makes the page count as sized by a profile, and that disables the whole feed
    // setting.
    Evaluation const e(
        PdCoreDataBuilder()
            .Set<DtTargetPaperSize>(PdTargetPaperSize_e::kPaperProfile)
            .Set<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(2))
            .Set<DtMainPaperProfileSize>(
                PdValueOfNumber<DtMainPaperProfileSize>(PdNumberOf(PdPageSize_e::kA4)))
            .Set<DtMainPaperProfileFeedDir>(
                PdValueOfNumber<DtMainPaperProfileFeedDir>(PdNumberOf(PdFeedDir_e::kLongEdge)))
            .Set<DtMainPaperProfileWidth>(2100000)
            .Set<DtMainPaperProfileHeight>(2970000)
            .Build(),
        params);
    EXPECT_TRUE(e.Disabled(PdUiWhole<DtFeedDir>()));
}

// A perfect-binding tray is offered when it is the tray the binder would use for itself; the
// modes that print a cover need one such tray with fully known media.
TEST(PaperUiRules, PerfectBindTraysFollowTheBestTray) {
    struct Case {
        char const* name;
        PdInstallableOptions options;
        PdCoreData record;
        bool usable;  // some offered tray has fully known media
    };
    // The type that describes no medium, one past the options.
    constexpr unsigned kNoMediaType = 9;
    // Covers each of the six trays, so whichever tray the model prefers, its media is not fully
    // known.
    PdCoreData const unknownMedia =
        PdCoreDataBuilder()
            .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(kNoMediaType))
            .Set<DtMediaTypeTray2>(PdValueOfNumber<DtMediaTypeTray2>(kNoMediaType))
            .Set<DtMediaTypeTray3>(PdValueOfNumber<DtMediaTypeTray3>(kNoMediaType))
            .Set<DtMediaTypeTray4>(PdValueOfNumber<DtMediaTypeTray4>(kNoMediaType))
            .Set<DtMediaTypeTray5>(PdValueOfNumber<DtMediaTypeTray5>(kNoMediaType))
            .Set<DtMediaTypeMBT>(PdValueOfNumber<DtMediaTypeMBT>(kNoMediaType))
            .Build();
    // Tray 1 gets a type, weight, colour and prepunched value, so that its media is completely
    // described.
    PdCoreData const described = PdCoreDataBuilder()
                                     .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(
                                         PdNumberOf(PdMediaTypeAuto_e::kPlain)))
                                     .Set<DtMediaWeightTray1>(PdMediaWeightTray1_e::kNormal)
                                     .Set<DtMediaColorTray1>(PdMediaColorTray1_e::kWhite)
                                     .Set<DtMediaPrepunchedTray1>(PdMediaPrepunchedTray1_e::kFalse)
                                     .Build();
    // The first two cases differ only in the media, so between them the modes change from
    // available to disabled while the installed options stay the same.
    Case const cases[] = {
        {"nothing installed", PdInstallableOptionsBuilder().Build(), PdCoreDataBuilder().Build(),
         true},
        {"no tray's media known", PdInstallableOptionsBuilder().Build(), unknownMedia, false},
        {"a binder, tray 1 described",
         PdInstallableOptionsBuilder()
             .Set<DtBinder>(PdBinder_e::kCV_PB10)
             .Set<DtPaperSources>(PdPaperSources_e::kCV_PF20)
             .Build(),
         described, true},
    };
    int offered = 0;
    for (Case const& c : cases) {
        Evaluation const e(c.record, {}, c.options);
        bool usable = false;
        // Repeats the rule's two questions for each tray: does the model give the requested tray
        // back, and is the media in that tray fully known.
        for (PdPerfectBindTray_e const requested :
             PdEnumRange(PdPerfectBindTray_e::kTray1, PdPerfectBindTray_e::kMBT)) {
            bool const best =
                PdGetBestNormalPerfectBindTray(c.record, &c.options, requested, false) == requested;
            EXPECT_EQ(e.Disabled(PdUiValue<DtPerfectBindTray>(requested)), !best)
                << c.name << " " << PdNumberOf(requested);
            offered += best;
            // Input slots are numbered one higher than perfect-bind trays, the same shift the rule
            // makes.
            PdInputSlot_e const slot = PdEnumOfNumber<PdInputSlot_e>(PdNumberOf(requested) + 1);
            usable = usable || (best && PdGetMediaData(slot, c.record).IsFullyValid());
        }
        EXPECT_EQ(e.Disabled(PdUiValue<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)), !usable)
            << c.name;
        // Compares the model's answer with the value written in the case, so a case that no longer
        // shows what its name says fails here and not silently.
        EXPECT_EQ(usable, c.usable) << c.name;
        // The blank mode must stay on even in the case where no tray's media is known.
        EXPECT_FALSE(e.Disabled(PdUiValue<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank)))
            << c.name;
    }
    // If the model never gave back the requested tray, every comparison above would hold with all
    // trays disabled; this makes sure at least one was offered.
    EXPECT_GT(offered, 0) << "no case offers a tray";

    // With no tray for the cover, a blank cover comes from the binder's own tray, which cannot
    // crease without a post-inserter.
    PdInstallableOptions const nothing = PdInstallableOptionsBuilder().Build();
    // Starts from the record with unknown media each time and varies only the mode and the
    // installed options, so a different answer comes from one of those two.
    auto const creaseOff = [&](PdPerfectBindMode_e mode, PdInstallableOptions const& options) {
        return Evaluation(PdCoreDataBuilder(unknownMedia).Set<DtPerfectBindMode>(mode).Build(), {},
                          options)
            .Disabled(PdUiWhole<DtPerfectBindCrease>());
    };
    EXPECT_TRUE(creaseOff(PdPerfectBindMode_e::kBlank, nothing));
    // No post-inserter is installed here either, so the crease can stay on only because this mode
    // gets a tray other than the binder's own.
    EXPECT_FALSE(creaseOff(PdPerfectBindMode_e::k1In1Port, nothing));
    // Back to the blank mode that lost the crease above; installing a post-inserter is the only
    // change, and it brings the crease back.
    EXPECT_FALSE(creaseOff(
        PdPerfectBindMode_e::kBlank,
        PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build()));
}

}  // namespace
