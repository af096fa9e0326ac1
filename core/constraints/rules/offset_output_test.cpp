// Offset output by copies and by sheets, and the banner page's tray: the rows each offset takes
// back, the forced counts (also while a count is being set), the page size and the media of the
// tray in use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/finishing_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

using OffsetOutputOffsetHold =
    PdHoldOtherRuleBodies<DtOffsetCopies, DtOffsetPages, DtOffsetCopiesCount>;

// The two offsets have enum types of their own, so these stand for on and off of offsetting by
// copies alone; settings for offsetting by sheets are written out as PdOffsetPages_e values.
constexpr PdOffsetCopies_e kOffset_output_nOn = PdOffsetCopies_e::kTrue;
constexpr PdOffsetCopies_e sc_nOff = PdOffsetCopies_e::kFalse;
// One number serves as "Fine" in the media constraint entries, in the media of tray 2 and in the
// media of the automatic tray. The refusal cases work only while those enums give Fine the same
// number; otherwise the entry would not match the tray's paper and nothing would be repaired.
constexpr unsigned int kOffset_output_nFine = PdNumberOf(PdMediaTypeAuto_e::kFine);

// Only the stapler model is set here, so rows that pass different options differ in nothing else.
PdInstallableOptions OffsetOutputStapler(PdStapler_e model) {
    return PdInstallableOptionsBuilder().Set<DtStapler>(model).Build();
}
// The rows below hold pointers to these records, so they live at namespace scope, where they
// outlast each table and loop that uses them.
PdInstallableOptions const kStapler1 = OffsetOutputStapler(PdStapler_e::kCV_FS10);
PdInstallableOptions const sc_stapler2 = OffsetOutputStapler(PdStapler_e::kCV_FS20);
PdInstallableOptions const sc_stapler3 = OffsetOutputStapler(PdStapler_e::kCV_FS30);

// Offsets the other way round, counts of 1, the target at `from`.
template <typename Dt>
PdCoreData OffsetStart(PdRowCase<Dt> const& c) {
    // The start takes the opposite of the requested value, so that setting it is a real change. A
    // value of kTrue starts from off; kFalse starts from on, and so does the number one past the
    // options, because it is not kTrue either.
    bool const bOn = c.value == PdEnum_t<Dt>::kTrue;
    // The row's own value goes in last and wins over the defaults: the row that starts with
    // offsets by sheets on replaces the kFalse set just above it. Counts of 1 give the count rows
    // nothing to repair, which leaves the row's target as the only thing out of place.
    return PdWithValues(PdCoreDataBuilder()
                            .Set<DtOffsetCopies>(bOn ? sc_nOff : kOffset_output_nOn)
                            .Set<DtOffsetPages>(PdOffsetPages_e::kFalse)
                            .Set<DtOffsetCopiesCount>(1)
                            .Set<DtOffsetPagesCount>(1)
                            .Build(),
                        {c.from});
}

// Both offsets off, counts of 1, then the case's own values.
PdCoreData OffsetsOffWith(std::vector<PdCaseValue> const& values) {
    // This start is at rest, with no offset and no count other than 1, so a case needs to name
    // only what it disturbs. For example, {OffsetCopies on, OffsetCopiesCount 5} still has offsets
    // by sheets off and a sheets count of 1.
    return PdWithValues(PdCoreDataBuilder()
                            .Set<DtOffsetCopies>(PdOffsetCopies_e::kFalse)
                            .Set<DtOffsetPages>(PdOffsetPages_e::kFalse)
                            .Set<DtOffsetCopiesCount>(1)
                            .Set<DtOffsetPagesCount>(1)
                            .Build(),
                        values);
}

