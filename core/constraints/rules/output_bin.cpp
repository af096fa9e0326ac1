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

using Bin = PdOutputBin_e;

// The trays that take no staples.
constexpr PdValueList kNoStapleBins = {Bin::kStackerAuto,  Bin::kStacker1Main, Bin::kStacker1Sub,
                                       Bin::kStacker2Main, Bin::kStacker2Sub,  Bin::kMultiFoldSub,
                                       Bin::kSaddleSub,    Bin::kStaplerSub,   Bin::kBinderSub};
// The stacker trays, which take no slits and no creases.
constexpr PdValueList kStackerBins = {Bin::kStackerAuto, Bin::kStacker1Main, Bin::kStacker2Main,
                                      Bin::kStacker1Sub, Bin::kStacker2Sub};
// The sub trays, which cannot offset.
constexpr PdValueList kSubBins = {Bin::kStacker1Sub, Bin::kStacker2Sub, Bin::kMultiFoldSub,
                                  Bin::kSaddleSub,   Bin::kStaplerSub,  Bin::kBinderSub};

bool RingBinderBehindMultiFolder(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtRingBinder>(core, params, PdRingBinder_e::kCV_MF10_RB10);
}

// Holds also without installed options.
bool StackerNotMissing(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return !PdRuleIs<DtStacker>(core, params, PdStacker_e::kNone);
}

bool FirstSaddleStitcher(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtSaddleStitcher>(core, params, PdSaddleStitcher_e::kCV_SD10);
}

bool SecondSaddleStitcher(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtSaddleStitcher>(core, params, PdSaddleStitcher_e::kCV_SD20);
}

bool PostInserterInstalled(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtPostInserter>(core, params, PdPostInserter_e::kCV_PI10);
}

constexpr PdKeyedRow<DtOutputBin> kFinishingRows[] = {
    {kNoStapleBins, PdChangeRuleOf<DtStaple>, {PdStaple_e::k1Staple}, PdStaple_e::kNone},
    {kNoStapleBins, PdChangeRuleOf<DtStaple>, {PdStaple_e::k1StapleLeft}, PdStaple_e::kNone},
    {kNoStapleBins, PdChangeRuleOf<DtStaple>, {PdStaple_e::k1StapleRight}, PdStaple_e::kNone},
    {kNoStapleBins, PdChangeRuleOf<DtStaple>, kTwoPoints, PdStaple_e::kNone},
    {{Bin::kMultiFoldSub}, PdChangeRuleOf<DtPunch>, {PdPunch_e::kGBCStreampunch}, PdPunch_e::kNone},
    {{Bin::kStaplerMain},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kCenterFold, PdFold_e::kZFold},
     PdFold_e::kNone,
     RingBinderBehindMultiFolder},
    {{Bin::kStaplerSub},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kCenterFold, PdFold_e::kZFold},
     PdFold_e::kNone,
     RingBinderBehindMultiFolder},
    {kStackerBins, PdChangeRuleOf<DtSlit>, {PdSlit_e::kAll}, PdSlit_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtSlit>, {PdSlit_e::kFirstOnly}, PdSlit_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtCrease>, {PdCrease_e::k1Piece}, PdCrease_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtCrease>, {PdCrease_e::k2Pieces}, PdCrease_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtCrease>, {PdCrease_e::k3Pieces}, PdCrease_e::kOff},
    {kStackerBins, PdChangeRuleOf<DtCrease>, {PdCrease_e::k4Pieces}, PdCrease_e::kOff},
};

constexpr PdValueList kHoles = {PdPunch_e::k2Holes, PdPunch_e::k3Holes, PdPunch_e::k4Holes};

constexpr PdKeyedRow<DtOutputBin> kPunchRows[] = {
    {{Bin::kStackerAuto, Bin::kStacker1Main, Bin::kStacker1Sub, Bin::kStacker2Main,
      Bin::kStacker2Sub, Bin::kSaddleSub, Bin::kBinderSub},
     PdChangeRuleOf<DtPunch>,
     kHoles,
     PdPunch_e::kNone},
};

constexpr PdKeyedRow<DtOutputBin> kStaplerSubPunchRows[] = {
    {{Bin::kStaplerSub}, PdChangeRuleOf<DtPunch>, kHoles, PdPunch_e::kNone},
};

