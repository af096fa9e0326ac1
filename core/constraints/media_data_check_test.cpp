/*
 * Tests the media data check with forced media lists, so that the kind under test does not depend
 * on the built-in catalogue. Jobs start on tray 2 with media type 3, and putting the input slot on
 * the stack shuts off the move to the automatic tray. One table holds whole scenarios;
 * TheMediaChecks restates the checks as data, from which one parameterized test runs them with
 * their guards met and another with the guards turned. Two single tests cover a setting that may
 * not change and the fold that is checked twice.
 */
#include "core/constraints/media_data_check.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/numbered_entries.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/testing/case_value.h"

namespace {

// Forbids type 3, the type on tray 2 in these tests, whatever the other fields are. That holds as
// long as 11, 14 and 2 are the "any" markers of their fields.
constexpr MediaDataConstraint sc_type3{3, 11, 14, 2};
// Fits the automatic tray when autoType is 1, but not tray 2.
constexpr MediaDataConstraint sc_type1{1, 11, 14, 2};

// One forced list. The rows are given without the "any" row that the walk needs at the end, so
// supplying it is left to the override.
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
        // Compared with the forbidden type 3: with 1 the automatic tray can take the job over,
        // with 3 it is refused like tray 2.
        unsigned autoType;
        // True stands for a run from within the input slot's own rule: the slot may not change,
        // and the fallback is the only way out.
        bool bSlotOnStack;
        std::vector<PdCaseValue> settings;
        std::vector<Forbidden> forbidden;
        // Names just the settings of interest. PdCheckConstrainedChange looks at the change as a
        // whole.
        std::vector<PdCaseValue> expected;
    };
    // The first four cases take duplex through the branches of a check: medium allowed, automatic
    // tray usable, automatic tray forbidden, slot locked. The later ones, except the last, lock
    // the slot and look at the fallback or at how related rows affect each other.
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
        // kFine is number 3, the type that sc_type3 forbids. The automatic tray's type comes as a
        // number because it differs from case to case.
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                              .Set<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine)
                              .Set<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(c.autoType))
                              .Build();
        // Writing by number lets one list mix settings of different types.
        for (auto const& s : c.settings) PdSetMemberNumber(core, s.Member(), s.Number());
        // The overrides have to stay alive during the check and go away with the case, or they
        // would reach into the next one. A list keeps its elements in place while it grows, so an
        // override is not moved once it has been constructed.
        std::list<PdMediaCatalogueOverride> overrides;
        for (auto const& f : c.forbidden) overrides.emplace_back(f.kind, f.rows);
        // Copied after the case's settings are in, so that only the work of the check shows as a
        // difference.
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        // No installed options: the gates then take every fold and staple as one the printer can
        // make.
        PdConstrainedSetExParams params(changed, nullptr, core);
        // A setting on the stack counts as being set at the moment and is not touchable, which
        // blocks the move to the automatic tray.
        if (c.bSlotOnStack) params.m_stack.push_back(core.Member<DtInputSlot>());
        // Taken after the push, so it is 1 with a locked slot and 0 otherwise.
        const std::size_t nStack = params.m_stack.size();

        CheckMediaDataConstraints(core, params);

        for (auto const& e : c.expected) {
            EXPECT_EQ(PdGetMemberNumber(core, e.Member()), e.Number()) << c.name << " " << e.Name();
        }
        // The checker answers with a description of what is wrong; an empty text means that the
        // record and the list of changes agree.
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, nStack), "") << c.name;
    }
}

// Both ways out are closed. The slot may change, but the automatic tray holds the forbidden type
// too, and duplex itself is on the stack. The forbidden combination then stays, and no other
// setting is altered in its place.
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
    // The list has to stay empty as well: a setting reported as changed without a new value would
    // make callers react to nothing.
    EXPECT_TRUE(changed.empty());
}

