#include "core/constraints/page_size_check.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>

#include "core/constraints/binding_default.h"
#include "core/constraints/check_rows.h"
#include "core/constraints/custom_size_adoption.h"
#include "core/constraints/fold_paper_sizes.h"
#include "core/constraints/rule_predicates.h"
#include "core/constraints/shared_predicates.h"
#include "core/constraints/trial_choosers.h"
#include "core/constraints/value_list.h"
#include "core/model/core_data_members.h"
#include "core/model/media_data.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"

namespace {

// A condition on the current media's weight, besides the comparisons.
enum class WeightClass : unsigned char { Any, MidHeavy, Thick9 };

// The entries of one group are the choices of one limit: of them at most one remedy runs.
enum class Group : unsigned char { None, AutomaticTray, Tray1, Tray2 };

// One row of the guarded checks: while `also` holds, one entry for each value of `each`.
struct Entry {
    PdStoredEach each;
    PdStoredIs also;
    PdPaperSizeConstraint_e constraint;
    PdGiveWay const* giveWay;
    PdBestSizeFlags_e flags = PdBestSizeLarge;
    Group group = Group::None;
    WeightClass weight = WeightClass::Any;
};

constexpr PdGiveWay const* kToAutoSlot = &kPdGiveWay<DtInputSlot, PdInputSlot_e::kAuto>;
constexpr PdGiveWay const* kToNoStaple = &kPdGiveWay<DtStaple, PdStaple_e::kNone>;
constexpr PdGiveWay const* kToNoFold = &kPdGiveWay<DtFold, PdFold_e::kNone>;
constexpr PdGiveWay const* kToNoStitch = &kPdGiveWay<DtStitch, PdStitch_e::kNone>;
constexpr PdGiveWay const* kToNoPunch = &kPdGiveWay<DtPunch, PdPunch_e::kNone>;
constexpr PdGiveWay const* kToSimplex = &kPdGiveWay<DtDuplex, PdDuplex_e::kFalse>;
constexpr PdGiveWay const* kToFaceUp = &kPdGiveWay<DtFaceUp, PdFaceUp_e::kTrue>;
constexpr PdGiveWay const* kToNoRing = &kPdGiveWay<DtRingBinding, PdRingBinding_e::kFalse>;
constexpr PdGiveWay const* kToAutoBin = &kPdGiveWay<DtOutputBin, PdOutputBin_e::kAuto>;
constexpr PdGiveWay const* kNoGiveWay = nullptr;

constexpr PdStoredIs kOnAutoSlot = PdStoredOf<DtInputSlot>(PdInputSlot_e::kAuto);
constexpr PdStoredIs kWithDuplex = PdStoredOf<DtDuplex>(PdDuplex_e::kTrue);
constexpr PdStoredIs kWithSimplex = PdStoredOf<DtDuplex>(PdDuplex_e::kFalse);
constexpr PdStoredIs kWithRing = PdStoredOf<DtRingBinding>(PdRingBinding_e::kTrue);
constexpr PdStoredEach kEachStaple = PdEachOf<DtStaple>(kStapleOrder);
constexpr PdStoredEach kEachOneStaple = PdEachOf<DtStaple>(kOnePoint);
constexpr PdStoredEach kEachTwoStaples = PdEachOf<DtStaple>(kTwoPoints);
constexpr PdStoredEach kEachSlit = PdEachOf<DtSlit>(kSlitsOn);

// The guarded checks up to the folds, and those after them.
constexpr Entry kBeforeFolds[] = {
    {PdEachOf<DtMediaWeightAuto>({PdMediaWeightAuto_e::kThick9}), kOnAutoSlot,
     PdPaperSizeConstraintAutoTrayThick9, kNoGiveWay, PdBestSizeLarge, Group::AutomaticTray},
    {PdEachOf<DtMediaWeightAuto>({PdMediaWeightAuto_e::kThick8}), kOnAutoSlot,
     PdPaperSizeConstraintAutoTrayThick8, kNoGiveWay, PdBestSizeLarge, Group::AutomaticTray},
    {PdEachOf<DtMediaWeightAuto>({PdMediaWeightAuto_e::kThick7}), kOnAutoSlot,
     PdPaperSizeConstraintAutoTrayThick7, kNoGiveWay, PdBestSizeLarge, Group::AutomaticTray},
    {PdEachOf<DtInputSlot>({PdInputSlot_e::kAuto}),
     {},
     PdPaperSizeConstraintAutoTray,
     kNoGiveWay,
     PdBestSizeLarge,
     Group::AutomaticTray},
    {PdEachOf<DtMediaWeightTray1>({PdMediaWeightTray1_e::kThick7}),
     PdStoredOf<DtInputSlot>(PdInputSlot_e::kTray1), PdPaperSizeConstraintTray1Thick7, kToAutoSlot,
     PdBestSizeLarge, Group::Tray1},
    {PdEachOf<DtInputSlot>({PdInputSlot_e::kTray1}),
     {},
     PdPaperSizeConstraintTray1,
     kToAutoSlot,
     PdBestSizeLarge,
     Group::Tray1},
    {PdEachOf<DtMediaWeightTray2>({PdMediaWeightTray2_e::kThick7}),
     PdStoredOf<DtInputSlot>(PdInputSlot_e::kTray2), PdPaperSizeConstraintTray2Thick7, kToAutoSlot,
     PdBestSizeLarge, Group::Tray2},
    {PdEachOf<DtInputSlot>({PdInputSlot_e::kTray2}),
     {},
     PdPaperSizeConstraintTray2,
     kToAutoSlot,
     PdBestSizeLarge,
     Group::Tray2},
    {PdEachOf<DtInputSlot>({PdInputSlot_e::kTray3}), {}, PdPaperSizeConstraintTray3, kToAutoSlot},
    {PdEachOf<DtInputSlot>({PdInputSlot_e::kTray4}), {}, PdPaperSizeConstraintTray4, kToAutoSlot},
    {PdEachOf<DtInputSlot>({PdInputSlot_e::kTray5}), {}, PdPaperSizeConstraintTray5, kToAutoSlot},
    {PdEachOf<DtInputSlot>({PdInputSlot_e::kMBT}), {}, PdPaperSizeConstraintMBT, kToAutoSlot},
    {kEachStaple, kWithDuplex, PdPaperSizeConstraintStapleDuplex, kToNoStaple},
    {kEachStaple, kWithSimplex, PdPaperSizeConstraintStapleSimplex, kToNoStaple},
};

constexpr Entry kAfterFolds[] = {
    {PdEachOf<DtStitch>({PdStitch_e::k2Positions}),
     {},
     PdPaperSizeConstraintStitch2Positions,
     kToNoStitch},
    {PdEachOf<DtStitch>({PdStitch_e::k4Positions}), PdStoredOf<DtSlit>(PdSlit_e::kOff),
     PdPaperSizeConstraintStitch4Positions, kToNoStitch},
    {kEachSlit, PdStoredOf<DtStitch>(PdStitch_e::k4Positions),
     PdPaperSizeConstraintStitch4PositionsSlit, kToNoStitch},
    {PdEachOf<DtSquareFold>({PdSquareFold_e::kTrue}),
     {},
     PdPaperSizeConstraintSquareFold,
     &kPdGiveWay<DtSquareFold, PdSquareFold_e::kFalse>},
    {kEachSlit, {}, PdPaperSizeConstraintSlit, &kPdGiveWay<DtSlit, PdSlit_e::kOff>},
    {PdEachOf<DtCrease>(kCreasesOn),
     {},
     PdPaperSizeConstraintCrease,
     &kPdGiveWay<DtCrease, PdCrease_e::kOff>},
    {PdEachOf<DtTrim>({PdTrim_e::kTrue}),
     {},
     PdPaperSizeConstraintTrim,
     &kPdGiveWay<DtTrim, PdTrim_e::kFalse>},
    {kEachStaple, PdStoredOf<DtFold>(PdFold_e::kZFold), PdPaperSizeConstraintStapleZFold,
     kToNoFold},
    {PdEachOf<DtPunch>({PdPunch_e::k2Holes}), kWithDuplex, PdPaperSizeConstraintPunch2HolesDuplex,
     kToNoPunch},
    {PdEachOf<DtPunch>({PdPunch_e::k2Holes}), kWithSimplex, PdPaperSizeConstraintPunch2HolesSimplex,
     kToNoPunch},
    {PdEachOf<DtPunch>({PdPunch_e::k3Holes}), {}, PdPaperSizeConstraintPunch3Holes, kToNoPunch},
    {PdEachOf<DtPunch>({PdPunch_e::k4Holes}), {}, PdPaperSizeConstraintPunch4Holes, kToNoPunch},
    {kEachStaple, PdStoredOf<DtPunch>(PdPunch_e::k2Holes), PdPaperSizeConstraintPunch2HolesStaple,
     kToNoStaple},
    {kEachOneStaple, PdStoredOf<DtPunch>(PdPunch_e::k3Holes),
     PdPaperSizeConstraintPunch3Holes1Staple, kToNoStaple},
    {kEachTwoStaples, PdStoredOf<DtPunch>(PdPunch_e::k3Holes),
     PdPaperSizeConstraintPunch3Holes2Staples, kToNoStaple},
    {kEachOneStaple, PdStoredOf<DtPunch>(PdPunch_e::k4Holes),
     PdPaperSizeConstraintPunch4Holes1Staple, kToNoStaple},
    {kEachTwoStaples, PdStoredOf<DtPunch>(PdPunch_e::k4Holes),
     PdPaperSizeConstraintPunch4Holes2Staples, kToNoStaple},
    {PdEachOf<DtPunch>({PdPunch_e::kGBCStreampunch}),
     {},
     PdPaperSizeConstraintGBCStreampunch,
     kToNoPunch},
    {PdEachOf<DtOffsetCopies>({PdOffsetCopies_e::kTrue}),
     {},
     PdPaperSizeConstraintOffset,
     &kPdGiveWay<DtOffsetCopies, PdOffsetCopies_e::kFalse>},
    {PdEachOf<DtOffsetPages>({PdOffsetPages_e::kTrue}),
     {},
     PdPaperSizeConstraintOffset,
     &kPdGiveWay<DtOffsetPages, PdOffsetPages_e::kFalse>},
    {PdEachOf<DtPerfectBindMode>(kPerfectBindModes),
     {},
     PdPaperSizeConstraintPerfectBind,
     &kPdGiveWay<DtPerfectBindMode, PdPerfectBindMode_e::kNone>},
    {PdEachOf<DtFeedDir>({PdFeedDir_e::kLongEdge, PdFeedDir_e::kShortEdge}),
     {},
     PdPaperSizeConstraintFeedDirection,
     kNoGiveWay},
    {PdEachOf<DtDuplex>({PdDuplex_e::kTrue}), {}, PdPaperSizeConstraintDuplex, kToSimplex},
    {PdEachOf<DtFaceUp>({PdFaceUp_e::kTrue}), kWithDuplex, PdPaperSizeConstraintDuplexFaceUp,
     kToSimplex},
    {PdEachOf<DtFaceUp>({PdFaceUp_e::kFalse}), kWithDuplex, PdPaperSizeConstraintDuplexFaceDown,
     kToSimplex},
    {PdEachOf<DtFaceUp>({PdFaceUp_e::kFalse}), kWithSimplex, PdPaperSizeConstraintSimplexFaceDown,
     kToFaceUp},
    {PdEachOf<DtFaceUp>({PdFaceUp_e::kFalse}), kWithDuplex,
     PdPaperSizeConstraintDuplexFaceDownMidHeavy, kToSimplex, PdBestSizeLarge, Group::None,
     WeightClass::MidHeavy},
    {PdEachOf<DtFaceUp>({PdFaceUp_e::kTrue}), kWithDuplex, PdPaperSizeConstraintDuplexFaceUpThick9,
     kToSimplex, PdBestSizeLarge, Group::None, WeightClass::Thick9},
    {PdEachOf<DtFaceUp>({PdFaceUp_e::kFalse}), kWithDuplex,
     PdPaperSizeConstraintDuplexFaceDownThick9, kToSimplex, PdBestSizeLarge, Group::None,
     WeightClass::Thick9},
    {PdEachOf<DtFaceUp>({PdFaceUp_e::kFalse}), kWithSimplex,
     PdPaperSizeConstraintSimplexFaceDownThick9, kToFaceUp, PdBestSizeLarge, Group::None,
     WeightClass::Thick9},
    {PdEachOf<DtPrintedSideFirst>({PdPrintedSideFirst_e::kInside}), kWithRing,
     PdPaperSizeConstraintRingBindingFirstInside, kToNoRing},
    {PdEachOf<DtPrintedSideLast>({PdPrintedSideLast_e::kOutside}), kWithRing,
     PdPaperSizeConstraintRingBindingLastOutside, kToNoRing},
    {PdEachOf<DtPrintedSideFirst>({PdPrintedSideFirst_e::kOutside}), kWithRing,
     PdPaperSizeConstraintRingBindingFirstOutside, kToNoRing},
    {PdEachOf<DtPrintedSideLast>({PdPrintedSideLast_e::kInside}), kWithRing,
     PdPaperSizeConstraintRingBindingLastInside, kToNoRing},
    {PdEachOf<DtOutputBin>({PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main}),
     {},
     PdPaperSizeConstraintOutputBinStacker,
     kToAutoBin},
    {PdEachOf<DtOutputBin>({PdOutputBin_e::kMultiFoldSub}),
     {},
     PdPaperSizeConstraintOutputBinMultiFoldSub,
     kToAutoBin},
    {PdEachOf<DtOutputBin>({PdOutputBin_e::kStaplerMain}),
     {},
     PdPaperSizeConstraintOutputBinStapler,
     kToAutoBin},
    {PdEachOf<DtMediaTypeAuto>({PdMediaTypeAuto_e::kEnvelope}), kOnAutoSlot,
     PdPaperSizeConstraintEnvelope, &kPdGiveWay<DtMediaTypeAuto, PdMediaTypeAuto_e::kNoSet>,
     PdBestSizeCustom},
    {PdEachOf<DtMediaTypeTray1>({PdMediaTypeTray1_e::kEnvelope}),
     PdStoredOf<DtInputSlot>(PdInputSlot_e::kTray1), PdPaperSizeConstraintEnvelope, kToAutoSlot,
     PdBestSizeCustom},
    {PdEachOf<DtMediaTypeTray2>({PdMediaTypeTray2_e::kEnvelope}),
     PdStoredOf<DtInputSlot>(PdInputSlot_e::kTray2), PdPaperSizeConstraintEnvelope, kToAutoSlot,
     PdBestSizeCustom},
    {PdEachOf<DtMediaTypeTray3>({PdMediaTypeTray3_e::kEnvelope}),
     PdStoredOf<DtInputSlot>(PdInputSlot_e::kTray3), PdPaperSizeConstraintEnvelope, kToAutoSlot,
     PdBestSizeCustom},
    {PdEachOf<DtMediaTypeTray4>({PdMediaTypeTray4_e::kEnvelope}),
     PdStoredOf<DtInputSlot>(PdInputSlot_e::kTray4), PdPaperSizeConstraintEnvelope, kToAutoSlot,
     PdBestSizeCustom},
    {PdEachOf<DtMediaTypeTray5>({PdMediaTypeTray5_e::kEnvelope}),
     PdStoredOf<DtInputSlot>(PdInputSlot_e::kTray5), PdPaperSizeConstraintEnvelope, kToAutoSlot,
     PdBestSizeCustom},
    {PdEachOf<DtMediaTypeMBT>({PdMediaTypeMBT_e::kEnvelope}),
     PdStoredOf<DtInputSlot>(PdInputSlot_e::kMBT), PdPaperSizeConstraintEnvelope, kToAutoSlot,
     PdBestSizeCustom},
};

// Every guarded check in order: the folds' entries come from the fold list.
constexpr auto kEntries = [] {
    constexpr std::size_t nFolds = std::size(kPdFoldPaperSizes);
    std::array<Entry, std::size(kBeforeFolds) + nFolds + std::size(kAfterFolds)> entries{};
    std::size_t n = 0;
    for (Entry const& entry : kBeforeFolds) entries[n++] = entry;
    for (PdFoldPaperSize const& fold : kPdFoldPaperSizes) {
        entries[n++] = {PdEachOf<DtFold>({fold.fold}), {}, fold.constraint, kToNoFold};
    }
    for (Entry const& entry : kAfterFolds) entries[n++] = entry;
    return entries;
}();

bool IsAllowed(PdCoreData const& core, PdConstrainedSetExParams const& params,
               PdPaperSizeConstraint_e c) {
    return PdIsPageSizeAllowed(PdGetFinalPageSize(core), c, params.m_pInstallableOptions);
}

void RunPageSizeRemedy(PdCoreData& core, PdConstrainedSetExParams& params, Entry const& entry) {
    PdPaperSizeConstraint_e const c = entry.constraint;
    if (IsAllowed(core, params, c)) return;
    if (core.Member<DtFeedDir>().Enum() != PdFeedDir_e::kAuto &&
        IsFeedDirAllowed(core, PdFeedDir_e::kAuto, params, c) &&
        params.IsTouchable<DtFeedDir>(core)) {
        PdRuleSet<DtFeedDir>(core, params, PdFeedDir_e::kAuto);
        return;
    }
    PdBinding_e const side =
        PdGetBestOtherBindingSide(core.Member<DtBinding>().Enum(), core.Member<DtStaple>().Enum(),
                                  core.Member<DtNUpCount>().Enum(), core.Member<DtLayout>().Enum());
    bool const bSizeChange = IsLikePageSize(core, params, false);
    bool const bDirectionChange = IsLikePaperDirection(core, params);
    if (params.IsTouchable<DtBinding>(core) && !bDirectionChange &&
        IsBindingAllowed(core, side, params, c)) {
        PdRuleSet<DtBinding>(core, params, side);
        return;
    }
    if (bSizeChange && params.IsTouchable<DtBinding>(core) && !bDirectionChange) {
        PdBinding_e const defaultSide = PdGetBindingDefault(core);
        if (defaultSide != kNoBinding && core.Member<DtBinding>().Enum() != defaultSide &&
            IsBindingAllowed(core, defaultSide, params, c)) {
            PdRuleSet<DtBinding>(core, params, defaultSide);
        }
    }
    if (entry.giveWay != nullptr && !IsAllowed(core, params, c) &&
        entry.giveWay->isTouchable(core, params)) {
        entry.giveWay->set(core, params);
    }
    if (bSizeChange || IsAllowed(core, params, c)) return;
    PdSetTargetPaperSize(core, params,
                         GetBestMatchingTargetPaperSize(core, params, entry.flags, c));
}

void CheckFullBleed(PdCoreData& core, PdConstrainedSetExParams& params) {
    if (!params.IsTouchable<DtFullBleed>(core) ||
        core.Member<DtFullBleed>().Enum() != PdFullBleed_e::kTrue)
        return;
    bool const bAllowed =
        PdIsFullBleedAllowed(core.Member<DtPageSize>(), core.Member<DtCustomPageSizeWidth>(),
                             core.Member<DtCustomPageSizeHeight>(), core.Member<DtPageSizeType>(),
                             PdGetFinalPageSize(core), core.Member<DtImposQuality>(),
                             core.Member<DtLayout>(), core.Member<DtZoom>(), IsVaskMode(params));
    if (!bAllowed) PdRuleSet<DtFullBleed>(core, params, PdFullBleed_e::kFalse);
}

}  // namespace

void CheckPageSizeConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckFullBleed(core, params);
    Group chosen = Group::None;
    std::optional<bool> thick9;
    for (Entry const& entry : kEntries) {
        if (entry.group != Group::None && entry.group == chosen) continue;
        if (entry.weight == WeightClass::Thick9 && !thick9) {
            thick9 = PdIsMediaWeightThick9(PdGetCurrentMediaData(core).m_nWeight);
        }
        for (std::size_t i = 0; i < entry.each.count; ++i) {
            bool bHolds = PdStoredHolds(core, entry.each.At(i)) && PdStoredHolds(core, entry.also);
            if (entry.weight == WeightClass::MidHeavy) {
                bHolds = bHolds && PdIsMidHeavyPaperForFaceDownAndDuplex(
                                       PdGetCurrentMediaData(core).m_nWeight);
            }
            if (entry.weight == WeightClass::Thick9) bHolds = bHolds && *thick9;
            if (!bHolds) continue;
            chosen = entry.group;
            RunPageSizeRemedy(core, params, entry);
        }
    }
}
