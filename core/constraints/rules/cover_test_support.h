#pragma once
// What the cover rule tests share: a case sets one setting on an A4 job and names what ends
// different; a case with a row target runs again with that target being set in the same change,
// where only forced rows still act on it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/constraints/rules/cover.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/model/testing/case_value.h"

template <typename Dt>
PdCoreDataMember const* PdM() {
    return &PdGetCoreDataMember<Dt>();
}

// Dt := value, given as Dt's own enumerator (or number, for a numeric setting).
template <typename Dt>
struct PdCoverCase {
    std::string name;
    PdValues start;
    PdValue_t<Dt> value;
    PdValues expected;  // besides the value itself
    // The row's target; the case runs again with it on the stack.
    PdCoreDataMember const* target = nullptr;
    // What then ends different besides the value; by default `expected` without the target.
    std::optional<PdValues> onStack{};
};

// Without the entries of `member`.
inline PdValues PdWithout(PdValues values, PdCoreDataMember const* member) {
    std::erase_if(values, [member](PdCaseValue const& entry) { return &entry.Member() == member; });
    return values;
}

// Dt := value for each case on both paths, free and with the row's target on the stack. With
// `unit` the records must end as the cases say; else (every rule in force) only what every
// change leaves behind is checked, by PdRunOnPath.
template <typename Dt>
void PdRunCoverCases(std::vector<PdCoverCase<Dt>> const& cases, bool unit,
                     PdInstallableOptions const* options = nullptr) {
    for (PdCoverCase<Dt> const& c : cases) {
        PdCoreData const start = PdWith(PdA4Job().Build(), c.start);
        for (bool const bOnStack : {false, true}) {
            if (bOnStack && c.target == nullptr) continue;
            SCOPED_TRACE(c.name + (bOnStack ? ", target being set" : ""));
            PdRuleRunInputs inputs;
            inputs.options = options;
            PdValues expected = c.expected;
            if (bOnStack) {
                inputs.beingSet = {c.target};
                expected = c.onStack.value_or(PdWithout(c.expected, c.target));
            }
            expected.insert(expected.begin(), PdV<Dt>(c.value));
            for (PdRulePath const path : kRulePaths) {
                PdCoreData const after = PdRunOnPath<Dt>(path, start, c.value, inputs);
                // The panels set the target afterwards, to the value it held.
                PdValues ended = expected;
                if (bOnStack && path == PdRulePath::Panel) {
                    ended.push_back(
                        PdCaseValue::OfWalked(*c.target, PdGetMemberNumber(start, *c.target)));
                }
                if (unit) {
                    EXPECT_EQ(PdDescribeDifferences(PdWith(start, ended), after), "");
                }
            }
        }
    }
}

// While it lives, the body media of the covers from the printer's trays may be anything.
class PdCoverMediaAllowAll {
public:
    PdCoverMediaAllowAll() = default;

private:
    PdMediaCatalogueOverride m_front{PdMediaDataConstraintFrontCover, {}};
    PdMediaCatalogueOverride m_back{PdMediaDataConstraintBackCover, {}};
};

// A paper profile of A3, fed long edge first, for `Cover`.
template <typename Cover>
PdValues PdCoverA3Profile() {
    using Index = typename Cover::ProfileIndex;
    using Size = typename Cover::ProfileSize;
    using FeedDir = typename Cover::ProfileFeedDir;
    return {PdV<Index>(PdValueOfNumber<Index>(3)),
            PdV<Size>(PdValueOfNumber<Size>(PdNumberOf(PdPageSize_e::kA3))),
            PdV<typename Cover::ProfileWidth>(2970000), PdV<typename Cover::ProfileHeight>(4200000),
            PdV<FeedDir>(PdValueOfNumber<FeedDir>(PdNumberOf(PdFeedDir_e::kLongEdge)))};
}

// `values` and `more` in one list.
inline PdValues PdJoin(PdValues values, std::initializer_list<PdValues::value_type> more) {
    values.insert(values.end(), more);
    return values;
}

// The paper-profile index of any of the four covers.
template <typename Cover>
std::vector<PdCoverCase<typename Cover::ProfileIndex>> PdCoverProfileIndexCases() {
    using Tray = typename Cover::Tray;
    using Index = typename Cover::ProfileIndex;
    auto const profile = [](unsigned int number) { return PdValueOfNumber<Index>(number); };
    return {
        {"a profile turns the cover on",
         {},
         profile(4),
         {PdV<Tray>(Cover::kFirstTray)},
         PdM<Tray>()},
        {"the highest profile number too", {}, profile(65535), {PdV<Tray>(Cover::kFirstTray)}},
        {"no profile changes nothing", {}, PdEnum_t<Index>::kNone, {}},
        {"a chosen tray stays", {PdV<Tray>(Cover::kLastTray)}, profile(2), {}},
        {"a tray out of range stays",
         {PdV<Tray>(PdValueOfNumber<Tray>(PdNumberOf(Cover::kLastTray) + 1))},
         profile(2),
         {}},
    };
}