// Runs `set` on `start` with the named settings on the stack and checks what every change must
// leave behind; returns the record after the change.
PdCoreData RunChange(PdCoreData const& start, PdRuleCaseSetter const& set,
                     std::vector<char const*> const& onStack) {
    // The change runs on a copy, because the untouched start is needed afterwards to tell what
    // moved.
    PdCoreData core = start;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    // Names on the stack stand for settings whose own change is still under way. They must be
    // there before `set` runs, since the repairs under test choose a different way out when their
    // target is among them.
    for (char const* name : onStack) {
        // The reference has to come from `core`, the record being changed and the one `params` was
        // built on, not from `start`.
        params.m_stack.push_back(PdDataTraitReference(PdFindCoreDataMember(name)->trait(core)));
    }
    set(core, params);
    // An empty string means that the check found nothing to report. It also gets the number of
    // entries put on the stack above, as these were there before the change and are not left over
    // from it. EXPECT lets the test go on, so the caller can still compare values after a failure
    // here.
    EXPECT_EQ(PdCheckConstrainedChange(start, core, changed, params, onStack.size()), "");
    return core;
}

// Just the body of the rule for offsets by copies runs; `hold` keeps the other rule bodies out, so
// a difference comes from this rule and not from a chain. Both guards must stay alive until the
// loop ends.
TEST(OffsetCopiesRule, RowsTakeBackWhatOffsetsExclude) {
    PdHoldOtherRuleBodies<DtOffsetCopies> const hold;
    PdAllowEverySizeAndMedium const allowed;
    // A row reads: name, value to set, target before, target after and, where it matters, the
    // installed options. Equal before and after values mean that the rule must leave the target
    // alone. The stapler rows show why options matter: with the Z-fold set, stapler 1 leads to no
    // fold, while stapler 2, or no options, keeps it. The last row uses a number outside the enum,
    // which must act neither as on nor as off.
    PdRowCase<DtOffsetCopies> const cases[] = {
        // The edge cases first.
        {"off: offsets by sheets off", sc_nOff, PdV<DtOffsetPages>(PdOffsetPages_e::kTrue),
         PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)},
        {"stapler 2 keeps the Z-fold", kOffset_output_nOn, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kZFold), &sc_stapler2},
        {"stapler 2 keeps the staples", kOffset_output_nOn, PdV<DtStaple>(PdStaple_e::k2Staples),
         PdV<DtStaple>(PdStaple_e::k2Staples), &sc_stapler2},
        {"stapler 1 takes the corner staple back", kOffset_output_nOn,
         PdV<DtStaple>(PdStaple_e::k1Staple), PdV<DtStaple>(PdStaple_e::kNone), &kStapler1},
        {"stapler 3 takes two staples back", kOffset_output_nOn,
         PdV<DtStaple>(PdStaple_e::k2StaplesWide), PdV<DtStaple>(PdStaple_e::kNone), &sc_stapler3},
        {"without options the Z-fold stays", kOffset_output_nOn, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kZFold)},
        {"without options the staples stay", kOffset_output_nOn,
         PdV<DtStaple>(PdStaple_e::k1StapleLeft), PdV<DtStaple>(PdStaple_e::k1StapleLeft)},
        {"inline finisher off", kOffset_output_nOn,
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        // Every further row.
        {"stapler 1 takes the Z-fold back", kOffset_output_nOn, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kNone), &kStapler1},
        {"stapler 3, narrow staples", kOffset_output_nOn,
         PdV<DtStaple>(PdStaple_e::k2StaplesNarrow), PdV<DtStaple>(PdStaple_e::kNone),
         &sc_stapler3},
        {"stapler 1, right staple", kOffset_output_nOn, PdV<DtStaple>(PdStaple_e::k1StapleRight),
         PdV<DtStaple>(PdStaple_e::kNone), &kStapler1},
        {"letter fold off", kOffset_output_nOn, PdV<DtFold>(PdFold_e::kLetterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"multi centre fold off", kOffset_output_nOn, PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"centre fold stays", kOffset_output_nOn, PdV<DtFold>(PdFold_e::kCenterFold),
         PdV<DtFold>(PdFold_e::kCenterFold)},
        {"perfect binding off", kOffset_output_nOn,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"stacker sub tray to auto", kOffset_output_nOn,
         PdV<DtOutputBin>(PdOutputBin_e::kStacker2Sub), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"binder tray to auto", kOffset_output_nOn, PdV<DtOutputBin>(PdOutputBin_e::kBinderSub),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"stacker main tray stays", kOffset_output_nOn,
         PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main),
         PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main)},
        {"ring binding off", kOffset_output_nOn, PdV<DtRingBinding>(PdRingBinding_e::kTrue),
         PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
        {"off keeps the fold", sc_nOff, PdV<DtFold>(PdFold_e::kLetterFold),
         PdV<DtFold>(PdFold_e::kLetterFold)},
        {"value 2 matches no row", pd_enum_OffsetCopies::kOnePastTheOptions,
         PdV<DtRingBinding>(PdRingBinding_e::kTrue), PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
    };
    for (PdRowCase<DtOffsetCopies> const& c : cases) {
        SCOPED_TRACE(c.what);
        // The target is passed again next to the start record that already contains it, so the
        // check knows which setting to look at and what it should hold afterwards.
        PdCheckRowCase<DtOffsetCopies>(OffsetStart(c), c.value, c.from, c.to, c.options);
    }
}

