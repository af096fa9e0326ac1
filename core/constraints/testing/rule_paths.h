#pragma once
// One constrained change run by either door into the rules: a rule's wrapper, as other rules
// enter it, or the public constrained set, as the panels do (it stores the value and marks it
// as being set before the rule runs). Each run checks what every change must leave behind.
//
//   for (PdRulePath const path : kRulePaths) {
//       PdCoreData const after = PdRunOnPath<DtDuplex>(path, start, PdDuplex_e::kTrue);
//   }

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "core/constraints/constrained_set.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

enum class PdRulePath { Wrapper, Panel };

inline constexpr PdRulePath kRulePaths[] = {PdRulePath::Wrapper, PdRulePath::Panel};

inline char const* PdRulePathName(PdRulePath path) {
    return path == PdRulePath::Wrapper ? "wrapper" : "panel";
}

// What a run hands to the rules besides the record and the value.
struct PdRuleRunInputs {
    PdInstallableOptions const* options = nullptr;
    BruFoPrinterData* printer = nullptr;
    // Settings set in the same change to the values they hold: on the stack while Dt's rule
    // runs (the panels' set runs their generic or held bodies afterwards).
    std::vector<PdCoreDataMember const*> beingSet;
};

// Dt := value on a copy of `start` through `path`; returns the record afterwards.
template <typename Dt, typename V>
PdCoreData PdRunOnPath(PdRulePath path, PdCoreData const& start, V value,
                       PdRuleRunInputs const& inputs = {}) {
    SCOPED_TRACE(PdRulePathName(path));
    PdCoreData core = start;
    std::list<PdDataTraitReference> changed;
    std::size_t const nStops = PdDepthLimitStops();
    if (path == PdRulePath::Wrapper) {
        PdConstrainedSetExParams params(changed, inputs.options, core);
        params.m_pPrinterData = inputs.printer;
        for (PdCoreDataMember const* member : inputs.beingSet) {
            params.m_stack.push_back(PdDataTraitReference(member->trait(core)));
        }
        PdConstrainedSetWrapper<Dt>(core, PdCaseRuleValue<Dt>(value), params);
        EXPECT_EQ(PdCheckConstrainedChange(start, core, changed, params, inputs.beingSet.size()),
                  "");
    } else {
        PdConstrainedSlots slots;
        slots.slots[0] = {&PdGetCoreDataMember<Dt>(),
                          PdToConstrainedValue<Dt>(PdCaseRuleValue<Dt>(value))};
        for (PdCoreDataMember const* member : inputs.beingSet) {
            bool const bBytes =
                member->storage == PdStorage_e::T || member->storage == PdStorage_e::B;
            slots.slots[++slots.nCount] = {member,
                                           {PdGetMemberNumber(core, *member),
                                            bBytes ? PdGetMemberBytes(start, *member) : nullptr}};
        }
        ++slots.nCount;
        PdConstrainedSetSlots(core, slots, &changed, inputs.options, inputs.printer);
        std::list<PdDataTraitReference> unused;
        PdConstrainedSetExParams const ended(unused);
        EXPECT_EQ(PdCheckConstrainedChange(start, core, changed, ended, 0), "");
    }
    EXPECT_EQ(PdDepthLimitStops(), nStops) << "the chain reached the depth limit";
    return core;
}
