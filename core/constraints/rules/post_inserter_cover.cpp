// The covers the post inserter puts in after printing, front and back, twins on their own
// settings: what an inserted cover cannot go with is taken back, more with the post inserter
// installed; no cover resets its sheets and paper profile, and the profile must have a size the
// tray can feed.

#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/cover_rules.h"
#include "core/constraints/rules/switch_off_rows.h"

namespace {

bool RingBinderTakesNoCover(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtRingBinder>(core, params, PdRingBinder_e::kCV_RB10) ||
           PdRuleIs<DtRingBinder>(core, params, PdRingBinder_e::kCV_RB10_MF10);
}

bool PostInserterInstalled(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return PdRuleIs<DtPostInserter>(core, params, PdPostInserter_e::kCV_PI10);
}

bool SaddleStitcherWithPostInserter(PdCoreData const& core,
                                    PdConstrainedSetExParams const& params) {
    return PostInserterInstalled(core, params) &&
           (PdRuleIs<DtSaddleStitcher>(core, params, PdSaddleStitcher_e::kCV_SD10) ||
            PdRuleIs<DtSaddleStitcher>(core, params, PdSaddleStitcher_e::kCV_SD20));
}

// While an inserted cover is chosen (and the condition holds): for each of `froms` in turn, the
// change rule of the row's setting to `to`.
using InsertedCoverRow = PdSwitchOffRow;

constexpr InsertedCoverRow kTakeBackRows[] = {
    {PdChangeRuleOf<DtLayout>,
     {PdLayout_e::kAdhBinding, PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal,
      PdLayout_e::k4in1Vertical, PdLayout_e::k2Repeat, PdLayout_e::k4Repeat, PdLayout_e::k8Repeat,
      PdLayout_e::k2RepeatReverseLeft, PdLayout_e::k2RepeatReverseRight,
      PdLayout_e::k2RepeatReverseTop, PdLayout_e::k2RepeatReverseBottom},
     PdLayout_e::kNone},
    {PdChangeRuleOf<DtRingBinding>,
     {PdRingBinding_e::kTrue},
     PdRingBinding_e::kFalse,
     RingBinderTakesNoCover},
    {PdChangeRuleOf<DtSeparation>, {PdSeparation_e::kTrue}, PdSeparation_e::kFalse},
    {PdChangeRuleOf<DtPerfectBindMode>, kPrintedPerfectBindCovers, PdPerfectBindMode_e::kBlank},
    {PdChangeRuleOf<DtPunch>, {PdPunch_e::kGBCStreampunch}, PdPunch_e::kNone},
    {PdChangeRuleOf<DtTrim>, {PdTrim_e::kTrue}, PdTrim_e::kFalse, PostInserterInstalled},
    {PdChangeRuleOf<DtSquareFold>,
     {PdSquareFold_e::kTrue},
     PdSquareFold_e::kFalse,
     PostInserterInstalled},
    {PdChangeRuleOf<DtPerfectBindMode>,
     {PdPerfectBindMode_e::kBlank},
     PdPerfectBindMode_e::kNone,
     PostInserterInstalled},
};

constexpr InsertedCoverRow kFinisherRows[] = {
    {PdChangeRuleOf<DtFold>, kMultiFolds, PdFold_e::kNone, SaddleStitcherWithPostInserter},
    {PdChangeRuleOf<DtCrease>, kCreasesOn, PdCrease_e::kOff, PostInserterInstalled},
    {PdChangeRuleOf<DtSlit>, kSlitsOn, PdSlit_e::kOff, PostInserterInstalled},
    {PdChangeRuleOf<DtOutputBin>,
     {PdOutputBin_e::kSaddleSub, PdOutputBin_e::kBinderSub, PdOutputBin_e::kMultiFoldMain,
      PdOutputBin_e::kMultiFoldSub, PdOutputBin_e::kStackerAuto, PdOutputBin_e::kStacker1Main,
      PdOutputBin_e::kStacker2Main, PdOutputBin_e::kStacker1Sub, PdOutputBin_e::kStacker2Sub},
     PdOutputBin_e::kAuto,
     PostInserterInstalled},
    {PdChangeRuleOf<DtPosterPrint>, kPosterModes, PdPosterPrint_e::kOff},
};

template <typename Cover, std::size_t N>
void RunRows(PdCoreData& core, PdConstrainedSetExParams& params,
             InsertedCoverRow const (&rows)[N]) {
    for (InsertedCoverRow const& row : rows) {
        for (unsigned int const from : row.froms) {
            if (PdIsCoverChosen<Cover>(core) && PdOptionsAllow(row.condition, core, params)) {
                row.change(core, params, from, row.to);
            }
        }
    }
}

template <typename Cover>
void InsertedCoverTrayRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    using Tray = typename Cover::Tray;
    using Index = typename Cover::ProfileIndex;
    RunRows<Cover>(core, params, kTakeBackRows);
    PdBlankPerfectBindCoverFromBinder<Cover>(core, params);
    if (PdRuleIs<Tray>(core, params, PdEnum_t<Tray>::kNone)) {
        PdForceSet<typename Cover::Sheets>(core, params, 1);
        PdForceSet<Index>(core, params, PdEnum_t<Index>::kNone);
    }
    RunRows<Cover>(core, params, kFinisherRows);
    ResolvePaperProfileForTray<Cover>(core, params);
}

// More than one inserted sheet turns the cover on.
template <typename Cover>
void InsertedCoverSheetsRules(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!PdRuleIs<typename Cover::Sheets>(core, params, 1)) {
        PdCoverTakesFirstTray<Cover>(core, params);
    }
}

// The tray rules, closed by the per-page check.
template <typename Cover>
void InsertedCoverTrayBody(PdCoreData& core, typename Cover::Tray::ConstMember_t value,
                           PdConstrainedSetExParams& params) {
    PdRuleFrame<typename Cover::Tray>(
        core, value, params, [&] { InsertedCoverTrayRules<Cover>(core, params); },
        [&] { CheckPpsConstraints(core, params); });
}

}  // namespace

template <>
void ConstrainedSetEx<DtPIFrontCoverTray>(PdCoreData& core, DtPIFrontCoverTray::ConstMember_t value,
                                          PdConstrainedSetExParams& params) {
    InsertedCoverTrayBody<PdPIFrontCover>(core, value, params);
}

template <>
void ConstrainedSetEx<DtPIBackCoverTray>(PdCoreData& core, DtPIBackCoverTray::ConstMember_t value,
                                         PdConstrainedSetExParams& params) {
    InsertedCoverTrayBody<PdPIBackCover>(core, value, params);
}

PD_COVER_RULE_BODY(PIFrontSheets, InsertedCoverSheetsRules<PdPIFrontCover>)
PD_COVER_RULE_BODY(PIBackSheets, InsertedCoverSheetsRules<PdPIBackCover>)
PD_COVER_RULE_BODY(PIFrontCoverPaperProfileIndex, PdCoverProfileIndexRules<PdPIFrontCover>)
PD_COVER_RULE_BODY(PIBackCoverPaperProfileIndex, PdCoverProfileIndexRules<PdPIBackCover>)
PD_COVER_RULE_BODY(PIFrontCoverPaperProfileSize, ResolvePaperProfileForTray<PdPIFrontCover>)
PD_COVER_RULE_BODY(PIBackCoverPaperProfileSize, ResolvePaperProfileForTray<PdPIBackCover>)
