/*
 * Takes one per-page entry through ten groups of rules that change the job's record in place.
 * Entry ties the record, the chain's parameters and the page range together, and the groups ask it
 * their questions and write through GiveWay, ChangeEach or the rule setters. The groups share no
 * state but the record, so a later group sees what an earlier one has changed. That makes the
 * order in the last function part of the behaviour: the body punch is settled before the covers
 * that depend on it, and the output face before duplex.
 */
#include "core/constraints/rules/page_specific_entry_rules.h"

#include "core/constraints/installable_option_limits.h"
#include "core/constraints/per_page_check_steps.h"
#include "core/constraints/rules/finishing_rows.h"
#include "core/constraints/rules/punch_unit_conditions.h"
#include "core/constraints/shared_predicates.h"
#include "core/model/final_page_size.h"
#include "core/model/paper_conversions.h"

using namespace pps;

namespace {

// One entry of the list with the record and the chain's context it is read against.
struct Entry {
    // References, not copies: the predicates below read the live record, so an answer can differ
    // before and after a set. An Entry must not outlive the arguments it was built from.
    PdCoreData& core;
    PdConstrainedSetExParams& params;
    PdRangeOf<PdTrayData> const& range;

    PdTrayData const& Tray() const { return range.m_value; }
    PdInstallableOptions const* Options() const { return params.m_pInstallableOptions; }
    bool Punches() const { return IsPunched(core, Tray()); }
    bool Staples() const { return IsStapled(core, Tray()); }
    bool IsTab() const { return Tray().IsTab(); }
    bool TwoSided() const { return IsDoubleSided(core, Tray()); }
    bool OneSided() const { return IsSingleSided(core, Tray()); }
    bool PostInserterEntry() const { return Tray().IsPITray(); }
    bool OwnPunchIs(PdPPSPunch_e punch) const { return Tray().m_nPunch == punch; }
    // Holes that the entry asks for itself. An entry set to kSameAsBody does not count here, nor
    // does the streampunch, which has rules of its own.
    bool OwnHoles() const {
        PdPPSPunch_e const punch = Tray().m_nPunch;
        return punch == PdPPSPunch_e::k2Holes || punch == PdPPSPunch_e::k3Holes ||
               punch == PdPPSPunch_e::k4Holes;
    }
    bool FinishStapling() const { return Tray().m_nFinishStapling != PdPPSFinishStapling_e::kOff; }
    template <typename Dt>
    bool Is(PdValue_t<Dt> value) const {
        return PdRuleIs<Dt>(core, params, value);
    }
    bool PostInserterInstalled() const { return Is<DtPostInserter>(PdPostInserter_e::kCV_PI10); }
    bool WithPostInserter() const { return PostInserterEntry() && PostInserterInstalled(); }
    // An installed option that is known and is not `none`.
    template <typename Dt, typename V>
    bool Installed(V none) const {
        // Unknown options (a null pointer) count as not installed, so the rules that need a binder
        // or a punch unit stay idle then.
        return Options() != nullptr && !Is<Dt>(none);
    }
    // Tests the final size of this page range, which may differ from the size of the job, and
    // computes it anew on each call.
    bool SizeAllowed(PdPaperSizeConstraint_e kind) const {
        return PdIsPageSizeAllowed(PdGetFinalPageSize(core, range), kind, Options());
    }
    PdMediaWeightAuto_e Weight() const {
        return PdSiblingValue<PdMediaWeightAuto_e>(PdGetCurrentMediaData(core, range).m_nWeight);
    }
};

// Dt := to when Dt may change and does not hold it already.
template <typename Dt, typename To>
void GiveWay(Entry& e, To to) {
    // The second test keeps repeated reasons quiet: for an entry that both punches and staples,
    // once the call for punching has stored kNone, the call for stapling finds it there and sets
    // nothing.
    if (e.params.IsTouchable<Dt>(e.core) && !e.Is<Dt>(to)) PdRuleSet<Dt>(e.core, e.params, to);
}

template <typename Dt>
void ChangeEach(Entry& e, PdValuesOf<Dt> const& froms, PdValue_t<Dt> to) {
    // The values are tried in list order, and a value that the setting does not hold has no
    // effect.
    for (PdValue_t<Dt> const from : froms) PdChangeRule<Dt>(e.core, e.params, from, to);
}

// Dt := "None" when it may change and holds neither "None" nor "ZFold".
void FoldOffButZ(Entry& e) {
    if (!e.Is<DtFold>(PdFold_e::kZFold)) GiveWay<DtFold>(e, PdFold_e::kNone);
}

// Works setting by setting, not reason by reason: mode, crease and slit are each tried for
// punching and then for stapling. The predicates are asked again before each step because they
// read the record, which the step before may have changed.
void PerfectBindingRules(Entry& e) {
    // The binder's cover must not come from the tray that feeds this range. Both sides go through
    // PdConvertTray because they are different enumerations. A range on tray 1 sends the cover to
    // tray 2, and a range on another tray sends it to tray 1, so the two end up apart.
    if (e.Is<DtBinder>(PdBinder_e::kCV_PB10) &&
        PdConvertTray(e.Tray().m_nTray) ==
            PdConvertTray(e.core.Member<DtPerfectBindTray>().Enum())) {
        PdSetIfTouchable<DtPerfectBindTray>(e.core, e.params,
                                            e.Tray().m_nTray == PdPPSInputSlot_e::kTray1
                                                ? PdPerfectBindTray_e::kTray2
                                                : PdPerfectBindTray_e::kTray1);
    }
    if (e.Punches()) GiveWay<DtPerfectBindMode>(e, PdPerfectBindMode_e::kNone);
    if (e.Staples()) GiveWay<DtPerfectBindMode>(e, PdPerfectBindMode_e::kNone);
    if (e.Punches()) GiveWay<DtCrease>(e, PdCrease_e::kOff);
    if (e.Staples()) GiveWay<DtCrease>(e, PdCrease_e::kOff);
    if (e.Punches()) GiveWay<DtSlit>(e, PdSlit_e::kOff);
    if (e.Staples()) GiveWay<DtSlit>(e, PdSlit_e::kOff);
    if (e.IsTab() || e.WithPostInserter()) GiveWay<DtCrease>(e, PdCrease_e::kOff);
    if (e.IsTab() || e.WithPostInserter()) GiveWay<DtSlit>(e, PdSlit_e::kOff);
    if (e.WithPostInserter()) ChangeEach<DtOutputBin>(e, kStackingBins, PdOutputBin_e::kAuto);
    // Multi-folds give way only when a post-inserter sheet meets one of these two saddle
    // stitchers; the bins above need the post inserter alone.
    if (e.WithPostInserter() && (e.Is<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10) ||
                                 e.Is<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20))) {
        ChangeEach<DtFold>(e, kMultiFolds, PdFold_e::kNone);
    }
    if (e.IsTab()) GiveWay<DtPerfectBindMode>(e, PdPerfectBindMode_e::kNone);
    if (e.WithPostInserter()) GiveWay<DtPerfectBindMode>(e, PdPerfectBindMode_e::kNone);
    // From here on the settings belong to the binder. Without a binder that is known to be
    // installed, trim, printed back cover and spine width stay as they are.
    if (!e.Installed<DtBinder>(PdBinder_e::kNone)) return;
    // Punching, stapling and tab sheets each take back the binder's trim, printed back cover and
    // spine width.
    constexpr bool (Entry::*reasons[])() const = {&Entry::Punches, &Entry::Staples, &Entry::IsTab};
    // The list holds pointers to member functions, so the three loops ask the same reasons in the
    // same order and call each predicate afresh.
    for (auto const reason : reasons) {
        if ((e.*reason)()) GiveWay<DtPerfectBindTrim>(e, PdPerfectBindTrim_e::kFalse);
    }
    for (auto const reason : reasons) {
        if ((e.*reason)()) GiveWay<DtPerfectBindDuplex>(e, PdPerfectBindDuplex_e::kFalse);
    }
    for (auto const reason : reasons) {
        if ((e.*reason)()) {
            GiveWay<DtPerfectBindTrimSpine>(e, PdFixedRuleValue<DtPerfectBindTrimSpine>::sc_value);
        }
    }
}