// Offsetting by sheets shares most rows with offsetting by copies but has no staple or Z-fold row,
// so stapler 1, which takes both back there, must change nothing here. In the first row, switching
// sheets on pulls copies on too.
TEST(OffsetPagesRule, RowsTakeBackWhatOffsetsExclude) {
    PdHoldOtherRuleBodies<DtOffsetPages> const hold;
    PdAllowEverySizeAndMedium const allowed;
    PdRowCase<DtOffsetPages> const cases[] = {
        {"on: offsets by copies on", PdOffsetPages_e::kTrue,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse),
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
        {"no staple rule", PdOffsetPages_e::kTrue, PdV<DtStaple>(PdStaple_e::k2Staples),
         PdV<DtStaple>(PdStaple_e::k2Staples), &kStapler1},
        {"no Z-fold rule", PdOffsetPages_e::kTrue, PdV<DtFold>(PdFold_e::kZFold),
         PdV<DtFold>(PdFold_e::kZFold), &kStapler1},
        {"gate fold off", PdOffsetPages_e::kTrue, PdV<DtFold>(PdFold_e::kGateFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"perfect binding off", PdOffsetPages_e::kTrue,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"saddle sub tray to auto", PdOffsetPages_e::kTrue,
         PdV<DtOutputBin>(PdOutputBin_e::kSaddleSub), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"ring binding off", PdOffsetPages_e::kTrue, PdV<DtRingBinding>(PdRingBinding_e::kTrue),
         PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
        {"inline finisher off", PdOffsetPages_e::kTrue,
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kTrue),
         PdV<DtThirdPartyFinisherMode>(PdThirdPartyFinisherMode_e::kFalse)},
        {"off keeps the ring binding", PdOffsetPages_e::kFalse,
         PdV<DtRingBinding>(PdRingBinding_e::kTrue), PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
    };
    for (PdRowCase<DtOffsetPages> const& c : cases) {
        SCOPED_TRACE(c.what);
        // OffsetStart reverses offsets by copies, not by sheets, so its result does not yet fit
        // this rule and the next two statements adjust it.
        PdCoreData start = OffsetStart(c);
        // Copies are switched on beforehand, since sheets on would otherwise turn them on as a
        // second change beside the row's target. The row that tests exactly this starts with
        // copies off and must keep that value.
        if (!c.from.Is<DtOffsetCopies>()) start.Member<DtOffsetCopies>().Set(kOffset_output_nOn);
        // The start gets the opposite of the requested value. Without this, the row that sets
        // kFalse would begin at kFalse and change nothing, and so would prove nothing about
        // keeping the ring binding.
        start.Member<DtOffsetPages>().Set(
            c.value == PdOffsetPages_e::kTrue ? PdOffsetPages_e::kFalse : PdOffsetPages_e::kTrue);
        PdCheckRowCase<DtOffsetPages>(start, c.value, c.from, c.to, c.options);
    }
}

// The forced rows set their count or offset also while it is on the stack; the counts 0 and the
// 16-bit maximum are "not 1" like any other.
PD_RULE_TEST(OffsetRules, ForcedCountsAndOffsets, OffsetOutputOffsetHold) {
    // `start` is laid over the resting record, `onStack` names the settings being set at that
    // moment, `changed` lists the members that must differ in the end, and `values` gives the
    // numbers to check in them. The hold leaves three bodies active: copies, sheets and copies
    // count. The body for the sheets count stays out, although the sheets rule still writes that
    // count.
    struct Case {
        char const* what;
        PdRuleCaseSetter set;
        std::vector<PdCaseValue> start;
        std::vector<char const*> onStack;
        char const* changed;
        std::vector<PdCaseValue> values;
    };
    // Take "count 5: copies on, sheets off": the start has copies off, sheets on and both counts
    // 1. Setting the copies count to 5 makes it differ from 1, which forces copies on and sheets
    // off; the sheets count is 1 already, so three names are expected, not four. With a count of 1
    // the same start loses only its old count of 4.
    Case const cases[] = {
        {"copies off: count back to 1",
         PdSetBy<DtOffsetCopies>(sc_nOff),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetCopiesCount>(5)},
         {},
         "OffsetCopies OffsetCopiesCount",
         {PdV<DtOffsetCopiesCount>(1)}},
        {"copies off, count being set: back to 1 all the same",
         PdSetBy<DtOffsetCopies>(sc_nOff),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetCopiesCount>(5)},
         {"OffsetCopiesCount"},
         "OffsetCopies OffsetCopiesCount",
         {PdV<DtOffsetCopiesCount>(1)}},
        {"copies on keeps the count",
         PdSetBy<DtOffsetCopies>(kOffset_output_nOn),
         {PdV<DtOffsetCopiesCount>(5)},
         {},
         "OffsetCopies",
         {}},
        {"sheets on: copies count to 1",
         PdSetBy<DtOffsetPages>(PdOffsetPages_e::kTrue),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetCopiesCount>(5)},
         {},
         "OffsetCopiesCount OffsetPages",
         {PdV<DtOffsetCopiesCount>(1)}},
        {"sheets on, copies count being set: to 1",
         PdSetBy<DtOffsetPages>(PdOffsetPages_e::kTrue),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetCopiesCount>(5)},
         {"OffsetCopiesCount"},
         "OffsetCopiesCount OffsetPages",
         {PdV<DtOffsetCopiesCount>(1)}},
        {"sheets off: sheets count to 1",
         PdSetBy<DtOffsetPages>(PdOffsetPages_e::kFalse),
         {PdV<DtOffsetPages>(PdOffsetPages_e::kTrue), PdV<DtOffsetPagesCount>(7)},
         {"OffsetPagesCount"},
         "OffsetPages OffsetPagesCount",
         {PdV<DtOffsetPagesCount>(1)}},
        {"count 5: copies on, sheets off",
         PdSetBy<DtOffsetCopiesCount>(5),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse),
          PdV<DtOffsetPages>(PdOffsetPages_e::kTrue)},
         {},
         "OffsetCopies OffsetCopiesCount OffsetPages",
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
          PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)}},
        {"count 0 is not 1",
         PdSetBy<DtOffsetCopiesCount>(0),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse),
          PdV<DtOffsetPages>(PdOffsetPages_e::kTrue)},
         {},
         "OffsetCopies OffsetCopiesCount OffsetPages",
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
          PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)}},
        {"count 65535 is not 1",
         PdSetBy<DtOffsetCopiesCount>(65535),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse),
          PdV<DtOffsetPages>(PdOffsetPages_e::kTrue)},
         {},
         "OffsetCopies OffsetCopiesCount OffsetPages",
         {PdV<DtOffsetCopiesCount>(65535), PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)}},
        {"count 5, both offsets being set: forced all the same",
         PdSetBy<DtOffsetCopiesCount>(5),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse),
          PdV<DtOffsetPages>(PdOffsetPages_e::kTrue)},
         {"OffsetCopies", "OffsetPages"},
         "OffsetCopies OffsetCopiesCount OffsetPages",
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue),
          PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)}},
        {"count 1 changes nothing else",
         PdSetBy<DtOffsetCopiesCount>(1),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse), PdV<DtOffsetPages>(PdOffsetPages_e::kTrue),
          PdV<DtOffsetCopiesCount>(4)},
         {},
         "OffsetCopiesCount",
         {}},
    };
    PdAllowEverySizeAndMedium const allowed;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = OffsetsOffWith(c.start);
        PdCoreData const core = RunChange(start, c.set, c.onStack);
        // RunChange has made its own checks by now, whatever `unit` says. The exact list of
        // differences and the values are compared only when it is true.
        if (!unit) continue;
        // The names follow a fixed order, not the order of the changes: switching sheets on gives
        // "OffsetCopiesCount OffsetPages", with the requested setting last. A new case has to list
        // its names in that order.
        EXPECT_EQ(PdDescribeDifferences(start, core), c.changed);
        // Values are compared as plain numbers, so counts and enums fit in one list. An empty list
        // leaves the names above as the whole expectation.
        for (PdCaseValue const& v : c.values) {
            EXPECT_EQ(PdGetMemberNumber(core, v.Member()), v.Number()) << v.Name();
        }
    }
}