// The checks as the table of the media data check gives them: check `first` onwards, one for each
// of `each`, while `also` holds; with the input slot being set, the fallback setting takes its
// value when the kind's list forbids the media of the tray in use. Each of `turned` turns the
// check's guard the other way (its other condition or its gate), and the check does not act.
struct MediaChecks {
    // Each value in `each` takes one number, counted up from here. Slit starts at 5 and has two
    // values, so the header page starts at 7; its seven values run to 13, and the front cover
    // starts at 14. When a value is added, the numbers of all later rows move. Number 45 is left
    // to the test of the repeated double parallel check.
    int first;
    // Each value is tested by itself, as a separate entry, so a failure points to a single check.
    std::vector<PdCaseValue> each;
    // Values that the record needs besides the one under test, such as a fold of none for a crease
    // without fold.
    std::vector<PdCaseValue> also;
    PdMediaDataConstraint_e kind;
    // The one setting expected to differ after the check, with its new value.
    PdCaseValue fallback;
    // Each inner list is one way to turn the guard. Rows without a guard leave this empty and give
    // no entry to the second parameterized test.
    std::vector<std::vector<PdCaseValue>> turned = {};
};

using MediaCheck = PdNumberedEntry<MediaChecks>;

// The entries refer back to their row by pointer, so the table has to outlive the tests and stay
// in place. The static vector, returned by reference, sees to both.
std::vector<MediaChecks> const& TheMediaChecks() {
    // Four values, so a crease row covers four check numbers: 27 to 30, 36 to 39, 40 to 43, 49 to
    // 52 and 53 to 56.
    auto const creases = PdVs<DtCrease>(
        {PdCrease_e::k1Piece, PdCrease_e::k2Pieces, PdCrease_e::k3Pieces, PdCrease_e::k4Pieces});
    // Seven values: 58 to 64 together with a Z-fold, and 65 to 71 without one.
    auto const staples =
        PdVs<DtStaple>({PdStaple_e::k1Staple, PdStaple_e::k1StapleLeft, PdStaple_e::k1StapleRight,
                        PdStaple_e::k2Staples, PdStaple_e::k2StaplesNarrow,
                        PdStaple_e::k2StaplesNormal, PdStaple_e::k2StaplesWide});
    auto const fold = [](PdFold_e f) { return PdV<DtFold>(f); };
    // Has three roles: the fallback of the fold checks, the condition of the crease without fold,
    // and the value that turns the guard of a crease that needs a multi fold.
    PdCaseValue const foldOff = fold(PdFold_e::kNone);
    PdCaseValue const zFold = fold(PdFold_e::kZFold);
    // Turns the guard of the two multi fold checks that want no crease, 35 and 44.
    PdCaseValue const creaseOn = PdV<DtCrease>(PdCrease_e::k1Piece);
    PdCaseValue const creaseOff = PdV<DtCrease>(PdCrease_e::kOff);
    // The fallback of the stitch check, and the value that turns the guard of the crease checks
    // that need a stitch.
    PdCaseValue const stitchOff = PdV<DtStitch>(PdStitch_e::kNone);
    PdCaseValue const punchOff = PdV<DtPunch>(PdPunch_e::kNone);
    PdCaseValue const binAuto = PdV<DtOutputBin>(PdOutputBin_e::kAuto);
    static std::vector<MediaChecks> const checks = {
        {1,
         {PdV<DtDuplex>(PdDuplex_e::kTrue)},
         {},
         PdMediaDataConstraintDuplex,
         PdV<DtDuplex>(PdDuplex_e::kFalse)},
        {2,
         {PdV<DtFaceUp>(PdFaceUp_e::kFalse)},
         {},
         PdMediaDataConstraintFaceDown,
         PdV<DtFaceUp>(PdFaceUp_e::kTrue)},
        {3,
         {PdV<DtOffsetCopies>(PdOffsetCopies_e::kTrue)},
         {},
         PdMediaDataConstraintOffset,
         PdV<DtOffsetCopies>(PdOffsetCopies_e::kFalse)},
        {4,
         {PdV<DtOffsetPages>(PdOffsetPages_e::kTrue)},
         {},
         PdMediaDataConstraintOffset,
         PdV<DtOffsetPages>(PdOffsetPages_e::kFalse)},
        {5,
         PdVs<DtSlit>({PdSlit_e::kAll, PdSlit_e::kFirstOnly}),
         {},
         PdMediaDataConstraintSlit,
         PdV<DtSlit>(PdSlit_e::kOff)},
        {7,
         PdVs<DtHeaderPage>({PdHeaderPage_e::kAuto, PdHeaderPage_e::kTray1, PdHeaderPage_e::kTray2,
                             PdHeaderPage_e::kTray3, PdHeaderPage_e::kTray4, PdHeaderPage_e::kTray5,
                             PdHeaderPage_e::kMBT}),
         {},
         PdMediaDataConstraintHeaderPage,
         PdV<DtHeaderPage>(PdHeaderPage_e::kOff)},
        {14,
         PdVs<DtFrontCoverTray>({PdFrontCoverTray_e::kTray1, PdFrontCoverTray_e::kTray2,
                                 PdFrontCoverTray_e::kTray3, PdFrontCoverTray_e::kTray4,
                                 PdFrontCoverTray_e::kTray5, PdFrontCoverTray_e::kMBT}),
         {},
         PdMediaDataConstraintFrontCover,
         PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone)},
        {20,
         PdVs<DtBackCoverTray>({PdBackCoverTray_e::kTray1, PdBackCoverTray_e::kTray2,
                                PdBackCoverTray_e::kTray3, PdBackCoverTray_e::kTray4,
                                PdBackCoverTray_e::kTray5, PdBackCoverTray_e::kMBT}),
         {},
         PdMediaDataConstraintBackCover,
         PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone)},
        {26, {fold(PdFold_e::kCenterFold)}, {}, PdMediaDataConstraintCenterFold, foldOff},
        {27,
         creases,
         {foldOff},
         PdMediaDataConstraintCreaseWithoutFold,
         creaseOff,
         {{fold(PdFold_e::kCenterFold)}}},
        {31, {fold(PdFold_e::kLetterFold)}, {}, PdMediaDataConstraintLetterFold, foldOff},
        {32, {fold(PdFold_e::kZigZag)}, {}, PdMediaDataConstraintZigZag, foldOff},
        {33, {fold(PdFold_e::kDoubleParallel)}, {}, PdMediaDataConstraintDoubleParallel, foldOff},
        {34, {fold(PdFold_e::kGateFold)}, {}, PdMediaDataConstraintGateFold, foldOff},
        {35,
         {fold(PdFold_e::kMultiLetterFold)},
         {creaseOff},
         PdMediaDataConstraintMultiLetterFold,
         foldOff,
         {{creaseOn}}},
        {36,
         creases,
         {fold(PdFold_e::kMultiLetterFold)},
         PdMediaDataConstraintMultiLetterFoldCrease,
         creaseOff,
         {{foldOff}}},
        {40,
         creases,
         {fold(PdFold_e::kMultiCenterFold)},
         PdMediaDataConstraintMultiCenterFoldCrease,
         creaseOff,
         {{foldOff}}},
        {44,
         {fold(PdFold_e::kMultiCenterFold)},
         {creaseOff},
         PdMediaDataConstraintMultiCenterFold,
         foldOff,
         {{creaseOn}}},
        {46,
         {PdV<DtSquareFold>(PdSquareFold_e::kTrue)},
         {},
         PdMediaDataConstraintSquareFold,
         PdV<DtSquareFold>(PdSquareFold_e::kFalse)},
        {47,
         PdVs<DtStitch>({PdStitch_e::k2Positions, PdStitch_e::k4Positions}),
         {},
         PdMediaDataConstraintStitch,
         stitchOff},
        {49,
         creases,
         {PdV<DtStitch>(PdStitch_e::k2Positions)},
         PdMediaDataConstraintStitchCrease,
         creaseOff,
         {{stitchOff}}},
        {53,
         creases,
         {PdV<DtStitch>(PdStitch_e::k4Positions)},
         PdMediaDataConstraintStitchCrease,
         creaseOff,
         {{stitchOff}}},
        {57,
         {PdV<DtTrim>(PdTrim_e::kTrue)},
         {},
         PdMediaDataConstraintTrim,
         PdV<DtTrim>(PdTrim_e::kFalse)},
        {58,
         staples,
         {zFold},
         PdMediaDataConstraintStapleZFold,
         foldOff,
         {{fold(PdFold_e::kCenterFold)}}},
        // Gate G1: with a Z-fold the printer can make, the staple stays.
        {65, staples, {}, PdMediaDataConstraintStaple, PdV<DtStaple>(PdStaple_e::kNone), {{zFold}}},
        // Gate G2: with a staple, the Z-fold stays.
        {72,
         {zFold},
         {},
         PdMediaDataConstraintZFold,
         foldOff,
         {{PdV<DtStaple>(PdStaple_e::k2Staples)}}},
        {73, {PdV<DtPunch>(PdPunch_e::k2Holes)}, {}, PdMediaDataConstraintPunch2Holes, punchOff},
        {74, {PdV<DtPunch>(PdPunch_e::k3Holes)}, {}, PdMediaDataConstraintPunch3Holes, punchOff},
        {75, {PdV<DtPunch>(PdPunch_e::k4Holes)}, {}, PdMediaDataConstraintPunch4Holes, punchOff},
        {76,
         {PdV<DtPunch>(PdPunch_e::kGBCStreampunch)},
         {},
         PdMediaDataConstraintGBCStreampunch,
         punchOff},
        {77,
         PdVs<DtPerfectBindMode>({PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port,
                                  PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1,
                                  PdPerfectBindMode_e::k3In1}),
         {},
         PdMediaDataConstraintPerfectBind,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {82,
         {PdV<DtRingBinding>(PdRingBinding_e::kTrue)},
         {},
         PdMediaDataConstraintRingBinding,
         PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
        {83,
         PdVs<DtOutputBin>({PdOutputBin_e::kStacker1Main, PdOutputBin_e::kStacker2Main}),
         {},
         PdMediaDataConstraintOutputBinStacker,
         binAuto},
        {85,
         {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain)},
         {},
         PdMediaDataConstraintOutputBinMultiFoldMain,
         binAuto},
        {86,
         {PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldSub)},
         {},
         PdMediaDataConstraintOutputBinMultiFoldSub,
         binAuto},
        {87,
         {PdV<DtGlossy>(PdGlossy_e::kTrue)},
         {},
         PdMediaDataConstraintGlossy,
         PdV<DtGlossy>(PdGlossy_e::kFalse)},
    };
    return checks;
}

