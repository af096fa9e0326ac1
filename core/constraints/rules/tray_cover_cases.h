/*
 * Builds tables of cases for the rules of a cover and runs them, written once as templates over a
 * cover type that supplies its own tray, sheets, printed, glossy and profile settings. A case
 * gives a name, the values to start from, the value to set and the changes expected; it may add a
 * setting to treat as already being set and the changes expected then. The table functions only
 * return cases, while the two run functions also put catalogue entries in place and call
 * PdRunCoverCases themselves. The macro at the end ties both kinds to the tests of one side and
 * passes on the flag unit, which PD_RULE_TEST has to provide.
 */
#pragma once
// The rows of the covers from the printer's trays, front and back alike, as cases for either
// cover: its tray, sheets, printing, gloss and paper-profile index.

#include <string>
#include <vector>

#include "core/constraints/rules/cover_rules.h"
#include "core/constraints/rules/cover_test_support.h"
#include "core/model/setting_values.h"
#include "core/model/testing/value_text.h"

// Cases for setting the cover's tray. The first groups start from a job setting that cannot go
// with a cover and expect it to be taken back; the later ones start from the cover's own
// properties and expect them to follow the tray. An empty list of expected changes means that
// nothing but the tray may move.
template <typename Cover>
std::vector<PdCoverCase<typename Cover::Tray>> PdTrayCoverTrayCases() {
    using Tray = typename Cover::Tray;
    using Sheets = typename Cover::Sheets;
    using Printed = typename Cover::Printed;
    using Glossy = typename Cover::Glossy;
    using Index = typename Cover::ProfileIndex;
    using TrayValue = typename Tray::ConstEnumMember_t;
    std::vector<PdCoverCase<Tray>> cases;
    // One case for each layout in the list, with the layout's text in the name so that a failure
    // shows which one it was.
    for (PdLayout_e const layout : kCoverLayouts) {
        cases.push_back({"layout " + PdEnumText(layout) + " goes",
                         {PdV<DtLayout>(layout)},
                         TrayValue::kTray2,
                         {PdV<DtLayout>(PdLayout_e::kNone)},
                         PdM<DtLayout>()});
    }
    // The booklet is kept here because a cover of one sheet goes with it; the table for the sheets
    // shows it being dropped at 3 sheets.
    for (auto const layout : {PdLayout_e::kBooklet, PdLayout_e::k2Repeat}) {
        cases.push_back({"layout " + PdEnumText(layout) + " stays",
                         {PdV<DtLayout>(layout)},
                         TrayValue::kMBT,
                         {}});
    }
    cases.push_back({"separation ends",
                     {PdV<DtSeparation>(PdSeparation_e::kTrue)},
                     TrayValue::kTray3,
                     {PdV<DtSeparation>(PdSeparation_e::kFalse)},
                     PdM<DtSeparation>()});
    // Grouping is replaced by sorting and not just switched off, so copies are still collated.
    cases.push_back({"grouping becomes sorting",
                     {PdV<DtCollate>(PdCollate_e::kGroup)},
                     TrayValue::kMBT,
                     {PdV<DtCollate>(PdCollate_e::kSort)},
                     PdM<DtCollate>()});
    // Two settings change together: the mode becomes blank and the binder's tray takes over from
    // tray 1. While the mode itself is being set it cannot become blank, and then the tray stays
    // too, which is why the last list is empty.
    for (PdPerfectBindMode_e const mode : kPrintedPerfectBindCovers) {
        cases.push_back(
            {"perfect-binding mode " + PdEnumText(mode) + " gets a blank cover from the binder",
             {PdV<DtPerfectBindMode>(mode), PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)},
             TrayValue::kTray1,
             {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
              PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)},
             PdM<DtPerfectBindMode>(),
             PdValues{}});
    }
    // Here the mode is blank from the start, so only the tray is wrong. The last list equals the
    // first one: this change is made even while the tray is on the stack, unlike the change of
    // mode above.
    cases.push_back(
        {"a blank perfect-binding cover comes from the binder, also while its tray "
         "is being set",
         {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
          PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray2)},
         TrayValue::kTray5,
         {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)},
         PdM<DtPerfectBindTray>(),
         PdValues{PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)}});
    // Nothing is left to correct, so the rule may not report a change.
    cases.push_back({"the binder's tray already feeds the cover",
                     {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                      PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)},
                     TrayValue::kTray1,
                     {}});
    for (PdPosterPrint_e const poster : kPosterModes) {
        cases.push_back({"poster " + PdEnumText(poster) + " ends",
                         {PdV<DtPosterPrint>(poster)},
                         TrayValue::kTray4,
                         {PdV<DtPosterPrint>(PdPosterPrint_e::kOff)},
                         PdM<DtPosterPrint>()});
    }
    // A cover with every property away from its reset value, so that a property the rule forgets
    // shows up. Five printed sheets are more than the printing rule would leave; the record is
    // laid down directly as a start.
    PdValues const properties =
        PdJoin(PdCoverA3Profile<Cover>(),
               {PdV<Sheets>(5), PdV<Printed>(PdEnum_t<Printed>::kTrue),
                PdV<Glossy>(PdEnum_t<Glossy>::kTrue), PdV<Tray>(TrayValue::kTray2)});
    // The sheets go back to 1 and not to 0, because the sheet rule treats any other number as a
    // wish for a cover and would switch it on again.
    PdValues const reset = {PdV<Sheets>(1), PdV<Printed>(PdEnum_t<Printed>::kFalse),
                            PdV<Glossy>(PdEnum_t<Glossy>::kFalse),
                            PdV<Index>(PdEnum_t<Index>::kNone)};
    // The second reset list demands the same result while the sheets are on the stack. The case
    // for the index below does so too, while those for printing and gloss give no such list.
    cases.push_back({"no cover: one sheet, also while the sheets are being set", properties,
                     TrayValue::kNone, reset, PdM<Sheets>(), reset});
    cases.push_back({"no cover: not printed", properties, TrayValue::kNone, reset, PdM<Printed>()});
    cases.push_back({"no cover: not glossy", properties, TrayValue::kNone, reset, PdM<Glossy>()});
    cases.push_back({"no cover: no paper profile, also while the index is being set", properties,
                     TrayValue::kNone, reset, PdM<Index>(), reset});
    // These four cases fix the edge of the limit: in the bypass tray 300 and 251 sheets are
    // lowered to 250, and 250 stay. Tray 1 keeps even 65535, so the limit belongs to the bypass
    // tray and not to covers as such.
    cases.push_back({"the bypass tray takes 250 sheets at most",
                     {PdV<Sheets>(300)},
                     TrayValue::kMBT,
                     {PdV<Sheets>(kBypassTrayCoverSheets)},
                     PdM<Sheets>()});
    cases.push_back({"251 sheets are one too many",
                     {PdV<Sheets>(251)},
                     TrayValue::kMBT,
                     {PdV<Sheets>(kBypassTrayCoverSheets)}});
    cases.push_back({"250 sheets fit the bypass tray", {PdV<Sheets>(250)}, TrayValue::kMBT, {}});
    cases.push_back(
        {"the sheet limit is the bypass tray's", {PdV<Sheets>(65535)}, TrayValue::kTray1, {}});
    // Layout, separation, grouping, perfect binding, posters and the cover's own properties are
    // all set to values that some row above would change. If an unknown tray matched one of these
    // rows, the case would fail.
    PdValues everything = PdJoin(
        properties,
        {PdV<DtLayout>(PdLayout_e::k2in1), PdV<DtSeparation>(PdSeparation_e::kTrue),
         PdV<DtCollate>(PdCollate_e::kGroup), PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
         PdV<DtPosterPrint>(PdPosterPrint_e::kDivided)});
    // PdValueOfNumber makes tray values from plain numbers, so the rows can be tried with 7 and
    // 255, which they must not take for a tray or for no cover.
    for (long long const unknown : {7LL, 255LL}) {
        cases.push_back({"tray " + std::to_string(unknown) + " matches no row",
                         everything,
                         PdValueOfNumber<Tray>(unknown),
                         {}});
    }
    return cases;
}

