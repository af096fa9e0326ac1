// The rules of the gutter and the creep: either distance takes several pages per sheet back, and
// the creep must stay within what its input unit allows (a creep given for the whole booklet
// makes the job a booklet).

#include "core/constraints/rules/switch_off_rows.h"
#include "core/model/feature_of.h"
#include "util/tv_math.h"

namespace {

// The largest creep of each unit, in millimetres.
constexpr long long kMaxCreepPerSheetMm = 5;
constexpr long long kMaxCreepAllSheetsMm = 50;

constexpr PdSwitchOffRow kAllSheetsRows[] = {
    {PdChangeRuleOf<DtLayout>, kLayoutsButBooklet, PdLayout_e::kBooklet},
    {PdChangeRuleOf<DtNUpCount>, kUpsInOrder, PdNUpCount_e::k1},
};

// The largest creep that the current input unit allows, in the creep's own units; none for a
// unit outside the options.
long long MaxCreep(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    auto const& feature = PdGetFeature<DtCreep>();
    long long const factor = feature.unitFactor;
    long long maximum = 0;
    if (PdRuleIs<DtCreepInputUnit>(core, params, PdCreepInputUnit_e::kPerSheet)) {
        maximum = kMaxCreepPerSheetMm * factor;
    } else if (PdRuleIs<DtCreepInputUnit>(core, params, PdCreepInputUnit_e::kAllSheets)) {
        maximum = kMaxCreepAllSheetsMm * factor;
    }
    return TvMin(maximum, static_cast<long long>(feature.maximum));
}

// Signed, as the record holds it: a negative creep from outside is within every maximum.
bool CreepAboveMax(PdCoreData const& core, PdConstrainedSetExParams const& params) {
    return static_cast<long long>(core.Member<DtCreep>().Val()) > MaxCreep(core, params);
}

}  // namespace

template <>
void ConstrainedSetEx<DtGutter>(PdCoreData& core, DtGutter::ConstMember_t value,
                                PdConstrainedSetExParams& params) {
    PdRuleFrame<DtGutter>(core, value, params, [&] {
        if (core.Member<DtGutter>().Val() != 0)
            PdForceSet<DtNUpCount>(core, params, PdNUpCount_e::k1);
    });
}

template <>
void ConstrainedSetEx<DtCreep>(PdCoreData& core, DtCreep::ConstMember_t value,
                               PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCreep>(core, value, params, [&] {
        if (core.Member<DtCreep>().Val() != 0)
            PdForceSet<DtNUpCount>(core, params, PdNUpCount_e::k1);
        // Never converted: a creep too large for its unit takes the unit of the whole booklet.
        if (CreepAboveMax(core, params)) {
            PdRuleSet<DtCreepInputUnit>(core, params, PdCreepInputUnit_e::kAllSheets);
        }
    });
}

template <>
void ConstrainedSetEx<DtCreepInputUnit>(PdCoreData& core, DtCreepInputUnit::ConstMember_t value,
                                        PdConstrainedSetExParams& params) {
    PdRuleFrame<DtCreepInputUnit>(core, value, params, [&] {
        PdRunSwitchOffRows(core, params, kAllSheetsRows, [&] {
            return PdRuleIs<DtCreepInputUnit>(core, params, PdCreepInputUnit_e::kAllSheets);
        });
        if (CreepAboveMax(core, params)) PdRuleSet<DtCreep>(core, params, MaxCreep(core, params));
    });
}
