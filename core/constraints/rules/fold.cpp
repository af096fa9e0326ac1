// The rule of the fold: what each fold kind excludes or turns around, the binding side, the
// paper sizes and media the folder takes, then the per-page settings.

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/crease_face_up_check.h"
#include "core/constraints/rules/fold_remedies.h"
#include "core/constraints/rules/fold_rows.h"

namespace {

namespace bin = pd_enum_OutputBin;
namespace collate = pd_enum_Collate;
namespace crease = pd_enum_Crease;
namespace dir = pd_enum_FoldDirection;
namespace faceUp = pd_enum_FaceUp;
namespace fold = pd_enum_Fold;
namespace layout = pd_enum_Layout;
namespace nTo1 = pd_enum_NTo1;
namespace pbCrease = pd_enum_PerfectBindCrease;
namespace pbMode = pd_enum_PerfectBindMode;
namespace poster = pd_enum_PosterPrint;
namespace punch = pd_enum_Punch;
namespace staple = pd_enum_Staple;
namespace stitch = pd_enum_Stitch;
namespace slit = pd_enum_Slit;

constexpr PdFoldCondition Saddle1 = &PdFoldIs<DtSaddleStitcher, PdSaddleStitcher_e::kCV_SD10>;
constexpr PdFoldCondition Saddle2 = &PdFoldIs<DtSaddleStitcher, PdSaddleStitcher_e::kCV_SD20>;
constexpr PdFoldCondition PostInserter = &PdFoldIs<DtPostInserter, PdPostInserter_e::kCV_PI10>;

// Read from the options themselves: without options this one does not apply.
bool StaplerGivenAndNotModel2(PdCoreData const& /*core*/, PdConstrainedSetExParams const& params) {
    return params.m_pInstallableOptions != nullptr &&
           params.m_pInstallableOptions->Member<DtStapler>().Enum() != PdStapler_e::kCV_FS20;
}

constexpr PdValueList kAllFolds = {fold::kCenterFold,      fold::kZFold,          fold::kLetterFold,
                                   fold::kZigZag,          fold::kDoubleParallel, fold::kGateFold,
                                   fold::kMultiLetterFold, fold::kMultiCenterFold};
constexpr PdValueList kFlatFolds = {fold::kLetterFold,      fold::kZigZag,
                                    fold::kDoubleParallel,  fold::kGateFold,
                                    fold::kMultiLetterFold, fold::kMultiCenterFold};
constexpr PdValueList kNoneToMultiLetter = {
    fold::kNone,   fold::kCenterFold,     fold::kZFold,    fold::kLetterFold,
    fold::kZigZag, fold::kDoubleParallel, fold::kGateFold, fold::kMultiLetterFold};
constexpr PdValueList kStaples = {
    staple::k1Staple,        staple::k1StapleLeft,    staple::k1StapleRight, staple::k2Staples,
    staple::k2StaplesNarrow, staple::k2StaplesNormal, staple::k2StaplesWide};
constexpr PdValueList sc_punches = {punch::k2Holes, punch::k3Holes, punch::k4Holes,
                                    punch::kGBCStreampunch};
constexpr PdValueList kCreases = {crease::k1Piece, crease::k2Pieces, crease::k3Pieces,
                                  crease::k4Pieces};
constexpr PdValueList kStackerBins = {bin::kStackerAuto,  bin::kStacker1Main, bin::kStacker1Sub,
                                      bin::kStacker2Main, bin::kStacker2Sub,  bin::kSaddleSub,
                                      bin::kStaplerMain,  bin::kStaplerSub};
constexpr PdValueList kMultiFoldBins = {bin::kMultiFoldMain, bin::kMultiFoldSub, bin::kBinderSub};
constexpr PdValueList kLetterLikeFolds = {fold::kCenterFold, fold::kLetterFold, fold::kZigZag,
                                          fold::kDoubleParallel, fold::kGateFold};

constexpr PdFoldRow kLayoutToTrim[] = {
    {{fold::kNone}, nullptr, kPdFoldTarget<DtFoldDirection>, {dir::kOutside}, dir::kInside},
    {{fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold,
      fold::kMultiLetterFold, fold::kMultiCenterFold},
     nullptr,
     kPdFoldTarget<DtLayout>,
     {layout::kAdhBinding},
     layout::kNone},
    {{fold::kCenterFold},
     &PdFoldIs<DtLayout, layout::kAdhBinding>,
     kPdFoldTarget<DtFoldDirection>,
     {dir::kInside},
     dir::kOutside},
    {{fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold,
      fold::kMultiLetterFold},
     nullptr,
     kPdFoldTarget<DtLayout>,
     {layout::kBooklet},
     layout::kNone},
    {{fold::kMultiCenterFold},
     &PdFoldIs<DtLayout, layout::kBooklet>,
     kPdFoldTarget<DtFoldDirection>,
     {dir::kInside},
     dir::kOutside},
    {kAllFolds,
     nullptr,
     kPdFoldTarget<DtSeparation>,
     {PdSeparation_e::kTrue},
     PdSeparation_e::kFalse},
    {{fold::kLetterFold},
     kPdFoldStaplerModel3,
     kPdFoldTarget<DtCollate>,
     {collate::kGroup},
     collate::kSort},
    {{fold::kMultiLetterFold, fold::kMultiCenterFold},
     nullptr,
     kPdFoldTarget<DtCollate>,
     {collate::kGroup},
     collate::kSort},
    {{fold::kCenterFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold,
      fold::kMultiLetterFold, fold::kMultiCenterFold},
     nullptr,
     kPdFoldTarget<DtStaple>,
     kStaples,
     staple::kNone},
    {{fold::kCenterFold, fold::kLetterFold},
     nullptr,
     kPdFoldTarget<DtPunch>,
     sc_punches,
     punch::kNone},
    {{fold::kZFold}, nullptr, kPdFoldTarget<DtPunch>, {punch::kGBCStreampunch}, punch::kNone},
    {{fold::kZigZag, fold::kDoubleParallel, fold::kGateFold, fold::kMultiLetterFold,
      fold::kMultiCenterFold},
     nullptr,
     kPdFoldTarget<DtPunch>,
     sc_punches,
     punch::kNone},
    {kNoneToMultiLetter, nullptr, kPdFoldTarget<DtTrim>, {PdTrim_e::kTrue}, PdTrim_e::kFalse},
};

constexpr PdFoldRow kRingBindingToNTo1[] = {
    {kAllFolds,
     nullptr,
     kPdFoldTarget<DtRingBinding>,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse},
    {kFlatFolds,
     nullptr,
     kPdFoldTarget<DtOffsetCopies>,
     {PdOffsetCopies_e::kTrue},
     PdOffsetCopies_e::kFalse},
    {kFlatFolds,
     nullptr,
     kPdFoldTarget<DtOffsetPages>,
     {PdOffsetPages_e::kTrue},
     PdOffsetPages_e::kFalse},
    {{fold::kCenterFold, fold::kZFold},
     nullptr,
     kPdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
    {{fold::kZFold},
     &StaplerGivenAndNotModel2,
     kPdFoldTarget<DtOffsetCopies>,
     {PdOffsetCopies_e::kTrue},
     PdOffsetCopies_e::kFalse},
    {{fold::kLetterFold},
     &PdFoldIs<DtMultiFolder, PdMultiFolder_e::kCV_MF10>,
     kPdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
    {{fold::kLetterFold},
     &PdFoldIs<DtMultiFolder, PdMultiFolder_e::kCV_MF20>,
     kPdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
    {{fold::kLetterFold},
     &PdFoldBoth<kPdFoldOutside, kPdFoldStaplerModel3>,
     kPdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
    {{fold::kLetterFold},
     &PdFoldBoth<kPdFoldInside, kPdFoldStaplerModel3>,
     kPdFoldTarget<DtNTo1>,
     {nTo1::kFalse},
     nTo1::kTrue},
    {{fold::kZigZag, fold::kDoubleParallel, fold::kGateFold},
     nullptr,
     kPdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
};

constexpr PdFoldRow kFaceUpToStaplerBins[] = {
    {kLetterLikeFolds, kPdFoldOutside, kPdFoldTarget<DtFaceUp>, {faceUp::kTrue}, faceUp::kFalse},
    {{fold::kZFold}, nullptr, kPdFoldTarget<DtFaceUp>, {faceUp::kTrue}, faceUp::kFalse},
    {{fold::kCenterFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold,
      fold::kMultiCenterFold, fold::kMultiLetterFold},
     nullptr,
     kPdFoldTarget<DtPerfectBindMode>,
     {pbMode::kBlank, pbMode::k1In1Port, pbMode::k1In1Land, pbMode::k2In1, pbMode::k3In1},
     pbMode::kNone},
    {{fold::kZFold},
     nullptr,
     kPdFoldTarget<DtPerfectBindCrease>,
     {pbCrease::kSpine, pbCrease::kGutter, pbCrease::kBoth},
     pbCrease::kNone},
    {{fold::kZFold},
     nullptr,
     kPdFoldTarget<DtPerfectBindSlit>,
     {PdPerfectBindSlit_e::kTrue},
     PdPerfectBindSlit_e::kFalse},
    {{fold::kNone}, nullptr, kPdFoldTarget<DtOutputBin>, {bin::kMultiFoldSub}, bin::kAuto},
    {{fold::kCenterFold, fold::kZFold},
     nullptr,
     kPdFoldTarget<DtOutputBin>,
     {bin::kStacker1Main, bin::kStacker2Main, bin::kMultiFoldSub},
     bin::kAuto},
    {kFlatFolds, nullptr, kPdFoldTarget<DtOutputBin>, kStackerBins, bin::kAuto},
    {{fold::kMultiLetterFold}, nullptr, kPdFoldTarget<DtOutputBin>, kMultiFoldBins, bin::kAuto},
    {{fold::kMultiCenterFold}, nullptr, kPdFoldTarget<DtOutputBin>, kMultiFoldBins, bin::kAuto},
    {{fold::kMultiCenterFold}, kPdFoldInside, kPdFoldTarget<DtStitch>, kPdStitches, stitch::kNone},
    // Each test of this row has the same target and values, so the order of its conditions
    // cannot change the outcome.
    {kLetterLikeFolds,
     &PdFoldNot<&PdFoldIs<DtStacker, PdStacker_e::kNone>>,
     kPdFoldTarget<DtOutputBin>,
     {bin::kBinderSub},
     bin::kAuto},
    {kLetterLikeFolds, Saddle1, kPdFoldTarget<DtOutputBin>, {bin::kBinderSub}, bin::kAuto},
    {kLetterLikeFolds, Saddle2, kPdFoldTarget<DtOutputBin>, {bin::kBinderSub}, bin::kAuto},
    {{fold::kCenterFold, fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
      fold::kGateFold},
     nullptr,
     kPdFoldTarget<DtCrease>,
     kCreases,
     crease::kOff},
    {{fold::kMultiCenterFold},
     nullptr,
     kPdFoldTarget<DtCrease>,
     {crease::k2Pieces, crease::k3Pieces, crease::k4Pieces},
     crease::kOff},
    {{fold::kMultiLetterFold},
     nullptr,
     kPdFoldTarget<DtCrease>,
     {crease::k1Piece, crease::k3Pieces, crease::k4Pieces},
     crease::kOff},
    {{fold::kCenterFold, fold::kZFold},
     &PdFoldIs<DtRingBinder, PdRingBinder_e::kCV_MF10_RB10>,
     kPdFoldTarget<DtOutputBin>,
     {bin::kStaplerMain, bin::kStaplerSub},
     bin::kAuto},
};

constexpr PdFoldCondition CoverTraysWithSaddle1 = &PdFoldBoth<PostInserter, Saddle1>;
constexpr PdFoldCondition CoverTraysWithSaddle2 = &PdFoldBoth<PostInserter, Saddle2>;
constexpr PdValueList kMultiFolds = {fold::kMultiLetterFold, fold::kMultiCenterFold};

constexpr PdFoldRow kMultiLetterSlit[] = {
    {{fold::kMultiLetterFold}, nullptr, kPdFoldTarget<DtSlit>, {slit::kFirstOnly}, slit::kOff},
};

constexpr PdFoldRow kSlitToPoster[] = {
    {{fold::kCenterFold, fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
      fold::kGateFold},
     nullptr,
     kPdFoldTarget<DtSlit>,
     {slit::kAll, slit::kFirstOnly},
     slit::kOff},
    {kMultiFolds,
     CoverTraysWithSaddle1,
     kPdFoldTarget<DtPIFrontCoverTray>,
     {PdPIFrontCoverTray_e::kPITray1},
     PdPIFrontCoverTray_e::kNone},
    {kMultiFolds,
     CoverTraysWithSaddle1,
     kPdFoldTarget<DtPIFrontCoverTray>,
     {PdPIFrontCoverTray_e::kPITray2},
     PdPIFrontCoverTray_e::kNone},
    {kMultiFolds,
     CoverTraysWithSaddle1,
     kPdFoldTarget<DtPIBackCoverTray>,
     {PdPIBackCoverTray_e::kPITray1},
     PdPIBackCoverTray_e::kNone},
    {kMultiFolds,
     CoverTraysWithSaddle1,
     kPdFoldTarget<DtPIBackCoverTray>,
     {PdPIBackCoverTray_e::kPITray2},
     PdPIBackCoverTray_e::kNone},
    {kMultiFolds,
     CoverTraysWithSaddle2,
     kPdFoldTarget<DtPIFrontCoverTray>,
     {PdPIFrontCoverTray_e::kPITray1},
     PdPIFrontCoverTray_e::kNone},
    {kMultiFolds,
     CoverTraysWithSaddle2,
     kPdFoldTarget<DtPIFrontCoverTray>,
     {PdPIFrontCoverTray_e::kPITray2},
     PdPIFrontCoverTray_e::kNone},
    {kMultiFolds,
     CoverTraysWithSaddle2,
     kPdFoldTarget<DtPIBackCoverTray>,
     {PdPIBackCoverTray_e::kPITray1},
     PdPIBackCoverTray_e::kNone},
    {kMultiFolds,
     CoverTraysWithSaddle2,
     kPdFoldTarget<DtPIBackCoverTray>,
     {PdPIBackCoverTray_e::kPITray2},
     PdPIBackCoverTray_e::kNone},
    {{fold::kCenterFold, fold::kZFold, fold::kZigZag, fold::kLetterFold, fold::kDoubleParallel,
      fold::kGateFold},
     nullptr,
     kPdFoldTarget<DtThirdPartyFinisherMode>,
     {PdThirdPartyFinisherMode_e::kTrue},
     PdThirdPartyFinisherMode_e::kFalse},
    {kAllFolds, nullptr, kPdFoldTarget<DtPosterPrint>, {poster::kCentral}, poster::kOff},
    {kAllFolds, nullptr, kPdFoldTarget<DtPosterPrint>, {poster::kPartial}, poster::kOff},
    {kAllFolds, nullptr, kPdFoldTarget<DtPosterPrint>, {poster::kDivided}, poster::kOff},
    {kAllFolds, nullptr, kPdFoldTarget<DtPosterPrint>, {poster::kCentralDivided}, poster::kOff},
};

void FoldRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckCreaseNTo1FoldFaceUpConstraints(core, params);
    PdRunFoldRows(core, params, kLayoutToTrim);
    PdRunFoldRows(core, params, kPdStitchOnlyWithMultiCenterFold);
    PdRunFoldRows(core, params, kRingBindingToNTo1);
    PdRunFoldRows(core, params, kPdOutputFollowsFoldDirection);
    PdRunFoldRows(core, params, kFaceUpToStaplerBins);
    MatchBindingToFinalPage(core, params);
    PdRunFoldRows(core, params, kMultiLetterSlit);
    PdRunFoldRows(core, params, kPdCreaseSideRows<fold::kMultiCenterFold, crease::k1Piece>);
    PdRunFoldRows(core, params, kPdCreaseSideRows<fold::kMultiLetterFold, crease::k2Pieces>);
    PdRunFoldRows(core, params, kSlitToPoster);
    RunFoldPageSizeRemedies(core, params);
    RunFoldCurrentMediaChecks(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtFold>(PdCoreData& core, DtFold::ConstMember_t value,
                              PdConstrainedSetExParams& params) {
    PdRuleFrame<DtFold>(
        core, value, params, [&] { FoldRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
