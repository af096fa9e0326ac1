// The rule of the fold: what each fold kind excludes or turns around, the binding side, the
// paper sizes and media the folder takes, then the per-page settings.

#include "core/constraints/binding_side_rules.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/crease_face_up_check.h"
#include "core/constraints/rules/fold_remedies.h"
#include "core/constraints/rules/fold_rows.h"

namespace {

// Conditions kept as compile-time constants, so that PdFoldBoth can take them as template
// arguments further down.
constexpr PdFoldCondition Saddle1 = &PdFoldIs<DtSaddleStitcher, PdSaddleStitcher_e::kCV_SD10>;
constexpr PdFoldCondition Saddle2 = &PdFoldIs<DtSaddleStitcher, PdSaddleStitcher_e::kCV_SD20>;
constexpr PdFoldCondition PostInserter = &PdFoldIs<DtPostInserter, PdPostInserter_e::kCV_PI10>;

// Read from the options themselves: without options this one does not apply.
bool StaplerGivenAndNotModel2(PdCoreData const& /*core*/, PdConstrainedSetExParams const& params) {
    // The null test has to stand first, because the second half reads through the pointer. Every
    // stapler value but kCV_FS20 passes, so options that list no stapler pass too.
    return params.m_pInstallableOptions != nullptr &&
           params.m_pInstallableOptions->Member<DtStapler>().Enum() != PdStapler_e::kCV_FS20;
}

// A row reads: the folds it applies to, an optional condition, the setting it changes, the values
// it takes back and the value it sets. With a centre fold, adhesive binding and direction inside,
// the row for that layout turns the direction outside. A fold set to kNone brings an outside
// direction back to inside. The staple row leaves out the Z fold, so a Z fold keeps its staples
// here and loses the kGBCStreampunch punch.
constexpr PdFoldRow kLayoutToTrim[] = {
    {{PdFold_e::kNone},
     nullptr,
     kPdFoldTarget<DtFoldDirection>,
     {PdFoldDirection_e::kOutside},
     PdFoldDirection_e::kInside},
    {kFoldsOffInAdhesiveBinding,
     nullptr,
     kPdFoldTarget<DtLayout>,
     {PdLayout_e::kAdhBinding},
     PdLayout_e::kNone},
    {{PdFold_e::kCenterFold},
     &PdFoldIs<DtLayout, PdLayout_e::kAdhBinding>,
     kPdFoldTarget<DtFoldDirection>,
     {PdFoldDirection_e::kInside},
     PdFoldDirection_e::kOutside},
    {kFoldsOffInBooklet,
     nullptr,
     kPdFoldTarget<DtLayout>,
     {PdLayout_e::kBooklet},
     PdLayout_e::kNone},
    {{PdFold_e::kMultiCenterFold},
     &PdFoldIs<DtLayout, PdLayout_e::kBooklet>,
     kPdFoldTarget<DtFoldDirection>,
     {PdFoldDirection_e::kInside},
     PdFoldDirection_e::kOutside},
    {kEveryFold,
     nullptr,
     kPdFoldTarget<DtSeparation>,
     {PdSeparation_e::kTrue},
     PdSeparation_e::kFalse},
    {{PdFold_e::kLetterFold},
     kPdFoldStaplerModel3,
     kPdFoldTarget<DtCollate>,
     {PdCollate_e::kGroup},
     PdCollate_e::kSort},
    {kMultiFolds, nullptr, kPdFoldTarget<DtCollate>, {PdCollate_e::kGroup}, PdCollate_e::kSort},
    {kEveryFoldButZFold, nullptr, kPdFoldTarget<DtStaple>, kStapleOrder, PdStaple_e::kNone},
    {{PdFold_e::kCenterFold, PdFold_e::kLetterFold},
     nullptr,
     kPdFoldTarget<DtPunch>,
     kPunchesOn,
     PdPunch_e::kNone},
    {{PdFold_e::kZFold},
     nullptr,
     kPdFoldTarget<DtPunch>,
     {PdPunch_e::kGBCStreampunch},
     PdPunch_e::kNone},
    {PdValuesJoined(kParallelFolds, kMultiFolds), nullptr, kPdFoldTarget<DtPunch>, kPunchesOn,
     PdPunch_e::kNone},
    {kFoldsButMultiCenter, nullptr, kPdFoldTarget<DtTrim>, {PdTrim_e::kTrue}, PdTrim_e::kFalse},
};

// For a letter fold, the two multi folder models end N-to-1 whatever the direction. With
// kPdFoldStaplerModel3 the direction decides: outside turns N-to-1 off, inside turns it on. The
// two rows test opposite directions, so keep them as a pair. The offset row for the Z fold needs
// installed options, so a change made without options keeps offset copies as far as that row goes.
constexpr PdFoldRow kRingBindingToNTo1[] = {
    {kEveryFold,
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
    {kHalfAndZFolds, nullptr, kPdFoldTarget<DtNTo1>, {PdNTo1_e::kTrue}, PdNTo1_e::kFalse},
    {{PdFold_e::kZFold},
     &StaplerGivenAndNotModel2,
     kPdFoldTarget<DtOffsetCopies>,
     {PdOffsetCopies_e::kTrue},
     PdOffsetCopies_e::kFalse},
    {{PdFold_e::kLetterFold},
     &PdFoldIs<DtMultiFolder, PdMultiFolder_e::kCV_MF10>,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kTrue},
     PdNTo1_e::kFalse},
    {{PdFold_e::kLetterFold},
     &PdFoldIs<DtMultiFolder, PdMultiFolder_e::kCV_MF20>,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kTrue},
     PdNTo1_e::kFalse},
    {{PdFold_e::kLetterFold},
     &PdFoldBoth<kPdFoldOutside, kPdFoldStaplerModel3>,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kTrue},
     PdNTo1_e::kFalse},
    {{PdFold_e::kLetterFold},
     &PdFoldBoth<kPdFoldInside, kPdFoldStaplerModel3>,
     kPdFoldTarget<DtNTo1>,
     {PdNTo1_e::kFalse},
     PdNTo1_e::kTrue},
    {kParallelFolds, nullptr, kPdFoldTarget<DtNTo1>, {PdNTo1_e::kTrue}, PdNTo1_e::kFalse},
};

