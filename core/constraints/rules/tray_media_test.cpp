/*
 * Runs single setting changes on a prepared job and checks what the tray media rules change
 * besides. The page-size and media lists are first overridden to allow what the rules consult; a
 * case then forbids chosen sizes or media, so that a repair can be traced to its list. Where the
 * expected record is built from the start record plus a short list of values, an unexpected side
 * change fails as well. The overrides are scoped objects and have to be alive while PdRunChange
 * runs.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/rules/tray_media_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

namespace {

using TrayMediaHold = PdTrayMediaHold;

// Every page-size kind the tray media rules consult.
std::vector<PdPaperSizeConstraint_e> const kTrayMediaKinds = {
    PdPaperSizeConstraintEnvelope,
    PdPaperSizeConstraintDuplexFaceUpThick9,
    PdPaperSizeConstraintDuplexFaceDownMidHeavy,
    PdPaperSizeConstraintDuplexFaceDownThick9,
    PdPaperSizeConstraintSimplexFaceDownThick9,
    PdPaperSizeConstraintAutoTrayThick7,
    PdPaperSizeConstraintAutoTrayThick8,
    PdPaperSizeConstraintAutoTrayThick9,
    PdPaperSizeConstraintTray1Thick7,
    PdPaperSizeConstraintTray2Thick7};

// Every size allowed under the kinds the rules consult, and every medium for face-down output,
// duplex, stapling and perfect binding, so that only what a case forbids acts.
struct TrayMediaLists {
    // The overrides last as long as this struct, so it is held in a named local or a fixture
    // member; a temporary would be gone before the first run. An empty media list forbids nothing.
    PdAllowEverySize const sizes{kTrayMediaKinds};
    PdMediaCatalogueOverride const faceDown{PdMediaDataConstraintFaceDown, {}};
    PdMediaCatalogueOverride const duplex{PdMediaDataConstraintDuplex, {}};
    PdMediaCatalogueOverride const staple{PdMediaDataConstraintStaple, {}};
    PdMediaCatalogueOverride const perfectBind{PdMediaDataConstraintPerfectBind, {}};
};

// A portrait A4 job, face down and one-sided, on automatic feed.
PdCoreData TrayMediaJob(PdValues const& values = {}) { return PdWith(PdA4Job().Build(), values); }

// The values come from the automatic tray's enumerations; PdNumberOf turns them into numbers that
// are reused for the settings of each tray.
struct Pair {
    PdMediaWeightAuto_e weight;
    PdMediaTypeAuto_e type;
    bool bForbidden;
};

// The fourteen forbidden pairs and the neighbours that are allowed.
constexpr Pair sc_pairs[] = {
    {PdMediaWeightAuto_e::kNormal, PdMediaTypeAuto_e::kGlossLaser, true},
    {PdMediaWeightAuto_e::kNormal, PdMediaTypeAuto_e::kMatteLaser, true},
    {PdMediaWeightAuto_e::kNormal, PdMediaTypeAuto_e::kGlossOffset, true},
    {PdMediaWeightAuto_e::kNormal, PdMediaTypeAuto_e::kMatteOffset, true},
    {PdMediaWeightAuto_e::kThick, PdMediaTypeAuto_e::kGlossLaser, true},
    {PdMediaWeightAuto_e::kThick, PdMediaTypeAuto_e::kMatteLaser, true},
    {PdMediaWeightAuto_e::kThick, PdMediaTypeAuto_e::kGlossOffset, true},
    {PdMediaWeightAuto_e::kThick, PdMediaTypeAuto_e::kMatteOffset, true},
    {PdMediaWeightAuto_e::kThick4, PdMediaTypeAuto_e::kEnvelope, true},
    {PdMediaWeightAuto_e::kThick5, PdMediaTypeAuto_e::kEnvelope, true},
    {PdMediaWeightAuto_e::kThick6, PdMediaTypeAuto_e::kEnvelope, true},
    {PdMediaWeightAuto_e::kThick7, PdMediaTypeAuto_e::kEnvelope, true},
    {PdMediaWeightAuto_e::kThick8, PdMediaTypeAuto_e::kEnvelope, true},
    {PdMediaWeightAuto_e::kThick9, PdMediaTypeAuto_e::kEnvelope, true},
    {PdMediaWeightAuto_e::kThick2, PdMediaTypeAuto_e::kGlossLaser, false},
    {PdMediaWeightAuto_e::kThick3, PdMediaTypeAuto_e::kEnvelope, false},
    {PdMediaWeightAuto_e::kThick, PdMediaTypeAuto_e::kPlain, false},
    {PdMediaWeightAuto_e::kThick9, PdMediaTypeAuto_e::kMatteOffset, false},
    {PdMediaWeightAuto_e::kNormal, PdMediaTypeAuto_e::kEnvelope, false},
};

// Either setting of a pair given while the tray holds the other: the other goes back to
// "NoSet" where it may change, and stays while it is being set too.
PD_RULE_TEST(TrayMediaRules, ForbiddenPairsInBothDirections, TrayMediaHold) {
    TrayMediaLists const lists;
    for (PdTestTray const& tray : kTestTrays) {
        PdCoreDataMember const& type = PdTrayMember("MediaType", tray);
        PdCoreDataMember const& weight = PdTrayMember("MediaWeight", tray);
        for (Pair const& pair : sc_pairs) {
            // Both directions use the same pair, because the weight rule and the type rule each
            // walk the table of pairs from their own side.
            for (bool const bWeightSet : {true, false}) {
                PdCoreDataMember const& set = bWeightSet ? weight : type;
                PdCoreDataMember const& other = bWeightSet ? type : weight;
                long long const weightValue = PdNumberOf(pair.weight);
                long long const typeValue = PdNumberOf(pair.type);
                long long const setTo = bWeightSet ? weightValue : typeValue;
                long long const otherHolds = bWeightSet ? typeValue : weightValue;
                for (bool const bOtherBeingSet : {false, true}) {
                    SCOPED_TRACE(std::string(set.name) + " := " + std::to_string(setTo) + " with " +
                                 other.name + " " + std::to_string(otherHolds) +
                                 (bOtherBeingSet ? ", being set" : ""));
                    // Only the partner is held at the start; the other half of the pair arrives
                    // with the change. With kThick4 set while the type is kEnvelope, the type is
                    // expected to end at 0, whereas kThick3 leaves the envelope type in place.
                    PdCoreData const start =
                        TrayMediaJob({PdCaseValue::OfWalked(other, otherHolds)});
                    PdRuleRunInputs inputs;
                    // A setting listed here counts as being set in the same operation, so the
                    // rules may not change it and even a forbidden pair stays together.
                    if (bOtherBeingSet) inputs.beingSet = {&other};
                    PdCoreData const after =
                        PdRunChange(start, PdCaseValue::OfWalked(set, setTo), inputs);
                    // The change runs in either case, but its result is compared here only when
                    // `unit` is true.
                    if (!unit) continue;
                    bool const bReset = pair.bForbidden && !bOtherBeingSet;
                    PdValues expected = {PdCaseValue::OfWalked(set, setTo)};
                    // 0 is the number of "NoSet" for weights and types alike, so one literal
                    // serves both directions.
                    if (bReset) expected.push_back(PdCaseValue::OfWalked(other, 0));
                    EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
                }
            }
        }
    }
}

// Envelopes in Tray 3 to Tray 5 send tab paper that comes from there back to Tray 1; the other
// trays keep it, and so does a tab tray that is being set.
PD_RULE_TEST(TrayMediaRules, TabPaperLeavesATrayOfEnvelopes, TrayMediaHold) {
    TrayMediaLists const lists;
    PdCoreDataMember const& tab2 = PdGetCoreDataMember<DtTab2Tray>();
    // Tray 1, Tray 2 and the bypass tray are tried as well, although no tray's envelope rule moves
    // tab paper away from them.
    constexpr PdTab1Tray_e kTrayTabs[] = {PdTab1Tray_e::kTray1, PdTab1Tray_e::kTray2,
                                          PdTab1Tray_e::kTray3, PdTab1Tray_e::kTray4,
                                          PdTab1Tray_e::kTray5, PdTab1Tray_e::kMBT};
    for (PdTestTray const& tray : kTestTrays) {
        PdCoreDataMember const& type = PdTrayMember("MediaType", tray);
        for (PdTab1Tray_e const tab : kTrayTabs) {
            // Only a tray with a tab value of its own can match; for the others bOwn stays false
            // whatever the tab trays hold.
            bool const bOwn = tray.tab && *tray.tab == tab;
            for (PdMediaTypeAuto_e const value :
                 {PdMediaTypeAuto_e::kEnvelope, PdMediaTypeAuto_e::kPlain}) {
                for (bool const bTab2BeingSet : {false, true}) {
                    SCOPED_TRACE(std::string(tray.suffix) + ", tab trays " + PdEnumText(tab) +
                                 ", type " + PdEnumText(value) +
                                 (bTab2BeingSet ? ", tab 2 being set" : ""));
                    // Both tab settings start at the same tray, so one change to envelopes has to
                    // move both. With envelopes set on Tray 4 and both settings at Tray 4, both go
                    // to Tray 1; with both at Tray 5, only the type of Tray 4 changes.
                    PdCoreData const start = TrayMediaJob(
                        {PdV<DtTab1Tray>(tab), PdV<DtTab2Tray>(PdSiblingValue<PdTab2Tray_e>(tab))});
                    PdRuleRunInputs inputs;
                    // Only the second tab setting is ever held fixed, which shows that the two
                    // moves are decided separately.
                    if (bTab2BeingSet) inputs.beingSet = {&tab2};
                    PdCaseValue const change = PdCaseValue::OfWalked(type, PdNumberOf(value));
                    PdCoreData const after = PdRunChange(start, change, inputs);
                    if (!unit) continue;
                    PdValues expected = {change};
                    // The first tab setting is not marked as being set in either pass, so its move
                    // is expected both times.
                    if (bOwn && value == PdMediaTypeAuto_e::kEnvelope) {
                        expected.push_back(PdV<DtTab1Tray>(PdTab1Tray_e::kTray1));
                        if (!bTab2BeingSet)
                            expected.push_back(PdV<DtTab2Tray>(PdTab2Tray_e::kTray1));
                    }
                    EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
                }
            }
        }
    }
}

class TrayMediaRule : public ::testing::Test {
protected:
    // Declared before the lists, so it is constructed first and destroyed after them.
    PdTrayMediaHold const m_hold;
    TrayMediaLists const m_lists{};
};

// The page-size groups of the weight rules, each made to need one repair at a time by its kind
// alone. The heavy-paper groups look at the tray that feeds the job, here Tray 1, whichever
// tray's weight is set.
TEST_F(TrayMediaRule, WeightGroupsRepairThePageSize) {
    // Puts the weight in Tray 1 and lets Tray 1 feed the job, so a weight change on another tray
    // can start the rules while the paper they judge stays that of Tray 1.
    auto const onTray1 = [](PdMediaWeightTray1_e weight, PdFaceUp_e faceUp,
                            PdDuplex_e duplexValue) {
        return TrayMediaJob({PdV<DtInputSlot>(PdInputSlot_e::kTray1),
                             PdV<DtMediaWeightTray1>(weight), PdV<DtFaceUp>(faceUp),
                             PdV<DtDuplex>(duplexValue)});
    };
    struct WeightLimit {
        char const* name;
        PdPaperSizeConstraint_e kind;
        PdMediaWeightAuto_e weight;
    };
    WeightLimit const automatic[] = {
        {"automatic tray Thick9", PdPaperSizeConstraintAutoTrayThick9,
         PdMediaWeightAuto_e::kThick9},
        {"automatic tray Thick8", PdPaperSizeConstraintAutoTrayThick8,
         PdMediaWeightAuto_e::kThick8},
        {"automatic tray Thick7", PdPaperSizeConstraintAutoTrayThick7,
         PdMediaWeightAuto_e::kThick7},
    };
    // These jobs leave the input slot as the base job has it, so the base job must feed from the
    // automatic tray: the rule looks at these limits only while DtInputSlot is kAuto.
    for (WeightLimit const& limit : automatic) {
        PdCheckRemedyGroup<DtMediaWeightAuto>(
            {limit.name, limit.kind, TrayMediaJob({PdV<DtMediaWeightAuto>(limit.weight)})},
            limit.weight);
    }
    // A weight limit has no setting to give up, so this case names none, unlike the duplex cases
    // further down. One-sided output keeps out the groups that need duplex.
    PdCheckRemedyGroup<DtMediaWeightTray1>(
        {"W1 Tray1", PdPaperSizeConstraintTray1Thick7,
         onTray1(PdMediaWeightTray1_e::kThick7, PdFaceUp_e::kFalse, PdDuplex_e::kFalse)},
        PdMediaWeightTray1_e::kThick7);
    PdCheckRemedyGroup<DtMediaWeightTray2>(
        {"W1 Tray2", PdPaperSizeConstraintTray2Thick7,
         TrayMediaJob({PdV<DtInputSlot>(PdInputSlot_e::kTray2),
                       PdV<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick7)})},
        PdMediaWeightTray2_e::kThick7);
    // The last value in the braces is the setting that gives way, here duplex switched off.
    // Setting Tray 4 to "NoSet" merely starts its weight rule, which then finds Thick5 in Tray 1.
    PdCheckRemedyGroup<DtMediaWeightTray4>(
        {"W2", PdPaperSizeConstraintDuplexFaceDownMidHeavy,
         onTray1(PdMediaWeightTray1_e::kThick5, PdFaceUp_e::kFalse, PdDuplex_e::kTrue),
         PdV<DtDuplex>(PdDuplex_e::kFalse)},
        PdMediaWeightTray4_e::kNoSet);
    // A post-inserter tray has no slot, limits or cover entry in its rules, yet its weight rule
    // still reaches the heavy-paper check.
    PdCheckRemedyGroup<DtMediaWeightPITray2>(
        {"W2 from a post-inserter tray", PdPaperSizeConstraintDuplexFaceDownMidHeavy,
         onTray1(PdMediaWeightTray1_e::kThick6, PdFaceUp_e::kFalse, PdDuplex_e::kTrue),
         PdV<DtDuplex>(PdDuplex_e::kFalse)},
        PdMediaWeightPITray2_e::kNoSet);
    // Face-up output keeps out the mid-heavy group, which asks for face-down output, so the first
    // Thick9 group is the only one in force.
    PdCheckRemedyGroup<DtMediaWeightMBT>(
        {"W3", PdPaperSizeConstraintDuplexFaceUpThick9,
         onTray1(PdMediaWeightTray1_e::kThick9, PdFaceUp_e::kTrue, PdDuplex_e::kTrue),
         PdV<DtDuplex>(PdDuplex_e::kFalse)},
        PdMediaWeightMBT_e::kNoSet);
    // Thick9 counts as mid-heavy too, so two groups hold for this job at the start. The mid-heavy
    // list allows every size here, which leaves the repair to the Thick9 list.
    PdCheckRemedyGroup<DtMediaWeightTray3>(
        {"W4", PdPaperSizeConstraintDuplexFaceDownThick9,
         onTray1(PdMediaWeightTray1_e::kThick9, PdFaceUp_e::kFalse, PdDuplex_e::kTrue),
         PdV<DtDuplex>(PdDuplex_e::kFalse)},
        PdMediaWeightTray3_e::kNoSet);
    // The job starts one-sided, so duplex gives way by being switched on rather than off.
    PdCheckRemedyGroup<DtMediaWeightAuto>(
        {"W5", PdPaperSizeConstraintSimplexFaceDownThick9,
         onTray1(PdMediaWeightTray1_e::kThick9, PdFaceUp_e::kFalse, PdDuplex_e::kFalse),
         PdV<DtDuplex>(PdDuplex_e::kTrue)},
        PdMediaWeightAuto_e::kNoSet);
}

// The limits of a weight apply while its own tray feeds the job, and the heavy-paper groups
// read the weight of the tray that feeds it (twice: mid-heavy, then Thick9), never the weight
// being set on another tray. Each case forbids A4 under one kind; duplex gives way.
TEST_F(TrayMediaRule, HeavyPaperIsTheFeedingTraysPaper) {
    struct Case {
        char const* name;
        PdPaperSizeConstraint_e kind;
        PdInputSlot_e slot;
        unsigned tray1Weight;  // may be a value no option has
        PdCoreDataMember const& set;
        unsigned value;  // of the weight set
        // Names the settings that differ from the start record. The weight being set is among them
        // when its value is new, because the comparison is made with the start and not with an
        // expected record.
        char const* differences;
    };
    PdCoreDataMember const& tray1 = PdGetCoreDataMember<DtMediaWeightTray1>();
    PdCoreDataMember const& tray4 = PdGetCoreDataMember<DtMediaWeightTray4>();
    auto const slot = PdInputSlot_e::kTray1;
    auto const midHeavy = PdPaperSizeConstraintDuplexFaceDownMidHeavy;
    auto const thick9 = PdPaperSizeConstraintDuplexFaceDownThick9;
    // Setting Tray 4 to 0 changes nothing by itself and only runs the weight rule, so a difference
    // in those cases comes from the paper in Tray 1. The new weight is already in the record when
    // the groups read it: with Tray 4 feeding, setting it to Thick9 turns duplex off as well,
    // while with Tray 1 feeding at kNormal the same change leaves duplex alone.
    Case const cases[] = {
        {"Thick4 is not heavy", midHeavy, slot, PdNumberOf(PdMediaWeightAuto_e::kThick4), tray4, 0,
         ""},
        {"Thick5 is mid-heavy", midHeavy, slot, PdNumberOf(PdMediaWeightAuto_e::kThick5), tray4, 0,
         "Duplex"},
        {"Thick5 is not Thick9", thick9, slot, PdNumberOf(PdMediaWeightAuto_e::kThick5), tray4, 0,
         ""},
        {"Thick9 is mid-heavy", midHeavy, slot, PdNumberOf(PdMediaWeightAuto_e::kThick9), tray4, 0,
         "Duplex"},
        {"Thick9", thick9, slot, PdNumberOf(PdMediaWeightAuto_e::kThick9), tray4, 0, "Duplex"},
        {"the weight set is not the feeding tray's", thick9, slot,
         PdNumberOf(PdMediaWeightAuto_e::kNormal), tray4, PdNumberOf(PdMediaWeightAuto_e::kThick9),
         "MediaWeightTray4"},
        {"the weight set feeds the job", thick9, PdInputSlot_e::kTray4,
         PdNumberOf(PdMediaWeightAuto_e::kNormal), tray4, PdNumberOf(PdMediaWeightAuto_e::kThick9),
         "Duplex MediaWeightTray4"},
        {"weight 11 reads as any weight", midHeavy, slot, 11, tray4, 0, ""},
        {"weight 12 reads as mid-heavy", midHeavy, slot, 12, tray4, 0, "Duplex"},
        {"weight 12 is not Thick9", thick9, slot, 12, tray4, 0, ""},
        {"Tray1's own limit needs Tray1 to feed", PdPaperSizeConstraintTray1Thick7,
         PdInputSlot_e::kTray2, PdNumberOf(PdMediaWeightAuto_e::kThick7), tray1,
         PdNumberOf(PdMediaWeightAuto_e::kThick7), ""},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands in for the list that the fixture opened to every size, and ends with the loop
        // body, before the next case makes its own. The entry names no feed direction, so turning
        // the paper does not help and duplex has to give way.
        PdPaperSizeCatalogueOverride const forbid(c.kind, {PdForbiddenSize(kTargetA4)});
        // Duplex starts on in every case and the base job is face down, so the groups in question
        // are the two for face-down duplex.
        PdCoreData const start = TrayMediaJob(
            {PdV<DtInputSlot>(c.slot),
             PdV<DtMediaWeightTray1>(PdEnumOfNumber<PdMediaWeightTray1_e>(c.tray1Weight)),
             PdV<DtDuplex>(PdDuplex_e::kTrue)});
        PdCoreData const after = PdRunChange(start, PdCaseValue::OfWalked(c.set, c.value));
        EXPECT_EQ(PdDescribeDifferences(start, after), c.differences);
    }
}

// Thick9 paper face down with duplex on a size that kind 6 and kind 8 both forbid: duplex goes
// off for kind 6 and back on for kind 8.
TEST_F(TrayMediaRule, Thick9DuplexOffThenOnAgain) {
    // Setting Thick9 puts the second Thick9 group in force; its list forbids A4, so duplex goes
    // off. The job is then face down and one-sided, which is the third group. That list forbids A4
    // as well, so duplex is switched on again, and the loop over the groups ends there.
    PdPaperSizeCatalogueOverride const duplexList(PdPaperSizeConstraintDuplexFaceDownThick9,
                                                  {PdForbiddenSize(kTargetA4)});
    PdPaperSizeCatalogueOverride const simplexList(PdPaperSizeConstraintSimplexFaceDownThick9,
                                                   {PdForbiddenSize(kTargetA4)});
    PdCoreData const start =
        TrayMediaJob({PdV<DtInputSlot>(PdInputSlot_e::kTray1), PdV<DtDuplex>(PdDuplex_e::kTrue)});
    std::list<PdDataTraitReference> changed;
    PdCoreData const after =
        PdRunChange(start, PdV<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick9), {}, &changed);
    EXPECT_EQ(after.Member<DtDuplex>().Enum(), PdDuplex_e::kTrue);
    // Duplex ends at the value it started with, so it must not be reported as changed although the
    // rules switched it twice on the way.
    EXPECT_EQ(PdCountInTraits(changed, after.Member<DtDuplex>()), 0);
}

// Envelopes in the tray that feeds the job: automatic feed, the other binding side, and then
// the custom target size alone, taken over from the printer's custom paper; where the printer
// reports none (no printer data, or an entry of all zeros) the target size is left alone.
PD_RULE_TEST(TrayMediaRules, EnvelopesRepairThePageSizeWithTheCustomSize, TrayMediaHold) {
    TrayMediaLists const lists;
    // ZeroEntry is kept apart from None: printer data exist and hold an entry, but the entry gives
    // no usable custom size.
    enum class Printer { None, CustomPaper, ZeroEntry };
    struct Case {
        char const* name;
        PdValues start;
        std::vector<PdPaperSizeConstraint> forbidden;
        Printer printer;
        // Whether the tray whose type is set also feeds the job. When false, another slot is
        // chosen and no repair is expected.
        bool bFeedsTheJob;
        PdValues repaired;
    };
    // Forbids A4 for long-edge feed only, so a repair that turns the feed is enough. The list
    // after it forbids A4 without regard to direction, which leaves the custom size as the way
    // out.
    std::vector<PdPaperSizeConstraint> const longEdge = {
        PdForbiddenSize(kTargetA4, PdFeedDir_e::kLongEdge)};
    std::vector<PdPaperSizeConstraint> const a4 = {PdForbiddenSize(kTargetA4)};
    // The custom size takes more than one setting: its two dimensions and its origin are written
    // along with the target size. The numbers have to agree with what PdPrinterCustomPaper()
    // supplies.
    PdValues const customTarget = {
        PdV<DtTargetPaperSize>(kCustomTargetPaperSize), PdV<DtCustomTargetPaperSizeWidth>(1000000),
        PdV<DtCustomTargetPaperSizeHeight>(1500000),
        PdV<DtTargetPaperSizeType>(PdTargetPaperSizeType_e::kFromEngine)};
    // Repairs are tried in order, and a later one is needed only when the earlier ones do not
    // help. In the first case top binding and two staples let automatic feed avoid the long edge,
    // so changing the feed is enough. In the second the feed is automatic already, so the binding
    // moves to the top. With A4 forbidden in both directions neither helps, and the outcome
    // depends on the printer's custom paper.
    Case const cases[] = {
        {"automatic feed",
         {PdV<DtFeedDir>(PdFeedDir_e::kLongEdge), PdV<DtBinding>(PdBinding_e::kTop),
          PdV<DtStaple>(PdStaple_e::k2Staples)},
         longEdge,
         Printer::CustomPaper,
         true,
         {PdV<DtFeedDir>(PdFeedDir_e::kAuto)}},
        {"top binding",
         {PdV<DtStaple>(PdStaple_e::k2Staples)},
         longEdge,
         Printer::CustomPaper,
         true,
         {PdV<DtBinding>(PdBinding_e::kTop)}},
        {"custom target size", {}, a4, Printer::CustomPaper, true, customTarget},
        {"no printer data", {}, a4, Printer::None, true, {}},
        {"printer data without custom paper", {}, a4, Printer::ZeroEntry, true, {}},
        {"another tray feeds the job", {}, a4, Printer::CustomPaper, false, {}},
    };
    PdPrinterDataBuilder customPaper;
    customPaper.AddPageSize(PdPrinterCustomPaper());
    PdPrinterDataBuilder zeroEntry;
    // Value-initialisation clears the whole entry and only pageSize is filled in, so the entry is
    // present but its dimensions are zero.
    PdPageSizeData zero{};
    zero.pageSize = PdPageSize_e(26);
    zeroEntry.AddPageSize(zero);
    for (Case const& c : cases) {
        PdPaperSizeCatalogueOverride const envelopes(PdPaperSizeConstraintEnvelope, c.forbidden);
        for (PdTestTray const& tray : kTestTrays) {
            SCOPED_TRACE(std::string(c.name) + ", " + tray.suffix);
            PdCoreDataMember const& type = PdTrayMember("MediaType", tray);
            // A slot other than the tray under test: Tray 2 serves for every tray but Tray 2
            // itself, which gets Tray 1.
            PdInputSlot_e const other =
                tray.slot == PdInputSlot_e::kTray2 ? PdInputSlot_e::kTray1 : PdInputSlot_e::kTray2;
            PdValues values = c.start;
            // A tray without a slot cannot feed the job, so it gets the other slot even in a case
            // that asks for feeding.
            values.push_back(PdV<DtInputSlot>(c.bFeedsTheJob && tray.slot ? *tray.slot : other));
            PdCoreData const start = TrayMediaJob(values);
            PdRuleRunInputs inputs;
            if (c.printer == Printer::CustomPaper) inputs.printer = customPaper.Get();
            if (c.printer == Printer::ZeroEntry) inputs.printer = zeroEntry.Get();
            PdCaseValue const envelope =
                PdCaseValue::OfWalked(type, PdNumberOf(PdMediaTypeAuto_e::kEnvelope));
            PdCoreData const after = PdRunChange(start, envelope, inputs);
            if (!unit) continue;
            PdValues expected = {envelope};
            // The type rule skips the envelope repair for a tray without a slot, so there the type
            // is the only expected change.
            if (c.bFeedsTheJob && tray.slot) {
                expected.insert(expected.end(), c.repaired.begin(), c.repaired.end());
            }
            EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
        }
    }
}

// The position of `member` of `core` in the changed list; the list's size when it is not there.
std::size_t PlaceInChanges(std::list<PdDataTraitReference> const& changed, PdCoreData const& core,
                           PdCoreDataMember const& member) {
    // Entries are matched by the address of their trait, not by value. A result equal to the
    // list's size means the setting was not reported, which an order comparison alone would read
    // as "last".
    std::size_t place = 0;
    for (PdDataTraitReference const& entry : changed) {
        if (&entry.Trait() == &member.trait(core)) break;
        ++place;
    }
    return place;
}

// A perfect-bound job whose cover comes from the tray, prepunched paper there, which the cover
// list forbids (with the crease and without).
PdCoreData CoverJob(PdTestTray const& tray, PdValues values = {}) {
    values.push_back(PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank));
    // A tray that cannot feed the cover still gets a perfect-bound job, with the cover coming from
    // elsewhere, so a missing check cannot be put down to binding being off.
    values.push_back(PdV<DtPerfectBindTray>(tray.cover.value_or(PdPerfectBindTray_e::kPBTray)));
    values.push_back(PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine));
    values.push_back(PdCaseValue::OfWalked(PdTrayMember("MediaPrepunched", tray),
                                           PdNumberOf(PdMediaPrepunchedAuto_e::kTrue)));
    return TrayMediaJob(values);
}

class CoverTrayMedia : public TrayMediaRule {
protected:
    // The entry leaves type, weight and colour open and matches on prepunched paper alone, so the
    // other media values of a case do not lift the ban. As members of the derived fixture, these
    // lists are constructed after the base lists and destroyed before them.
    PdMediaCatalogueOverride const m_crease{
        PdMediaDataConstraintPerfectBindTrayCrease,
        {PdForbiddenMedium(kNoMediaType, kNoMediaWeight, kNoMediaColor,
                           PdMediaPrepunchedAuto_e::kTrue)}};
    PdMediaCatalogueOverride const m_plain{
        PdMediaDataConstraintPerfectBindTray,
        {PdForbiddenMedium(kNoMediaType, kNoMediaWeight, kNoMediaColor,
                           PdMediaPrepunchedAuto_e::kTrue)}};
};

// Any media setting of the cover tray: the crease goes off, else the cover moves to the
// alternative tray, else the tray's other media settings are reset. Trays that cannot feed the
// cover have no such check.
TEST_F(CoverTrayMedia, CoverTrayKeepsMediaTheBinderTakes) {
    PdCoreDataMember const* const crease = &PdGetCoreDataMember<DtPerfectBindCrease>();
    PdCoreDataMember const* const coverTray = &PdGetCoreDataMember<DtPerfectBindTray>();
    for (PdTestTray const& tray : kTestTrays) {
        PdCoreDataMember const& type = PdTrayMember("MediaType", tray);
        PdCoreDataMember const& weight = PdTrayMember("MediaWeight", tray);
        PdCoreDataMember const& color = PdTrayMember("MediaColor", tray);
        PdCoreDataMember const& prepunched = PdTrayMember("MediaPrepunched", tray);
        // Real values rather than "NoSet", so that a reset of type, weight or colour shows up as a
        // difference.
        PdValues const media = {
            PdCaseValue::OfWalked(type, PdNumberOf(PdMediaTypeAuto_e::kPlain)),
            PdCaseValue::OfWalked(weight, PdNumberOf(PdMediaWeightAuto_e::kThick2)),
            PdCaseValue::OfWalked(color, PdNumberOf(PdMediaColorAuto_e::kWhite))};
        // Each change writes the value the job already holds, so the setting itself adds no
        // difference and whatever differs comes from the cover check. Colour can be reset by that
        // check but is not set here, since the rule bodies under test are those of type, weight
        // and prepunched paper.
        PdCaseValue const changes[] = {
            media[0], media[1],
            PdCaseValue::OfWalked(prepunched, PdNumberOf(PdMediaPrepunchedAuto_e::kTrue))};
        for (PdCaseValue const& change : changes) {
            PdCoreDataMember const* const set = &change.Member();
            // Each step takes away one more remedy: 0 leaves the crease free, 1 holds the crease
            // and leaves the cover tray free, and 2 holds both, so that only the tray's media are
            // left to change.
            for (std::size_t beingSet = 0; beingSet < 3; ++beingSet) {
                SCOPED_TRACE(std::string(set->name) + ", " + std::to_string(beingSet) +
                             " of crease and cover tray being set");
                PdRuleRunInputs inputs;
                if (beingSet > 0) inputs.beingSet.push_back(crease);
                if (beingSet > 1) inputs.beingSet.push_back(coverTray);
                PdCoreData const start = CoverJob(tray, media);
                PdCoreData const after = PdRunChange(start, change, inputs);
                PdValues expected;
                // Nothing is expected for such a tray: its rules have no cover entry, so crease,
                // cover tray and media all stay.
                if (!tray.cover) {
                } else if (beingSet == 0) {
                    expected = {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)};
                } else if (beingSet == 1) {
                    expected = {PdV<DtPerfectBindTray>(tray.alternative)};
                } else {
                    // The setting being made is never reset by its own rule. Setting the type
                    // therefore clears weight, colour and prepunched, while setting prepunched
                    // clears type, weight and colour.
                    for (PdCaseValue const& held : media) {
                        if (&held.Member() != set)
                            expected.push_back(PdCaseValue::OfWalked(held.Member(), 0));
                    }
                    // Prepunched paper comes from CoverJob and not from `media`, so the loop above
                    // does not reach it.
                    if (set != &prepunched)
                        expected.push_back(PdCaseValue::OfWalked(prepunched, 0));
                }
                EXPECT_EQ(PdDescribeDifferences(PdWith(start, expected), after), "");
            }
        }
    }
}

// The bypass tray checks the cover before its envelope repairs, the other trays after them.
TEST_F(CoverTrayMedia, BypassTrayChecksTheCoverBeforeItsEnvelopes) {
    // With A4 forbidden in both directions the envelope repair goes as far as the custom target
    // size. That gives the run a second change, whose place in the list can be compared with that
    // of the crease.
    PdPaperSizeCatalogueOverride const envelopes(PdPaperSizeConstraintEnvelope,
                                                 {PdForbiddenSize(kTargetA4)});
    PdPrinterDataBuilder printer;
    printer.AddPageSize(PdPrinterCustomPaper());
    PdRuleRunInputs inputs;
    inputs.printer = printer.Get();
    for (PdTestTray const& tray : kTestTrays) {
        if (!tray.cover) continue;
        SCOPED_TRACE(tray.suffix);
        // In the rule tables each tray with a cover entry also has a slot, so the slot is read
        // here without a check.
        PdCoreData const start = CoverJob(tray, {PdV<DtInputSlot>(*tray.slot)});
        std::list<PdDataTraitReference> changed;
        PdCoreData const after =
            PdRunChange(start,
                        PdCaseValue::OfWalked(PdTrayMember("MediaType", tray),
                                              PdNumberOf(PdMediaTypeAuto_e::kEnvelope)),
                        inputs, &changed);
        // Both changes are confirmed before their order is compared, because a setting missing
        // from the list would get the list's size as its place and could satisfy the comparison by
        // accident.
        EXPECT_EQ(after.Member<DtPerfectBindCrease>().Enum(), PdPerfectBindCrease_e::kNone);
        EXPECT_EQ(after.Member<DtTargetPaperSize>().Enum(), PdValueOfNumber<DtTargetPaperSize>(28));
        std::size_t const creaseAt =
            PlaceInChanges(changed, after, PdGetCoreDataMember<DtPerfectBindCrease>());
        std::size_t const targetAt =
            PlaceInChanges(changed, after, PdGetCoreDataMember<DtTargetPaperSize>());
        // The comparison relies on the list keeping the order in which settings changed. For the
        // bypass tray the crease goes off and the target size follows; for Tray 3, say, the target
        // size changes first and the crease after it.
        if (*tray.cover == PdPerfectBindTray_e::kMBT) {
            EXPECT_LT(creaseAt, targetAt);
        } else {
            EXPECT_GT(creaseAt, targetAt);
        }
    }
}

// Type and weight values no option has, in a record that was not verified, in every tray and
// in the settings given: every tray media and glossy rule runs over them through every rule
// body without fault. No pair matches them; type 9 and weight 11 read as "any" in the media
// lists, higher weights as heavy.
TEST(TrayMediaChain, ValuesWithoutOptionsRunThroughEveryRule) {
    // Glossy is the one setting here that belongs to no tray; the loop adds three more for each
    // tray.
    std::vector<PdCoreDataMember const*> settings = {&PdGetCoreDataMember<DtGlossy>()};
    for (PdTestTray const& tray : kTestTrays) {
        for (char const* prefix : {"MediaType", "MediaWeight", "MediaPrepunched"}) {
            settings.push_back(&PdTrayMember(prefix, tray));
        }
    }
    // The third record joins a real type with a weight outside the options, so the envelope rules
    // are entered while the weight is still unknown to the tables.
    std::pair<long long, long long> const records[] = {
        {9, 11}, {200, 12}, {PdNumberOf(PdMediaTypeAuto_e::kEnvelope), 255}};
    for (auto const& [badType, badWeight] : records) {
        // These values open the conditional parts of the rules: duplex for heavy paper, perfect
        // binding with a crease for the cover check of the bypass tray, and tab paper in Tray 3
        // for the envelope rule.
        PdValues values = {PdV<DtDuplex>(PdDuplex_e::kTrue),
                           PdV<DtGlossy>(PdGlossy_e::kTrue),
                           PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                           PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kMBT),
                           PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine),
                           PdV<DtTab1Tray>(PdTab1Tray_e::kTray3)};
        for (PdTestTray const& tray : kTestTrays) {
            values.push_back(PdCaseValue::OfWalked(PdTrayMember("MediaType", tray), badType));
            values.push_back(PdCaseValue::OfWalked(PdTrayMember("MediaWeight", tray), badWeight));
            values.push_back(PdCaseValue::OfWalked(PdTrayMember("MediaPrepunched", tray), 2));
        }
        for (PdInputSlot_e const slot : {PdInputSlot_e::kAuto, PdInputSlot_e::kMBT}) {
            // The second pass adds kMBT behind the kAuto already in the list, so it depends on the
            // later entry for a setting winning. The bypass tray then both feeds the job and holds
            // the cover.
            values.push_back(PdV<DtInputSlot>(slot));
            PdCoreData const start = TrayMediaJob(values);
            for (PdCoreDataMember const* setting : settings) {
                // Each value goes to each setting, so a number meant for a weight also reaches the
                // types, prepunched paper and glossy.
                for (long long const value : {0LL, 1LL, badType, badWeight, 255LL}) {
                    SCOPED_TRACE(std::string(setting->name) + " := " + std::to_string(value) +
                                 " in a record of type " + std::to_string(badType) + ", weight " +
                                 std::to_string(badWeight));
                    // The result is dropped: returning from the run is the whole check, and
                    // nothing is laid down about what the rules make of such values.
                    PdRunChange(start, PdCaseValue::OfWalked(*setting, value));
                }
            }
        }
    }
}

}  // namespace