constexpr PdValueList kMultiFolds = {PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold};

constexpr PdKeyedRow<DtOutputBin> kFurtherFinishingRows[] = {
    {{Bin::kStacker1Main, Bin::kStacker2Main, Bin::kStacker1Sub, Bin::kStacker2Sub,
      Bin::kMultiFoldSub, Bin::kSaddleSub, Bin::kStaplerMain, Bin::kStaplerSub, Bin::kBinderSub},
     PdChangeRuleOf<DtRingBinding>,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse},
    {{Bin::kStacker1Main},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kCenterFold, PdFold_e::kZFold},
     PdFold_e::kNone},
    {{Bin::kStacker2Main},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kCenterFold, PdFold_e::kZFold},
     PdFold_e::kNone},
    {{Bin::kStackerAuto, Bin::kStacker1Main, Bin::kStacker1Sub, Bin::kStacker2Main,
      Bin::kStacker2Sub, Bin::kSaddleSub, Bin::kStaplerMain, Bin::kStaplerSub},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kLetterFold, PdFold_e::kZigZag, PdFold_e::kDoubleParallel, PdFold_e::kGateFold,
      PdFold_e::kMultiLetterFold, PdFold_e::kMultiCenterFold},
     PdFold_e::kNone},
    {{Bin::kMultiFoldMain}, PdChangeRuleOf<DtFold>, kMultiFolds, PdFold_e::kNone},
    {{Bin::kMultiFoldSub},
     PdChangeRuleOf<DtFold>,
     {PdFold_e::kNone, PdFold_e::kCenterFold, PdFold_e::kZFold, PdFold_e::kMultiLetterFold,
      PdFold_e::kMultiCenterFold},
     PdFold_e::kLetterFold},
    {{Bin::kBinderSub}, PdChangeRuleOf<DtFold>, kMultiFolds, PdFold_e::kNone},
};

// The perfect binder's tray cannot fold behind a stacker or a saddle stitcher.
void BinderTrayFoldRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (auto const fold : {PdFold_e::kCenterFold, PdFold_e::kLetterFold, PdFold_e::kZigZag,
                            PdFold_e::kDoubleParallel, PdFold_e::kGateFold}) {
        PdKeyedRow<DtOutputBin> const rows[] = {
            {{Bin::kBinderSub}, PdChangeRuleOf<DtFold>, {fold}, PdFold_e::kNone, StackerNotMissing},
            {{Bin::kBinderSub},
             PdChangeRuleOf<DtFold>,
             {fold},
             PdFold_e::kNone,
             FirstSaddleStitcher},
            {{Bin::kBinderSub},
             PdChangeRuleOf<DtFold>,
             {fold},
             PdFold_e::kNone,
             SecondSaddleStitcher},
        };
        PdRunKeyedRows<DtOutputBin>(core, params, rows);
    }
}

