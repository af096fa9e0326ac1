#include "core/constraints/media_data_check.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"

namespace {

struct Setting {
    PdCoreDataMember const& member;
    long long value;
};

template <typename Dt>
Setting S(long long value) {
    return {PdGetCoreDataMember<Dt>(), value};
}

constexpr MediaDataConstraint sc_type3{3, 11, 14, 2};
constexpr MediaDataConstraint sc_type1{1, 11, 14, 2};

struct Forbidden {
    PdMediaDataConstraint_e kind;
    std::vector<MediaDataConstraint> rows;
};

// The job is on tray 2, which holds media type 3; the automatic tray asks for type `autoType`.
// The settings that the checks switch off run the generic rule body here; their own rules
// may change further settings once written.
TEST(CheckMediaDataConstraints, AutomaticTrayOrSwitchedOff) {
    struct Case {
        char const* name;
        unsigned autoType;
        bool bSlotOnStack;
        std::vector<Setting> settings;
        std::vector<Forbidden> forbidden;
        std::vector<Setting> expected;
    };
    const Case cases[] = {
        {"medium allowed",
         0,
         false,
         {S<DtDuplex>(1)},
         {{PdMediaDataConstraintDuplex, {sc_type1}}},
         {S<DtDuplex>(1), S<DtInputSlot>(2)}},
        {"automatic tray takes over",
         1,
         false,
         {S<DtDuplex>(1)},
         {{PdMediaDataConstraintDuplex, {sc_type3}}},
         {S<DtDuplex>(1), S<DtInputSlot>(0)}},
        {"automatic tray forbidden too",
         3,
         false,
         {S<DtDuplex>(1)},
         {{PdMediaDataConstraintDuplex, {sc_type3}}},
         {S<DtDuplex>(0), S<DtInputSlot>(2)}},
        {"input slot being set",
         1,
         true,
         {S<DtDuplex>(1)},
         {{PdMediaDataConstraintDuplex, {sc_type3}}},
         {S<DtDuplex>(0), S<DtInputSlot>(2)}},
        {"face down to face up",
         1,
         true,
         {S<DtFaceUp>(0)},
         {{PdMediaDataConstraintFaceDown, {sc_type3}}},
         {S<DtFaceUp>(1)}},
        {"header page",
         1,
         true,
         {S<DtHeaderPage>(3)},
         {{PdMediaDataConstraintHeaderPage, {sc_type3}}},
         {S<DtHeaderPage>(0)}},
        {"back cover on the bypass tray",
         1,
         true,
         {S<DtBackCoverTray>(6)},
         {{PdMediaDataConstraintBackCover, {sc_type3}}},
         {S<DtBackCoverTray>(0)}},
        {"crease without fold",
         1,
         true,
         {S<DtCrease>(2)},
         {{PdMediaDataConstraintCreaseWithoutFold, {sc_type3}}},
         {S<DtCrease>(0)}},
        {"crease with multi letter fold",
         1,
         true,
         {S<DtFold>(7), S<DtCrease>(4)},
         {{PdMediaDataConstraintMultiLetterFoldCrease, {sc_type3}}},
         {S<DtFold>(7), S<DtCrease>(0)}},
        {"stitch with crease",
         1,
         true,
         {S<DtStitch>(2), S<DtCrease>(1)},
         {{PdMediaDataConstraintStitchCrease, {sc_type3}}},
         {S<DtStitch>(2), S<DtCrease>(0)}},
        {"four holes",
         1,
         true,
         {S<DtPunch>(3)},
         {{PdMediaDataConstraintPunch4Holes, {sc_type3}}},
         {S<DtPunch>(0)}},
        {"other hole pattern's list",
         1,
         true,
         {S<DtPunch>(2)},
         {{PdMediaDataConstraintPunch4Holes, {sc_type3}}},
         {S<DtPunch>(2)}},
        {"perfect binding",
         1,
         true,
         {S<DtPerfectBindMode>(4)},
         {{PdMediaDataConstraintPerfectBind, {sc_type3}}},
         {S<DtPerfectBindMode>(0)}},
        {"second stacker's main tray",
         1,
         true,
         {S<DtOutputBin>(4)},
         {{PdMediaDataConstraintOutputBinStacker, {sc_type3}}},
         {S<DtOutputBin>(0)}},
        {"glossy",
         1,
         true,
         {S<DtGlossy>(1)},
         {{PdMediaDataConstraintGlossy, {sc_type3}}},
         {S<DtGlossy>(0)}},
        // The Z-fold goes first; the staple check then sees no Z-fold and drops the staple.
        {"z-fold and staple both forbidden",
         1,
         true,
         {S<DtFold>(2), S<DtStaple>(4)},
         {{PdMediaDataConstraintStapleZFold, {sc_type3}},
          {PdMediaDataConstraintStaple, {sc_type3}}},
         {S<DtFold>(0), S<DtStaple>(0)}},
        {"z-fold keeps its staple",
         1,
         true,
         {S<DtFold>(2), S<DtStaple>(4)},
         {{PdMediaDataConstraintStaple, {sc_type3}}},
         {S<DtFold>(2), S<DtStaple>(4)}},
        {"z-fold alone",
         1,
         true,
         {S<DtFold>(2)},
         {{PdMediaDataConstraintZFold, {sc_type3}}},
         {S<DtFold>(0)}},
        {"z-fold with a staple skips the z-fold list",
         1,
         true,
         {S<DtFold>(2), S<DtStaple>(1)},
         {{PdMediaDataConstraintZFold, {sc_type3}}},
         {S<DtFold>(2), S<DtStaple>(1)}},
        // After duplex moved the job, the punch check tests the automatic tray's media.
        {"later checks see the automatic tray",
         1,
         false,
         {S<DtDuplex>(1), S<DtPunch>(1)},
         {{PdMediaDataConstraintDuplex, {sc_type3}},
          {PdMediaDataConstraintPunch2Holes, {sc_type1}}},
         {S<DtDuplex>(1), S<DtInputSlot>(0), S<DtPunch>(0)}},
    };
    for (auto const& c : cases) {
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtInputSlot>(2)
                              .Set<DtMediaTypeTray2>(3)
                              .Set<DtMediaTypeAuto>(c.autoType)
                              .Build();
        for (auto const& s : c.settings) PdSetMemberNumber(core, s.member, s.value);
        std::list<PdMediaCatalogueOverride> overrides;
        for (auto const& f : c.forbidden) overrides.emplace_back(f.kind, f.rows);
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bSlotOnStack) params.m_stack.push_back(core.Member<DtInputSlot>());
        const std::size_t nStack = params.m_stack.size();

        CheckMediaDataConstraints(core, params);

        for (auto const& e : c.expected) {
            EXPECT_EQ(PdGetMemberNumber(core, e.member), e.value) << c.name << " " << e.member.name;
        }
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

TEST(CheckMediaDataConstraints, SettingOnTheStackStaysOn) {
    PdMediaCatalogueOverride const duplex(PdMediaDataConstraintDuplex, {sc_type3});
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtDuplex>(1)
                          .Set<DtInputSlot>(2)
                          .Set<DtMediaTypeTray2>(3)
                          .Set<DtMediaTypeAuto>(3)
                          .Build();
    const PdCoreData before = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    params.m_stack.push_back(core.Member<DtDuplex>());

    CheckMediaDataConstraints(core, params);

    EXPECT_EQ(PdDescribeDifferences(before, core), "");
    EXPECT_TRUE(changed.empty());
}

}  // namespace
