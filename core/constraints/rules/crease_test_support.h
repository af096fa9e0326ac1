#pragma once
// What the tests of creasing, the crease side, the crease positions, square folding and
// slitting share: the four positions as one value, the range check of positions a rule moved,
// and rule-table rows run as unit cases or, with every rule in force, as chain cases.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/constraints/rules/finishing_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/model/feature_of.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

// Crease positions 1 to 4, in 1/10000 mm.
using PdCreasePositions = std::array<unsigned int, 4>;

inline PdCoreData PdWithCreasePositions(PdCoreData core, PdCreasePositions const& p) {
    return PdCoreDataBuilder(core)
        .Set<DtCreasePosition1Value>(p[0])
        .Set<DtCreasePosition2Value>(p[1])
        .Set<DtCreasePosition3Value>(p[2])
        .Set<DtCreasePosition4Value>(p[3])
        .Build();
}

inline std::string PdDescribeCreasePositions(PdCoreData const& core) {
    return std::to_string(core.Member<DtCreasePosition1Value>().Val()) + " " +
           std::to_string(core.Member<DtCreasePosition2Value>().Val()) + " " +
           std::to_string(core.Member<DtCreasePosition3Value>().Val()) + " " +
           std::to_string(core.Member<DtCreasePosition4Value>().Val());
}

namespace pd_crease_test {
template <typename Dt>
std::string MovedOutOfRange(PdCoreData const& before, PdCoreData const& after, char const* name) {
    unsigned int const value = after.Member<Dt>().Val();
    if (value == before.Member<Dt>().Val()) return "";
    auto const& feature = PdGetFeature<Dt>();
    if (value >= feature.minimum && value <= feature.maximum) return "";
    return std::string(name) + " moved to " + std::to_string(value) + "\n";
}
}  // namespace pd_crease_test

// Every position that a change moved, but position `set` (1 to 4; 0 for none) that the change
// itself gave, lies within its range.
inline std::string PdCreasePositionsMovedOutOfRange(PdCoreData const& before,
                                                    PdCoreData const& after, int set) {
    using pd_crease_test::MovedOutOfRange;
    std::string faults;
    if (set != 1) faults += MovedOutOfRange<DtCreasePosition1Value>(before, after, "position 1");
    if (set != 2) faults += MovedOutOfRange<DtCreasePosition2Value>(before, after, "position 2");
    if (set != 3) faults += MovedOutOfRange<DtCreasePosition3Value>(before, after, "position 3");
    if (set != 4) faults += MovedOutOfRange<DtCreasePosition4Value>(before, after, "position 4");
    return faults;
}

// A row of a rule table on `start`: the unit case checks the row's change (PdCheckRowCase); with
// every rule in force only what every change must leave behind is checked, with the target free
// and on the stack.
template <typename Dt>
void PdCheckRowCaseOrChain(bool unit, PdCoreData const& start, PdCaseOf<Dt> value,
                           PdCaseValue const& from, PdCaseValue const& to,
                           PdInstallableOptions const* options) {
    if (unit) {
        PdCheckRowCase<Dt>(start, value, from, to, options);
        return;
    }
    PdRunFinishingChange<Dt>(start, value, {options});
    PdRunFinishingChange<Dt>(start, value, {options, {from.Name()}});
}

// The page-size repairs of `kind` for Dt := each of `values` on `start` (an A4 job that holds
// nothing else `kind` depends on): a fixed long-edge feed that `kind` forbids goes back to
// automatic feed; an A4 that `kind` forbids gives up the fallback setting, if there is one, or
// with that being set takes the larger target size; nothing changes while the target size is
// being set. With every rule in force only what every change must leave behind is checked.
template <typename Dt>
void PdCheckSizeRepairs(bool unit, PdPaperSizeConstraint_e kind, PdCoreData const& start,
                        std::initializer_list<PdEnum_t<Dt>> values,
                        std::optional<PdCaseValue> const& fallback = {}) {
    struct Step {
        char const* what;
        PdFeedDir_e feedBefore, forbiddenFeed;
        std::vector<PdCoreDataMember const*> beingSet;
        PdValues expected;
    };
    PdCoreDataMember const* const target = &PdGetCoreDataMember<DtTargetPaperSize>();
    std::vector<Step> steps = {
        {"automatic feed",
         PdFeedDir_e::kLongEdge,
         PdFeedDir_e::kLongEdge,
         {},
         {PdV<DtFeedDir>(PdFeedDir_e::kAuto), PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)}},
        {"target size being set",
         PdFeedDir_e::kAuto,
         PdFeedDir_e::kAuto,
         {target},
         {PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)}},
    };
    if (!fallback) {
        steps.push_back({"larger target size",
                         PdFeedDir_e::kAuto,
                         PdFeedDir_e::kAuto,
                         {},
                         {PdV<DtTargetPaperSize>(kTargetA3)}});
    } else {
        steps.push_back({"fallback",
                         PdFeedDir_e::kAuto,
                         PdFeedDir_e::kAuto,
                         {},
                         {*fallback, PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)}});
        steps.push_back({"fallback being set: larger target size",
                         PdFeedDir_e::kAuto,
                         PdFeedDir_e::kAuto,
                         {&fallback->Member()},
                         {PdV<DtTargetPaperSize>(kTargetA3)}});
    }
    for (PdEnum_t<Dt> const value : values) {
        for (Step const& step : steps) {
            SCOPED_TRACE(std::string(step.what) + ", value " + PdEnumText(value));
            PdPaperSizeCatalogueOverride const forbid(
                kind, {PdForbiddenSize(kTargetA4, step.forbiddenFeed)});
            PdCoreData const before =
                PdCoreDataBuilder(start).Set<DtFeedDir>(step.feedBefore).Build();
            PdRuleRunInputs inputs;
            inputs.beingSet = step.beingSet;
            for (PdRulePath const path : kRulePaths) {
                PdCoreData const after = PdRunOnPath<Dt>(path, before, value, inputs);
                if (unit) {
                    EXPECT_EQ(PdDescribeDifferences(PdWith(after, step.expected), after), "");
                }
            }
        }
    }
}
