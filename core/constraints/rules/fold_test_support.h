#pragma once
// What the tests of the fold family share: records made of (setting, value) pairs, the installed
// options the rows test, and catalogues that let every fold use any paper and media.

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/testing/case_record.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/core_data_members.h"
#include "core/model/testing/case_value.h"

using PdFoldTraits = std::list<PdDataTraitReference>;
using PdFoldSettings = std::vector<PdCaseValue>;

// Expects `core` to hold `expected`.
inline void PdFoldExpect(PdCoreData const& core, PdFoldSettings const& expected) {
    PdCoreData wanted = core;
    for (PdCaseValue const& v : expected) {
        PdSetMemberNumber(wanted, v.Member(), v.Number());
    }
    EXPECT_EQ(PdDescribeCaseValues(core, expected), PdDescribeCaseValues(wanted, expected));
}

// The installed options that the fold rows test.
enum class PdFoldOptions {
    kUnknown,  // no options given
    kNothing,  // options given, nothing installed
    kStapler2,
    kStapler3,
    kMultiFolder1,
    kMultiFolder2,
    kStacker,
    kSaddle1,
    kSaddle2,
    kRingBinder3,
    kPostInserterSaddle1,
    kPostInserterSaddle2,
};

PdInstallableOptions const* PdFoldOptionsOf(PdFoldOptions which);

// While it lives, no paper size or medium is forbidden for any fold, crease, staple or stitch.
class PdFoldCataloguesAllowAll {
public:
    PdFoldCataloguesAllowAll();

private:
    std::list<PdPaperSizeCatalogueOverride> m_sizes;
    std::list<PdMediaCatalogueOverride> m_media;
};

inline PdInstallableOptions const* PdFoldOptionsOf(PdFoldOptions which) {
    static std::array<PdInstallableOptions, 12> const s_options = [] {
        std::array<PdInstallableOptions, 12> o{};
        auto make = [&o](PdFoldOptions w, PdInstallableOptionsBuilder const& builder) {
            o[static_cast<std::size_t>(w)] = builder.Build();
        };
        make(PdFoldOptions::kNothing, PdInstallableOptionsBuilder());
        make(PdFoldOptions::kStapler2,
             PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS20));
        make(PdFoldOptions::kStapler3,
             PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS30));
        make(PdFoldOptions::kMultiFolder1,
             PdInstallableOptionsBuilder().Set<DtMultiFolder>(PdMultiFolder_e::kCV_MF10));
        make(PdFoldOptions::kMultiFolder2,
             PdInstallableOptionsBuilder().Set<DtMultiFolder>(PdMultiFolder_e::kCV_MF20));
        make(PdFoldOptions::kStacker,
             PdInstallableOptionsBuilder().Set<DtStacker>(PdStacker_e::kCV_LS10));
        make(PdFoldOptions::kSaddle1,
             PdInstallableOptionsBuilder().Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10));
        make(PdFoldOptions::kSaddle2,
             PdInstallableOptionsBuilder().Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20));
        make(PdFoldOptions::kRingBinder3,
             PdInstallableOptionsBuilder().Set<DtRingBinder>(PdRingBinder_e::kCV_MF10_RB10));
        make(PdFoldOptions::kPostInserterSaddle1,
             PdInstallableOptionsBuilder()
                 .Set<DtPostInserter>(PdPostInserter_e::kCV_PI10)
                 .Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD10));
        make(PdFoldOptions::kPostInserterSaddle2,
             PdInstallableOptionsBuilder()
                 .Set<DtPostInserter>(PdPostInserter_e::kCV_PI10)
                 .Set<DtSaddleStitcher>(PdSaddleStitcher_e::kCV_SD20));
        return o;
    }();
    if (which == PdFoldOptions::kUnknown) return nullptr;
    return &s_options[static_cast<std::size_t>(which)];
}

inline PdFoldCataloguesAllowAll::PdFoldCataloguesAllowAll() {
    for (unsigned kind = PdPaperSizeConstraintCenterFold;
         kind <= PdPaperSizeConstraintStitch4PositionsSlit; ++kind) {
        m_sizes.emplace_back(static_cast<PdPaperSizeConstraint_e>(kind),
                             std::vector<PdPaperSizeConstraint>{});
    }
    m_sizes.emplace_back(PdPaperSizeConstraintStapleZFold, std::vector<PdPaperSizeConstraint>{});
    m_media.emplace_back(PdMediaDataConstraintCreaseWithoutFold,
                         std::vector<MediaDataConstraint>{});
    for (unsigned kind = PdMediaDataConstraintCenterFold; kind <= PdMediaDataConstraintStitch;
         ++kind) {
        m_media.emplace_back(static_cast<PdMediaDataConstraint_e>(kind),
                             std::vector<MediaDataConstraint>{});
    }
    for (unsigned kind = PdMediaDataConstraintStaple; kind <= PdMediaDataConstraintStapleZFold;
         ++kind) {
        m_media.emplace_back(static_cast<PdMediaDataConstraint_e>(kind),
                             std::vector<MediaDataConstraint>{});
    }
}

// Sets Dt := value on a record of `start` with `options`, `onStack` (if any) being set further
// up the chain; checks what every change must leave behind and returns the record.
template <typename Dt>
PdCoreData PdFoldChange(PdFoldSettings const& start, PdCaseOf<Dt> value,
                        PdFoldOptions options = PdFoldOptions::kUnknown,
                        PdCoreDataMember const* onStack = nullptr) {
    PdCoreData core = PdA4PortraitRecord(start);
    PdCoreData const before = core;
    PdFoldTraits changed;
    PdConstrainedSetExParams params(changed, PdFoldOptionsOf(options), core);
    if (onStack != nullptr) params.m_stack.push_back(PdDataTraitReference(onStack->trait(core)));
    PdConstrainedSetWrapper<Dt>(core, PdRuleValueOfNumber<Dt>(value.Number()), params);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, params.m_stack.size()), "");
    return core;
}

// A change of setting Dt and what it leaves.
template <typename Dt>
struct PdFoldCase {
    char const* what;
    PdFoldSettings start;
    PdCaseOf<Dt> value;
    PdFoldOptions options;
    PdFoldSettings expected;
};

template <typename Dt, std::size_t N>
void PdRunFoldCases(PdFoldCase<Dt> const (&cases)[N]) {
    for (PdFoldCase<Dt> const& c : cases) {
        SCOPED_TRACE(c.what);
        PdFoldExpect(PdFoldChange<Dt>(c.start, c.value, c.options), c.expected);
    }
}

// Short names for the tables of the fold family's tests.
namespace pd_fold_test {
using Options = PdFoldOptions;
}  // namespace pd_fold_test