// The job on tray 2, which holds media type 3, with the input slot being set.
PdCoreData OnTray2(std::vector<PdCaseValue> const& values) {
    // The automatic tray's type is not set here, since the callers lock the input slot and that
    // tray is not considered.
    PdCoreData core = PdCoreDataBuilder()
                          .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                          .Set<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine)
                          .Build();
    // A later value replaces an earlier one for the same setting, and CheckStart depends on this
    // order.
    for (PdCaseValue const& v : values) PdSetMemberNumber(core, v.Member(), v.Number());
    return core;
}

// The record of a check: its other condition, its value, then what turns its guard.
PdCoreData CheckStart(MediaCheck const& check) {
    std::vector<PdCaseValue> start = check.row->also;
    start.push_back(check.value);
    // Goes in last so that it wins. Check 27 starts with no fold and a crease of one piece; its
    // turned entry then writes a center fold over the empty one, and the crease without fold no
    // longer applies. An entry whose guard is not turned has nothing to add.
    start.insert(start.end(), check.turned.begin(), check.turned.end());
    return OnTray2(start);
}

// Adds nothing to the base class; the name ties the test below to its own set of entries.
class MediaCheckTest : public ::testing::TestWithParam<MediaCheck> {};

// Locks the slot, forbids type 3 for the check's kind and expects exactly one setting to move, to
// the row's fallback value.
TEST_P(MediaCheckTest, ItsListForbiddingTheMediaSendsTheFallbackToItsValue) {
    MediaCheck const& check = GetParam();
    MediaChecks const& row = *check.row;
    // The other kinds keep their built-in lists, so the result also depends on those allowing type
    // 3. For check 58 the Z-fold goes and the staple must stay, which holds because the staple
    // list refuses envelopes and not this type.
    PdMediaCatalogueOverride const forbidden(row.kind, {sc_type3});
    PdCoreData core = CheckStart(check);
    PdCoreData const before = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    params.m_stack.push_back(core.Member<DtInputSlot>());

    CheckMediaDataConstraints(core, params);

    // The wanted record is the starting one with just the fallback written, so any further change
    // made by the check counts as a failure.
    PdCoreData expected = before;
    PdSetMemberNumber(expected, row.fallback.Member(), row.fallback.Number());
    // Comparing two descriptions makes a failure print the real changes next to the wanted ones.
    // The next line then asks for equal records.
    EXPECT_EQ(PdDescribeDifferences(before, core), PdDescribeDifferences(before, expected));
    EXPECT_EQ(PdDescribeDifferences(expected, core), "");
    // The 1 is the depth of the stack after the slot was pushed.
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 1), "");
}