void LayoutRules(Entry& e) {
    // Reads the entry's own print type instead of OneSided() or TwoSided(), so only a range that
    // names its sides lowers the imposition quality.
    PdPPSPrintType_e const type = e.Tray().m_nPrintType;
    if (type == PdPPSPrintType_e::kPrintSingleSided ||
        type == PdPPSPrintType_e::kPrintDoubleSided) {
        PdChangeRule<DtImposQuality>(e.core, e.params, PdImposQuality_e::kHigh,
                                     PdImposQuality_e::kNormal);
    }
    if (e.IsTab()) GiveWay<DtNUpCount>(e, PdNUpCount_e::k1);
    // The one step here without a condition on the entry: whichever entry gets this far makes the
    // job sort.
    GiveWay<DtCollate>(e, PdCollate_e::kSort);
    if (e.TwoSided()) GiveWay<DtSeparation>(e, PdSeparation_e::kFalse);
    if (e.IsTab()) FoldOffButZ(e);
    // The streampunch clears a Z-fold as well, while holes, staples, finish stapling and tabs
    // spare it. A Z-folded job thus ends unfolded with a streampunch entry but keeps its fold with
    // a three-hole entry.
    if (e.OwnPunchIs(PdPPSPunch_e::kGBCStreampunch)) GiveWay<DtFold>(e, PdFold_e::kNone);
    if (e.OwnHoles()) FoldOffButZ(e);
    if (e.Staples()) FoldOffButZ(e);
    if (e.FinishStapling()) FoldOffButZ(e);
}