// Cases for setting the number of sheets. Where sheets and another setting disagree, the sheets
// just set win: 251 sheets in the bypass tray move the cover to tray 1, whereas choosing the
// bypass tray in the tray cases lowers the sheets instead.
template <typename Cover>
std::vector<PdCoverCase<typename Cover::Sheets>> PdTrayCoverSheetsCases() {
    using Tray = typename Cover::Tray;
    using Printed = typename Cover::Printed;
    using TrayValue = typename Tray::ConstEnumMember_t;
    PdCoreDataMember const* const tray = PdM<Tray>();
    // The test is for a number other than one, so 0 switches the cover on just as 2 and 65535 do.
    // Tray 1 is only the choice for a cover that has no tray yet: a cover in tray 4 stays there.
    // The last case has tray 9 with 300 sheets, which counts neither as no cover nor as the bypass
    // tray, so nothing moves.
    return {
        {"one sheet changes nothing", {PdV<DtLayout>(PdLayout_e::kBooklet)}, 1, {}},
        {"two sheets turn the cover on", {}, 2, {PdV<Tray>(TrayValue::kTray1)}, tray},
        {"no sheet is not one sheet either", {}, 0, {PdV<Tray>(TrayValue::kTray1)}, tray},
        {"the most sheets", {}, 65535, {PdV<Tray>(TrayValue::kTray1)}, tray},
        {"a chosen tray stays", {PdV<Tray>(TrayValue::kTray4)}, 2, {}},
        {"more sheets are not printed",
         {PdV<Tray>(TrayValue::kTray2), PdV<Printed>(PdEnum_t<Printed>::kTrue)},
         2,
         {PdV<Printed>(PdEnum_t<Printed>::kFalse)},
         PdM<Printed>()},
        {"more than 250 sheets leave the bypass tray for tray 1",
         {PdV<Tray>(TrayValue::kMBT)},
         251,
         {PdV<Tray>(TrayValue::kTray1)},
         tray},
        {"250 sheets stay in the bypass tray", {PdV<Tray>(TrayValue::kMBT)}, 250, {}},
        {"a booklet has one cover sheet",
         {PdV<Tray>(TrayValue::kTray1), PdV<DtLayout>(PdLayout_e::kBooklet)},
         3,
         {PdV<DtLayout>(PdLayout_e::kNone)},
         PdM<DtLayout>()},
        {"a tray out of range stays", {PdV<Tray>(PdValueOfNumber<Tray>(9))}, 300, {}},
    };
}