// Two groups of rows here depend on what other rows leave alone. The Z fold keeps its perfect bind
// mode but loses the crease and slit that go with it, while the other folds lose the mode itself.
// Of the crease counts, a multi centre fold keeps k1Piece and a multi letter fold keeps k2Pieces,
// and the crease side rows run later for exactly these two pairs. A multi letter fold with
// k3Pieces therefore ends with the crease off.
constexpr PdFoldRow kFaceUpToStaplerBins[] = {
    {kLetterLikeFolds,
     kPdFoldOutside,
     kPdFoldTarget<DtFaceUp>,
     {PdFaceUp_e::kTrue},
     PdFaceUp_e::kFalse},
    {{PdFold_e::kZFold}, nullptr, kPdFoldTarget<DtFaceUp>, {PdFaceUp_e::kTrue}, PdFaceUp_e::kFalse},
    {kEveryFoldButZFold, nullptr, kPdFoldTarget<DtPerfectBindMode>, kPerfectBindModes,
     PdPerfectBindMode_e::kNone},
    {{PdFold_e::kZFold},
     nullptr,
     kPdFoldTarget<DtPerfectBindCrease>,
     {PdPerfectBindCrease_e::kSpine, PdPerfectBindCrease_e::kGutter, PdPerfectBindCrease_e::kBoth},
     PdPerfectBindCrease_e::kNone},
    {{PdFold_e::kZFold},
     nullptr,
     kPdFoldTarget<DtPerfectBindSlit>,
     {PdPerfectBindSlit_e::kTrue},
     PdPerfectBindSlit_e::kFalse},
    {{PdFold_e::kNone},
     nullptr,
     kPdFoldTarget<DtOutputBin>,
     {PdOutputBin_e::kMultiFoldSub},
     PdOutputBin_e::kAuto},
    {kHalfAndZFolds,
     nullptr,
     kPdFoldTarget<DtOutputBin>,
     {PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main, PdOutputBin_e::kMultiFoldSub},
     PdOutputBin_e::kAuto},
    {kFlatFolds, nullptr, kPdFoldTarget<DtOutputBin>, kBinsWithoutFlatFolds, PdOutputBin_e::kAuto},
    {{PdFold_e::kMultiLetterFold},
     nullptr,
     kPdFoldTarget<DtOutputBin>,
     kMultiFoldBins,
     PdOutputBin_e::kAuto},
    {{PdFold_e::kMultiCenterFold},
     nullptr,
     kPdFoldTarget<DtOutputBin>,
     kMultiFoldBins,
     PdOutputBin_e::kAuto},
    {{PdFold_e::kMultiCenterFold},
     kPdFoldInside,
     kPdFoldTarget<DtStitch>,
     kStitches,
     PdStitch_e::kNone},
    // Each test of this row has the same target and values, so the order of its conditions
    // cannot change the outcome.
    {kLetterLikeFolds,
     &PdFoldNot<&PdFoldIs<DtStacker, PdStacker_e::kNone>>,
     kPdFoldTarget<DtOutputBin>,
     {PdOutputBin_e::kBinderSub},
     PdOutputBin_e::kAuto},
    {kLetterLikeFolds,
     Saddle1,
     kPdFoldTarget<DtOutputBin>,
     {PdOutputBin_e::kBinderSub},
     PdOutputBin_e::kAuto},
    {kLetterLikeFolds,
     Saddle2,
     kPdFoldTarget<DtOutputBin>,
     {PdOutputBin_e::kBinderSub},
     PdOutputBin_e::kAuto},
    {kOneSheetFolds, nullptr, kPdFoldTarget<DtCrease>, kCreasesOn, PdCrease_e::kOff},
    {{PdFold_e::kMultiCenterFold},
     nullptr,
     kPdFoldTarget<DtCrease>,
     {PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces},
     PdCrease_e::kOff},
    {{PdFold_e::kMultiLetterFold},
     nullptr,
     kPdFoldTarget<DtCrease>,
     {PdCrease_e::k1Piece, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces},
     PdCrease_e::kOff},
    {kHalfAndZFolds,
     &PdFoldIs<DtRingBinder, PdRingBinder_e::kCV_MF10_RB10>,
     kPdFoldTarget<DtOutputBin>,
     {PdOutputBin_e::kStaplerMain, PdOutputBin_e::kStaplerSub},
     PdOutputBin_e::kAuto},
};

