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

constexpr PdValueList sc_allFolds = {
    fold::kCenterFold,     fold::kZFold,    fold::kLetterFold,      fold::kZigZag,
    fold::kDoubleParallel, fold::kGateFold, fold::kMultiLetterFold, fold::kMultiCenterFold};
constexpr PdValueList sc_flatFolds = {fold::kLetterFold,      fold::kZigZag,
                                      fold::kDoubleParallel,  fold::kGateFold,
                                      fold::kMultiLetterFold, fold::kMultiCenterFold};
constexpr PdValueList sc_noneToMultiLetter = {
    fold::kNone,   fold::kCenterFold,     fold::kZFold,    fold::kLetterFold,
    fold::kZigZag, fold::kDoubleParallel, fold::kGateFold, fold::kMultiLetterFold};
constexpr PdValueList sc_staples = {
    staple::k1Staple,        staple::k1StapleLeft,    staple::k1StapleRight, staple::k2Staples,
    staple::k2StaplesNarrow, staple::k2StaplesNormal, staple::k2StaplesWide};
constexpr PdValueList sc_punches = {punch::k2Holes, punch::k3Holes, punch::k4Holes,
                                    punch::kGBCStreampunch};
constexpr PdValueList sc_creases = {crease::k1Piece, crease::k2Pieces, crease::k3Pieces,
                                    crease::k4Pieces};
constexpr PdValueList sc_stackerBins = {bin::kStackerAuto,  bin::kStacker1Main, bin::kStacker1Sub,
                                        bin::kStacker2Main, bin::kStacker2Sub,  bin::kSaddleSub,
                                        bin::kStaplerMain,  bin::kStaplerSub};
constexpr PdValueList sc_multiFoldBins = {bin::kMultiFoldMain, bin::kMultiFoldSub, bin::kBinderSub};
constexpr PdValueList sc_letterLikeFolds = {fold::kCenterFold, fold::kLetterFold, fold::kZigZag,
                                            fold::kDoubleParallel, fold::kGateFold};

constexpr PdFoldRow sc_layoutToTrim[] = {
    {{fold::kNone}, nullptr, sc_pdFoldTarget<DtFoldDirection>, {dir::kOutside}, dir::kInside},
    {{fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold,
      fold::kMultiLetterFold, fold::kMultiCenterFold},
     nullptr,
     sc_pdFoldTarget<DtLayout>,
     {layout::kAdhBinding},
     layout::kNone},
    {{fold::kCenterFold},
     &PdFoldIs<DtLayout, layout::kAdhBinding>,
     sc_pdFoldTarget<DtFoldDirection>,
     {dir::kInside},
     dir::kOutside},
    {{fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold,
      fold::kMultiLetterFold},
     nullptr,
     sc_pdFoldTarget<DtLayout>,
     {layout::kBooklet},
     layout::kNone},
    {{fold::kMultiCenterFold},
     &PdFoldIs<DtLayout, layout::kBooklet>,
     sc_pdFoldTarget<DtFoldDirection>,
     {dir::kInside},
     dir::kOutside},
    {sc_allFolds,
     nullptr,
     sc_pdFoldTarget<DtSeparation>,
     {PdSeparation_e::kTrue},
     PdSeparation_e::kFalse},
    {{fold::kLetterFold},
     sc_pdFoldStaplerModel3,
     sc_pdFoldTarget<DtCollate>,
     {collate::kGroup},
     collate::kSort},
    {{fold::kMultiLetterFold, fold::kMultiCenterFold},
     nullptr,
     sc_pdFoldTarget<DtCollate>,
     {collate::kGroup},
     collate::kSort},
    {{fold::kCenterFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold,
      fold::kMultiLetterFold, fold::kMultiCenterFold},
     nullptr,
     sc_pdFoldTarget<DtStaple>,
     sc_staples,
     staple::kNone},
    {{fold::kCenterFold, fold::kLetterFold},
     nullptr,
     sc_pdFoldTarget<DtPunch>,
     sc_punches,
     punch::kNone},
    {{fold::kZFold}, nullptr, sc_pdFoldTarget<DtPunch>, {punch::kGBCStreampunch}, punch::kNone},
    {{fold::kZigZag, fold::kDoubleParallel, fold::kGateFold, fold::kMultiLetterFold,
      fold::kMultiCenterFold},
     nullptr,
     sc_pdFoldTarget<DtPunch>,
     sc_punches,
     punch::kNone},
    {sc_noneToMultiLetter, nullptr, sc_pdFoldTarget<DtTrim>, {PdTrim_e::kTrue}, PdTrim_e::kFalse},
};