// Makes one test for each value of each row, so all seven header page trays run separately.
INSTANTIATE_TEST_SUITE_P(CheckMediaDataConstraints, MediaCheckTest,
                         ::testing::ValuesIn(PdEachEntry(TheMediaChecks())),
                         PdEntryTestName<MediaChecks>);

// A separate class, because the entries differ: here a check appears with its guard turned, and
// checks without a guard do not appear.
class MediaGuardTurnedTest : public ::testing::TestWithParam<MediaCheck> {};

// The list under test still forbids the medium, so the guard alone can hold the check back. For
// check 65 that is a Z-fold beside the staple, for check 72 a staple beside the Z-fold.
TEST_P(MediaGuardTurnedTest, ItsListForbiddingTheMediaChangesNothing) {
    MediaCheck const& check = GetParam();
    // Every other list allows the media: only the check's own list could act.
    std::list<PdMediaCatalogueOverride> others;
    // Covers all 37 kinds, which makes the kind count in the header matter: a kind beyond it would
    // keep its built-in list here.
    for (unsigned int kind = 0; kind < kMediaDataConstraintKinds; ++kind) {
        // No rows at all, so the kind allows every medium.
        others.emplace_back(static_cast<PdMediaDataConstraint_e>(kind),
                            std::vector<MediaDataConstraint>{});
    }
    // The loop has given this kind an empty list too, so the test has force only while the
    // override made last is the one found. It must therefore stay below the loop. It is also
    // destroyed before the others, in reverse order of construction.
    PdMediaCatalogueOverride const forbidden(check.row->kind, {sc_type3});
    PdCoreData core = CheckStart(check);
    PdCoreData const before = core;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    params.m_stack.push_back(core.Member<DtInputSlot>());

    CheckMediaDataConstraints(core, params);

    // Not even the fallback may move, and the list of changes must stay empty with it.
    EXPECT_EQ(PdDescribeDifferences(before, core), "");
    EXPECT_TRUE(changed.empty());
}