// Cases for setting whether the cover is printed. Printed pulls in a tray and a single sheet, and
// blank takes the gloss away, since gloss needs printing.
template <typename Cover>
std::vector<PdCoverCase<typename Cover::Printed>> PdTrayCoverPrintedCases() {
    using Tray = typename Cover::Tray;
    using Sheets = typename Cover::Sheets;
    using Glossy = typename Cover::Glossy;
    using TrayValue = typename Tray::ConstEnumMember_t;
    using Value = PdEnum_t<typename Cover::Printed>;
    // Four sheets become one even while the sheets are on the stack, as the equal second list
    // demands. The value 2 is neither printed nor blank, so the 4 sheets, the gloss and the
    // missing tray all stay as they are.
    return {
        {"printed turns the cover on",
         {},
         Value::kTrue,
         {PdV<Tray>(TrayValue::kTray1)},
         PdM<Tray>()},
        {"a printed cover is one sheet, also while the sheets are being set",
         {PdV<Tray>(TrayValue::kTray3), PdV<Sheets>(4)},
         Value::kTrue,
         {PdV<Sheets>(1)},
         PdM<Sheets>(),
         PdValues{PdV<Sheets>(1)}},
        {"a blank cover is not glossy",
         {PdV<Tray>(TrayValue::kTray3), PdV<Glossy>(PdEnum_t<Glossy>::kTrue)},
         Value::kFalse,
         {PdV<Glossy>(PdEnum_t<Glossy>::kFalse)},
         PdM<Glossy>()},
        {"a printed cover may be glossy",
         {PdV<Tray>(TrayValue::kTray3), PdV<Glossy>(PdEnum_t<Glossy>::kTrue)},
         Value::kTrue,
         {}},
        {"an unknown value matches no row",
         {PdV<Sheets>(4), PdV<Glossy>(PdEnum_t<Glossy>::kTrue)},
         PdValueOfNumber<typename Cover::Printed>(2),
         {}},
    };
}