// With every rule in force the offsets and their counts settle: no chain reaches the depth
// limit, and a copies count being set that the media force back to 1 ends too.
TEST(OffsetRulesChain, MutualForcedSetsEnd) {
    // No hold is created here, so a forced set runs the rule of the setting it reaches, and that
    // rule may force further ones.
    PdAllowEverySizeAndMedium const allowed;
    // This comes after `allowed`, so that Fine is refused for offsets while everything else stays
    // permitted. The last case alone puts Fine in the tray; the others do not depend on it.
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintOffset,
                                          {{kOffset_output_nFine, 11, 14, 2}});
    struct Case {
        char const* what;
        PdRuleCaseSetter set;
        std::vector<PdCaseValue> start;
        std::vector<char const*> onStack;
        std::vector<PdCaseValue> values;
    };
    // In "count 5 from sheets", the copies count of 5 forces copies on and sheets off, and sheets
    // off brings the sheets count from 3 to 1. A count of 1 forces nothing, so the chain stops
    // there. In the last case the count turns copies on, the paper is refused, and the tray cannot
    // move because it is on the stack; copies go off again, which takes the count from 5 back to
    // 1.
    Case const cases[] = {
        {"count 5 from sheets",
         PdSetBy<DtOffsetCopiesCount>(5),
         {PdV<DtOffsetPages>(PdOffsetPages_e::kTrue), PdV<DtOffsetPagesCount>(3)},
         {},
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetPages>(PdOffsetPages_e::kFalse),
          PdV<DtOffsetCopiesCount>(5), PdV<DtOffsetPagesCount>(1)}},
        {"sheets on from a count of 5",
         PdSetBy<DtOffsetPages>(PdOffsetPages_e::kTrue),
         {PdV<DtOffsetCopiesCount>(5)},
         {},
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetPages>(PdOffsetPages_e::kTrue),
          PdV<DtOffsetCopiesCount>(1)}},
        {"copies off from sheets and a count of 5",
         PdSetBy<DtOffsetCopies>(sc_nOff),
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue), PdV<DtOffsetPages>(PdOffsetPages_e::kTrue),
          PdV<DtOffsetCopiesCount>(5)},
         {},
         {PdV<DtOffsetPages>(PdOffsetPages_e::kFalse), PdV<DtOffsetCopiesCount>(1)}},
        {"count 5 on media offsets refuse, tray being chosen",
         PdSetBy<DtOffsetCopiesCount>(5),
         {PdV<DtInputSlot>(PdInputSlot_e::kTray2),
          PdV<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine)},
         {"InputSlot"},
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse), PdV<DtOffsetCopiesCount>(1)}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = OffsetsOffWith(c.start);
        PdCoreData const core = RunChange(start, c.set, c.onStack);
        // Only the listed settings are compared, not the full set of differences, because with all
        // rules active others may move as well.
        for (PdCaseValue const& v : c.values) {
            EXPECT_EQ(PdGetMemberNumber(core, v.Member()), v.Number()) << v.Name();
        }
    }
}

