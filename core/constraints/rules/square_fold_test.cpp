// The rules of square folding and its strength: in the unit tests every other rule body holds to
// the generic body; the chain tests run the same cases through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"

namespace {

using SquareFoldHold = PdHoldOtherRuleBodies<DtSquareFold, DtSquareFoldStrength>;

namespace crease = pd_enum_Crease;
namespace poster = pd_enum_PosterPrint;
namespace squareFold = pd_enum_SquareFold;
namespace strength = pd_enum_SquareFoldStrength;
namespace stitch = pd_enum_Stitch;

PdInstallableOptions const kSquare_fold_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();

// Square folding and a stitch; the strength starts at "Normal".
PdCoreData SquareFoldJob(PdSquareFold_e squareFoldBefore) {
    return PdA4Job()
        .Set<DtSquareFold>(squareFoldBefore)
        .Set<DtStitch>(stitch::k2Positions)
        .Set<DtSquareFoldStrength>(strength::kNormal)
        .Build();
}

PD_RULE_TEST(SquareFoldRules, RowsOfTheFoldAndItsStrength, SquareFoldHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdRowCaseOf<PdSquareFold_e> const foldCases[] = {
        // The Part's edge cases first.
        {"three creases off", squareFold::kTrue, "Crease", crease::k3Pieces, crease::kOff},
        {"a stitch comes on", squareFold::kTrue, "Stitch", stitch::kNone, stitch::k2Positions},
        {"poster printing off", squareFold::kTrue, "PosterPrint", poster::kDivided, poster::kOff},
        {"no post inserter: its covers stay", squareFold::kTrue, "PIFrontCoverTray",
         PdPIFrontCoverTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray1},
        {"off: a strong fold back to normal", squareFold::kFalse, "SquareFoldStrength",
         strength::kStrong, strength::kNormal},
        {"off: normal stays", squareFold::kFalse, "SquareFoldStrength", strength::kNormal,
         strength::kNormal},
        // Every further row.
        {"one crease off", squareFold::kTrue, "Crease", crease::k1Piece, crease::kOff},
        {"four creases off", squareFold::kTrue, "Crease", crease::k4Pieces, crease::kOff},
        {"post inserter front cover off", squareFold::kTrue, "PIFrontCoverTray",
         PdPIFrontCoverTray_e::kPITray2, PdPIFrontCoverTray_e::kNone, &kSquare_fold_postInserter},
        {"post inserter back cover off", squareFold::kTrue, "PIBackCoverTray",
         PdPIBackCoverTray_e::kPITray1, PdPIBackCoverTray_e::kNone, &kSquare_fold_postInserter},
        {"a four-position stitch stays", squareFold::kTrue, "Stitch", stitch::k4Positions,
         stitch::k4Positions},
        {"central poster off", squareFold::kTrue, "PosterPrint", poster::kCentral, poster::kOff},
        {"centre divided poster off", squareFold::kTrue, "PosterPrint", poster::kCentralDivided,
         poster::kOff},
        {"on: the strength stays", squareFold::kTrue, "SquareFoldStrength", strength::kWeak2,
         strength::kWeak2},
        {"off: weakest back to normal", squareFold::kFalse, "SquareFoldStrength", strength::kWeak2,
         strength::kNormal},
        {"off: strongest back to normal", squareFold::kFalse, "SquareFoldStrength",
         strength::kStrong2, strength::kNormal},
        {"off leaves the creases", squareFold::kFalse, "Crease", crease::k2Pieces,
         crease::k2Pieces},
        // Bad input: a value beyond the options matches no row.
        {"square fold 2 leaves the creases", PdEnumOfNumber<PdSquareFold_e>(2), "Crease",
         crease::k2Pieces, crease::k2Pieces},
        {"square fold 2 leaves the strength", PdEnumOfNumber<PdSquareFold_e>(2),
         "SquareFoldStrength", strength::kWeak, strength::kWeak},
    };
    for (auto const& c : foldCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = PdWithValues(
            SquareFoldJob(c.value == squareFold::kTrue ? squareFold::kFalse : squareFold::kTrue),
            {{c.target, c.from}});
        PdCheckRowCaseOrChain<DtSquareFold>(unit, start, c.value, c.target, c.from, c.to,
                                            c.options);
    }
    PdRowCaseOf<PdSquareFoldStrength_e> const strengthCases[] = {
        {"weak switches square folding on", strength::kWeak, "SquareFold", squareFold::kFalse,
         squareFold::kTrue},
        {"weakest switches it on", strength::kWeak2, "SquareFold", squareFold::kFalse,
         squareFold::kTrue},
        {"strong switches it on", strength::kStrong, "SquareFold", squareFold::kFalse,
         squareFold::kTrue},
        {"strongest switches it on", strength::kStrong2, "SquareFold", squareFold::kFalse,
         squareFold::kTrue},
        {"normal leaves it off", strength::kNormal, "SquareFold", squareFold::kFalse,
         squareFold::kFalse},
        {"strength 5 leaves it off", PdEnumOfNumber<PdSquareFoldStrength_e>(5), "SquareFold",
         squareFold::kFalse, squareFold::kFalse},
        {"strength 255 leaves it off", PdEnumOfNumber<PdSquareFoldStrength_e>(255), "SquareFold",
         squareFold::kFalse, squareFold::kFalse},
    };
    for (auto const& c : strengthCases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start =
            PdWithValues(SquareFoldJob(squareFold::kFalse), {{c.target, c.from}});
        PdCheckRowCaseOrChain<DtSquareFoldStrength>(unit, start, c.value, c.target, c.from, c.to,
                                                    c.options);
    }
}

// Choosing a strength while square folding is off runs the square fold's rules in the chain.
PD_RULE_TEST(SquareFoldRules, AStrengthBringsTheSquareFoldsRules, SquareFoldHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = PdCoreDataBuilder(SquareFoldJob(squareFold::kFalse))
                                 .Set<DtStitch>(stitch::kNone)
                                 .Set<DtCrease>(crease::k2Pieces)
                                 .Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtSquareFoldStrength>(path, start, strength::kWeak);
        if (unit) {
            EXPECT_EQ(
                PdDescribeDifferences(PdWith(after, {PdV<DtSquareFold>(squareFold::kTrue),
                                                     PdV<DtCrease>(crease::kOff),
                                                     PdV<DtSquareFoldStrength>(strength::kWeak)}),
                                      after),
                "");
        }
    }
}

