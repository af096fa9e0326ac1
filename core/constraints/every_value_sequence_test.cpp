// The whole engine at once: from the default record, each setting with rules set to each of its
// values in turn, the record carried from change to change, once without installed options and
// once with every option. Each change must leave what every change leaves, the record valid,
// and no chain may reach the depth limit (a stop there is a rule loop).

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "core/constraints/constrained_set_ex.h"
#include "core/constraints/rule_bodies.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/every_value.h"
#include "core/model/defaults.h"
#include "core/model/verify.h"

namespace {

void RunEveryValue(PdInstallableOptions const* options) {
    PdCoreData core = PdGetCoreDefaults();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (!PdHasRuleBody(member)) continue;
        for (PdPassValue const& value : PdPassValuesOf(member)) {
            PdCoreData const before = core;
            std::size_t const stops = PdDepthLimitStops();
            std::list<PdDataTraitReference> changed;
            PdConstrainedSetExParams params(changed, options, core);
            PdConstrainedSetWrapper(member, core, value.Get(), params);
            std::string const where =
                std::string(member.name) +
                " := " + (value.isText ? value.text.c_str() : std::to_string(value.number));
            ASSERT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "") << where;
            ASSERT_EQ(PdDepthLimitStops(), stops) << where;
            PdCoreData verified = core;
            (void)PdVerifyCoreData(verified);  // the differences say what it repaired
            ASSERT_EQ(PdDescribeDifferences(core, verified), "") << where;
        }
    }
}

}  // namespace

TEST(EveryValueSequence, WithoutInstalledOptions) { RunEveryValue(nullptr); }

TEST(EveryValueSequence, WithEveryOptionInstalled) {
    PdInstallableOptions const options = PdEveryOptionInstalled();
    RunEveryValue(&options);
}
