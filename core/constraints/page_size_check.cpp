#include "core/constraints/page_size_check.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/constraints/binding_default.h"
#include "core/constraints/custom_size_adoption.h"
#include "core/constraints/rule_predicates.h"
#include "core/constraints/shared_predicates.h"
#include "core/constraints/staple_order.h"
#include "core/constraints/trial_choosers.h"
#include "core/model/core_data_members.h"
#include "core/model/media_data.h"
#include "core/model/setting_markers.h"
#include "core/model/setting_values.h"

namespace {

// The setting that gives way when a limit is not met, and its value then.
struct GiveWay {
    bool (*isTouchable)(PdCoreData const&, PdConstrainedSetExParams const&);
    void (*set)(PdCoreData&, PdConstrainedSetExParams&);
};

template <typename Dt, PdValue_t<Dt> V>
constexpr GiveWay kGiveWay{
    [](PdCoreData const& core, PdConstrainedSetExParams const& params) {
        return params.IsTouchable<Dt>(core);
    },
    [](PdCoreData& core, PdConstrainedSetExParams& params) { PdRuleSet<Dt>(core, params, V); }};

// One comparison of a stored value.
struct MemberIs {
    unsigned int index;
    long long value;
};

template <typename Dt>
MemberIs IsOf(PdEnum_t<Dt> value) {
    return {PdCoreDataMemberOf<Dt>::sc_nIndex, PdNumberOf(value)};
}

// A condition on the current media's weight, besides the comparisons.
enum class WeightClass : unsigned char { Any, MidHeavy, Thick9 };

struct Entry {
    std::vector<MemberIs> tests;
    PdPaperSizeConstraint_e constraint;
    GiveWay const* giveWay;
    PdBestSizeFlags_e flags = PdBestSizeLarge;
    unsigned char choice = 0;  // of entries with one choice, at most one remedy runs
    WeightClass weight = WeightClass::Any;
};

std::vector<Entry> MakeEntries() {
    std::vector<Entry> e;
    GiveWay const* const slot = &kGiveWay<DtInputSlot, PdInputSlot_e::kAuto>;
    GiveWay const* const staple = &kGiveWay<DtStaple, PdStaple_e::kNone>;
    GiveWay const* const fold = &kGiveWay<DtFold, PdFold_e::kNone>;
    GiveWay const* const stitch = &kGiveWay<DtStitch, PdStitch_e::kNone>;
    GiveWay const* const punch = &kGiveWay<DtPunch, PdPunch_e::kNone>;
    GiveWay const* const duplex = &kGiveWay<DtDuplex, PdDuplex_e::kFalse>;
    GiveWay const* const faceUp = &kGiveWay<DtFaceUp, PdFaceUp_e::kTrue>;
    GiveWay const* const ring = &kGiveWay<DtRingBinding, PdRingBinding_e::kFalse>;
    GiveWay const* const bin = &kGiveWay<DtOutputBin, PdOutputBin_e::kAuto>;

    e.push_back({{IsOf<DtInputSlot>(PdInputSlot_e::kAuto),
                  IsOf<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick9)},
                 PdPaperSizeConstraintAutoTrayThick9,
                 nullptr,
                 PdBestSizeLarge,
                 1});
    e.push_back({{IsOf<DtInputSlot>(PdInputSlot_e::kAuto),
                  IsOf<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick8)},
                 PdPaperSizeConstraintAutoTrayThick8,
                 nullptr,
                 PdBestSizeLarge,
                 1});
    e.push_back({{IsOf<DtInputSlot>(PdInputSlot_e::kAuto),
                  IsOf<DtMediaWeightAuto>(PdMediaWeightAuto_e::kThick7)},
                 PdPaperSizeConstraintAutoTrayThick7,
                 nullptr,
                 PdBestSizeLarge,
                 1});
    e.push_back({{IsOf<DtInputSlot>(PdInputSlot_e::kAuto)},
                 PdPaperSizeConstraintAutoTray,
                 nullptr,
                 PdBestSizeLarge,
                 1});
    e.push_back({{IsOf<DtInputSlot>(PdInputSlot_e::kTray1),
                  IsOf<DtMediaWeightTray1>(PdMediaWeightTray1_e::kThick7)},
                 PdPaperSizeConstraintTray1Thick7,
                 slot,
                 PdBestSizeLarge,
                 2});
    e.push_back({{IsOf<DtInputSlot>(PdInputSlot_e::kTray1)},
                 PdPaperSizeConstraintTray1,
                 slot,
                 PdBestSizeLarge,
                 2});
    e.push_back({{IsOf<DtInputSlot>(PdInputSlot_e::kTray2),
                  IsOf<DtMediaWeightTray2>(PdMediaWeightTray2_e::kThick7)},
                 PdPaperSizeConstraintTray2Thick7,
                 slot,
                 PdBestSizeLarge,
                 3});
    e.push_back({{IsOf<DtInputSlot>(PdInputSlot_e::kTray2)},
                 PdPaperSizeConstraintTray2,
                 slot,
                 PdBestSizeLarge,
                 3});
    constexpr std::pair<PdInputSlot_e, PdPaperSizeConstraint_e> trays[] = {
        {PdInputSlot_e::kTray3, PdPaperSizeConstraintTray3},
        {PdInputSlot_e::kTray4, PdPaperSizeConstraintTray4},
        {PdInputSlot_e::kTray5, PdPaperSizeConstraintTray5},
        {PdInputSlot_e::kMBT, PdPaperSizeConstraintMBT}};
    for (auto const& [t, kind] : trays) e.push_back({{IsOf<DtInputSlot>(t)}, kind, slot});
    for (PdStaple_e const s : kStaplesInCheckOrder) {
        e.push_back({{IsOf<DtDuplex>(PdDuplex_e::kTrue), IsOf<DtStaple>(s)},
                     PdPaperSizeConstraintStapleDuplex,
                     staple});
    }
    for (PdStaple_e const s : kStaplesInCheckOrder) {
        e.push_back({{IsOf<DtDuplex>(PdDuplex_e::kFalse), IsOf<DtStaple>(s)},
                     PdPaperSizeConstraintStapleSimplex,
                     staple});
    }
    constexpr std::pair<PdFold_e, PdPaperSizeConstraint_e> folds[] = {
        {PdFold_e::kCenterFold, PdPaperSizeConstraintCenterFold},
        {PdFold_e::kZFold, PdPaperSizeConstraintZFold},
        {PdFold_e::kZigZag, PdPaperSizeConstraintZigZag},
        {PdFold_e::kLetterFold, PdPaperSizeConstraintLetterFold},
        {PdFold_e::kDoubleParallel, PdPaperSizeConstraintDoubleParallel},
        {PdFold_e::kGateFold, PdPaperSizeConstraintGateFold},
        {PdFold_e::kMultiLetterFold, PdPaperSizeConstraintMultiLetterFold},
        {PdFold_e::kMultiCenterFold, PdPaperSizeConstraintMultiCenterFold}};
    for (auto const& [f, kind] : folds) e.push_back({{IsOf<DtFold>(f)}, kind, fold});
    e.push_back(
        {{IsOf<DtStitch>(PdStitch_e::k2Positions)}, PdPaperSizeConstraintStitch2Positions, stitch});
    e.push_back({{IsOf<DtSlit>(PdSlit_e::kOff), IsOf<DtStitch>(PdStitch_e::k4Positions)},
                 PdPaperSizeConstraintStitch4Positions,
                 stitch});
    e.push_back({{IsOf<DtSlit>(PdSlit_e::kAll), IsOf<DtStitch>(PdStitch_e::k4Positions)},
                 PdPaperSizeConstraintStitch4PositionsSlit,
                 stitch});
    e.push_back({{IsOf<DtSlit>(PdSlit_e::kFirstOnly), IsOf<DtStitch>(PdStitch_e::k4Positions)},
                 PdPaperSizeConstraintStitch4PositionsSlit,
                 stitch});
    e.push_back({{IsOf<DtSquareFold>(PdSquareFold_e::kTrue)},
                 PdPaperSizeConstraintSquareFold,
                 &kGiveWay<DtSquareFold, PdSquareFold_e::kFalse>});
    e.push_back({{IsOf<DtSlit>(PdSlit_e::kAll)},
                 PdPaperSizeConstraintSlit,
                 &kGiveWay<DtSlit, PdSlit_e::kOff>});
    e.push_back({{IsOf<DtSlit>(PdSlit_e::kFirstOnly)},
                 PdPaperSizeConstraintSlit,
                 &kGiveWay<DtSlit, PdSlit_e::kOff>});
    for (PdCrease_e const c :
         {PdCrease_e::k1Piece, PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces}) {
        e.push_back({{IsOf<DtCrease>(c)},
                     PdPaperSizeConstraintCrease,
                     &kGiveWay<DtCrease, PdCrease_e::kOff>});
    }
    e.push_back({{IsOf<DtTrim>(PdTrim_e::kTrue)},
                 PdPaperSizeConstraintTrim,
                 &kGiveWay<DtTrim, PdTrim_e::kFalse>});
    for (PdStaple_e const s : kStaplesInCheckOrder)
        e.push_back({{IsOf<DtStaple>(s), IsOf<DtFold>(PdFold_e::kZFold)},
                     PdPaperSizeConstraintStapleZFold,
                     fold});
    e.push_back({{IsOf<DtDuplex>(PdDuplex_e::kTrue), IsOf<DtPunch>(PdPunch_e::k2Holes)},
                 PdPaperSizeConstraintPunch2HolesDuplex,
                 punch});
    e.push_back({{IsOf<DtDuplex>(PdDuplex_e::kFalse), IsOf<DtPunch>(PdPunch_e::k2Holes)},
                 PdPaperSizeConstraintPunch2HolesSimplex,
                 punch});
    e.push_back({{IsOf<DtPunch>(PdPunch_e::k3Holes)}, PdPaperSizeConstraintPunch3Holes, punch});
    e.push_back({{IsOf<DtPunch>(PdPunch_e::k4Holes)}, PdPaperSizeConstraintPunch4Holes, punch});
    for (PdStaple_e const s : kStaplesInCheckOrder) {
        e.push_back({{IsOf<DtPunch>(PdPunch_e::k2Holes), IsOf<DtStaple>(s)},
                     PdPaperSizeConstraintPunch2HolesStaple,
                     staple});
    }
    struct PunchWithStaples {
        PdPunch_e punch;
        PdPaperSizeConstraint_e oneStaple, twoStaples;
    };
    constexpr PunchWithStaples punches[] = {
        {PdPunch_e::k3Holes, PdPaperSizeConstraintPunch3Holes1Staple,
         PdPaperSizeConstraintPunch3Holes2Staples},
        {PdPunch_e::k4Holes, PdPaperSizeConstraintPunch4Holes1Staple,
         PdPaperSizeConstraintPunch4Holes2Staples}};
    for (PunchWithStaples const& p : punches) {
        for (PdStaple_e const s : kOneStaplesInCheckOrder)
            e.push_back({{IsOf<DtPunch>(p.punch), IsOf<DtStaple>(s)}, p.oneStaple, staple});
        for (PdStaple_e const s : kTwoStaplesInCheckOrder)
            e.push_back({{IsOf<DtPunch>(p.punch), IsOf<DtStaple>(s)}, p.twoStaples, staple});
    }
    e.push_back(
        {{IsOf<DtPunch>(PdPunch_e::kGBCStreampunch)}, PdPaperSizeConstraintGBCStreampunch, punch});
    e.push_back({{IsOf<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
                 PdPaperSizeConstraintOffset,
                 &kGiveWay<DtOffsetCopies, PdOffsetCopies_e::kFalse>});
    e.push_back({{IsOf<DtOffsetPages>(PdOffsetPages_e::kTrue)},
                 PdPaperSizeConstraintOffset,
                 &kGiveWay<DtOffsetPages, PdOffsetPages_e::kFalse>});
    for (PdPerfectBindMode_e const m :
         PdEnumRange(PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k3In1)) {
        e.push_back({{IsOf<DtPerfectBindMode>(m)},
                     PdPaperSizeConstraintPerfectBind,
                     &kGiveWay<DtPerfectBindMode, PdPerfectBindMode_e::kNone>});
    }
    e.push_back(
        {{IsOf<DtFeedDir>(PdFeedDir_e::kLongEdge)}, PdPaperSizeConstraintFeedDirection, nullptr});
    e.push_back(
        {{IsOf<DtFeedDir>(PdFeedDir_e::kShortEdge)}, PdPaperSizeConstraintFeedDirection, nullptr});
    e.push_back({{IsOf<DtDuplex>(PdDuplex_e::kTrue)}, PdPaperSizeConstraintDuplex, duplex});
    e.push_back({{IsOf<DtFaceUp>(PdFaceUp_e::kTrue), IsOf<DtDuplex>(PdDuplex_e::kTrue)},
                 PdPaperSizeConstraintDuplexFaceUp,
                 duplex});
    e.push_back({{IsOf<DtFaceUp>(PdFaceUp_e::kFalse), IsOf<DtDuplex>(PdDuplex_e::kTrue)},
                 PdPaperSizeConstraintDuplexFaceDown,
                 duplex});
    e.push_back({{IsOf<DtDuplex>(PdDuplex_e::kFalse), IsOf<DtFaceUp>(PdFaceUp_e::kFalse)},
                 PdPaperSizeConstraintSimplexFaceDown,
                 faceUp});
    e.push_back({{IsOf<DtFaceUp>(PdFaceUp_e::kFalse), IsOf<DtDuplex>(PdDuplex_e::kTrue)},
                 PdPaperSizeConstraintDuplexFaceDownMidHeavy,
                 duplex,
                 PdBestSizeLarge,
                 0,
                 WeightClass::MidHeavy});
    e.push_back({{IsOf<DtFaceUp>(PdFaceUp_e::kTrue), IsOf<DtDuplex>(PdDuplex_e::kTrue)},
                 PdPaperSizeConstraintDuplexFaceUpThick9,
                 duplex,
                 PdBestSizeLarge,
                 0,
                 WeightClass::Thick9});
    e.push_back({{IsOf<DtFaceUp>(PdFaceUp_e::kFalse), IsOf<DtDuplex>(PdDuplex_e::kTrue)},
                 PdPaperSizeConstraintDuplexFaceDownThick9,
                 duplex,
                 PdBestSizeLarge,
                 0,
                 WeightClass::Thick9});
    e.push_back({{IsOf<DtDuplex>(PdDuplex_e::kFalse), IsOf<DtFaceUp>(PdFaceUp_e::kFalse)},
                 PdPaperSizeConstraintSimplexFaceDownThick9,
                 faceUp,
                 PdBestSizeLarge,
                 0,
                 WeightClass::Thick9});
    e.push_back({{IsOf<DtPrintedSideFirst>(PdPrintedSideFirst_e::kInside),
                  IsOf<DtRingBinding>(PdRingBinding_e::kTrue)},
                 PdPaperSizeConstraintRingBindingFirstInside,
                 ring});
    e.push_back({{IsOf<DtPrintedSideLast>(PdPrintedSideLast_e::kOutside),
                  IsOf<DtRingBinding>(PdRingBinding_e::kTrue)},
                 PdPaperSizeConstraintRingBindingLastOutside,
                 ring});
    e.push_back({{IsOf<DtPrintedSideFirst>(PdPrintedSideFirst_e::kOutside),
                  IsOf<DtRingBinding>(PdRingBinding_e::kTrue)},
                 PdPaperSizeConstraintRingBindingFirstOutside,
                 ring});
    e.push_back({{IsOf<DtPrintedSideLast>(PdPrintedSideLast_e::kInside),
                  IsOf<DtRingBinding>(PdRingBinding_e::kTrue)},
                 PdPaperSizeConstraintRingBindingLastInside,
                 ring});
    e.push_back({{IsOf<DtOutputBin>(PdOutputBin_e::kStacker1Main)},
                 PdPaperSizeConstraintOutputBinStacker,
                 bin});
    e.push_back({{IsOf<DtOutputBin>(PdOutputBin_e::kStacker2Main)},
                 PdPaperSizeConstraintOutputBinStacker,
                 bin});
    e.push_back({{IsOf<DtOutputBin>(PdOutputBin_e::kMultiFoldSub)},
                 PdPaperSizeConstraintOutputBinMultiFoldSub,
                 bin});
    e.push_back({{IsOf<DtOutputBin>(PdOutputBin_e::kStaplerMain)},
                 PdPaperSizeConstraintOutputBinStapler,
                 bin});
    e.push_back({{IsOf<DtInputSlot>(PdInputSlot_e::kAuto),
                  IsOf<DtMediaTypeAuto>(PdMediaTypeAuto_e::kEnvelope)},
                 PdPaperSizeConstraintEnvelope,
                 &kGiveWay<DtMediaTypeAuto, PdMediaTypeAuto_e::kNoSet>,
                 PdBestSizeCustom});
    std::array<std::pair<PdInputSlot_e, MemberIs>, 6> const trayTypes = {
        {{PdInputSlot_e::kTray1, IsOf<DtMediaTypeTray1>(PdMediaTypeTray1_e::kEnvelope)},
         {PdInputSlot_e::kTray2, IsOf<DtMediaTypeTray2>(PdMediaTypeTray2_e::kEnvelope)},
         {PdInputSlot_e::kTray3, IsOf<DtMediaTypeTray3>(PdMediaTypeTray3_e::kEnvelope)},
         {PdInputSlot_e::kTray4, IsOf<DtMediaTypeTray4>(PdMediaTypeTray4_e::kEnvelope)},
         {PdInputSlot_e::kTray5, IsOf<DtMediaTypeTray5>(PdMediaTypeTray5_e::kEnvelope)},
         {PdInputSlot_e::kMBT, IsOf<DtMediaTypeMBT>(PdMediaTypeMBT_e::kEnvelope)}}};
    for (auto const& [t, type] : trayTypes) {
        e.push_back(
            {{type, IsOf<DtInputSlot>(t)}, PdPaperSizeConstraintEnvelope, slot, PdBestSizeCustom});
    }
    return e;
}

std::vector<Entry> const& Entries() {
    static std::vector<Entry> const entries = MakeEntries();
    return entries;
}

bool Holds(PdCoreData const& core, MemberIs const& test) {
    return PdGetMemberNumber(core, PdGetCoreDataMembers()[test.index - 2]) == test.value;
}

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
    unsigned char chosen = 0;
    std::optional<bool> thick9;
    for (Entry const& entry : Entries()) {
        if (entry.choice != 0 && entry.choice == chosen) continue;
        if (entry.weight == WeightClass::Thick9 && !thick9) {
            thick9 = PdIsMediaWeightThick9(PdGetCurrentMediaData(core).m_nWeight);
        }
        bool bHolds = true;
        for (MemberIs const& test : entry.tests) bHolds = bHolds && Holds(core, test);
        if (entry.weight == WeightClass::MidHeavy) {
            bHolds = bHolds &&
                     PdIsMidHeavyPaperForFaceDownAndDuplex(PdGetCurrentMediaData(core).m_nWeight);
        }
        if (entry.weight == WeightClass::Thick9) bHolds = bHolds && *thick9;
        if (!bHolds) continue;
        chosen = entry.choice;
        RunPageSizeRemedy(core, params, entry);
    }
}
