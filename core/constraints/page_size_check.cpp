#include "core/constraints/page_size_check.h"

#include <array>
#include <optional>
#include <vector>

#include "core/constraints/binding_default.h"
#include "core/constraints/custom_size_adoption.h"
#include "core/constraints/rule_predicates.h"
#include "core/constraints/shared_predicates.h"
#include "core/constraints/trial_choosers.h"
#include "core/model/core_data_members.h"
#include "core/model/media_data.h"

namespace {

// The setting that gives way when a limit is not met, and its value then.
struct GiveWay {
    bool (*isTouchable)(PdCoreData const&, PdConstrainedSetExParams const&);
    void (*set)(PdCoreData&, PdConstrainedSetExParams&);
};

template <typename Dt, unsigned int V>
constexpr GiveWay sc_giveWay{
    [](PdCoreData const& core, PdConstrainedSetExParams const& params) {
        return params.IsTouchable<Dt>(core);
    },
    [](PdCoreData& core, PdConstrainedSetExParams& params) { PdRuleSet<Dt>(core, params, V); }};

// One comparison of a stored value.
struct Is {
    unsigned int index;
    long long value;
};

template <typename Dt>
Is IsOf(long long value) {
    return {PdCoreDataMemberOf<Dt>::sc_nIndex, value};
}

// A condition on the current media's weight, besides the comparisons.
enum class Weight : unsigned char { Any, MidHeavy, Thick9 };

struct Entry {
    std::vector<Is> tests;
    PdPaperSizeConstraint_e constraint;
    GiveWay const* giveWay;
    PdBestSizeFlags_e flags = PdBestSizeLarge;
    unsigned char choice = 0;  // of entries with one choice, at most one remedy runs
    Weight weight = Weight::Any;
};

PdPaperSizeConstraint_e Kind(unsigned int c) { return static_cast<PdPaperSizeConstraint_e>(c); }

constexpr std::array<long long, 7> sc_staples = {3, 1, 2, 4, 7, 6, 5};

std::vector<Entry> MakeEntries() {
    std::vector<Entry> e;
    GiveWay const* const slot = &sc_giveWay<DtInputSlot, 0>;
    GiveWay const* const staple = &sc_giveWay<DtStaple, 0>;
    GiveWay const* const fold = &sc_giveWay<DtFold, 0>;
    GiveWay const* const stitch = &sc_giveWay<DtStitch, 0>;
    GiveWay const* const punch = &sc_giveWay<DtPunch, 0>;
    GiveWay const* const duplex = &sc_giveWay<DtDuplex, 0>;
    GiveWay const* const faceUp = &sc_giveWay<DtFaceUp, 1>;
    GiveWay const* const ring = &sc_giveWay<DtRingBinding, 0>;
    GiveWay const* const bin = &sc_giveWay<DtOutputBin, 0>;

    e.push_back({{IsOf<DtInputSlot>(0), IsOf<DtMediaWeightAuto>(10)},
                 Kind(43),
                 nullptr,
                 PdBestSizeLarge,
                 1});
    e.push_back({{IsOf<DtInputSlot>(0), IsOf<DtMediaWeightAuto>(9)},
                 Kind(42),
                 nullptr,
                 PdBestSizeLarge,
                 1});
    e.push_back({{IsOf<DtInputSlot>(0), IsOf<DtMediaWeightAuto>(8)},
                 Kind(41),
                 nullptr,
                 PdBestSizeLarge,
                 1});
    e.push_back({{IsOf<DtInputSlot>(0)}, Kind(40), nullptr, PdBestSizeLarge, 1});
    e.push_back(
        {{IsOf<DtInputSlot>(1), IsOf<DtMediaWeightTray1>(8)}, Kind(45), slot, PdBestSizeLarge, 2});
    e.push_back({{IsOf<DtInputSlot>(1)}, Kind(44), slot, PdBestSizeLarge, 2});
    e.push_back(
        {{IsOf<DtInputSlot>(2), IsOf<DtMediaWeightTray2>(8)}, Kind(47), slot, PdBestSizeLarge, 3});
    e.push_back({{IsOf<DtInputSlot>(2)}, Kind(46), slot, PdBestSizeLarge, 3});
    for (unsigned int t = 3; t <= 6; ++t) e.push_back({{IsOf<DtInputSlot>(t)}, Kind(45 + t), slot});
    for (long long s : sc_staples) {
        e.push_back({{IsOf<DtDuplex>(1), IsOf<DtStaple>(s)}, Kind(25), staple});
    }
    for (long long s : sc_staples) {
        e.push_back({{IsOf<DtDuplex>(0), IsOf<DtStaple>(s)}, Kind(26), staple});
    }
    constexpr std::array<std::array<unsigned int, 2>, 8> folds = {
        {{1, 10}, {2, 11}, {4, 13}, {3, 12}, {5, 14}, {6, 15}, {7, 16}, {8, 17}}};
    for (auto const& [f, c] : folds) e.push_back({{IsOf<DtFold>(f)}, Kind(c), fold});
    e.push_back({{IsOf<DtStitch>(1)}, Kind(18), stitch});
    e.push_back({{IsOf<DtSlit>(0), IsOf<DtStitch>(2)}, Kind(19), stitch});
    e.push_back({{IsOf<DtSlit>(1), IsOf<DtStitch>(2)}, Kind(20), stitch});
    e.push_back({{IsOf<DtSlit>(2), IsOf<DtStitch>(2)}, Kind(20), stitch});
    e.push_back({{IsOf<DtSquareFold>(1)}, Kind(21), &sc_giveWay<DtSquareFold, 0>});
    e.push_back({{IsOf<DtSlit>(1)}, Kind(22), &sc_giveWay<DtSlit, 0>});
    e.push_back({{IsOf<DtSlit>(2)}, Kind(22), &sc_giveWay<DtSlit, 0>});
    for (long long c = 1; c <= 4; ++c) {
        e.push_back({{IsOf<DtCrease>(c)}, Kind(23), &sc_giveWay<DtCrease, 0>});
    }
    e.push_back({{IsOf<DtTrim>(1)}, Kind(24), &sc_giveWay<DtTrim, 0>});
    for (long long s : sc_staples)
        e.push_back({{IsOf<DtStaple>(s), IsOf<DtFold>(2)}, Kind(27), fold});
    e.push_back({{IsOf<DtDuplex>(1), IsOf<DtPunch>(1)}, Kind(29), punch});
    e.push_back({{IsOf<DtDuplex>(0), IsOf<DtPunch>(1)}, Kind(28), punch});
    e.push_back({{IsOf<DtPunch>(2)}, Kind(30), punch});
    e.push_back({{IsOf<DtPunch>(3)}, Kind(31), punch});
    for (long long s : sc_staples) {
        e.push_back({{IsOf<DtPunch>(1), IsOf<DtStaple>(s)}, Kind(32), staple});
    }
    for (long long p = 2; p <= 3; ++p) {
        for (std::size_t i = 0; i < sc_staples.size(); ++i) {
            unsigned int const c = (p == 2 ? 33u : 35u) + (i < 3 ? 0u : 1u);
            e.push_back({{IsOf<DtPunch>(p), IsOf<DtStaple>(sc_staples[i])}, Kind(c), staple});
        }
    }
    e.push_back({{IsOf<DtPunch>(4)}, Kind(37), punch});
    e.push_back({{IsOf<DtOffsetCopies>(1)}, Kind(9), &sc_giveWay<DtOffsetCopies, 0>});
    e.push_back({{IsOf<DtOffsetPages>(1)}, Kind(9), &sc_giveWay<DtOffsetPages, 0>});
    for (long long m = 1; m <= 5; ++m) {
        e.push_back({{IsOf<DtPerfectBindMode>(m)}, Kind(38), &sc_giveWay<DtPerfectBindMode, 0>});
    }
    e.push_back({{IsOf<DtFeedDir>(1)}, Kind(54), nullptr});
    e.push_back({{IsOf<DtFeedDir>(2)}, Kind(54), nullptr});
    e.push_back({{IsOf<DtDuplex>(1)}, Kind(1), duplex});
    e.push_back({{IsOf<DtFaceUp>(1), IsOf<DtDuplex>(1)}, Kind(2), duplex});
    e.push_back({{IsOf<DtFaceUp>(0), IsOf<DtDuplex>(1)}, Kind(4), duplex});
    e.push_back({{IsOf<DtDuplex>(0), IsOf<DtFaceUp>(0)}, Kind(7), faceUp});
    e.push_back({{IsOf<DtFaceUp>(0), IsOf<DtDuplex>(1)},
                 Kind(5),
                 duplex,
                 PdBestSizeLarge,
                 0,
                 Weight::MidHeavy});
    e.push_back({{IsOf<DtFaceUp>(1), IsOf<DtDuplex>(1)},
                 Kind(3),
                 duplex,
                 PdBestSizeLarge,
                 0,
                 Weight::Thick9});
    e.push_back({{IsOf<DtFaceUp>(0), IsOf<DtDuplex>(1)},
                 Kind(6),
                 duplex,
                 PdBestSizeLarge,
                 0,
                 Weight::Thick9});
    e.push_back({{IsOf<DtDuplex>(0), IsOf<DtFaceUp>(0)},
                 Kind(8),
                 faceUp,
                 PdBestSizeLarge,
                 0,
                 Weight::Thick9});
    e.push_back({{IsOf<DtPrintedSideFirst>(0), IsOf<DtRingBinding>(1)}, Kind(56), ring});
    e.push_back({{IsOf<DtPrintedSideLast>(1), IsOf<DtRingBinding>(1)}, Kind(59), ring});
    e.push_back({{IsOf<DtPrintedSideFirst>(1), IsOf<DtRingBinding>(1)}, Kind(57), ring});
    e.push_back({{IsOf<DtPrintedSideLast>(0), IsOf<DtRingBinding>(1)}, Kind(58), ring});
    e.push_back({{IsOf<DtOutputBin>(2)}, Kind(60), bin});
    e.push_back({{IsOf<DtOutputBin>(4)}, Kind(60), bin});
    e.push_back({{IsOf<DtOutputBin>(7)}, Kind(61), bin});
    e.push_back({{IsOf<DtOutputBin>(9)}, Kind(62), bin});
    e.push_back({{IsOf<DtInputSlot>(0), IsOf<DtMediaTypeAuto>(8)},
                 Kind(0),
                 &sc_giveWay<DtMediaTypeAuto, 0>,
                 PdBestSizeCustom});
    std::array<Is, 6> const trayTypes = {IsOf<DtMediaTypeTray1>(8), IsOf<DtMediaTypeTray2>(8),
                                         IsOf<DtMediaTypeTray3>(8), IsOf<DtMediaTypeTray4>(8),
                                         IsOf<DtMediaTypeTray5>(8), IsOf<DtMediaTypeMBT>(8)};
    for (unsigned int t = 1; t <= 6; ++t) {
        e.push_back({{trayTypes[t - 1], IsOf<DtInputSlot>(t)}, Kind(0), slot, PdBestSizeCustom});
    }
    return e;
}

std::vector<Entry> const& Entries() {
    static std::vector<Entry> const entries = MakeEntries();
    return entries;
}

bool Holds(PdCoreData const& core, Is const& test) {
    return PdGetMemberNumber(core, PdGetCoreDataMembers()[test.index - 2]) == test.value;
}

bool IsAllowed(PdCoreData const& core, PdConstrainedSetExParams const& params,
               PdPaperSizeConstraint_e c) {
    return PdIsPageSizeAllowed(PdGetFinalPageSize(core), c, params.m_pInstallableOptions);
}

void RunPageSizeRemedy(PdCoreData& core, PdConstrainedSetExParams& params, Entry const& entry) {
    PdPaperSizeConstraint_e const c = entry.constraint;
    if (IsAllowed(core, params, c)) return;
    if (core.Member<DtFeedDir>().Val() != 0 && IsFeedDirAllowed(core, PdFeedDir_e(0), params, c) &&
        params.IsTouchable<DtFeedDir>(core)) {
        PdRuleSet<DtFeedDir>(core, params, 0);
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
        if (defaultSide != PdBinding_e(3) && core.Member<DtBinding>().Enum() != defaultSide &&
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
    if (!params.IsTouchable<DtFullBleed>(core) || core.Member<DtFullBleed>().Val() != 1) return;
    bool const bAllowed =
        PdIsFullBleedAllowed(core.Member<DtPageSize>(), core.Member<DtCustomPageSizeWidth>(),
                             core.Member<DtCustomPageSizeHeight>(), core.Member<DtPageSizeType>(),
                             PdGetFinalPageSize(core), core.Member<DtImposQuality>(),
                             core.Member<DtLayout>(), core.Member<DtZoom>(), IsVaskMode(params));
    if (!bAllowed) PdRuleSet<DtFullBleed>(core, params, 0);
}

}  // namespace

void CheckPageSizeConstraints(PdCoreData& core, PdConstrainedSetExParams& params) {
    CheckFullBleed(core, params);
    unsigned char chosen = 0;
    std::optional<bool> thick9;
    for (Entry const& entry : Entries()) {
        if (entry.choice != 0 && entry.choice == chosen) continue;
        if (entry.weight == Weight::Thick9 && !thick9) {
            thick9 = PdIsMediaWeightThick9(PdGetCurrentMediaData(core).m_nWeight);
        }
        bool bHolds = true;
        for (Is const& test : entry.tests) bHolds = bHolds && Holds(core, test);
        if (entry.weight == Weight::MidHeavy) {
            bHolds = bHolds &&
                     PdIsMidHeavyPaperForFaceDownAndDuplex(PdGetCurrentMediaData(core).m_nWeight);
        }
        if (entry.weight == Weight::Thick9) bHolds = bHolds && *thick9;
        if (!bHolds) continue;
        chosen = entry.choice;
        RunPageSizeRemedy(core, params, entry);
    }
}
