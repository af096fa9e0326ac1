#pragma once
// What the staple and punch rule tests share: a change of one finishing setting on a record,
// with installed options and settings held on the stack, checked as every change must be; and
// catalogues that allow every size and medium unless a case forbids one.

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/rule_frame.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/member_by_name.h"
#include "core/model/testing/case_value.h"

// Every paper-size and media list allows everything while this lives; overrides made later win.
class PdAllowEverySizeAndMedium {
public:
    PdAllowEverySizeAndMedium() {
        for (unsigned int kind = 0; kind < kPaperSizeConstraintKinds; ++kind) {
            m_sizes.emplace_back(static_cast<PdPaperSizeConstraint_e>(kind),
                                 std::vector<PdPaperSizeConstraint>{});
        }
        for (unsigned int kind = 0; kind < kMediaDataConstraintKinds; ++kind) {
            m_media.emplace_back(static_cast<PdMediaDataConstraint_e>(kind),
                                 std::vector<MediaDataConstraint>{});
        }
    }

private:
    std::list<PdPaperSizeCatalogueOverride> m_sizes;
    std::list<PdMediaCatalogueOverride> m_media;
};

// The context of a change: installed options (may be null), printer data (may be null) and the
// settings already on the stack, by name.
struct PdFinishingContext {
    PdInstallableOptions const* options = nullptr;
    std::vector<char const*> onStack = {};
    BruFoPrinterData* printer = nullptr;
};

// Sets Dt := value on `start` in `context` and checks the stack, the changed list and the depth
// limit afterwards; returns the record after the change.
template <typename Dt, typename V>
PdCoreData PdRunFinishingChange(PdCoreData const& start, V value,
                                PdFinishingContext const& context = {}) {
    PdCoreData core = start;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, context.options, core);
    params.m_pPrinterData = context.printer;
    for (char const* name : context.onStack) {
        params.m_stack.push_back(PdDataTraitReference(PdFindCoreDataMember(name)->trait(core)));
    }
    PdConstrainedSetWrapper<Dt>(core, PdCaseRuleValue<Dt>(value), params);
    EXPECT_EQ(PdCheckConstrainedChange(start, core, changed, params, context.onStack.size()), "");
    return core;
}

// `start` with the settings set to the given values, stored without rules.
inline PdCoreData PdWithValues(PdCoreData start, std::vector<PdCaseValue> const& values) {
    for (PdCaseValue const& v : values) {
        PdSetMemberNumber(start, v.Member(), v.Number());
    }
    return start;
}

// One row of a rule table: Dt := value on `start` sets the target of `from` from `from` to `to`
// and changes nothing else; with the target on the stack it keeps `from`.
template <typename Dt>
void PdCheckRowCase(PdCoreData const& start, PdCaseOf<Dt> value, PdCaseValue const& from,
                    PdCaseValue const& to, PdInstallableOptions const* options) {
    EXPECT_EQ(&from.Member(), &to.Member()) << from.Name() << " to " << to.Name();
    PdCoreData const after = PdRunFinishingChange<Dt>(start, value, {options});
    EXPECT_EQ(PdGetMemberNumber(after, to.Member()), to.Number());
    PdCoreData expected = PdWithValues(start, {to});
    expected.Member<Dt>().Set(PdRuleValueOfNumber<Dt>(value.Number()));
    EXPECT_EQ(PdDescribeDifferences(start, after), PdDescribeDifferences(start, expected));

    PdCoreData const held = PdRunFinishingChange<Dt>(start, value, {options, {from.Name()}});
    EXPECT_EQ(PdGetMemberNumber(held, from.Member()), from.Number()) << "on the stack";
}

// Installed options with these punch unit and stapler models (0 none) and nothing else.
inline PdInstallableOptions PdPunchUnitAndStapler(unsigned int punchUnit, unsigned int stapler) {
    return PdInstallableOptionsBuilder()
        .Set<DtPunchUnit>(PdValueOfNumber<DtPunchUnit>(punchUnit))
        .Set<DtStapler>(PdValueOfNumber<DtStapler>(stapler))
        .Build();
}

// A row of the rule table of setting Dt: Dt takes `value`, the target goes from `from` to `to`.
template <typename Dt>
struct PdRowCase {
    char const* what;
    PdCaseOf<Dt> value;
    PdCaseValue from, to;
    PdInstallableOptions const* options = nullptr;
};

// `start` printing on a main paper profile of A4 size that feeds `feedDir` (1 long edge, 2 short
// edge first) in `orientation`.
inline PdCoreData PdOnMainPaperProfile(PdCoreData const& start, unsigned int feedDir,
                                       unsigned int orientation) {
    return PdCoreDataBuilder(start)
        .Set<DtMainPaperProfileIndex>(PdValueOfNumber<DtMainPaperProfileIndex>(1))
        .Set<DtTargetPaperSize>(PdTargetPaperSize_e::kPaperProfile)
        .Set<DtMainPaperProfileSize>(
            PdValueOfNumber<DtMainPaperProfileSize>(PdNumberOf(PdPageSize_e::kA4)))
        .Set<DtMainPaperProfileWidth>(210000)
        .Set<DtMainPaperProfileHeight>(297000)
        .Set<DtMainPaperProfileFeedDir>(PdValueOfNumber<DtMainPaperProfileFeedDir>(feedDir))
        .Set<DtOrientation>(PdValueOfNumber<DtOrientation>(orientation))
        .Build();
}
