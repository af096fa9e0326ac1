// The media of one tray (the automatic tray, the numbered trays, the bypass tray and the two
// post-inserter trays): a weight and a type that clash drop the other one, a tray that feeds the
// job repairs the page size for its heavy paper or envelopes, tab paper leaves a tray of
// envelopes, and the perfect binder's cover tray keeps media the binder can take.

#include <optional>
#include <span>

#include "core/constraints/media_data_check.h"
#include "core/constraints/media_resolution.h"
#include "core/constraints/pps_constraints.h"
#include "core/constraints/rules/tray_media_groups.h"

namespace {

// The weights and types that may not describe the media of one tray together, in the order
// both directions of the rule try them.
struct ForbiddenPair {
    PdMediaWeightAuto_e weight;
    PdMediaTypeAuto_e type;
};

constexpr ForbiddenPair kForbiddenPairs[] = {
    {PdMediaWeightAuto_e::kNormal, PdMediaTypeAuto_e::kGlossLaser},
    {PdMediaWeightAuto_e::kNormal, PdMediaTypeAuto_e::kMatteLaser},
    {PdMediaWeightAuto_e::kNormal, PdMediaTypeAuto_e::kGlossOffset},
    {PdMediaWeightAuto_e::kNormal, PdMediaTypeAuto_e::kMatteOffset},
    {PdMediaWeightAuto_e::kThick, PdMediaTypeAuto_e::kGlossLaser},
    {PdMediaWeightAuto_e::kThick, PdMediaTypeAuto_e::kMatteLaser},
    {PdMediaWeightAuto_e::kThick, PdMediaTypeAuto_e::kGlossOffset},
    {PdMediaWeightAuto_e::kThick, PdMediaTypeAuto_e::kMatteOffset},
    {PdMediaWeightAuto_e::kThick4, PdMediaTypeAuto_e::kEnvelope},
    {PdMediaWeightAuto_e::kThick5, PdMediaTypeAuto_e::kEnvelope},
    {PdMediaWeightAuto_e::kThick6, PdMediaTypeAuto_e::kEnvelope},
    {PdMediaWeightAuto_e::kThick7, PdMediaTypeAuto_e::kEnvelope},
    {PdMediaWeightAuto_e::kThick8, PdMediaTypeAuto_e::kEnvelope},
    {PdMediaWeightAuto_e::kThick9, PdMediaTypeAuto_e::kEnvelope},
};

// What a setting of a forbidden pair goes back to.
constexpr ForbiddenPair sc_noSet = {PdMediaWeightAuto_e::kNoSet, PdMediaTypeAuto_e::kNoSet};

// For each forbidden pair whose `held` side DtHeld holds: DtOther := "NoSet" where it may change
// and holds the pair's `other` side.
template <typename DtHeld, typename DtOther, auto held, auto other>
void DropForbiddenPartner(PdCoreData& core, PdConstrainedSetExParams& params) {
    for (ForbiddenPair const& pair : kForbiddenPairs) {
        if (PdRuleIs<DtHeld>(core, params, PdSiblingValue<PdEnum_t<DtHeld>>(pair.*held))) {
            PdChangeRule<DtOther>(core, params, PdSiblingValue<PdEnum_t<DtOther>>(pair.*other),
                                  PdSiblingValue<PdEnum_t<DtOther>>(sc_noSet.*other));
        }
    }
}

// A weight whose own page-size list applies while its tray feeds the job.
struct WeightLimit {
    PdMediaWeightAuto_e weight;
    PdPaperSizeConstraint_e kind;
};

constexpr WeightLimit kAutomaticTrayLimits[] = {
    {PdMediaWeightAuto_e::kThick9, PdPaperSizeConstraintAutoTrayThick9},
    {PdMediaWeightAuto_e::kThick8, PdPaperSizeConstraintAutoTrayThick8},
    {PdMediaWeightAuto_e::kThick7, PdPaperSizeConstraintAutoTrayThick7},
};
constexpr WeightLimit kTray1Limits[] = {
    {PdMediaWeightAuto_e::kThick7, PdPaperSizeConstraintTray1Thick7}};
constexpr WeightLimit kTray2Limits[] = {
    {PdMediaWeightAuto_e::kThick7, PdPaperSizeConstraintTray2Thick7}};

// The tray as the perfect binder's cover tray, the one the cover moves to when its media do
// not suit, and whether the type rule checks it before the envelope repairs.
struct CoverTray {
    PdPerfectBindTray_e tray;
    PdPerfectBindTray_e alternative;
    bool bBeforeEnvelopes = false;
};

struct TrayRules {
    std::optional<PdInputSlot_e> slot;  // the input slot that feeds from the tray
    std::span<WeightLimit const> weightLimits;
    std::optional<PdTab1Tray_e> tab;  // the value of a tab tray setting that names the tray
    std::optional<CoverTray> cover;
};

constexpr TrayRules kAutomaticTray = {PdInputSlot_e::kAuto, kAutomaticTrayLimits, {}, {}};
constexpr TrayRules sc_tray1 = {
    PdInputSlot_e::kTray1,
    kTray1Limits,
    {},
    CoverTray{PdPerfectBindTray_e::kTray1, PdPerfectBindTray_e::kTray2}};
constexpr TrayRules sc_tray2 = {
    PdInputSlot_e::kTray2,
    kTray2Limits,
    {},
    CoverTray{PdPerfectBindTray_e::kTray2, PdPerfectBindTray_e::kTray1}};
constexpr TrayRules sc_tray3 = {
    PdInputSlot_e::kTray3,
    {},
    PdTab1Tray_e::kTray3,
    CoverTray{PdPerfectBindTray_e::kTray3, PdPerfectBindTray_e::kTray1}};
constexpr TrayRules sc_tray4 = {
    PdInputSlot_e::kTray4,
    {},
    PdTab1Tray_e::kTray4,
    CoverTray{PdPerfectBindTray_e::kTray4, PdPerfectBindTray_e::kTray1}};
constexpr TrayRules sc_tray5 = {
    PdInputSlot_e::kTray5,
    {},
    PdTab1Tray_e::kTray5,
    CoverTray{PdPerfectBindTray_e::kTray5, PdPerfectBindTray_e::kTray1}};
constexpr TrayRules kBypassTray = {
    PdInputSlot_e::kMBT,
    {},
    {},
    CoverTray{PdPerfectBindTray_e::kMBT, PdPerfectBindTray_e::kTray1, true}};
constexpr TrayRules kPostInserterTray = {};

void CheckCoverTray(PdCoreData& core, PdConstrainedSetExParams& params, CoverTray const& cover) {
    ResolvePerfectBindTrayMedia(core, params, cover.tray, cover.alternative);
}

template <typename DtType, typename DtWeight>
void WeightRules(PdCoreData& core, PdConstrainedSetExParams& params, TrayRules const& tray) {
    CheckMediaDataConstraints(core, params);
    DropForbiddenPartner<DtWeight, DtType, &ForbiddenPair::weight, &ForbiddenPair::type>(core,
                                                                                         params);
    if (tray.slot && PdRuleIs<DtInputSlot>(core, params, *tray.slot)) {
        for (WeightLimit const& limit : tray.weightLimits) {
            auto const holds = [&params, &limit](PdCoreData const& record) {
                return PdRuleIs<DtWeight>(record, params,
                                          PdSiblingValue<PdEnum_t<DtWeight>>(limit.weight));
            };
            ResolvePaperSizeConstraint(core, params, holds, limit.kind, PdBestSizeLarge);
        }
    }
    ResolveHeavyPaperSizes(core, params);
    if (tray.cover) CheckCoverTray(core, params, *tray.cover);
}

template <typename DtType, typename DtWeight>
void TypeRules(PdCoreData& core, PdConstrainedSetExParams& params, TrayRules const& tray) {
    CheckMediaDataConstraints(core, params);
    DropForbiddenPartner<DtType, DtWeight, &ForbiddenPair::type, &ForbiddenPair::weight>(core,
                                                                                         params);
    if (tray.tab) {
        if (PdRuleIs<DtType>(core, params, PdEnum_t<DtType>::kEnvelope)) {
            PdChangeRule<DtTab1Tray>(core, params, *tray.tab, PdTab1Tray_e::kTray1);
        }
        if (PdRuleIs<DtType>(core, params, PdEnum_t<DtType>::kEnvelope)) {
            PdChangeRule<DtTab2Tray>(core, params,
                                     PdValueOfNumber<DtTab2Tray>(PdNumberOf(*tray.tab)),
                                     PdTab2Tray_e::kTray1);
        }
    }
    if (tray.cover && tray.cover->bBeforeEnvelopes) CheckCoverTray(core, params, *tray.cover);
    // The type is being set, so the group never gives it up here (nor for the automatic tray,
    // whose group has no such step).
    if (tray.slot) ResolveEnvelopePaperSize<DtType>(core, params, *tray.slot);
    if (tray.cover && !tray.cover->bBeforeEnvelopes) CheckCoverTray(core, params, *tray.cover);
}

void PrepunchedRules(PdCoreData& core, PdConstrainedSetExParams& params, TrayRules const& tray) {
    CheckMediaDataConstraints(core, params);
    if (tray.cover) CheckCoverTray(core, params, *tray.cover);
}

}  // namespace

