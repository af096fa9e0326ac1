// The output bin: each tray of the finishing line takes back the finishing it cannot deliver, in
// a fixed order; then the page size and the media are fitted to the trays that limit them, the
// post-inserter covers go where the tray cannot take them, and the external finisher's tray turns
// its inline mode on.

#include "core/constraints/media_resolution.h"
#include "core/constraints/paper_size_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/punch_unit_conditions.h"
#include "core/constraints/rules/setting_rows.h"
#include "core/constraints/rules/staple_steps.h"
#include "core/model/setting_values.h"

namespace {

// False when no options are given, because the comparison then has nothing to match. The stapler
// trays therefore keep a centre fold without options and lose it with them.
bool RingBinderBehindMultiFolder(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtRingBinder>(core, params, PdRingBinder_e::kCV_MF10_RB10);
}

// Holds also without installed options.
bool StackerNotMissing(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    // Negating the comparison is what makes this true without options. An options record that
    // names no stacker makes it false, so the two situations differ: the binder tray gives up a
    // centre fold in the first and keeps a gate fold in the second.
    return !PdRuleIs<DtStacker>(core, params, PdStacker_e::kNone);
}

// A row carries one condition, so the two saddle stitchers have separate predicates, and two rows
// that differ in nothing else act as an "or".
bool FirstSaddleStitcher(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtSaddleStitcher>(core, params, PdSaddleStitcher_e::kCV_SD10);
}

bool SecondSaddleStitcher(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtSaddleStitcher>(core, params, PdSaddleStitcher_e::kCV_SD20);
}

bool PostInserterInstalled(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtPostInserter>(core, params, PdPostInserter_e::kCV_PI10);
}

// A row applies when the bin is one of its keys, the setting holds one of the listed values and
// the condition, if there is one, is true; the setting then changes to the last value through its
// own rule. The streampunch row needs no punch unit, unlike the rows for holes, which are kept in
// tables of their own.
constexpr PdKeyedRow<DtOutputBin> kFinishingRows[] = {
    {kBinsWithoutStaples, PdChangeRuleOf<DtStaple>, {PdStaple_e::k1Staple}, PdStaple_e::kNone},
    {kBinsWithoutStaples, PdChangeRuleOf<DtStaple>, {PdStaple_e::k1StapleLeft}, PdStaple_e::kNone},
    {kBinsWithoutStaples, PdChangeRuleOf<DtStaple>, {PdStaple_e::k1StapleRight}, PdStaple_e::kNone},
    {kBinsWithoutStaples, PdChangeRuleOf<DtStaple>, kTwoPoints, PdStaple_e::kNone},
    {{PdOutputBin_e::kMultiFoldSub},
     PdChangeRuleOf<DtPunch>,
     {PdPunch_e::kGBCStreampunch},
     PdPunch_e::kNone},
    {{PdOutputBin_e::kStaplerMain},
     PdChangeRuleOf<DtFold>,
     kHalfAndZFolds,
     PdFold_e::kNone,
     RingBinderBehindMultiFolder},
    {{PdOutputBin_e::kStaplerSub},
     PdChangeRuleOf<DtFold>,
     kHalfAndZFolds,
     PdFold_e::kNone,
     RingBinderBehindMultiFolder},
    {kStackerBins, PdChangeRuleOf<DtSlit>, {PdSlit_e::kAll}, PdSlit_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtSlit>, {PdSlit_e::kFirstOnly}, PdSlit_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtCrease>, {PdCrease_e::k1Piece}, PdCrease_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtCrease>, {PdCrease_e::k2Pieces}, PdCrease_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtCrease>, {PdCrease_e::k3Pieces}, PdCrease_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtCrease>, {PdCrease_e::k4Pieces}, PdCrease_e::kOff},
};

// Run only with a punch unit installed. The stapler's sub tray is left out because it depends on a
// narrower condition. Streampunch is not among the holes, so it survives on the stacker.
constexpr PdKeyedRow<DtOutputBin> kPunchRows[] = {
    {{PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker1Sub,
      PdOutputBin_e::kStacker2Main, PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kSaddleSub,
      PdOutputBin_e::kBinderSub},
     PdChangeRuleOf<DtPunch>,
     kPunchHoles,
     PdPunch_e::kNone},
};

// Separate from the table above because some punch units leave this tray its holes: with
// kCV_PK10_4H three holes are turned off here, with kCV_PK20_2H they stay.
constexpr PdKeyedRow<DtOutputBin> kStaplerSubPunchRows[] = {
    {{PdOutputBin_e::kStaplerSub}, PdChangeRuleOf<DtPunch>, kPunchHoles, PdPunch_e::kNone},
};

// The multi folder's sub tray is the one that gives a fold instead of taking it away: no fold,
// centre, Z and the multi folds all become a letter fold, while a zigzag is not listed and stays.
// The stacker main trays lose the half and Z folds as well as the flat ones, whereas their sub
// trays lose the flat folds and keep a centre fold.
constexpr PdKeyedRow<DtOutputBin> kFurtherFinishingRows[] = {
    {{PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main, PdOutputBin_e::kStacker1Sub,
      PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kMultiFoldSub, PdOutputBin_e::kSaddleSub,
      PdOutputBin_e::kStaplerMain, PdOutputBin_e::kStaplerSub, PdOutputBin_e::kBinderSub},
     PdChangeRuleOf<DtRingBinding>,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse},
    {{PdOutputBin_e::kStacker1Main}, PdChangeRuleOf<DtFold>, kHalfAndZFolds, PdFold_e::kNone},
    {{PdOutputBin_e::kStacker2Main}, PdChangeRuleOf<DtFold>, kHalfAndZFolds, PdFold_e::kNone},
    {{PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker1Sub,
      PdOutputBin_e::kStacker2Main, PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kSaddleSub,
      PdOutputBin_e::kStaplerMain, PdOutputBin_e::kStaplerSub},
     PdChangeRuleOf<DtFold>,
     kFlatFolds,
     PdFold_e::kNone},
    {{PdOutputBin_e::kMultiFoldMain}, PdChangeRuleOf<DtFold>, kMultiFolds, PdFold_e::kNone},
    {{PdOutputBin_e::kMultiFoldSub},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kNone, PdFold_e::kCenterFold, PdFold_e::kZFold, PdFold_e::kMultiLetterFold,
      PdFold_e::kMultiCenterFold},
     PdFold_e::kLetterFold},
    {{PdOutputBin_e::kBinderSub}, PdChangeRuleOf<DtFold>, kMultiFolds, PdFold_e::kNone},
};