// Cases for setting gloss, which needs both a tray and printing. Removing the gloss asks for
// nothing, so the cover stays printed.
template <typename Cover>
std::vector<PdCoverCase<typename Cover::Glossy>> PdTrayCoverGlossyCases() {
    using Tray = typename Cover::Tray;
    using Printed = typename Cover::Printed;
    using TrayValue = typename Tray::ConstEnumMember_t;
    using Value = PdEnum_t<typename Cover::Glossy>;
    // The first two cases start with one of the two needs already met, so that just one change is
    // expected: a printed cover only gains tray 1, and a cover in the bypass tray only gains
    // printing.
    return {
        {"glossy turns the cover on",
         {PdV<Printed>(PdEnum_t<Printed>::kTrue)},
         Value::kTrue,
         {PdV<Tray>(TrayValue::kTray1)},
         PdM<Tray>()},
        {"a glossy cover is printed",
         {PdV<Tray>(TrayValue::kMBT)},
         Value::kTrue,
         {PdV<Printed>(PdEnum_t<Printed>::kTrue)},
         PdM<Printed>()},
        {"not glossy changes nothing", {PdV<Printed>(PdEnum_t<Printed>::kTrue)}, Value::kFalse, {}},
    };
}

// Body media a cover does not allow, in tray 2: the job moves to the automatic tray and drops
// the automatic wishes the cover does not allow, or, where the tray may not change, the cover
// goes.
template <typename Cover>
void PdRunTrayCoverBodyMediaCases(bool unit) {
    using Tray = typename Cover::Tray;
    using TrayValue = typename Tray::ConstEnumMember_t;
    constexpr PdMediaTypeTray2_e gloss = PdMediaTypeTray2_e::kGlossLaser;
    // Bars gloss laser from the body of a job with this cover. The one entry has to serve the
    // automatic tray too, as two cases below expect its gloss laser to be dropped. The object must
    // outlive the run at the end of the function, so it has a name.
    PdMediaCatalogueOverride const noGloss(Cover::kBodyMedia, {{PdNumberOf(gloss), 11, 14, 2}});
    PdValues const glossInTray2 = {PdV<DtInputSlot>(PdInputSlot_e::kTray2),
                                   PdV<DtMediaTypeTray2>(PdMediaTypeTray2_e::kGlossLaser)};
    // The expected result when the cover gives way. It names the very setting being changed, so
    // the requested tray is replaced by no cover.
    PdValues const dropped = {PdV<Tray>(TrayValue::kNone)};
    // With gloss laser in tray 2, choosing cover tray 1 moves the input slot to automatic and
    // keeps the cover. If the slot, or the media type of tray 2, is itself being set, the slot
    // stays and the cover goes. In the third case the automatic gloss laser is dropped but Thick4
    // is not in the list of changes, so it has to stay. Without a cover the gloss laser in tray 2
    // is no conflict.
    std::vector<PdCoverCase<Tray>> const cases = {
        {"the job moves to the automatic tray; the cover goes where it may not",
         glossInTray2,
         TrayValue::kTray1,
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto)},
         PdM<DtInputSlot>(),
         dropped},
        {"the cover goes while the tray's media are being set",
         glossInTray2,
         TrayValue::kMBT,
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto)},
         PdM<DtMediaTypeTray2>(),
         dropped},
        {"automatic wishes the cover does not allow are dropped, the others kept",
         PdJoin(glossInTray2, {PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kGlossLaser),
                               PdV<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick4)}),
         TrayValue::kTray5,
         {PdV<DtInputSlot>(PdInputSlot_e::kAuto), PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
        {"the automatic tray already in use",
         {PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kGlossLaser)},
         TrayValue::kTray3,
         {PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
        {"media a cover allows",
         {PdV<DtInputSlot>(PdInputSlot_e::kTray2),
          PdV<DtMediaTypeTray2>(PdMediaTypeTray2_e::kPlain)},
         TrayValue::kTray1,
         {}},
        {"no cover, no media check", glossInTray2, TrayValue::kNone, {}},
    };
    // The test that calls this function sets up no PdCoverMediaAllowAll, which the other tray test
    // does, so the entry above is what decides here.
    PdRunCoverCases<Tray>(cases, unit);
}