// The three rule bodies of one tray's media settings.
#define PD_TRAY_MEDIA_RULES(Tray, rules)                                                         \
    template <>                                                                                  \
    void ConstrainedSetEx<DtMediaWeight##Tray>(PdCoreData & core,                                \
                                               DtMediaWeight##Tray::ConstMember_t value,         \
                                               PdConstrainedSetExParams & params) {              \
        PdRuleFrame<DtMediaWeight##Tray>(                                                        \
            core, value, params,                                                                 \
            [&] { WeightRules<DtMediaType##Tray, DtMediaWeight##Tray>(core, params, rules); },   \
            [&] { CheckPpsConstraints(core, params); });                                         \
    }                                                                                            \
    template <>                                                                                  \
    void ConstrainedSetEx<DtMediaType##Tray>(PdCoreData & core,                                  \
                                             DtMediaType##Tray::ConstMember_t value,             \
                                             PdConstrainedSetExParams & params) {                \
        PdRuleFrame<DtMediaType##Tray>(core, value, params, [&] {                                \
            TypeRules<DtMediaType##Tray, DtMediaWeight##Tray>(core, params, rules);              \
        });                                                                                      \
    }                                                                                            \
    template <>                                                                                  \
    void ConstrainedSetEx<DtMediaPrepunched##Tray>(PdCoreData & core,                            \
                                                   DtMediaPrepunched##Tray::ConstMember_t value, \
                                                   PdConstrainedSetExParams & params) {          \
        PdRuleFrame<DtMediaPrepunched##Tray>(core, value, params,                                \
                                             [&] { PrepunchedRules(core, params, rules); });     \
    }

PD_TRAY_MEDIA_RULES(Auto, kAutomaticTray)
PD_TRAY_MEDIA_RULES(Tray1, sc_tray1)
PD_TRAY_MEDIA_RULES(Tray2, sc_tray2)
PD_TRAY_MEDIA_RULES(Tray3, sc_tray3)
PD_TRAY_MEDIA_RULES(Tray4, sc_tray4)
PD_TRAY_MEDIA_RULES(Tray5, sc_tray5)
PD_TRAY_MEDIA_RULES(MBT, kBypassTray)
PD_TRAY_MEDIA_RULES(PITray1, kPostInserterTray)
PD_TRAY_MEDIA_RULES(PITray2, kPostInserterTray)

#undef PD_TRAY_MEDIA_RULES
