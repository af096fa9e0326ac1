#pragma once
// What the tests of the colour, form, screening and resolution rules share: stored page-range
// form blocks, the order in which a change listed its settings, and the run of one change
// through both paths with every target either free or being set.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "core/constraints/rules/forms.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/model/tray_lists.h"

using PdFormsBlock = std::array<unsigned char, DtPageSpecificForms::kSize>;

// Page-range forms naming form `form` for pages 1 to 2.
inline PdFormsBlock PdPageRangeFormsBlock(unsigned int form) {
    PdFormRanges_t forms(1);
    forms.front().m_value = form;
    forms.front().m_ranges.emplace_back(1, 2);
    PdFormsBlock block{};
    EXPECT_TRUE(PdEncodeFromList(forms, block.data(), block.size(), nullptr));
    return block;
}

// A block whose count names two forms but whose second entry claims more page ranges than the
// block holds: it does not decode.
inline PdFormsBlock PdUndecodableFormsBlock() {
    PdFormsBlock block{};
    unsigned char const head[] = {0, 2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 8, 0xFF, 0xFF};
    std::copy(std::begin(head), std::end(head), block.begin());
    PdFormRanges_t forms;
    EXPECT_FALSE(PdDecodeToList(block.data(), block.size(), forms));
    return block;
}

// The settings of a changed list by name, in the order the chain listed them.
inline std::string PdChangedOrder(PdCoreData const& core,
                                  std::list<PdDataTraitReference> const& changed) {
    std::string names;
    for (PdDataTraitReference const& reference : changed) {
        PdCoreDataMember const* member = PdFindCoreDataMember(core, reference.Trait());
        if (!names.empty()) names += ' ';
        names += member ? member->name : "?";
    }
    return names;
}

// Dt := value through its wrapper on a copy of `start`: the changed list in its order.
template <typename Dt, typename V>
std::string PdChangeOrderAfter(PdCoreData const& start, V value) {
    PdCoreData core = start;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<Dt>(core, PdCaseRuleValue<Dt>(value), params);
    EXPECT_EQ(PdCheckConstrainedChange(start, core, changed, params, 0), "");
    return PdChangedOrder(core, changed);
}

// Dt := value (a number, an enumeration or a text) on `start` through both paths: the record ends
// as `expected` with the value stored. Then the same change with every setting of `targets` set in
// the same change (as many at a time as one public change takes): those keep their values. With
// `unit` false (every rule body in force) only what every change must leave behind is checked.
template <typename Dt, typename V>
void PdCheckRuleCase(PdCoreData const& start, V value, PdCoreData const& expected,
                     std::vector<PdCoreDataMember const*> const& targets, bool unit) {
    auto const stored = [&](PdCoreData ended) {
        ended.Member<Dt>().Set(PdCaseRuleValue<Dt>(value));
        return ended;
    };
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<Dt>(path, start, value);
        if (unit) {
            EXPECT_EQ(PdDescribeDifferences(stored(expected), after), "");
        }
    }
    constexpr std::size_t kPerChange = 12;
    for (std::size_t first = 0; first < targets.size(); first += kPerChange) {
        SCOPED_TRACE(std::string("being set from ") + targets[first]->name);
        PdRuleRunInputs inputs;
        PdCoreData kept = expected;
        for (std::size_t i = first; i < targets.size() && i < first + kPerChange; ++i) {
            inputs.beingSet.push_back(targets[i]);
            std::memcpy(PdGetMemberBytes(kept, *targets[i]), PdGetMemberBytes(start, *targets[i]),
                        targets[i]->size);
        }
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after = PdRunOnPath<Dt>(path, start, value, inputs);
            if (unit) {
                EXPECT_EQ(PdDescribeDifferences(stored(kept), after), "");
            }
        }
    }
}

template <typename... Dt>
std::vector<PdCoreDataMember const*> PdMembers() {
    return {&PdGetCoreDataMember<Dt>()...};
}