// The punch block: entered while the body punches, its sets do not ask again.
void PunchBlock(Entry& e) {
    // Leaving early on kNone means that a body without holes is not touched by this block.
    if (!e.params.IsTouchable<DtPunch>(e.core) || e.Is<DtPunch>(PdPunch_e::kNone)) return;
    auto const punchOff = [&e] { PdRuleSet<DtPunch>(e.core, e.params, PdPunch_e::kNone); };
    if (e.Is<DtPunch>(PdPunch_e::kGBCStreampunch) && e.IsTab()) punchOff();
    bool const punchUnitTab = e.Installed<DtPunchUnit>(PdPunchUnit_e::kNone) && e.IsTab();
    if (punchUnitTab && e.OwnPunchIs(PdPPSPunch_e::kSameAsBody)) punchOff();
    if (!punchUnitTab) return;
    // Only inserted sheets that follow the body matter. A sheet with holes of its own does not
    // switch the body's punch off here; BodyPunchRules deals with it later.
    for (PdTrayData const& sheet : e.Tray().m_insertedSheets) {
        if (sheet.m_nPunch == PdPPSPunch_e::kSameAsBody) punchOff();
    }
}

void StapleRules(Entry& e) {
    PdInstallableOptions const* options = e.Options();
    // Finish stapling needs a stapled body, so one without staples receives them. The options must
    // be known, as they are dereferenced below to find out which staple value is available.
    if (e.FinishStapling() && options != nullptr && e.params.IsTouchable<DtStaple>(e.core) &&
        e.Is<DtStaple>(PdStaple_e::kNone)) {
        // The first value that the options allow wins, and the break keeps the second from
        // replacing it. If neither is allowed, the body stays without staples.
        for (PdStaple_e const staple : {PdStaple_e::k2Staples, PdStaple_e::k2StaplesNormal}) {
            if (!IsConstrainedToInstallableOptions<DtStaple>(staple, *options)) {
                PdRuleSet<DtStaple>(e.core, e.params, staple);
                break;
            }
        }
    }
    // Comes after the step above, so for an entry with both finish stapling and the streampunch
    // the staples are taken off again.
    if (e.OwnPunchIs(PdPPSPunch_e::kGBCStreampunch)) GiveWay<DtStaple>(e, PdStaple_e::kNone);
    PdPPSStaple_e const staple = e.Tray().m_nStaple;
    // A staple value that merely repeats the body's, or is none, is no reason against ring
    // binding.
    bool const ownStaple = !PdIsOneOf(staple, PdPPSStaple_e::kSameAsBody, PdPPSStaple_e::kNone);
    bool const ringBinderPostInserter =
        e.PostInserterEntry() && (e.Is<DtRingBinder>(PdRingBinder_e::kCV_RB10) ||
                                  e.Is<DtRingBinder>(PdRingBinder_e::kCV_RB10_MF10));
    if (ringBinderPostInserter || e.OwnHoles() || e.OwnPunchIs(PdPPSPunch_e::kGBCStreampunch) ||
        ownStaple || e.Tray().m_nFeedDir == PdPPSFeedDir_e::kShortEdge) {
        GiveWay<DtRingBinding>(e, PdRingBinding_e::kFalse);
    }
}