constexpr PdKeyedRow<DtOutputBin> kStackingRows[] = {
    {{Bin::kStacker1Sub, Bin::kStacker2Sub, Bin::kMultiFoldSub, Bin::kSaddleSub, Bin::kStaplerMain,
      Bin::kStaplerSub, Bin::kBinderSub},
     PdChangeRuleOf<DtPile>,
     {PdPile_e::kTrue},
     PdPile_e::kFalse},
    {{Bin::kStackerAuto, Bin::kStacker1Main, Bin::kStacker1Sub, Bin::kStacker2Main,
      Bin::kStacker2Sub, Bin::kMultiFoldSub, Bin::kSaddleSub, Bin::kStaplerMain, Bin::kStaplerSub,
      Bin::kBinderSub},
     PdChangeRuleOf<DtPerfectBindMode>,
     kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {kSubBins, PdChangeRuleOf<DtOffsetPages>, {PdOffsetPages_e::kTrue}, PdOffsetPages_e::kFalse},
    {kSubBins, PdChangeRuleOf<DtOffsetCopies>, {PdOffsetCopies_e::kTrue}, PdOffsetCopies_e::kFalse},
};

struct PaperSizeRepair {
    PdOutputBin_e bin;
    PdPaperSizeConstraint_e kind;
};

constexpr PaperSizeRepair kPaperSizeRepairs[] = {
    {Bin::kStacker1Main, PdPaperSizeConstraintOutputBinStacker},
    {Bin::kStacker2Main, PdPaperSizeConstraintOutputBinStacker},
    {Bin::kMultiFoldSub, PdPaperSizeConstraintOutputBinMultiFoldSub},
    {Bin::kStaplerMain, PdPaperSizeConstraintOutputBinStapler},
};

struct MediaRepair {
    PdOutputBin_e bin;
    PdMediaDataConstraint_e kind;
};

constexpr MediaRepair kMediaRepairs[] = {
    {Bin::kStacker1Main, PdMediaDataConstraintOutputBinStacker},
    {Bin::kStacker2Main, PdMediaDataConstraintOutputBinStacker},
    {Bin::kMultiFoldMain, PdMediaDataConstraintOutputBinMultiFoldMain},
    {Bin::kMultiFoldSub, PdMediaDataConstraintOutputBinMultiFoldSub},
};

// Fits the page size, then the media, to the trays that limit them; a media repair that gives
// the tray up runs this rule again, nested, with "Auto", after which no later repair applies.
void PaperSizeAndMediaRepairs(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (PaperSizeRepair const& repair : kPaperSizeRepairs) {
        auto const inBin = [&repair](PdCoreData const& record) {
            return PdHolds<DtOutputBin>(record, repair.bin);
        };
        ResolvePaperSizeConstraint(core, params, inBin, repair.kind, PdBestSizeLarge);
    }
    for (MediaRepair const& repair : kMediaRepairs) {
        ResolveMediaDataConstraint<DtOutputBin>(core, params,
                                                PdRuleIs<DtOutputBin>(core, params, repair.bin),
                                                repair.kind, PdRuleValue<DtOutputBin>(Bin::kAuto));
    }
}

constexpr PdKeyedRow<DtOutputBin> sc_coverRows[] = {
    {{Bin::kSaddleSub, Bin::kBinderSub, Bin::kMultiFoldMain, Bin::kMultiFoldSub, Bin::kStackerAuto,
      Bin::kStacker1Main, Bin::kStacker2Main},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone,
     PostInserterInstalled},
    {{Bin::kSaddleSub, Bin::kBinderSub, Bin::kMultiFoldMain, Bin::kMultiFoldSub, Bin::kStackerAuto,
      Bin::kStacker1Main, Bin::kStacker2Main},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kBackCoverTrays,
     PdPIBackCoverTray_e::kNone,
     PostInserterInstalled},
    {{Bin::kStacker1Sub, Bin::kStacker2Sub},
     PdChangeRuleOf<DtPIFrontCoverTray>,
     kFrontCoverTrays,
     PdPIFrontCoverTray_e::kNone,
     PostInserterInstalled},
    {{Bin::kStacker1Sub, Bin::kStacker2Sub},
     PdChangeRuleOf<DtPIBackCoverTray>,
     kBackCoverTrays,
     PdPIBackCoverTray_e::kNone,
     PostInserterInstalled},
};

constexpr PdKeyedRow<DtOutputBin> kExternalFinisherRows[] = {
    {{Bin::kThirdPartyFinisher}, PdChangeRuleOf<DtPile>, {PdPile_e::kTrue}, PdPile_e::kFalse},
    {{Bin::kThirdPartyFinisher},
     PdChangeRuleOf<DtThirdPartyFinisherMode>,
     {PdThirdPartyFinisherMode_e::kFalse},
     PdThirdPartyFinisherMode_e::kTrue},
};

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
    PaperSizeAndMediaRepairs(core, params);
    PdRunKeyedRows<DtOutputBin>(core, params, sc_coverRows);
    PdRunKeyedRows<DtOutputBin>(core, params, kExternalFinisherRows);
}

}  // namespace

template <>
void ConstrainedSetEx<DtOutputBin>(PdCoreData& core, DtOutputBin::ConstMember_t value,
                                   PdConstrainedSetExParams& params) {
    PdRuleFrame<DtOutputBin>(
        core, value, params, [&] { OutputBinRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