// A cover's tray, sheets, printing, gloss and paper profile with all their rules in force: each
// change brings the others in step.
template <typename Cover>
void PdRunTrayCoverExchange(bool unit) {
    using Tray = typename Cover::Tray;
    using Sheets = typename Cover::Sheets;
    using Printed = typename Cover::Printed;
    using Glossy = typename Cover::Glossy;
    using Index = typename Cover::ProfileIndex;
    using TrayValue = typename Tray::ConstEnumMember_t;
    // Tray 1 is the tray a cover gets when another of its settings switches it on, so several
    // expectations below start with it.
    PdValues const firstTray = {PdV<Tray>(TrayValue::kTray1)};
    // Gloss brings in the tray and printing, and the printing rule then lowers the 3 sheets to 1.
    // In the table for gloss alone this last step is missing, as there the printing rule is held.
    PdRunCoverCases<Glossy>(
        {{"glossy: the cover is on, printed and one sheet",
          {PdV<Sheets>(3)},
          PdEnum_t<Glossy>::kTrue,
          PdJoin(firstTray, {PdV<Printed>(PdEnum_t<Printed>::kTrue), PdV<Sheets>(1)})}},
        unit);
    PdRunCoverCases<Printed>(
        {{"printed: the cover is on and one sheet",
          {PdV<Sheets>(3)},
          PdEnum_t<Printed>::kTrue,
          PdJoin(firstTray, {PdV<Sheets>(1)})},
         {"blank: not glossy",
          {PdV<Tray>(TrayValue::kTray2), PdV<Printed>(PdEnum_t<Printed>::kTrue),
           PdV<Glossy>(PdEnum_t<Glossy>::kTrue)},
          PdEnum_t<Printed>::kFalse,
          {PdV<Glossy>(PdEnum_t<Glossy>::kFalse)}}},
        unit);
    // Two sheets switch printing off, and the rule for printing then removes the gloss, so both
    // appear in the list. In the second case the move from the bypass tray to tray 1 runs the
    // tray's rule, which may not cut the 300 sheets to 250, because the cover has already left
    // that tray.
    PdRunCoverCases<Sheets>(
        {{"two sheets: the cover is on, blank and not glossy",
          {PdV<Printed>(PdEnum_t<Printed>::kTrue), PdV<Glossy>(PdEnum_t<Glossy>::kTrue)},
          2,
          PdJoin(firstTray,
                 {PdV<Printed>(PdEnum_t<Printed>::kFalse), PdV<Glossy>(PdEnum_t<Glossy>::kFalse)})},
         {"300 sheets move the cover from the bypass tray and stay",
          {PdV<Tray>(TrayValue::kMBT)},
          300,
          firstTray}},
        unit);
    PdValues const properties =
        PdJoin(PdCoverA3Profile<Cover>(),
               {PdV<Tray>(TrayValue::kTray2), PdV<Sheets>(5),
                PdV<Printed>(PdEnum_t<Printed>::kTrue), PdV<Glossy>(PdEnum_t<Glossy>::kTrue)});
    // Dropping the cover sets each property, and the rules of those properties run in turn. None
    // of them may switch the cover on again: one sheet, not printed, not glossy and no profile are
    // the values that ask for no tray.
    PdRunCoverCases<Tray>(
        {{"no cover resets every property",
          properties,
          TrayValue::kNone,
          {PdV<Sheets>(1), PdV<Printed>(PdEnum_t<Printed>::kFalse),
           PdV<Glossy>(PdEnum_t<Glossy>::kFalse), PdV<Index>(PdEnum_t<Index>::kNone)}},
         {"the bypass tray lowers the sheets",
          {PdV<Sheets>(300)},
          TrayValue::kMBT,
          {PdV<Sheets>(kBypassTrayCoverSheets)}}},
        unit);
    // The profile index counts as a wish for a cover like the other properties, so a cover without
    // a tray gets tray 1.
    PdRunCoverCases<Index>(
        {{"a profile turns the cover on", {}, PdValueOfNumber<Index>(2), firstTray}}, unit);
    // Declared only now, so that the runs above do without this entry. Some of them have the A3
    // profile and a cover in tray 2, which it would turn down.
    PdPaperSizeCatalogueOverride const noA3(PdPaperSizeConstraintTray2,
                                            {PdForbiddenSize(PdTargetPaperSize_e::kA3)});
    // The rules form a chain: the A3 size cannot be fed from tray 2, so the tray becomes none, and
    // the rule for the tray then clears the profile index. Sheets, printing and gloss are not
    // listed because this start does not set them.
    PdRunCoverCases<typename Cover::ProfileSize>(
        {{"a size tray 2 cannot feed turns the cover off, and so drops the profile",
          PdJoin(PdCoverA3Profile<Cover>(), {PdV<Tray>(TrayValue::kTray2)}),
          PdValueOfNumber<typename Cover::ProfileSize>(PdNumberOf(PdPageSize_e::kA3)),
          {PdV<Tray>(TrayValue::kNone), PdV<Index>(PdEnum_t<Index>::kNone)}}},
        unit);
}