void OutputBinRules(Entry& e) {
    if (!e.params.IsTouchable<DtOutputBin>(e.core)) return;
    if (e.OwnPunchIs(PdPPSPunch_e::kGBCStreampunch)) {
        PdChangeRule<DtOutputBin>(e.core, e.params, PdOutputBin_e::kMultiFoldSub,
                                  PdOutputBin_e::kAuto);
    }
    // The bins that cannot take holes are ruled out here only while no multi-folder is fitted and
    // a punch unit is known to be installed.
    if (e.OwnHoles() && e.Is<DtMultiFolder>(PdMultiFolder_e::kNone) &&
        e.Installed<DtPunchUnit>(PdPunchUnit_e::kNone)) {
        ChangeEach<DtOutputBin>(e, kHoleBins, PdOutputBin_e::kAuto);
    }
    if (e.OwnHoles() && PdFirstPunchKitInstalled(e.core, e.params)) {
        PdChangeRule<DtOutputBin>(e.core, e.params, PdOutputBin_e::kStaplerSub,
                                  PdOutputBin_e::kAuto);
    }
    if (e.Staples()) ChangeEach<DtOutputBin>(e, kBinsWithoutStaples, PdOutputBin_e::kAuto);
    if (e.FinishStapling()) ChangeEach<DtOutputBin>(e, kBinsWithoutStaples, PdOutputBin_e::kAuto);
}

// The body's holes follow the entry's (and a tab's inserted sheets').
void BodyPunchRules(Entry& e) {
    if (!e.params.IsTouchable<DtPunch>(e.core)) return;
    // Runs before the entry's holes are followed. Once the body is at kNone, follow() returns at
    // once, so holes of the entry cannot switch punching on again.
    if (e.Is<DtPunch>(PdPunch_e::kGBCStreampunch) && e.PostInserterEntry()) {
        PdRuleSet<DtPunch>(e.core, e.params, PdPunch_e::kNone);
    }
    // Changes the kind of holes but never starts punching. The range test relies on the
    // enumeration running from k2Holes to kGBCStreampunch, and values outside it are ignored. With
    // a body on two holes, an entry with three moves the body to three.
    auto const follow = [&e](PdPPSPunch_e punch) {
        if (e.Is<DtPunch>(PdPunch_e::kNone) || punch < PdPPSPunch_e::k2Holes ||
            punch > PdPPSPunch_e::kGBCStreampunch) {
            return;
        }
        // A per-page punch is the job's value plus one.
        auto const body = PdValueOfNumber<DtPunch>(PdNumberOf(punch) - 1U);
        if (!e.Is<DtPunch>(body)) PdRuleSet<DtPunch>(e.core, e.params, body);
    };
    follow(e.Tray().m_nPunch);
    if (!e.IsTab()) return;
    // The sheets come after the entry and in list order, so the last one with holes of its own
    // decides: an entry with two holes and a sheet with three leave the body on three.
    for (PdTrayData const& sheet : e.Tray().m_insertedSheets) follow(sheet.m_nPunch);
}

void CoverRules(Entry& e) {
    if (e.Tray().m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage) {
        // Depends on the order of the tray enumeration: a value up to and including kMBT clears
        // the front cover tray.
        if (e.Tray().m_nTray <= PdPPSInputSlot_e::kMBT)
            GiveWay<DtFrontCoverTray>(e, PdFrontCoverTray_e::kNone);
        if (e.PostInserterEntry()) GiveWay<DtPIFrontCoverTray>(e, PdPIFrontCoverTray_e::kNone);
        if (e.Is<DtBinder>(PdBinder_e::kCV_PB10)) {
            GiveWay<DtPerfectBindTray>(e, PdPerfectBindTray_e::kPBTray);
        }
        // A printed cover becomes a blank one and the binding itself is kept: k2In1 turns into
        // kBlank, not kNone.
        ChangeEach<DtPerfectBindMode>(e, kPrintedPerfectBindCovers, PdPerfectBindMode_e::kBlank);
        PdSetIfTouchable<DtPosterPrint>(e.core, e.params, PdPosterPrint_e::kOff);
    }
    // An entry that follows the body counts through the body's punch. That value is read after
    // BodyPunchRules, which may just have changed it.
    bool const streampunch =
        e.OwnPunchIs(PdPPSPunch_e::kGBCStreampunch) ||
        (e.OwnPunchIs(PdPPSPunch_e::kSameAsBody) && e.Is<DtPunch>(PdPunch_e::kGBCStreampunch));
    if (streampunch) GiveWay<DtPIFrontCoverTray>(e, PdPIFrontCoverTray_e::kNone);
    if (streampunch) GiveWay<DtPIBackCoverTray>(e, PdPIBackCoverTray_e::kNone);
}

// Whether two-sided printing of the entry's paper fails for face-down output.
bool DuplexFaceDownFails(Entry const& e) {
    // The general list holds for each weight. Mid-heavy and Thick9 papers must pass a further
    // list, so a size that is fine on light paper can still fail on these. FaceUpRules and
    // DuplexRules share this test and so judge the size alike.
    if (!e.SizeAllowed(PdPaperSizeConstraintDuplexFaceDown)) return true;
    if (PdIsMidHeavyPaperForFaceDownAndDuplex(e.Weight()) &&
        !e.SizeAllowed(PdPaperSizeConstraintDuplexFaceDownMidHeavy)) {
        return true;
    }
    return PdIsMediaWeightThick9(e.Weight()) &&
           !e.SizeAllowed(PdPaperSizeConstraintDuplexFaceDownThick9);
}

