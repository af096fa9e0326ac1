// The staple rule's media checks: the tray in use holds a medium ("Fine" paper) that one list
// forbids; with a usable Z-fold stapling folds, without one the staple gives way, and a Z-fold
// gives way on media it cannot take.

// clang-format off
#include <gtest/gtest.h>

#include <string>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/finishing_test_support.h"
#include "core/model/testing/case_value.h"
#include "core/constraints/testing/record_builder.h"

namespace {

// The same number fills the tray's media type, the automatic media type and the forbidding list,
// so "Fine" must have one number in all of them for the cases to meet the constraint.
constexpr unsigned int kStaple_media_nFine = PdNumberOf(PdMediaTypeAuto_e::kFine);
// Never put on the forbidding list, so a move to the automatic tray leaves this media wish in
// place.
constexpr unsigned int sc_nPlain = PdNumberOf(PdMediaTypeAuto_e::kPlain);

// With this folder installed the staple check takes its fold branch: the fold is changed and the
// staple stays.
PdInstallableOptions const kZFoldUsable =
    PdInstallableOptionsBuilder().Set<DtMultiFolder>(PdMultiFolder_e::kCV_MF10).Build();
// No options set, which differs from a null pointer: the check still runs, and it takes the branch
// where the staple can give way.
PdInstallableOptions const kNoZFold = PdInstallableOptionsBuilder().Build();

// One run of the staple rule. A null options pointer skips the stapling check altogether, but the
// Z-fold check still runs, as the cases that start with a Z-fold show.
struct MediaCase {
    char const* what;
    // Given as enum numbers: staple 0 is no staple; fold 0 is none, 1 the centre fold and 2 the
    // Z-fold.
    unsigned int staple, fold;
    PdInstallableOptions const* options;
    PdMediaDataConstraint_e kind;  // the list that forbids "Fine"
    unsigned int autoType;
    // Members treated as being set while the rule runs. They decide who gives way: staple 2 with a
    // usable Z-fold normally changes the fold, but with "Fold" listed here the tray moves to
    // automatic instead.
    std::vector<char const*> onStack;
    // Member names separated by spaces; an empty string means that nothing but the staple itself
    // may change.
    char const* changed;  // against the record with the new staple, in record order
    // Final values to check. A member may appear here without being in the changed list, as the
    // centre fold does to show that it was kept.
    std::vector<PdCaseValue> values;
};

TEST(StapleRule, MediaChecksFoldGiveWayOrMoveToTheAutomaticTray) {
    // Both guards are named objects so that they last until the test ends; an unnamed temporary
    // would be gone before the first case ran.
    PdHoldOtherRuleBodies<DtStaple> const hold;
    PdAllowEverySizeAndMedium const allowed;
    // In the first case staple 2 meets fold 0 on "Fine" paper, so the fold becomes a Z-fold. The
    // Z-fold check that follows asks a different list, which this case does not fill, and the fold
    // stays.
    MediaCase const cases[] = {
        // Z-fold media, a fold or tray being chosen, and media wishes dropped, first.
        {"Z-fold usable: right corner folds", 2, 0, &kZFoldUsable, PdMediaDataConstraintStaple, kStaple_media_nFine, {}, "Fold", {PdV<DtFold>(PdFold_e::kZFold)}},
        {"Z-fold usable: left corner folds", 1, 0, &kZFoldUsable, PdMediaDataConstraintStaple, kStaple_media_nFine, {}, "Fold", {PdV<DtFold>(PdFold_e::kZFold)}},
        {"fold being set: automatic tray, forbidden wish dropped", 2, 0, &kZFoldUsable, PdMediaDataConstraintStaple, kStaple_media_nFine, {"Fold"}, "InputSlot MediaTypeAuto", {PdV<DtInputSlot>(PdInputSlot_e::kAuto), PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
        {"no Z-fold, tray being chosen: staple off", 2, 0, &kNoZFold, PdMediaDataConstraintStaple, kStaple_media_nFine, {"InputSlot"}, "Staple", {PdV<DtStaple>(PdStaple_e::kNone)}},
        {"no Z-fold, staple set: automatic tray", 2, 0, &kNoZFold, PdMediaDataConstraintStaple, kStaple_media_nFine, {}, "InputSlot MediaTypeAuto", {PdV<DtInputSlot>(PdInputSlot_e::kAuto), PdV<DtMediaTypeAuto>(PdMediaTypeAuto_e::kNoSet)}},
        {"automatic media allowed: only the tray moves", 2, 0, &kNoZFold, PdMediaDataConstraintStaple, sc_nPlain, {}, "InputSlot", {PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        {"no wish for a type: nothing to drop", 2, 0, &kNoZFold, PdMediaDataConstraintStaple, 0, {}, "InputSlot", {PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        {"Z-fold without staple on unsuitable media: fold off", 0, 2, nullptr, PdMediaDataConstraintZFold, kStaple_media_nFine, {}, "Fold", {PdV<DtFold>(PdFold_e::kNone)}},
        // Every further check.
        {"without installed options stapling keeps its media", 2, 0, nullptr, PdMediaDataConstraintStaple, kStaple_media_nFine, {}, "", {}},
        {"tray media being set: staple off", 4, 0, &kNoZFold, PdMediaDataConstraintStaple, kStaple_media_nFine, {"MediaTypeTray2"}, "Staple", {PdV<DtStaple>(PdStaple_e::kNone)}},
        {"Z-fold usable, tray media being set: fold", 4, 0, &kZFoldUsable, PdMediaDataConstraintStaple, kStaple_media_nFine, {"MediaTypeTray2"}, "Fold", {PdV<DtFold>(PdFold_e::kZFold)}},
        {"centre fold being set: automatic tray", 5, 1, &kZFoldUsable, PdMediaDataConstraintStaple, kStaple_media_nFine, {"Fold"}, "InputSlot MediaTypeAuto", {PdV<DtFold>(PdFold_e::kCenterFold), PdV<DtInputSlot>(PdInputSlot_e::kAuto)}},
        {"stapled Z-fold on unsuitable media: fold off", 1, 2, nullptr, PdMediaDataConstraintStapleZFold, kStaple_media_nFine, {}, "Fold", {PdV<DtFold>(PdFold_e::kNone)}},
        {"stapled Z-fold ignores the list without staple", 1, 2, nullptr, PdMediaDataConstraintZFold, kStaple_media_nFine, {}, "", {}},
        {"Z-fold without staple ignores the stapled list", 0, 2, nullptr, PdMediaDataConstraintStapleZFold, kStaple_media_nFine, {}, "", {}},
        {"stapled Z-fold being set: automatic tray", 7, 2, &kZFoldUsable, PdMediaDataConstraintStapleZFold, kStaple_media_nFine, {"Fold"}, "InputSlot MediaTypeAuto", {PdV<DtFold>(PdFold_e::kZFold)}},
        {"staple beyond the list: no check", 9, 0, &kNoZFold, PdMediaDataConstraintStaple, kStaple_media_nFine, {}, "", {}},
    };
    for (MediaCase const& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case and dropped at the end of the pass, so a list filled for one
        // case does not carry over to the next.
        PdMediaCatalogueOverride const noFine(c.kind, {{kStaple_media_nFine, 11, 14, 2}});
        // The starting staple always differs from the requested one: 4 when the case asks for 0,
        // otherwise 0. Each run is therefore a real change of the staple.
        PdCoreData const start = PdCoreDataBuilder()
                                     .Set<DtStaple>(PdValueOfNumber<DtStaple>(c.staple == 0 ? 4 : 0))
                                     .Set<DtFold>(PdValueOfNumber<DtFold>(c.fold))
                                     .Set<DtBinding>(PdBinding_e::kTop)
                                     .Set<DtInputSlot>(PdInputSlot_e::kTray2)
                                     .Set<DtMediaTypeTray2>(PdValueOfNumber<DtMediaTypeTray2>(kStaple_media_nFine))
                                     .Set<DtMediaTypeAuto>(PdValueOfNumber<DtMediaTypeAuto>(c.autoType))
                                     .Build();
        PdCoreData const after =
            PdRunFinishingChange<DtStaple>(start, c.staple, {c.options, c.onStack});
        // The baseline already holds the requested staple, so an accepted staple is no difference.
        // If the rule takes it back, as when staple 2 ends as 0, "Staple" shows up in the list.
        PdCoreData const stapled = PdCoreDataBuilder(start).Set<DtStaple>(PdValueOfNumber<DtStaple>(c.staple)).Build();
        EXPECT_EQ(PdDescribeDifferences(stapled, after), c.changed);
        // The comparison above gives only names; this loop checks the values reached, and the
        // member name in the message tells which one failed.
        for (PdCaseValue const& v : c.values) {
            EXPECT_EQ(PdGetMemberNumber(after, v.Member()), v.Number()) << v.Name();
        }
    }
}

}  // namespace
// clang-format on