PD_RULE_TEST(SquareFoldRules, PaperSizesSquareFoldingTakes, SquareFoldHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCheckSizeRepairs<DtSquareFold>(unit, PdPaperSizeConstraintSquareFold,
                                     PdA4Job().Set<DtStitch>(stitch::k2Positions).Build(),
                                     {squareFold::kTrue});
}

PD_RULE_TEST(SquareFoldRules, MediaItCannotFoldEndIt, SquareFoldHold) {
    PdAllowEverySizeAndMedium const allowed;
    constexpr unsigned int gloss = PdNumberOf(PdMediaTypeTray1_e::kGlossLaser);
    PdMediaCatalogueOverride const noGloss(PdMediaDataConstraintSquareFold, {{gloss, 11, 14, 2}});
    PdCoreData const start = PdA4Job()
                                 .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                                 .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(gloss))
                                 .Set<DtStitch>(stitch::k2Positions)
                                 .Set<DtSquareFoldStrength>(strength::kStrong)
                                 .Build();
    for (bool const bSlotOnStack : {false, true}) {
        SCOPED_TRACE(bSlotOnStack ? "tray being set" : "tray free");
        PdRuleRunInputs inputs;
        if (bSlotOnStack) inputs.beingSet = {&PdGetCoreDataMember<DtInputSlot>()};
        // Given up, the nested run with "False" brings the strength back to "Normal".
        PdValues const expected = bSlotOnStack
                                      ? PdValues{PdV<DtSquareFold>(squareFold::kFalse),
                                                 PdV<DtSquareFoldStrength>(strength::kNormal),
                                                 PdV<DtInputSlot>(PdInputSlot_e::kTray1)}
                                      : PdValues{PdV<DtSquareFold>(squareFold::kTrue),
                                                 PdV<DtSquareFoldStrength>(strength::kStrong),
                                                 PdV<DtInputSlot>(PdInputSlot_e::kAuto)};
        for (PdRulePath const path : kRulePaths) {
            PdCoreData const after =
                PdRunOnPath<DtSquareFold>(path, start, squareFold::kTrue, inputs);
            if (unit) {
                EXPECT_EQ(PdDescribeDifferences(PdWith(after, expected), after), "");
            }
        }
    }
}

}  // namespace