// The perfect binder's tray cannot fold behind a stacker or a saddle stitcher.
void BinderTrayFoldRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    // The fold is the loop variable, so the rows are built anew for each fold and cannot be a
    // constant table like the others.
    for (auto const fold : kLetterLikeFolds) {
        // The three rows differ in their condition alone and together mean "stacker or either
        // saddle stitcher". Once one of them has set the fold to none, the next no longer finds
        // the fold it names.
        PdKeyedRow<DtOutputBin> const rows[] = {
            {{PdOutputBin_e::kBinderSub},
             PdChangeRuleOf<DtFold>,
             {fold},
             PdFold_e::kNone,
             StackerNotMissing},
            {{PdOutputBin_e::kBinderSub},
             PdChangeRuleOf<DtFold>,
             {fold},
             PdFold_e::kNone,
             FirstSaddleStitcher},
            {{PdOutputBin_e::kBinderSub},
             PdChangeRuleOf<DtFold>,
             {fold},
             PdFold_e::kNone,
             SecondSaddleStitcher},
        };
        PdRunKeyedRows<DtOutputBin>(core, params, rows);
    }
}

// The stacker's main and automatic trays keep the pile setting but still lose perfect binding. The
// external finisher's tray is absent here; its pile is turned off by the last table of the rule.
constexpr PdKeyedRow<DtOutputBin> kStackingRows[] = {
    {{PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kMultiFoldSub,
      PdOutputBin_e::kSaddleSub, PdOutputBin_e::kStaplerMain, PdOutputBin_e::kStaplerSub,
      PdOutputBin_e::kBinderSub},
     PdChangeRuleOf<DtPile>,
     {PdPile_e::kTrue},
     PdPile_e::kFalse},
    {{PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker1Sub,
      PdOutputBin_e::kStacker2Main, PdOutputBin_e::kStacker2Sub, PdOutputBin_e::kMultiFoldSub,
      PdOutputBin_e::kSaddleSub, PdOutputBin_e::kStaplerMain, PdOutputBin_e::kStaplerSub,
      PdOutputBin_e::kBinderSub},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {kSubBins, PdChangeRuleOf<DtOffsetPages>, {PdOffsetPages_e::kTrue}, PdOffsetPages_e::kFalse},
    {kSubBins, PdChangeRuleOf<DtOffsetCopies>, {PdOffsetCopies_e::kTrue}, PdOffsetCopies_e::kFalse},
};

// Pairs a tray with the kind of page-size limit that holds while that tray is chosen.
struct PaperSizeRepair {
    PdOutputBin_e bin;
    PdPaperSizeConstraint_e kind;
};

// Both stackers share one kind. The stackers' automatic and sub trays have no entry, so a size the
// stacker refuses is left alone there.
constexpr PaperSizeRepair kPaperSizeRepairs[] = {
    {PdOutputBin_e::kStacker1Main, PdPaperSizeConstraintOutputBinStacker},
    {PdOutputBin_e::kStacker2Main, PdPaperSizeConstraintOutputBinStacker},
    {PdOutputBin_e::kMultiFoldSub, PdPaperSizeConstraintOutputBinMultiFoldSub},
    {PdOutputBin_e::kStaplerMain, PdPaperSizeConstraintOutputBinStapler},
};

// The same pairing for media. The two lists differ: the multi folder's main tray limits the media
// but not the size, the stapler's main tray the size but not the media.
struct MediaRepair {
    PdOutputBin_e bin;
    PdMediaDataConstraint_e kind;
};

constexpr MediaRepair kMediaRepairs[] = {
    {PdOutputBin_e::kStacker1Main, PdMediaDataConstraintOutputBinStacker},
    {PdOutputBin_e::kStacker2Main, PdMediaDataConstraintOutputBinStacker},
    {PdOutputBin_e::kMultiFoldMain, PdMediaDataConstraintOutputBinMultiFoldMain},
    {PdOutputBin_e::kMultiFoldSub, PdMediaDataConstraintOutputBinMultiFoldSub},
};

// Fits the page size, then the media, to the trays that limit them; a media repair that gives
// the tray up runs this rule again, nested, with "Auto", after which no later repair applies.
void PaperSizeAndMediaRepairs(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PaperSizeRepair const& repair : kPaperSizeRepairs) {
        // Passed as a question about a record instead of a ready answer, so the resolver can ask
        // it of whichever record it is looking at.
        auto const inBin = [&repair](PdCoreData const& record) {
            return PdHolds<DtOutputBin>(record, repair.bin);
        };
        // A repair here changes the page size and leaves the tray chosen; giving the tray up is
        // left to the media repairs.
        ResolvePaperSizeConstraint(core, params, inBin, repair.kind, PdBestSizeLarge);
    }
    for (MediaRepair const& repair : kMediaRepairs) {
        // The bin is read from the record again on each pass, so once a repair has set it to
        // "Auto" the remaining entries no longer match. "Auto" is the value to fall back on when
        // the paper side cannot move, for example while the input slot itself is being changed.
        ResolveMediaDataConstraint<DtOutputBin>(
            core, params, PdRuleIs<DtOutputBin>(core, params, repair.bin), repair.kind,
            PdRuleValue<DtOutputBin>(PdOutputBin_e::kAuto));
    }
}

