// The rules of square folding and its strength: in the unit tests every other rule body holds to
// the generic body; the chain tests run the same cases through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"

namespace {

using SquareFoldHold = PdHoldOtherRuleBodies<DtSquareFold, DtSquareFoldStrength>;

// The two cover rows carry the condition PdPostInserterInstalled, so the cases that expect a cover
// to go pass these options. The same kind of change without them must leave the cover as it is.
PdInstallableOptions const kSquare_fold_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();

// Square folding and a stitch; the strength starts at "Normal".
PdCoreData SquareFoldJob(PdSquareFold_e squareFoldBefore) {
    // A two-position stitch already suits the fold, so the stitch row has nothing to do unless a
    // case lays "no stitch" over this job. That way a case sees only the change it names.
    return PdA4Job()
        .Set<DtSquareFold>(squareFoldBefore)
        .Set<DtStitch>(PdStitch_e::k2Positions)
        .Set<DtSquareFoldStrength>(PdSquareFoldStrength_e::kNormal)
        .Build();
}

// Setting the fold to "True" runs kSquareFoldRows, setting it to "False" runs kStrengthRows, and
// choosing a strength runs kSquareFoldNeededRows; the two tables here cover the three row lists.
PD_RULE_TEST(SquareFoldRules, RowsOfTheFoldAndItsStrength, SquareFoldHold) {
    // The fold's rules also resolve the paper size and the media between their two row lists. This
    // has to stay in scope for the whole test, so that those two steps add no changes of their
    // own.
    PdAllowEverySizeAndMedium const allowed;
    // An entry gives the value being set, one other setting before the change and the same setting
    // after it; where both are equal, no row may fire. With "True", k3Pieces is one of kCreasesOn
    // and ends at kOff, while a stitch at k4Positions is not the kNone that the stitch row looks
    // for and stays.
    PdRowCase<DtSquareFold> const foldCases[] = {
        // What a square fold switches on and off, and its strength once it is off, first.
        {"three creases off", PdSquareFold_e::kTrue, PdV<DtCrease>(PdCrease_e::k3Pieces),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"a stitch comes on", PdSquareFold_e::kTrue, PdV<DtStitch>(PdStitch_e::kNone),
         PdV<DtStitch>(PdStitch_e::k2Positions)},
        {"poster printing off", PdSquareFold_e::kTrue,
         PdV<DtPosterPrint>(PdPosterPrint_e::kDivided), PdV<DtPosterPrint>(PdPosterPrint_e::kOff)},
        {"no post inserter: its covers stay", PdSquareFold_e::kTrue,
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1)},
        {"off: a strong fold back to normal", PdSquareFold_e::kFalse,
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kStrong),
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kNormal)},
        {"off: normal stays", PdSquareFold_e::kFalse,
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kNormal),
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kNormal)},
        // Every further row.
        {"one crease off", PdSquareFold_e::kTrue, PdV<DtCrease>(PdCrease_e::k1Piece),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"four creases off", PdSquareFold_e::kTrue, PdV<DtCrease>(PdCrease_e::k4Pieces),
         PdV<DtCrease>(PdCrease_e::kOff)},
        {"post inserter front cover off", PdSquareFold_e::kTrue,
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone), &kSquare_fold_postInserter},
        {"post inserter back cover off", PdSquareFold_e::kTrue,
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone), &kSquare_fold_postInserter},
        {"a four-position stitch stays", PdSquareFold_e::kTrue,
         PdV<DtStitch>(PdStitch_e::k4Positions), PdV<DtStitch>(PdStitch_e::k4Positions)},
        {"central poster off", PdSquareFold_e::kTrue, PdV<DtPosterPrint>(PdPosterPrint_e::kCentral),
         PdV<DtPosterPrint>(PdPosterPrint_e::kOff)},
        {"centre divided poster off", PdSquareFold_e::kTrue,
         PdV<DtPosterPrint>(PdPosterPrint_e::kCentralDivided),
         PdV<DtPosterPrint>(PdPosterPrint_e::kOff)},
        {"on: the strength stays", PdSquareFold_e::kTrue,
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kWeak2),
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kWeak2)},
        {"off: weakest back to normal", PdSquareFold_e::kFalse,
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kWeak2),
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kNormal)},
        {"off: strongest back to normal", PdSquareFold_e::kFalse,
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kStrong2),
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kNormal)},
        {"off leaves the creases", PdSquareFold_e::kFalse, PdV<DtCrease>(PdCrease_e::k2Pieces),
         PdV<DtCrease>(PdCrease_e::k2Pieces)},
        // Bad input: a value beyond the options matches no row.
        {"square fold 2 leaves the creases", PdEnumOfNumber<PdSquareFold_e>(2),
         PdV<DtCrease>(PdCrease_e::k2Pieces), PdV<DtCrease>(PdCrease_e::k2Pieces)},
        {"square fold 2 leaves the strength", PdEnumOfNumber<PdSquareFold_e>(2),
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kWeak),
         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kWeak)},
    };
    for (auto const& c : foldCases) {
        SCOPED_TRACE(c.what);
        // The fold starts at the opposite of the value being set, so that the run is a real
        // change: a case for "True" starts at "False", and one for "False" or for the number 2
        // starts at "True". The case's own value goes over the job last and so replaces the stitch
        // or strength set there.
        PdCoreData const start =
            PdWithValues(SquareFoldJob(c.value == PdSquareFold_e::kTrue ? PdSquareFold_e::kFalse
                                                                        : PdSquareFold_e::kTrue),
                         {c.from});
        PdCheckRowCaseOrChain<DtSquareFold>(unit, start, c.value, c.from, c.to, c.options);
    }
    // The row's key lists the strengths other than "Normal", so the four of them switch the fold
    // on. "Normal" and the numbers 5 and 255 are not in that list and leave the fold off.
    PdRowCase<DtSquareFoldStrength> const strengthCases[] = {
        {"weak switches square folding on", PdSquareFoldStrength_e::kWeak,
         PdV<DtSquareFold>(PdSquareFold_e::kFalse), PdV<DtSquareFold>(PdSquareFold_e::kTrue)},
        {"weakest switches it on", PdSquareFoldStrength_e::kWeak2,
         PdV<DtSquareFold>(PdSquareFold_e::kFalse), PdV<DtSquareFold>(PdSquareFold_e::kTrue)},
        {"strong switches it on", PdSquareFoldStrength_e::kStrong,
         PdV<DtSquareFold>(PdSquareFold_e::kFalse), PdV<DtSquareFold>(PdSquareFold_e::kTrue)},
        {"strongest switches it on", PdSquareFoldStrength_e::kStrong2,
         PdV<DtSquareFold>(PdSquareFold_e::kFalse), PdV<DtSquareFold>(PdSquareFold_e::kTrue)},
        {"normal leaves it off", PdSquareFoldStrength_e::kNormal,
         PdV<DtSquareFold>(PdSquareFold_e::kFalse), PdV<DtSquareFold>(PdSquareFold_e::kFalse)},
        {"strength 5 leaves it off", PdEnumOfNumber<PdSquareFoldStrength_e>(5),
         PdV<DtSquareFold>(PdSquareFold_e::kFalse), PdV<DtSquareFold>(PdSquareFold_e::kFalse)},
        {"strength 255 leaves it off", PdEnumOfNumber<PdSquareFoldStrength_e>(255),
         PdV<DtSquareFold>(PdSquareFold_e::kFalse), PdV<DtSquareFold>(PdSquareFold_e::kFalse)},
    };
    for (auto const& c : strengthCases) {
        SCOPED_TRACE(c.what);
        // The row only changes a fold that is "False", so the fold is off at the start of each
        // case, including those that expect it to stay off.
        PdCoreData const start = PdWithValues(SquareFoldJob(PdSquareFold_e::kFalse), {c.from});
        PdCheckRowCaseOrChain<DtSquareFoldStrength>(unit, start, c.value, c.from, c.to, c.options);
    }
}