// An A4 job with offsets: the offset's size kind refusing A4 moves the target size; its media
// kind refusing the tray's "Fine" paper moves the tray, or turns the offset off.
PD_RULE_TEST(OffsetRules, PageSizeAndMediaOfTheOffsets, OffsetOutputOffsetHold) {
    // The two flags choose what the offsets refuse in a case: the A4 target size, the Fine paper,
    // both or neither. An empty `changed` means that the record ends exactly as it began, so a
    // requested offset has been undone.
    struct Case {
        char const* what;
        PdRuleCaseSetter set;
        bool bNoA4, bNoFine;
        std::vector<char const*> onStack;
        char const* changed;
    };
    // Sheets on with A4 refused lists three names, because sheets also force copies on before the
    // size is repaired. With Fine refused, the job leaves tray 2 for the automatic tray, whose
    // medium is Fine as well and must change too, hence MediaTypeAuto. If the tray or its medium
    // is on the stack, that way is closed and the offset gives in. Switching copies off needs no
    // repair even with both refusals in force.
    Case const cases[] = {
        {"copies on, A4 refused: target size",
         PdSetBy<DtOffsetCopies>(kOffset_output_nOn),
         true,
         false,
         {},
         "TargetPaperSize OffsetCopies"},
        {"sheets on, A4 refused: target size",
         PdSetBy<DtOffsetPages>(PdOffsetPages_e::kTrue),
         true,
         false,
         {},
         "TargetPaperSize OffsetCopies OffsetPages"},
        {"copies on, Fine refused: automatic tray",
         PdSetBy<DtOffsetCopies>(kOffset_output_nOn),
         false,
         true,
         {},
         "InputSlot OffsetCopies MediaTypeAuto"},
        {"copies on, Fine refused, tray being chosen: offsets stay off",
         PdSetBy<DtOffsetCopies>(kOffset_output_nOn),
         false,
         true,
         {"InputSlot"},
         ""},
        {"sheets on, Fine refused, tray media being set: both offsets off",
         PdSetBy<DtOffsetPages>(PdOffsetPages_e::kTrue),
         false,
         true,
         {"MediaTypeTray2"},
         ""},
        {"copies off: no repair", PdSetBy<DtOffsetCopies>(sc_nOff), true, true, {}, ""},
    };
    PdAllowEverySizeAndMedium const allowed;
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its lists afresh, and an empty list refuses nothing. The lists are
        // declared before the overrides made from them and therefore outlive them; both end with
        // the loop pass, so no refusal reaches the next case.
        std::vector<PdPaperSizeConstraint> sizes;
        if (c.bNoA4) sizes.push_back(PdForbiddenSize(kTargetA4));
        std::vector<MediaDataConstraint> media;
        if (c.bNoFine) media.push_back({kOffset_output_nFine, 11, 14, 2});
        PdPaperSizeCatalogueOverride const sizeList(PdPaperSizeConstraintOffset, sizes);
        PdMediaCatalogueOverride const mediaList(PdMediaDataConstraintOffset, media);
        // A4 is the target and tray 2 holds Fine, so either refusal hits this job as soon as an
        // offset is on. The automatic tray gets Fine too: moving there is then not enough by
        // itself, and the case shows that its medium is repaired as well.
        PdCoreData const start =
            PdA4Job()
                .Set<DtTargetPaperSize>(kTargetA4)
                .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                .Set<DtMediaTypeTray2>(PdValueOfNumber<DtMediaTypeTray2>(kOffset_output_nFine))
                .Set<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(kOffset_output_nFine))
                .Set<DtOffsetCopies>(sc_nOff)
                .Set<DtOffsetPages>(PdOffsetPages_e::kFalse)
                .Set<DtOffsetCopiesCount>(1)
                .Set<DtOffsetPagesCount>(1)
                .Build();
        PdCoreData const core = RunChange(start, c.set, c.onStack);
        if (unit) {
            EXPECT_EQ(PdDescribeDifferences(start, core), c.changed);
        }
    }
}