constexpr PdFoldRow sc_ringBindingToNTo1[] = {
    {sc_allFolds,
     nullptr,
     sc_pdFoldTarget<DtRingBinding>,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse},
    {sc_flatFolds,
     nullptr,
     sc_pdFoldTarget<DtOffsetCopies>,
     {PdOffsetCopies_e::kTrue},
     PdOffsetCopies_e::kFalse},
    {sc_flatFolds,
     nullptr,
     sc_pdFoldTarget<DtOffsetPages>,
     {PdOffsetPages_e::kTrue},
     PdOffsetPages_e::kFalse},
    {{fold::kCenterFold, fold::kZFold},
     nullptr,
     sc_pdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
    {{fold::kZFold},
     &StaplerGivenAndNotModel2,
     sc_pdFoldTarget<DtOffsetCopies>,
     {PdOffsetCopies_e::kTrue},
     PdOffsetCopies_e::kFalse},
    {{fold::kLetterFold},
     &PdFoldIs<DtMultiFolder, PdMultiFolder_e::kCV_MF10>,
     sc_pdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
    {{fold::kLetterFold},
     &PdFoldIs<DtMultiFolder, PdMultiFolder_e::kCV_MF20>,
     sc_pdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
    {{fold::kLetterFold},
     &PdFoldBoth<sc_pdFoldOutside, sc_pdFoldStaplerModel3>,
     sc_pdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
    {{fold::kLetterFold},
     &PdFoldBoth<sc_pdFoldInside, sc_pdFoldStaplerModel3>,
     sc_pdFoldTarget<DtNTo1>,
     {nTo1::kFalse},
     nTo1::kTrue},
    {{fold::kZigZag, fold::kDoubleParallel, fold::kGateFold},
     nullptr,
     sc_pdFoldTarget<DtNTo1>,
     {nTo1::kTrue},
     nTo1::kFalse},
};

constexpr PdFoldRow sc_faceUpToStaplerBins[] = {
    {sc_letterLikeFolds,
     sc_pdFoldOutside,
     sc_pdFoldTarget<DtFaceUp>,
     {faceUp::kTrue},
     faceUp::kFalse},
    {{fold::kZFold}, nullptr, sc_pdFoldTarget<DtFaceUp>, {faceUp::kTrue}, faceUp::kFalse},
    {{fold::kCenterFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel, fold::kGateFold,
      fold::kMultiCenterFold, fold::kMultiLetterFold},
     nullptr,
     sc_pdFoldTarget<DtPerfectBindMode>,
     {pbMode::kBlank, pbMode::k1In1Port, pbMode::k1In1Land, pbMode::k2In1, pbMode::k3In1},
     pbMode::kNone},
    {{fold::kZFold},
     nullptr,
     sc_pdFoldTarget<DtPerfectBindCrease>,
     {pbCrease::kSpine, pbCrease::kGutter, pbCrease::kBoth},
     pbCrease::kNone},
    {{fold::kZFold},
     nullptr,
     sc_pdFoldTarget<DtPerfectBindSlit>,
     {PdPerfectBindSlit_e::kTrue},
     PdPerfectBindSlit_e::kFalse},
    {{fold::kNone}, nullptr, sc_pdFoldTarget<DtOutputBin>, {bin::kMultiFoldSub}, bin::kAuto},
    {{fold::kCenterFold, fold::kZFold},
     nullptr,
     sc_pdFoldTarget<DtOutputBin>,
     {bin::kStacker1Main, bin::kStacker2Main, bin::kMultiFoldSub},
     bin::kAuto},
    {sc_flatFolds, nullptr, sc_pdFoldTarget<DtOutputBin>, sc_stackerBins, bin::kAuto},
    {{fold::kMultiLetterFold}, nullptr, sc_pdFoldTarget<DtOutputBin>, sc_multiFoldBins, bin::kAuto},
    {{fold::kMultiCenterFold}, nullptr, sc_pdFoldTarget<DtOutputBin>, sc_multiFoldBins, bin::kAuto},
    {{fold::kMultiCenterFold},
     sc_pdFoldInside,
     sc_pdFoldTarget<DtStitch>,
     sc_pdStitches,
     stitch::kNone},
    // Each test of this row has the same target and values, so the order of its conditions
    // cannot change the outcome.
    {sc_letterLikeFolds,
     &PdFoldNot<&PdFoldIs<DtStacker, PdStacker_e::kNone>>,
     sc_pdFoldTarget<DtOutputBin>,
     {bin::kBinderSub},
     bin::kAuto},
    {sc_letterLikeFolds, Saddle1, sc_pdFoldTarget<DtOutputBin>, {bin::kBinderSub}, bin::kAuto},
    {sc_letterLikeFolds, Saddle2, sc_pdFoldTarget<DtOutputBin>, {bin::kBinderSub}, bin::kAuto},
    {{fold::kCenterFold, fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
      fold::kGateFold},
     nullptr,
     sc_pdFoldTarget<DtCrease>,
     sc_creases,
     crease::kOff},
    {{fold::kMultiCenterFold},
     nullptr,
     sc_pdFoldTarget<DtCrease>,
     {crease::k2Pieces, crease::k3Pieces, crease::k4Pieces},
     crease::kOff},
    {{fold::kMultiLetterFold},
     nullptr,
     sc_pdFoldTarget<DtCrease>,
     {crease::k1Piece, crease::k3Pieces, crease::k4Pieces},
     crease::kOff},
    {{fold::kCenterFold, fold::kZFold},
     &PdFoldIs<DtRingBinder, PdRingBinder_e::kCV_MF10_RB10>,
     sc_pdFoldTarget<DtOutputBin>,
     {bin::kStaplerMain, bin::kStaplerSub},
     bin::kAuto},
};

constexpr PdFoldCondition CoverTraysWithSaddle1 = &PdFoldBoth<PostInserter, Saddle1>;
constexpr PdFoldCondition CoverTraysWithSaddle2 = &PdFoldBoth<PostInserter, Saddle2>;
constexpr PdValueList sc_multiFolds = {fold::kMultiLetterFold, fold::kMultiCenterFold};

constexpr PdFoldRow sc_multiLetterSlit[] = {
    {{fold::kMultiLetterFold}, nullptr, sc_pdFoldTarget<DtSlit>, {slit::kFirstOnly}, slit::kOff},
};

constexpr PdFoldRow sc_slitToPoster[] = {
    {{fold::kCenterFold, fold::kZFold, fold::kLetterFold, fold::kZigZag, fold::kDoubleParallel,
      fold::kGateFold},
     nullptr,
     sc_pdFoldTarget<DtSlit>,
     {slit::kAll, slit::kFirstOnly},
     slit::kOff},
    {sc_multiFolds,
     CoverTraysWithSaddle1,
     sc_pdFoldTarget<DtPIFrontCoverTray>,
     {PdPIFrontCoverTray_e::kPITray1},
     PdPIFrontCoverTray_e::kNone},
    {sc_multiFolds,
     CoverTraysWithSaddle1,
     sc_pdFoldTarget<DtPIFrontCoverTray>,
     {PdPIFrontCoverTray_e::kPITray2},
     PdPIFrontCoverTray_e::kNone},
    {sc_multiFolds,
     CoverTraysWithSaddle1,
     sc_pdFoldTarget<DtPIBackCoverTray>,
     {PdPIBackCoverTray_e::kPITray1},
     PdPIBackCoverTray_e::kNone},
    {sc_multiFolds,
     CoverTraysWithSaddle1,
     sc_pdFoldTarget<DtPIBackCoverTray>,
     {PdPIBackCoverTray_e::kPITray2},
     PdPIBackCoverTray_e::kNone},
    {sc_multiFolds,
     CoverTraysWithSaddle2,
     sc_pdFoldTarget<DtPIFrontCoverTray>,
     {PdPIFrontCoverTray_e::kPITray1},
     PdPIFrontCoverTray_e::kNone},
    {sc_multiFolds,
     CoverTraysWithSaddle2,
     sc_pdFoldTarget<DtPIFrontCoverTray>,
     {PdPIFrontCoverTray_e::kPITray2},
     PdPIFrontCoverTray_e::kNone},
    {sc_multiFolds,
     CoverTraysWithSaddle2,
     sc_pdFoldTarget<DtPIBackCoverTray>,
     {PdPIBackCoverTray_e::kPITray1},
     PdPIBackCoverTray_e::kNone},
    {sc_multiFolds,
     CoverTraysWithSaddle2,
     sc_pdFoldTarget<DtPIBackCoverTray>,
     {PdPIBackCoverTray_e::kPITray2},
     PdPIBackCoverTray_e::kNone},
    {{fold::kCenterFold, fold::kZFold, fold::kZigZag, fold::kLetterFold, fold::kDoubleParallel,
      fold::kGateFold},
     nullptr,
     sc_pdFoldTarget<DtThirdPartyFinisherMode>,
     {PdThirdPartyFinisherMode_e::kTrue},
     PdThirdPartyFinisherMode_e::kFalse},
    {sc_allFolds, nullptr, sc_pdFoldTarget<DtPosterPrint>, {poster::kCentral}, poster::kOff},
    {sc_allFolds, nullptr, sc_pdFoldTarget<DtPosterPrint>, {poster::kPartial}, poster::kOff},
    {sc_allFolds, nullptr, sc_pdFoldTarget<DtPosterPrint>, {poster::kDivided}, poster::kOff},
    {sc_allFolds, nullptr, sc_pdFoldTarget<DtPosterPrint>, {poster::kCentralDivided}, poster::kOff},
};

void FoldRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckCreaseNTo1FoldFaceUpConstraints(core, params);
    PdRunFoldRows(core, params, sc_layoutToTrim);
    PdRunFoldRows(core, params, sc_pdStitchOnlyWithMultiCenterFold);
    PdRunFoldRows(core, params, sc_ringBindingToNTo1);
    PdRunFoldRows(core, params, sc_pdOutputFollowsFoldDirection);
    PdRunFoldRows(core, params, sc_faceUpToStaplerBins);
    MatchBindingToFinalPage(core, params);
    PdRunFoldRows(core, params, sc_multiLetterSlit);
    PdRunFoldRows(core, params, sc_pdCreaseSideRows<fold::kMultiCenterFold, crease::k1Piece>);
    PdRunFoldRows(core, params, sc_pdCreaseSideRows<fold::kMultiLetterFold, crease::k2Pieces>);
    PdRunFoldRows(core, params, sc_slitToPoster);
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