// Choosing a strength while square folding is off runs the square fold's rules in the chain.
PD_RULE_TEST(SquareFoldRules, AStrengthBringsTheSquareFoldsRules, SquareFoldHold) {
    // The strength's row sets the fold through a nested run, and the fold's own size and media
    // steps run there too.
    PdAllowEverySizeAndMedium const allowed;
    // Both values clash with a square fold, so its stitch row and its crease row each have work to
    // do once the strength has switched the fold on.
    PdCoreData const start = PdCoreDataBuilder(SquareFoldJob(PdSquareFold_e::kFalse))
                                 .Set<DtStitch>(PdStitch_e::kNone)
                                 .Set<DtCrease>(PdCrease_e::k2Pieces)
                                 .Build();
    for (PdRulePath const path : kRulePaths) {
        // Each path starts from the same job. Setting kWeak matches kSquareFoldNeededRows, which
        // turns the fold to "True"; the fold's body then takes the two creases back to kOff, and
        // the strength must still be kWeak at the end.
        PdCoreData const after =
            PdRunOnPath<DtSquareFoldStrength>(path, start, PdSquareFoldStrength_e::kWeak);
        if (unit) {
            // The expected values are laid over the result itself, so the difference is empty
            // exactly when the listed settings already hold them. Settings that are not listed are
            // not compared.
            EXPECT_EQ(PdDescribeDifferences(
                          PdWith(after, {PdV<DtSquareFold>(PdSquareFold_e::kTrue),
                                         PdV<DtCrease>(PdCrease_e::kOff),
                                         PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kWeak)}),
                          after),
                      "");
        }
    }
}

