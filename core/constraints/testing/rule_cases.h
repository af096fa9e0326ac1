#pragma once
// A table of rule cases: a record, one constrained change, the settings that end different and
// some of their values. RunRuleCase also checks what every change must leave behind.
//
//   const PdRuleCase cases[] = {{"bottom follows", PdCoreDataBuilder().Build(),
//                                PdSetBy<DtPerfectBindSlitPositionTop>(120000),
//                                "PerfectBindSlitPositionTop PerfectBindSlitPositionBottom",
//                                {PdV<DtPerfectBindSlitPositionBottom>(120000)}}};
//   for (PdRuleCase const& c : cases) PdRunRuleCase(c);

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <utility>
#include <vector>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/rule_frame.h"
#include "core/constraints/testing/change_checker.h"
#include "core/model/core_data_members.h"
#include "core/model/member_by_name.h"
#include "core/model/testing/case_value.h"

using PdRuleCaseSetter = std::function<void(PdCoreData&, PdConstrainedSetExParams&)>;

// The constrained change of Dt to `value`, through its wrapper.
template <typename Dt, PdRuleValueOf<Dt> V>
PdRuleCaseSetter PdSetBy(V value) {
    return [value](PdCoreData& core, PdConstrainedSetExParams& params) {
        PdConstrainedSetWrapper<Dt>(core, PdRuleValue<Dt>(value), params);
    };
}

struct PdRuleCase {
    char const* name;
    PdCoreData start;
    PdRuleCaseSetter set;
    char const* changed;  // the settings that end different, in record order
    std::vector<PdCaseValue> values;
    char const* toneCurve = nullptr;  // the text-and-graphics tone curve it ends with, if given
};

// Runs the case with GoogleTest expectations; for test programs only (this library's other
// users, the fuzz targets, have no GoogleTest).
inline void PdRunRuleCase(PdRuleCase const& c) {
    PdCoreData core = c.start;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    c.set(core, params);
    EXPECT_EQ(PdCheckConstrainedChange(c.start, core, changed, params, 0), "") << c.name;
    EXPECT_EQ(PdDescribeDifferences(c.start, core), c.changed) << c.name;
    for (PdCaseValue const& v : c.values) {
        EXPECT_EQ(PdGetMemberNumber(core, v.Member()), v.Number()) << c.name << ": " << v.Name();
    }
    if (c.toneCurve) {
        EXPECT_STREQ(core.Member<DtToneCurveTextGraphics>().Val(), c.toneCurve) << c.name;
    }
}

// One body, two tests. Suite.Name runs it with `Hold` in force and `unit` true: the rule's own
// expectations, whatever the state of the rules it reaches. Suite##Chain.Name runs it through
// every rule body with `unit` false: only what every change must leave behind is checked there.
#define PD_RULE_TEST(Suite, Name, Hold)                        \
    void Suite##_##Name##_Body(bool unit);                     \
    TEST(Suite, Name) {                                        \
        Hold const hold;                                       \
        Suite##_##Name##_Body(true);                           \
    }                                                          \
    TEST(Suite##Chain, Name) { Suite##_##Name##_Body(false); } \
    void Suite##_##Name##_Body([[maybe_unused]] bool unit)