// The banner page: a tray whose media the banner's kind refuses moves the job to the automatic
// tray, or the banner goes off where the tray may not change; values past "MANUALFEED" and off
// match nothing.
PD_RULE_TEST(HeaderPageRule, BannerFallsBackToTheAutomaticTrayOrGoesOff,
             PdHoldOtherRuleBodies<DtHeaderPage>) {
    // `banner` is the value asked for, and the banner starts off. An empty `changed` therefore
    // means that it went back to off, or that off was requested in the first place.
    struct Case {
        char const* what;
        PdHeaderPage_e banner;
        std::vector<char const*> onStack;
        char const* changed;
    };
    // The banner value need not name the tray that is repaired. The job draws from tray 2 in each
    // case, and a banner from tray 3, automatic or manual feed moves InputSlot all the same. With
    // InputSlot or the medium of tray 2 on the stack, the move is barred and the banner gives way.
    // Values 8 and 255 are stored as they are, and the refused paper triggers no repair.
    Case const cases[] = {
        {"tray 3: automatic tray",
         PdHeaderPage_e::kTray3,
         {},
         "InputSlot MediaTypeAuto HeaderPage"},
        {"auto: automatic tray", PdHeaderPage_e::kAuto, {}, "InputSlot MediaTypeAuto HeaderPage"},
        {"manual feed: automatic tray",
         PdHeaderPage_e::kMBT,
         {},
         "InputSlot MediaTypeAuto HeaderPage"},
        {"tray 3, tray being chosen: banner off", PdHeaderPage_e::kTray3, {"InputSlot"}, ""},
        {"tray 1, tray media being set: banner off",
         PdHeaderPage_e::kTray1,
         {"MediaTypeTray2"},
         ""},
        {"off: nothing", PdHeaderPage_e::kOff, {}, ""},
        {"banner 8 matches nothing", pd_enum_HeaderPage::kOnePastTheOptions, {}, "HeaderPage"},
        {"banner 255 matches nothing", PdEnumOfNumber<PdHeaderPage_e>(255), {}, "HeaderPage"},
    };
    PdAllowEverySizeAndMedium const allowed;
    // The refusal belongs to the banner's own constraint list, not to the one for offsets, and is
    // the same for all cases, so one override around the loop is enough.
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintHeaderPage,
                                          {{kOffset_output_nFine, 11, 14, 2}});
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tray 2 and the automatic tray hold the refused paper, which is why a successful
        // move lists MediaTypeAuto next to InputSlot.
        PdCoreData const start =
            PdCoreDataBuilder()
                .Set<DtHeaderPage>(PdHeaderPage_e::kOff)
                .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                .Set<DtMediaTypeTray2>(PdValueOfNumber<DtMediaTypeTray2>(kOffset_output_nFine))
                .Set<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(kOffset_output_nFine))
                .Build();
        PdCoreData const after =
            PdRunFinishingChange<DtHeaderPage>(start, c.banner, {nullptr, c.onStack});
        if (unit) {
            EXPECT_EQ(PdDescribeDifferences(start, after), c.changed);
        }
    }
}

}  // namespace