void FaceUpRules(Entry& e) {
    if (!e.params.IsTouchable<DtFaceUp>(e.core)) return;
    auto const faceUp = [&e] { PdRuleSet<DtFaceUp>(e.core, e.params, PdFaceUp_e::kTrue); };
    if (!e.Is<DtFaceUp>(PdFaceUp_e::kTrue)) {
        // One-sided output turns face up for one of three reasons: the size is not in the general
        // list, it is not in the Thick9 list for such paper, or the medium of the range cannot be
        // put out face down.
        if (e.OneSided() && (!e.SizeAllowed(PdPaperSizeConstraintSimplexFaceDown) ||
                             (PdIsMediaWeightThick9(e.Weight()) &&
                              !e.SizeAllowed(PdPaperSizeConstraintSimplexFaceDownThick9)) ||
                             !PdIsMediaDataAllowed(PdGetCurrentMediaData(e.core, e.range),
                                                   PdMediaDataConstraintFaceDown, e.Options()))) {
            faceUp();
        }
        if (e.TwoSided() && DuplexFaceDownFails(e)) faceUp();
    }
    // Reads the face again, after the block above may have turned it up. Face-up output that the
    // size cannot take with two sides is thereby turned down again.
    if (!e.Is<DtFaceUp>(PdFaceUp_e::kFalse) && e.TwoSided() &&
        !e.SizeAllowed(PdPaperSizeConstraintDuplexFaceUp)) {
        PdRuleSet<DtFaceUp>(e.core, e.params, PdFaceUp_e::kFalse);
    }
}

void DuplexRules(Entry& e) {
    if (!e.params.IsTouchable<DtDuplex>(e.core)) return;
    auto const simplex = [&e] { PdRuleSet<DtDuplex>(e.core, e.params, PdDuplex_e::kFalse); };
    // Judges the face that FaceUpRules left behind. When that setting may not change, duplex is
    // what gives way: a two-sided range whose size fails face down makes the job one-sided.
    if (!e.Is<DtFaceUp>(PdFaceUp_e::kTrue) && e.TwoSided() && DuplexFaceDownFails(e)) simplex();
    if (!e.Is<DtFaceUp>(PdFaceUp_e::kFalse) && e.TwoSided() &&
        (!e.SizeAllowed(PdPaperSizeConstraintDuplexFaceUp) ||
         (PdIsMediaWeightThick9(e.Weight()) &&
          !e.SizeAllowed(PdPaperSizeConstraintDuplexFaceUpThick9)))) {
        simplex();
    }
}

void ColorAndRepeatRules(Entry& e) {
    bool coloured = e.Tray().m_tabData.m_nTextColor != PdNumberOf(PdTPPSTabTextColor_e::kBlack);
    for (PdTrayData const& sheet : e.Tray().m_insertedSheets) {
        // Keeps an earlier hit, so one coloured sheet is enough, wherever it stands in the list.
        coloured =
            coloured || sheet.m_tabData.m_nTextColor != PdNumberOf(PdTPPSTabTextColor_e::kBlack);
    }
    if (coloured) {
        // Only a grayscale job is changed; other colour modes stay.
        PdChangeRule<DtColorMode>(e.core, e.params, PdColorMode_e::kGrayScale,
                                  PdColorMode_e::kAuto);
    }
    // Tests for kTab itself. An entry that inserts a tab before a page leaves repeating on.
    if (e.Tray().m_nPrintType == PdPPSPrintType_e::kTab) {
        PdChangeRule<DtPageSpecificRepeatMode>(e.core, e.params, PdPageSpecificRepeatMode_e::kOn,
                                               PdPageSpecificRepeatMode_e::kOff);
    }
}

}  // namespace

void PdApplyPageSpecificEntryRules(PdCoreData& core, PdConstrainedSetExParams& params,
                                   PdRangeOf<PdTrayData> const& entry) {
    Entry e{core, params, entry};
    PerfectBindingRules(e);
    LayoutRules(e);
    PunchBlock(e);
    StapleRules(e);
    OutputBinRules(e);
    BodyPunchRules(e);
    CoverRules(e);
    FaceUpRules(e);
    DuplexRules(e);
    ColorAndRepeatRules(e);
}