// The stapler trays and the external finisher's tray are in no row, so covers stay there. Without
// the post-inserter the condition is false and the cover settings are left as they are.
constexpr PdKeyedRow<DtOutputBin> sc_coverRows[] = {
    {{PdOutputBin_e::kSaddleSub, PdOutputBin_e::kBinderSub, PdOutputBin_e::kMultiFoldMain,
      PdOutputBin_e::kMultiFoldSub, PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main,
      PdOutputBin_e::kStacker2Main},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kPIFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone,
     PostInserterInstalled},
    {{PdOutputBin_e::kSaddleSub, PdOutputBin_e::kBinderSub, PdOutputBin_e::kMultiFoldMain,
      PdOutputBin_e::kMultiFoldSub, PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main,
      PdOutputBin_e::kStacker2Main},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kPIBackCoverTrays,
     PdPIBackCoverTray_e::kNone,
     PostInserterInstalled},
    {{PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Sub},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kPIFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone,
     PostInserterInstalled},
    {{PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Sub},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kPIBackCoverTrays,
     PdPIBackCoverTray_e::kNone,
     PostInserterInstalled},
};

// The mode row matches only when the inline mode is off, so a record that already has it on sees
// no second change.
constexpr PdKeyedRow<DtOutputBin> kExternalFinisherRows[] = {
    {{PdOutputBin_e::kThirdPartyFinisher},
     PdChangeRuleOf<DtPile>,
     {PdPile_e::kTrue},
     PdPile_e::kFalse},
    {{PdOutputBin_e::kThirdPartyFinisher},
     PdChangeRuleOf<DtThirdPartyFinisherMode>,
     {PdThirdPartyFinisherMode_e::kFalse},
     PdThirdPartyFinisherMode_e::kTrue},
};

// The steps take no bin value: each reads the bin from the record, so it must be stored before
// they run, and a nested run that replaces it also decides what the later steps do.
void OutputBinRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    PdRunKeyedRows<DtOutputBin>(core, params, kFinishingRows);
    if (PdPunchUnitInstalled(core, params)) {
        PdRunKeyedRows<DtOutputBin>(core, params, kPunchRows);
    }
    if (PdFirstPunchKitInstalled(core, params)) {
        PdRunKeyedRows<DtOutputBin>(core, params, kStaplerSubPunchRows);
    }
    PdRunKeyedRows<DtOutputBin>(core, params, kFurtherFinishingRows);
    BinderTrayFoldRules(core, params);
    PdRunKeyedRows<DtOutputBin>(core, params, kStackingRows);
    // Has to come before the covers. If a media repair falls back to "Auto", the cover rows below
    // find no matching tray and the covers stay; run the other way round, they would be lost to a
    // tray that was then given up.
    PaperSizeAndMediaRepairs(core, params);
    PdRunKeyedRows<DtOutputBin>(core, params, sc_coverRows);
    PdRunKeyedRows<DtOutputBin>(core, params, kExternalFinisherRows);
}

}  // namespace

// Entry point for a change of the output bin. The frame receives the new value, the steps as its
// body and the PPS check as its closing part; both callbacks work on the same record and
// parameters by reference, so the check sees what the steps changed.
template <>
void ConstrainedSetEx<DtOutputBin>(PdCoreData& core, DtOutputBin::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtOutputBin>(
        core, value, params, [&] { OutputBinRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
