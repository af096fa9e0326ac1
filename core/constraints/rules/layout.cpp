// The rule of the layout: what each imposition switches off, then the binding side, the final
// page size, zoom and the per-page settings brought in line with it.

#include <array>
#include <span>

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/change_rule_list.h"
#include "core/constraints/page_size_check.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/stamp_rows.h"
#include "core/constraints/rules/switch_off_rows.h"

namespace {

// The forced set of setting Dt as a row's change: the row's one value is the one it forces.
template <typename Dt>
constexpr PdRowChange<Dt> kForceSet{
    [](PdCoreData& core, PdConstrainedSetExParams& params, unsigned int, unsigned int to) {
        // The third argument, the row's old value, is ignored: the setting is forced whatever it
        // holds. Rows pass plain numbers so that one row type fits every setting, hence the
        // conversion back to Dt's own value type.
        PdForceSet<Dt>(core, params, PdValueOfNumber<Dt>(to));
    }};

// The value appears twice because a row needs at least one old value for its change to run. It is
// no filter here: Forced<DtFrontSheets>(1) takes 3 front sheets to 1 although its list of old
// values holds only 1.
template <typename Dt>
constexpr PdSwitchOffRow Forced(PdValue_t<Dt> value) {
    return {kForceSet<Dt>, {value}, value};
}

// The condition reads the record at the moment it is asked, not when the layout was chosen. A row
// can therefore depend on what an earlier row of the same run has left in another setting.
template <typename Dt, auto value>
constexpr PdOptionsConditionFn kWhile =
    [](PdCoreData const& core, PdConstrainedSetExParams const&) {
        return PdHolds<Dt>(core, value);
    };

// While N-up is one under which a booklet leaves no room for full bleed or scaling to fit.
constexpr PdOptionsConditionFn kWhileBookletNUp = [](PdCoreData const& core,
                                                     PdConstrainedSetExParams const&) {
    // One match is enough. The values outside kBookletUps, such as 16-up, let a booklet keep full
    // bleed and scaling to fit as far as these rows go.
    for (PdNUpCount_e const n : kBookletUps) {
        if (PdHolds<DtNUpCount>(core, n)) return true;
    }
    return false;
};

// With ring binding on, the three rows for printing on the outside do not apply and those settings
// keep their values.
constexpr auto kRingBindingOff = kWhile<DtRingBinding, PdRingBinding_e::kFalse>;

constexpr PdSwitchOffRow kDuplexOn{
    PdChangeRuleOf<DtDuplex>, {PdDuplex_e::kFalse}, PdDuplex_e::kTrue};
constexpr PdSwitchOffRow kPrintPositionMiddle{PdChangeRuleOf<DtPrintPosition>,
                                              {PdPrintPosition_e::kLeft, PdPrintPosition_e::kRight},
                                              PdPrintPosition_e::kMiddle};
constexpr PdSwitchOffRow kSeparationOff{
    PdChangeRuleOf<DtSeparation>, {PdSeparation_e::kTrue}, PdSeparation_e::kFalse};
constexpr PdSwitchOffRow kPerfectBindingOff{PdChangeRuleOf<DtPerfectBindMode>, kPerfectBindModes,
                                            PdPerfectBindMode_e::kNone};
constexpr PdSwitchOffRow kCreaseOff{PdChangeRuleOf<DtCrease>, kCreasesOn, PdCrease_e::kOff};
constexpr PdSwitchOffRow kNUpOff{PdChangeRuleOf<DtNUpCount>, kUpsInOrder, PdNUpCount_e::k1};
// The order is changed only for face-up output; with the face down an N-to-1 setting of false
// stays.
constexpr PdSwitchOffRow kOutputInOrder{PdChangeRuleOf<DtNTo1>,
                                        {PdNTo1_e::kFalse},
                                        PdNTo1_e::kTrue,
                                        kWhile<DtFaceUp, PdFaceUp_e::kTrue>};

// Creep is a number, so it is forced to 0 from any amount, while its unit is an option with one
// value to leave and uses an ordinary change rule.
constexpr PdSwitchOffRow kCreepRows[] = {Forced<DtCreep>(0),
                                         {PdChangeRuleOf<DtCreepInputUnit>,
                                          {PdCreepInputUnit_e::kAllSheets},
                                          PdCreepInputUnit_e::kPerSheet}};
constexpr PdSwitchOffRow kBookletOptionRows[] = {{PdChangeRuleOf<DtBookletSplitting>,
                                                  {PdBookletSplitting_e::kTrue},
                                                  PdBookletSplitting_e::kFalse},
                                                 {PdChangeRuleOf<DtBookletBlankInsertion>,
                                                  {PdBookletBlankInsertion_e::kTrue},
                                                  PdBookletBlankInsertion_e::kFalse}};
constexpr PdSwitchOffRow kOutsideRows[] = {{PdChangeRuleOf<DtDatePrintOnOutside>,
                                            {PdDatePrintOnOutside_e::kTrue},
                                            PdDatePrintOnOutside_e::kFalse,
                                            kRingBindingOff},
                                           {PdChangeRuleOf<DtPageNumberingPrintOnOutside>,
                                            {PdPageNumberingPrintOnOutside_e::kTrue},
                                            PdPageNumberingPrintOnOutside_e::kFalse,
                                            kRingBindingOff},
                                           {PdChangeRuleOf<DtSetNumberingPrintOnOutside>,
                                            {PdSetNumberingPrintOnOutside_e::kTrue},
                                            PdSetNumberingPrintOnOutside_e::kFalse,
                                            kRingBindingOff}};
// Single rows are wrapped in arrays because LayoutRows holds spans over arrays. The arrays stand
// at namespace scope so that they outlive the tables pointing into them.
constexpr PdSwitchOffRow kDuplexOnRows[] = {kDuplexOn};
constexpr PdSwitchOffRow kNUpRows[] = {kNUpOff};
constexpr PdSwitchOffRow kPerfectBindingRows[] = {kPerfectBindingOff};
constexpr PdSwitchOffRow kCoverRows[] = {kPdBackCoverOff, kPdPIBackCoverOff, kPdFrontCoverOff,
                                         kPdPIFrontCoverOff};
// The repeat layouts use this shorter list: they lose the covers from the post inserter but keep
// those fed from the paper trays, which kCoverRows would also switch off.
constexpr PdSwitchOffRow kInserterRows[] = {kPdPIBackCoverOff, kPdPIFrontCoverOff};
constexpr PdSwitchOffRow kOutputRows[] = {
    {PdChangeRuleOf<DtCollate>, {PdCollate_e::kGroup}, PdCollate_e::kSort},
    kPrintPositionMiddle,
    kSeparationOff,
    {PdChangeRuleOf<DtChapterMode>, {PdChapterMode_e::kTrue}, PdChapterMode_e::kFalse}};
constexpr PdSwitchOffRow kStampRows[] = {
    {PdChangeRuleOf<DtDateStamp>, kDateStampsOn, PdDateStamp_e::kOff},
    {PdChangeRuleOf<DtDateColor>, kStampColours, PdDateColor_e::kBlack},
    {PdChangeRuleOf<DtSetNumberingMode>, kSetNumberingsOn, PdSetNumberingMode_e::kOff},
    {PdChangeRuleOf<DtSetNumberingColor>, kStampColoursOf<PdSetNumberingColor_e>,
     PdSetNumberingColor_e::kBlack}};
// Kept apart from kStampRows because the four-in-one layouts lose the stamps but keep page
// numbering; the many-repeat layouts take both groups.
constexpr PdSwitchOffRow kPageNumberingRows[] = {
    {PdChangeRuleOf<DtPageNumberingMode>, kPageNumberingsOn, PdPageNumberingMode_e::kOff},
    {PdChangeRuleOf<DtPageNumberingColor>, kStampColoursOf<PdPageNumberingColor_e>,
     PdPageNumberingColor_e::kBlack}};
// For the reverse repeats at the top or bottom edge; the ones at the sides take the opposite group
// below, so a layout must not be given both.
constexpr PdSwitchOffRow kToLandscapeRows[] = {
    {PdChangeRuleOf<DtOrientation>, {PdOrientation_e::kPort}, PdOrientation_e::kLand}};
constexpr PdSwitchOffRow kToPortraitRows[] = {
    {PdChangeRuleOf<DtOrientation>, {PdOrientation_e::kLand}, PdOrientation_e::kPort}};
constexpr PdSwitchOffRow kBindingFinishingRows[] = {
    {PdChangeRuleOf<DtStaple>, kEveryStaple, PdStaple_e::kNone},
    {PdChangeRuleOf<DtPunch>, kPunchesOn, PdPunch_e::kNone},
    {PdChangeRuleOf<DtRingBinding>, {PdRingBinding_e::kTrue}, PdRingBinding_e::kFalse}};

// A booklet keeps its centre folds; adhesive binding only the plain one.
constexpr PdSwitchOffRow kBookletFoldRows[] = {
    kDuplexOn,
    {PdChangeRuleOf<DtFold>, kFoldsOffInBooklet, PdFold_e::kNone},
    {PdChangeRuleOf<DtFoldDirection>,
     {PdFoldDirection_e::kInside},
     PdFoldDirection_e::kOutside,
     kWhile<DtFold, PdFold_e::kMultiCenterFold>}};
// Full bleed and scaling to fit depend on N-up, which no booklet row changes, so both conditions
// see the N-up the job came with. The front and back sheets are forced to 1 from any count.
constexpr PdSwitchOffRow kBookletPageRows[] = {
    {PdChangeRuleOf<DtFullBleed>, {PdFullBleed_e::kTrue}, PdFullBleed_e::kFalse, kWhileBookletNUp},
    {PdChangeRuleOf<DtScaleToFit>,
     {PdScaleToFit_e::kTrue},
     PdScaleToFit_e::kFalse,
     kWhileBookletNUp},
    kOutputInOrder,
    kSeparationOff,
    kPrintPositionMiddle,
    Forced<DtFrontSheets>(1),
    Forced<DtBackSheets>(1),
    kCreaseOff};
// The fold row comes first, so the direction row judges the fold that is left. A multi centre fold
// has become none by then and its direction stays; a plain centre fold survives and is turned to
// the outside.
constexpr PdSwitchOffRow kAdhesiveFoldRows[] = {
    {PdChangeRuleOf<DtFold>, kFoldsOffInAdhesiveBinding, PdFold_e::kNone},
    {PdChangeRuleOf<DtFoldDirection>,
     {PdFoldDirection_e::kInside},
     PdFoldDirection_e::kOutside,
     kWhile<DtFold, PdFold_e::kCenterFold>}};
constexpr PdSwitchOffRow kAdhesiveOutputRows[] = {kOutputInOrder};
constexpr PdSwitchOffRow kAdhesiveEndRows[] = {kPrintPositionMiddle, kSeparationOff, kCreaseOff};

// What the layouts of a list switch off, its groups of rows in order.
struct LayoutRows {
    // A set of layouts, not one, so that layouts with equal demands share an entry.
    PdValuesOf<DtLayout> layouts;
    // Ten is the number of groups adhesive binding uses, and an eleventh in an initializer would
    // not compile. Entries with fewer groups leave empty spans at the end, which run no rows.
    std::array<std::span<PdSwitchOffRow const>, 10> groups;
};

// Groups run from left to right, and the order differs between kinds: 2in1 clears N-up before
// creep, 4in1 creep before N-up. Since a row may read what earlier rows left, moving a group can
// change the outcome.
constexpr LayoutRows kLayoutRows[] = {
    {kNoLayout, {kCreepRows, kBookletOptionRows, kOutsideRows}},
    {kBookletLayout,
     {kBookletFoldRows, kBindingFinishingRows, kPerfectBindingRows, kBookletPageRows}},
    {kAdhesiveBindingLayout,
     {kDuplexOnRows, kCoverRows, kAdhesiveFoldRows, kBindingFinishingRows, kNUpRows,
      kAdhesiveOutputRows, kCreepRows, kPerfectBindingRows, kBookletOptionRows, kAdhesiveEndRows}},
    {kTwoInOneLayout,
     {kNUpRows, kCreepRows, kPerfectBindingRows, kBookletOptionRows, kOutputRows, kOutsideRows,
      kCoverRows}},
    {kFourInOneLayouts,
     {kCreepRows, kNUpRows, kPerfectBindingRows, kBookletOptionRows, kOutputRows, kStampRows,
      kOutsideRows, kCoverRows}},
    {kTwoRepeatLayout,
     {kNUpRows, kCreepRows, kPerfectBindingRows, kBookletOptionRows, kOutputRows, kOutsideRows,
      kInserterRows}},
    {kSideReverseRepeatLayouts,
     {kNUpRows, kCreepRows, kPerfectBindingRows, kBookletOptionRows, kOutputRows, kToPortraitRows,
      kOutsideRows, kInserterRows}},
    {kEdgeReverseRepeatLayouts,
     {kNUpRows, kCreepRows, kPerfectBindingRows, kBookletOptionRows, kOutputRows, kToLandscapeRows,
      kOutsideRows, kInserterRows}},
    {kManyRepeatLayouts,
     {kCreepRows, kNUpRows, kPerfectBindingRows, kBookletOptionRows, kOutputRows, kStampRows,
      kPageNumberingRows, kOutsideRows, kInserterRows}},
};

// Every layout is of one kind above, so a new layout takes the rows of the kind it joins.
static_assert(
    [] {
        // Evaluated by the compiler for each option number from 0 up to the count. A layout in no
        // entry would switch nothing off, and one in two entries would run both lists, so either
        // count stops the build.
        for (unsigned int n = 0; n < PdEnumOptionCount(PdOptionListOf(PdLayout_e{})); ++n) {
            std::size_t kinds = 0;
            for (LayoutRows const& kind : kLayoutRows) {
                if (kind.layouts.Holds(PdEnumOfNumber<PdLayout_e>(n))) ++kinds;
            }
            if (kinds != 1) return false;
        }
        return true;
    }(),
    "a layout joins one kind of the layout rows");

// The gutter, before the layouts' own rows: "2in1" keeps it in high imposition quality.
constexpr PdSwitchOffRow kGutterRows[] = {Forced<DtGutter>(0)};
// The 0 in the old values is again no filter. With normal quality a gutter of 50000 goes to 0;
// with high quality the condition fails and 50000 stays.
constexpr PdSwitchOffRow kNormalQualityGutterRows[] = {
    {kForceSet<DtGutter>, {0}, 0, kWhile<DtImposQuality, PdImposQuality_e::kNormal>}};

// The layouts not listed, such as booklet, adhesive binding and the two-repeat kinds, keep their
// gutter. This table need not cover every layout, unlike kLayoutRows.
constexpr LayoutRows kGutterLayouts[] = {
    {kNoLayout, {kGutterRows}},
    {kTwoInOneLayout, {kNormalQualityGutterRows}},
    {kFourInOneLayouts, {kGutterRows}},
    {kManyRepeatLayouts, {kGutterRows}},
};

// The imposition quality and mixed size, after the layouts' own rows.
constexpr PdSwitchOffRow kImposQualityRows[] = {
    {PdChangeRuleOf<DtImposQuality>, {PdImposQuality_e::kHigh}, PdImposQuality_e::kNormal}};
constexpr PdSwitchOffRow kMixedSizeRows[] = {
    {PdChangeRuleOf<DtMixedSize>, {PdMixedSize_e::kTrue}, PdMixedSize_e::kFalse}};
constexpr PdSwitchOffRow kPosterRows[] = {
    {PdChangeRuleOf<DtPosterPrint>, kPosterModes, PdPosterPrint_e::kOff}};

// 2in1 and the reverse repeats keep high imposition quality and lose only mixed size. Booklet and
// adhesive binding have no entry and keep both.
constexpr LayoutRows kImpositionRows[] = {
    {kNoLayout, {kImposQualityRows, kMixedSizeRows}},
    {kTwoInOneLayout, {kMixedSizeRows}},
    {kFourInOneLayouts, {kImposQualityRows, kMixedSizeRows}},
    {kTwoRepeatLayout, {kImposQualityRows, kMixedSizeRows}},
    {kReverseRepeatLayouts, {kMixedSizeRows}},
    {kManyRepeatLayouts, {kImposQualityRows, kMixedSizeRows}},
};

// Every layout but "None" switches poster printing off.
constexpr LayoutRows kPosterLayouts[] = {{kEveryLayout, {kPosterRows}}};

// Applies the groups of each entry that holds l, going through the whole table without stopping at
// the first match. A layout missing from the table is left as it is.
void SwitchOffForLayout(PdCoreData& core, PdConstrainedSetExParams& params,
                        std::span<LayoutRows const> table, PdLayout_e l) {
    for (LayoutRows const& layout : table) {
        if (!layout.layouts.Holds(l)) continue;
        for (std::span<PdSwitchOffRow const> const rows : layout.groups) {
            // The rows ask through this callable whether they still apply. The layout was matched
            // above, so the answer is constant and the run stays with l.
            PdRunSwitchOffRows(core, params, rows, [] { return true; });
        }
    }
}

// A date stamp cannot go with both set and page numbering on the two-repeat-reverse layouts,
// unless the printer lifts that limit (without installed options it is not known to be there).
template <PdSetNumberingMode_e set, PdPageNumberingMode_e page>
constexpr PdOptionsConditionFn kWhileNumbering =
    [](PdCoreData const& core, PdConstrainedSetExParams const& params) {
        // Without installed options the pointer is null and the condition fails before it is used,
        // so the date stamp stays. With options, the stamp goes only if the lifting option is
        // absent and both numberings hold exactly the two values of this instance.
        PdInstallableOptions const* const options = params.m_pInstallableOptions;
        return options != nullptr &&
               !PdIsEqual<DtNo2RRStampConstraints>(core, options,
                                                   PdNo2RRStampConstraints_e::kInstalled) &&
               PdHolds<DtSetNumberingMode>(core, set) && PdHolds<DtPageNumberingMode>(core, page);
    };

// Each pair of numberings gets its own array with static storage, to which kDateStampLayouts can
// point. The two rows cover the two ways a date stamp can be on, under the same condition.
template <PdSetNumberingMode_e set, PdPageNumberingMode_e page>
constexpr std::array<PdSwitchOffRow, 2> kDateStampOff = {
    PdSwitchOffRow{PdChangeRuleOf<DtDateStamp>,
                   {PdDateStamp_e::kFrontOnly},
                   PdDateStamp_e::kOff,
                   kWhileNumbering<set, page>},
    PdSwitchOffRow{PdChangeRuleOf<DtDateStamp>,
                   {PdDateStamp_e::kAll},
                   PdDateStamp_e::kOff,
                   kWhileNumbering<set, page>}};

constexpr auto kSetOnFront = PdSetNumberingMode_e::kStampFor1stPage;
constexpr auto kSetOnAll = PdSetNumberingMode_e::kStampForAllPages;
constexpr auto kPagesAll = PdPageNumberingMode_e::kAllPages;
constexpr auto kPagesButFront = PdPageNumberingMode_e::kNotFrontCover;
constexpr auto kPagesButCovers = PdPageNumberingMode_e::kNotFrontBackCover;

// Two set numberings times three page numberings give six groups. Each setting holds one value at
// a time, so at most one pair matches, and with either numbering off none does.
constexpr LayoutRows kDateStampLayouts[] = {
    {kReverseRepeatLayouts,
     {kDateStampOff<kSetOnFront, kPagesAll>, kDateStampOff<kSetOnFront, kPagesButFront>,
      kDateStampOff<kSetOnFront, kPagesButCovers>, kDateStampOff<kSetOnAll, kPagesAll>,
      kDateStampOff<kSetOnAll, kPagesButFront>, kDateStampOff<kSetOnAll, kPagesButCovers>}}};

void LayoutRules(PdCoreData& core, PdConstrainedSetExParams& params, PdLayout_e given) {
    // Read from the record once, before any row runs, so all five tables work for the same layout.
    // The tables go by this value, while the prepend and append step below goes by the value
    // handed to the rule.
    PdLayout_e const l = core.Member<DtLayout>().Enum();
    // The gutter must come before kImpositionRows: its condition for 2in1 reads the imposition
    // quality, which that later table resets for other layouts.
    SwitchOffForLayout(core, params, kGutterLayouts, l);
    SwitchOffForLayout(core, params, kLayoutRows, l);
    SwitchOffForLayout(core, params, kImpositionRows, l);
    SwitchOffForLayout(core, params, kDateStampLayouts, l);
    SwitchOffForLayout(core, params, kPosterLayouts, l);
    if (given != PdLayout_e::kNone) {
        // A setting that already holds its fixed value is skipped, so no set is attempted for it.
        if (!PdHolds<DtPrepend>(core, PdFixedRuleValue<DtPrepend>::sc_value))
            PdSetIfTouchable<DtPrepend>(core, params, PdFixedRuleValue<DtPrepend>::sc_value);
        if (!PdHolds<DtAppend>(core, PdFixedRuleValue<DtAppend>::sc_value))
            PdSetIfTouchable<DtAppend>(core, params, PdFixedRuleValue<DtAppend>::sc_value);
    }
    // The binding and page-size steps come after the tables because those may have changed
    // orientation, N-up, folds and staples. Run earlier, they would judge a page that the rows
    // then alter.
    MatchBindingToFinalPage(core, params);
    CheckPageSizeConstraints(core, params);
    MatchBindingToOrientation(core, params);
    // Concerns booklets with more than one page per side: a 4-up booklet at zoom 150 ends at 100.
    // It stands last, so the forced zoom also overrides what the steps above may have left.
    if (l == PdLayout_e::kBooklet && !PdHolds<DtNUpCount>(core, PdNUpCount_e::k1))
        PdForceSet<DtZoom>(core, params, 100);
}

}  // namespace

template <>
void ConstrainedSetEx<DtLayout>(PdCoreData& core, DtLayout::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    // The PPS check is handed to the frame as a callable of its own, apart from LayoutRules,
    // whereas the mark rules in job_marks.cpp give the frame a single body.
    PdRuleFrame<DtLayout>(
        core, value, params, [&] { LayoutRules(core, params, value); },
        [&] { CheckPpsConstraints(core, params); });
}