PD_RULE_TEST(SquareFoldRules, PaperSizesSquareFoldingTakes, SquareFoldHold) {
    PdAllowEverySizeAndMedium const allowed;
    // The stitch is there from the start, so the size repair is not mixed with a stitch coming on.
    // "True" is the only value listed because the size rule asks SquareFolding, which holds for no
    // other value.
    PdCheckSizeRepairs<DtSquareFold>(unit, PdPaperSizeConstraintSquareFold,
                                     PdA4Job().Set<DtStitch>(PdStitch_e::k2Positions).Build(),
                                     {PdSquareFold_e::kTrue});
}

// When the medium does not suit the fold, the rules either move the job off the tray or give the
// fold up; which of the two happens depends on whether the input slot may still change.
PD_RULE_TEST(SquareFoldRules, MediaItCannotFoldEndIt, SquareFoldHold) {
    PdAllowEverySizeAndMedium const allowed;
    constexpr unsigned int gloss = PdNumberOf(PdMediaTypeTray1_e::kGlossLaser);
    // This uses the constraint that the fold passes to ResolveMediaDataConstraint, so the gloss
    // medium is refused for the fold. It is declared after `allowed` and therefore goes out of
    // scope before it.
    PdMediaCatalogueOverride const noGloss(PdMediaDataConstraintSquareFold, {{gloss, 11, 14, 2}});
    // The strength is "Strong" so that giving the fold up leaves a trace: a nested run with
    // "False" moves it to "Normal", while a fold that is kept leaves it alone.
    PdCoreData const start = PdA4Job()
                                 .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                                 .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(gloss))
                                 .Set<DtStitch>(PdStitch_e::k2Positions)
                                 .Set<DtSquareFoldStrength>(PdSquareFoldStrength_e::kStrong)
                                 .Build();
    // With the tray free, the slot moves to kAuto and the fold stays on. With the tray being set,
    // the slot must keep kTray1, so the fold goes back to "False".
    for (bool const bSlotOnStack : {false, true}) {
        SCOPED_TRACE(bSlotOnStack ? "tray being set" : "tray free");
        PdRuleRunInputs inputs;
        // Listing the input slot here makes the run behave as if it had been started from a change
        // of that slot, which the media rule may then not change again.
        if (bSlotOnStack) inputs.beingSet = {&PdGetCoreDataMember<DtInputSlot>()};
        // Given up, the nested run with "False" brings the strength back to "Normal".
        PdValues const expected =
            bSlotOnStack ? PdValues{PdV<DtSquareFold>(PdSquareFold_e::kFalse),
                                    PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kNormal),
                                    PdV<DtInputSlot>(PdInputSlot_e::kTray1)}
                         : PdValues{PdV<DtSquareFold>(PdSquareFold_e::kTrue),
                                    PdV<DtSquareFoldStrength>(PdSquareFoldStrength_e::kStrong),
                                    PdV<DtInputSlot>(PdInputSlot_e::kAuto)};
        for (PdRulePath const path : kRulePaths) {
            // The inputs go in with the change, so both paths see the same set of members being
            // set.
            PdCoreData const after =
                PdRunOnPath<DtSquareFold>(path, start, PdSquareFold_e::kTrue, inputs);
            if (unit) {
                EXPECT_EQ(PdDescribeDifferences(PdWith(after, expected), after), "");
            }
        }
    }
}

}  // namespace