// Holds only when the post inserter and this saddle stitcher model are both installed. The saddle
// stitcher setting has one value, so at most one of these two conditions holds at a time.
constexpr PdFoldCondition CoverTraysWithSaddle1 = &PdFoldBoth<PostInserter, Saddle1>;
constexpr PdFoldCondition CoverTraysWithSaddle2 = &PdFoldBoth<PostInserter, Saddle2>;

// A table of its own because it runs before the crease side rows, while the other slit row runs
// after them. It takes back kFirstOnly alone, so a multi letter fold keeps any other slit value
// here.
constexpr PdFoldRow kMultiLetterSlit[] = {
    {{PdFold_e::kMultiLetterFold},
     nullptr,
     kPdFoldTarget<DtSlit>,
     {PdSlit_e::kFirstOnly},
     PdSlit_e::kOff},
};

// The cover tray rows come once for each saddle stitcher model, with one row for each tray. With
// kCV_PI10 and kCV_SD20 installed, a multi fold passes over the four Saddle1 rows, and the Saddle2
// rows then set a front cover on kPITray1 to kNone. Without the post inserter none of the eight
// applies. A new saddle stitcher model needs its own four rows.
constexpr PdFoldRow kSlitToPoster[] = {
    {kOneSheetFolds, nullptr, kPdFoldTarget<DtSlit>, kSlitsOn, PdSlit_e::kOff},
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
    {kOneSheetFolds,
     nullptr,
     kPdFoldTarget<DtThirdPartyFinisherMode>,
     {PdThirdPartyFinisherMode_e::kTrue},
     PdThirdPartyFinisherMode_e::kFalse},
    {kEveryFold,
     nullptr,
     kPdFoldTarget<DtPosterPrint>,
     {PdPosterPrint_e::kCentral},
     PdPosterPrint_e::kOff},
    {kEveryFold,
     nullptr,
     kPdFoldTarget<DtPosterPrint>,
     {PdPosterPrint_e::kPartial},
     PdPosterPrint_e::kOff},
    {kEveryFold,
     nullptr,
     kPdFoldTarget<DtPosterPrint>,
     {PdPosterPrint_e::kDivided},
     PdPosterPrint_e::kOff},
    {kEveryFold,
     nullptr,
     kPdFoldTarget<DtPosterPrint>,
     {PdPosterPrint_e::kCentralDivided},
     PdPosterPrint_e::kOff},
};

// The steps share one record, so each sees what the earlier ones changed, and moving a step can
// change the outcome. Take a multi centre fold in a booklet with direction inside and a stitch:
// kLayoutToTrim turns the direction outside first, so the row in kFaceUpToStaplerBins that ends
// the stitch for an inside fold no longer applies. Run the other way round, the stitch would be
// lost.
void FoldRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckCreaseNTo1FoldFaceUpConstraints(core, params);
    // Settles the layout and the fold direction before the later tables, whose conditions test
    // whether the fold goes inside or outside.
    PdRunFoldRows(core, params, kLayoutToTrim);
    PdRunFoldRows(core, params, kPdStitchOnlyWithMultiCenterFold);
    PdRunFoldRows(core, params, kRingBindingToNTo1);
    PdRunFoldRows(core, params, kPdOutputFollowsFoldDirection);
    PdRunFoldRows(core, params, kFaceUpToStaplerBins);
    MatchBindingToFinalPage(core, params);
    PdRunFoldRows(core, params, kMultiLetterSlit);
    // Runs after kFaceUpToStaplerBins, which has already switched off the other crease counts for
    // this fold. One piece for the multi centre fold and two for the multi letter fold are what is
    // left to look at.
    PdRunFoldRows(core, params, kPdCreaseSideRows<PdFold_e::kMultiCenterFold, PdCrease_e::k1Piece>);
    PdRunFoldRows(core, params,
                  kPdCreaseSideRows<PdFold_e::kMultiLetterFold, PdCrease_e::k2Pieces>);
    PdRunFoldRows(core, params, kSlitToPoster);
    // Paper size and media come last, so they are judged against the fold, direction and binding
    // that the steps above have settled.
    RunFoldPageSizeRemedies(core, params);
    RunFoldCurrentMediaChecks(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtFold>(PdCoreData& core, DtFold::ConstMember_t value,
                              PdConstrainedSetExParams& params) {
    // The frame gets the fold's rules and the PPS check as two separate callbacks. Both capture
    // the record and the parameters by reference, so they are valid only during this call and must
    // not be kept.
    PdRuleFrame<DtFold>(
        core, value, params, [&] { FoldRules(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}