// Rows with an empty `turned` bring no test here; the guarded ones bring one for each of their
// values and ways of turning.
INSTANTIATE_TEST_SUITE_P(CheckMediaDataConstraints, MediaGuardTurnedTest,
                         ::testing::ValuesIn(PdEachTurnedEntry(TheMediaChecks())),
                         PdEntryTestName<MediaChecks>);

// Check 45: the double parallel fold is checked again after the others, on the tray they left.
TEST(CheckMediaDataConstraints, DoubleParallelFoldCheckedTwice) {
    // An empty list allows the medium, so the first check leaves the fold on and the second still
    // applies. If the fold were refused, it would be switched off and the second check would have
    // nothing to look at.
    PdMediaCatalogueOverride const allowed(PdMediaDataConstraintDoubleParallel, {});
    PdCoreData core = OnTray2({PdV<DtFold>(PdFold_e::kDoubleParallel)});
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    params.m_stack.push_back(core.Member<DtInputSlot>());
    CheckMediaDataConstraints(core, params);
    // Counts how often the list was fetched. An allowed medium needs one fetch for each check,
    // since the automatic tray is not asked about, so 2 means that both rows ran. Type 3 on tray 2
    // matters here: a medium that names nothing would be accepted before any fetch.
    EXPECT_EQ(allowed.Reads(), 2);
}

}  // namespace