// The rule tests of the cover `Side` (Front or Back) of the printer's trays: each body under the
// hold, the six among themselves, and each with every rule in force.
#define PD_TRAY_COVER_RULE_TESTS(Side)                                                             \
    using Side##CoverFamily =                                                                      \
        PdHoldOtherRuleBodies<Dt##Side##CoverTray, Dt##Side##Sheets, Dt##Side##CoverPrinted,       \
                              Dt##Side##CoverGlossy, Dt##Side##CoverPaperProfileIndex,             \
                              Dt##Side##CoverPaperProfileSize>;                                    \
    PD_RULE_TEST(Side##CoverTrayRules, TakeBackWhatCannotHaveACoverAndFollowTheTray,               \
                 PdHoldOtherRuleBodies<Dt##Side##CoverTray>) {                                     \
        PdCoverMediaAllowAll const media;                                                          \
        PdRunCoverCases<Dt##Side##CoverTray>(PdTrayCoverTrayCases<Pd##Side##Cover>(), unit);       \
    }                                                                                              \
    PD_RULE_TEST(Side##CoverTrayRules, TheBodyMediaMustAllowACover,                                \
                 PdHoldOtherRuleBodies<Dt##Side##CoverTray>) {                                     \
        PdRunTrayCoverBodyMediaCases<Pd##Side##Cover>(unit);                                       \
    }                                                                                              \
    PD_RULE_TEST(Side##SheetsRules, Rows, PdHoldOtherRuleBodies<Dt##Side##Sheets>) {               \
        PdRunCoverCases<Dt##Side##Sheets>(PdTrayCoverSheetsCases<Pd##Side##Cover>(), unit);        \
    }                                                                                              \
    PD_RULE_TEST(Side##CoverPrintedRules, Rows, PdHoldOtherRuleBodies<Dt##Side##CoverPrinted>) {   \
        PdRunCoverCases<Dt##Side##CoverPrinted>(PdTrayCoverPrintedCases<Pd##Side##Cover>(), unit); \
    }                                                                                              \
    PD_RULE_TEST(Side##CoverGlossyRules, Rows, PdHoldOtherRuleBodies<Dt##Side##CoverGlossy>) {     \
        PdRunCoverCases<Dt##Side##CoverGlossy>(PdTrayCoverGlossyCases<Pd##Side##Cover>(), unit);   \
    }                                                                                              \
    PD_RULE_TEST(Side##CoverPaperProfileIndexRules, Rows,                                          \
                 PdHoldOtherRuleBodies<Dt##Side##CoverPaperProfileIndex>) {                        \
        PdRunCoverCases<Dt##Side##CoverPaperProfileIndex>(                                         \
            PdCoverProfileIndexCases<Pd##Side##Cover>(), unit);                                    \
    }                                                                                              \
    PD_RULE_TEST(Side##CoverExchange, EachSettingBringsTheOthersInStep, Side##CoverFamily) {       \
        PdCoverMediaAllowAll const media;                                                          \
        PdRunTrayCoverExchange<Pd##Side##Cover>(unit);                                             \
    }
