#include "core/constraints/media_data_check.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/testing/case_value.h"

namespace {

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
        std::vector<PdCaseValue> settings;
        std::vector<Forbidden> forbidden;
        std::vector<PdCaseValue> expected;
    };
    const Case cases[] = {
        {"medium allowed",
         0,
         false,
         {PdV<DtDuplex>(PdDuplex_e::kTrue)},
         {{PdMediaDataConstraintDuplex, {sc_type1}}},
         {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtInputSlot>(PdInputSlot_e::kTray2)}},
        {"automatic tray takes over",
         1,
         false,
         {PdV<DtDuplex>(PdDuplex_e::kTrue)},
         {{PdMediaDataConstraintDuplex, {sc_type3}}},
         {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        {"automatic tray forbidden too",
         3,
         false,
         {PdV<DtDuplex>(PdDuplex_e::kTrue)},
         {{PdMediaDataConstraintDuplex, {sc_type3}}},
         {PdV<DtDuplex>(PdDuplex_e::kFalse), PdV<DtInputSlot>(PdInputSlot_e::kTray2)}},
        {"input slot being set",
         1,
         true,
         {PdV<DtDuplex>(PdDuplex_e::kTrue)},
         {{PdMediaDataConstraintDuplex, {sc_type3}}},
         {PdV<DtDuplex>(PdDuplex_e::kFalse), PdV<DtInputSlot>(PdInputSlot_e::kTray2)}},
        {"face down to face up",
         1,
         true,
         {PdV<DtFaceUp>(PdFaceUp_e::kFalse)},
         {{PdMediaDataConstraintFaceDown, {sc_type3}}},
         {PdV<DtFaceUp>(PdFaceUp_e::kTrue)}},
        {"header page",
         1,
         true,
         {PdV<DtHeaderPage>(PdHeaderPage_e::kTray2)},
         {{PdMediaDataConstraintHeaderPage, {sc_type3}}},
         {PdV<DtHeaderPage>(PdHeaderPage_e::kOff)}},
        {"back cover on the bypass tray",
         1,
         true,
         {PdV<DtBackCoverTray>(PdBackCoverTray_e::kMBT)},
         {{PdMediaDataConstraintBackCover, {sc_type3}}},
         {PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone)}},
        {"crease without fold",
         1,
         true,
         {PdV<DtCrease>(PdCrease_e::k2Pieces)},
         {{PdMediaDataConstraintCreaseWithoutFold, {sc_type3}}},
         {PdV<DtCrease>(PdCrease_e::kOff)}},
        {"crease with multi letter fold",
         1,
         true,
         {PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtCrease>(PdCrease_e::k4Pieces)},
         {{PdMediaDataConstraintMultiLetterFoldCrease, {sc_type3}}},
         {PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtCrease>(PdCrease_e::kOff)}},
        {"stitch with crease",
         1,
         true,
         {PdV<DtStitch>(PdStitch_e::k4Positions), PdV<DtCrease>(PdCrease_e::k1Piece)},
         {{PdMediaDataConstraintStitchCrease, {sc_type3}}},
         {PdV<DtStitch>(PdStitch_e::k4Positions), PdV<DtCrease>(PdCrease_e::kOff)}},
        {"four holes",
         1,
         true,
         {PdV<DtPunch>(PdPunch_e::k4Holes)},
         {{PdMediaDataConstraintPunch4Holes, {sc_type3}}},
         {PdV<DtPunch>(PdPunch_e::kNone)}},
        {"other hole pattern's list",
         1,
         true,
         {PdV<DtPunch>(PdPunch_e::k3Holes)},
         {{PdMediaDataConstraintPunch4Holes, {sc_type3}}},
         {PdV<DtPunch>(PdPunch_e::k3Holes)}},
        {"perfect binding",
         1,
         true,
         {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)},
         {{PdMediaDataConstraintPerfectBind, {sc_type3}}},
         {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)}},
        {"second stacker's main tray",
         1,
         true,
         {PdV<DtOutputBin>(PdOutputBin_e::kStacker2Main)},
         {{PdMediaDataConstraintOutputBinStacker, {sc_type3}}},
         {PdV<DtOutputBin>(PdOutputBin_e::kAuto)}},
        {"glossy",
         1,
         true,
         {PdV<DtGlossy>(PdGlossy_e::kTrue)},
         {{PdMediaDataConstraintGlossy, {sc_type3}}},
         {PdV<DtGlossy>(PdGlossy_e::kFalse)}},
        // The Z-fold goes first; the staple check then sees no Z-fold and drops the staple.
        {"z-fold and staple both forbidden",
         1,
         true,
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtStaple>(PdStaple_e::k2Staples)},
         {{PdMediaDataConstraintStapleZFold, {sc_type3}},
          {PdMediaDataConstraintStaple, {sc_type3}}},
         {PdV<DtFold>(PdFold_e::kNone), PdV<DtStaple>(PdStaple_e::kNone)}},
        {"z-fold keeps its staple",
         1,
         true,
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtStaple>(PdStaple_e::k2Staples)},
         {{PdMediaDataConstraintStaple, {sc_type3}}},
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtStaple>(PdStaple_e::k2Staples)}},
        {"z-fold alone",
         1,
         true,
         {PdV<DtFold>(PdFold_e::kZFold)},
         {{PdMediaDataConstraintZFold, {sc_type3}}},
         {PdV<DtFold>(PdFold_e::kNone)}},
        {"z-fold with a staple skips the z-fold list",
         1,
         true,
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtStaple>(PdStaple_e::k1StapleLeft)},
         {{PdMediaDataConstraintZFold, {sc_type3}}},
         {PdV<DtFold>(PdFold_e::kZFold), PdV<DtStaple>(PdStaple_e::k1StapleLeft)}},
        // After duplex moved the job, the punch check tests the automatic tray's media.
        {"later checks see the automatic tray",
         1,
         false,
         {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtPunch>(PdPunch_e::k2Holes)},
         {{PdMediaDataConstraintDuplex, {sc_type3}},
          {PdMediaDataConstraintPunch2Holes, {sc_type1}}},
         {PdV<DtDuplex>(PdDuplex_e::kTrue), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
          PdV<DtPunch>(PdPunch_e::kNone)}},
    };
    for (auto const& c : cases) {
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                              .Set<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine)
                              .Set<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(c.autoType))
                              .Build();
        for (auto const& s : c.settings) PdSetMemberNumber(core, s.Member(), s.Number());
        std::list<PdMediaCatalogueOverride> overrides;
        for (auto const& f : c.forbidden) overrides.emplace_back(f.kind, f.rows);
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        if (c.bSlotOnStack) params.m_stack.push_back(core.Member<DtInputSlot>());
        const std::size_t nStack = params.m_stack.size();

        CheckMediaDataConstraints(core, params);

        for (auto const& e : c.expected) {
            EXPECT_EQ(PdGetMemberNumber(core, e.Member()), e.Number()) << c.name << " " << e.Name();
        }
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

TEST(CheckMediaDataConstraints, SettingOnTheStackStaysOn) {
    PdMediaCatalogueOverride const duplex(PdMediaDataConstraintDuplex, {sc_type3});
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtDuplex>(PdDuplex_e::kTrue)
                          .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                          .Set<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine)
                          .Set<DtMediaTypeAuto>(PdMediaTypeAuto_e::kFine)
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
