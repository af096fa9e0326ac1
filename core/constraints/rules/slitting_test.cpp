// The rule of slitting: in the unit tests every other rule body holds to the generic body, so
// each case shows what this rule decides; the chain tests run them through every rule.

#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/crease_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"

namespace {

using SlittingHold = PdHoldOtherRuleBodies<DtSlit>;

// The cover tray rows depend on the installed options, and the cases use three states: post
// inserter present, nothing installed, and no options given at all. Only the first lets slitting
// clear the trays.
PdInstallableOptions const kSlitting_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();
PdInstallableOptions const kSlitting_nothingInstalled = PdInstallableOptionsBuilder().Build();

PD_RULE_TEST(SlitRule, RowsTakeBackWhatSlittingExcludes, SlittingHold) {
    // Has to be a named object that lives until the end of the test. Size and media repairs are
    // thereby kept out, and a case shows the effect of the rows alone.
    PdAllowEverySizeAndMedium const allowed;
    // Each case gives the slit value, the setting before and after, and the installed options if
    // they matter. Equal values before and after mean that the setting must stay. Multi letter
    // fold shows why both slit values are needed: kAll keeps it, kFirstOnly turns it to kNone.
    // Slit 3 and slit 255 match no row, so punch and stacker bin survive.
    PdRowCase<DtSlit> const cases[] = {
        // The fold and trays that slitting all sheets or the cover only keeps, first.
        {"all sheets keep the multi letter fold", PdSlit_e::kAll,
         PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtFold>(PdFold_e::kMultiLetterFold)},
        {"cover only takes back the multi letter fold", PdSlit_e::kFirstOnly,
         PdV<DtFold>(PdFold_e::kMultiLetterFold), PdV<DtFold>(PdFold_e::kNone)},
        {"stacker 1 main goes", PdSlit_e::kAll, PdV<DtOutputBin>(PdOutputBin_e::kStacker1Main),
         PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"the multi folder's main tray stays", PdSlit_e::kAll,
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
         PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain)},
        {"no post inserter: its front cover stays", PdSlit_e::kAll,
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1), &kSlitting_nothingInstalled},
        {"options unknown: the back cover stays", PdSlit_e::kFirstOnly,
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)},
        // Every further row.
        {"two holes off", PdSlit_e::kAll, PdV<DtPunch>(PdPunch_e::k2Holes),
         PdV<DtPunch>(PdPunch_e::kNone)},
        {"streampunch off for the cover", PdSlit_e::kFirstOnly,
         PdV<DtPunch>(PdPunch_e::kGBCStreampunch), PdV<DtPunch>(PdPunch_e::kNone)},
        {"left staple off", PdSlit_e::kAll, PdV<DtStaple>(PdStaple_e::k1StapleLeft),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"corner staple off", PdSlit_e::kAll, PdV<DtStaple>(PdStaple_e::k1Staple),
         PdV<DtStaple>(PdStaple_e::kNone)},
        {"narrow staples off for the cover", PdSlit_e::kFirstOnly,
         PdV<DtStaple>(PdStaple_e::k2StaplesNarrow), PdV<DtStaple>(PdStaple_e::kNone)},
        {"ring binding off", PdSlit_e::kAll, PdV<DtRingBinding>(PdRingBinding_e::kTrue),
         PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
        {"ring binding off for the cover", PdSlit_e::kFirstOnly,
         PdV<DtRingBinding>(PdRingBinding_e::kTrue), PdV<DtRingBinding>(PdRingBinding_e::kFalse)},
        {"centre fold off", PdSlit_e::kAll, PdV<DtFold>(PdFold_e::kCenterFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"gate fold off for the cover", PdSlit_e::kFirstOnly, PdV<DtFold>(PdFold_e::kGateFold),
         PdV<DtFold>(PdFold_e::kNone)},
        {"multi centre fold stays", PdSlit_e::kAll, PdV<DtFold>(PdFold_e::kMultiCenterFold),
         PdV<DtFold>(PdFold_e::kMultiCenterFold)},
        {"perfect binding off", PdSlit_e::kAll, PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"perfect binding off for the cover", PdSlit_e::kFirstOnly,
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k3In1),
         PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
        {"stacker 2 sub goes for the cover", PdSlit_e::kFirstOnly,
         PdV<DtOutputBin>(PdOutputBin_e::kStacker2Sub), PdV<DtOutputBin>(PdOutputBin_e::kAuto)},
        {"post inserter front cover off", PdSlit_e::kAll,
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray2),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone), &kSlitting_postInserter},
        {"post inserter front cover off for the cover", PdSlit_e::kFirstOnly,
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone), &kSlitting_postInserter},
        {"post inserter back cover off", PdSlit_e::kAll,
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray1),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone), &kSlitting_postInserter},
        {"post inserter back cover off for the cover", PdSlit_e::kFirstOnly,
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2),
         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone), &kSlitting_postInserter},
        {"off keeps the staple", PdSlit_e::kOff, PdV<DtStaple>(PdStaple_e::k2Staples),
         PdV<DtStaple>(PdStaple_e::k2Staples)},
        // Bad input: slit values beyond the options match no row.
        {"slit 3 keeps the punch", PdEnumOfNumber<PdSlit_e>(3), PdV<DtPunch>(PdPunch_e::k3Holes),
         PdV<DtPunch>(PdPunch_e::k3Holes)},
        {"slit 255 keeps the stacker", PdEnumOfNumber<PdSlit_e>(255),
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto),
         PdV<DtOutputBin>(PdOutputBin_e::kStackerAuto)},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The job starts on the other side of the change: slitting is on before the kOff case and
        // off before all the others, so setting the value is a real change each time.
        PdCoreData const start = PdWithValues(
            PdA4Job()
                .Set<DtSlit>(c.value == PdSlit_e::kOff ? PdSlit_e::kAll : PdSlit_e::kOff)
                .Build(),
            {c.from});
        PdCheckRowCaseOrChain<DtSlit>(unit, start, c.value, c.from, c.to, c.options);
    }
}

PD_RULE_TEST(SlitRule, PaperSizesSlittingTakes, SlittingHold) {
    PdAllowEverySizeAndMedium const allowed;
    // No setting is named here that could be given up in place of the size, unlike the stitching
    // test below, which passes kNone for the stitch.
    PdCheckSizeRepairs<DtSlit>(unit, PdPaperSizeConstraintSlit, PdA4Job().Build(),
                               {PdSlit_e::kAll, PdSlit_e::kFirstOnly});
}

// Four-position stitching is held to its list without slitting (also when slitting goes off)
// and to its list with slitting; turning the stitch off is tried before the target size.
PD_RULE_TEST(SlitRule, FourPositionStitchingFitsItsList, SlittingHold) {
    PdAllowEverySizeAndMedium const allowed;
    // `kind` is the size list that four-position stitching must fit for the slit value in `slit`.
    struct Group {
        char const* what;
        PdSlit_e slit;
        PdPaperSizeConstraint_e kind;
    };
    // The same three pairs as in SlitPaperSizes. Without the kOff pair, a job losing its slitting
    // could keep a size that the unslit list forbids.
    Group const groups[] = {
        {"off, without slitting", PdSlit_e::kOff, PdPaperSizeConstraintStitch4Positions},
        {"all sheets, with slitting", PdSlit_e::kAll, PdPaperSizeConstraintStitch4PositionsSlit},
        {"cover only, with slitting", PdSlit_e::kFirstOnly,
         PdPaperSizeConstraintStitch4PositionsSlit},
    };
    for (Group const& g : groups) {
        SCOPED_TRACE(g.what);
        // The last argument is the way out that comes before a new size: the stitch goes to kNone.
        PdCheckSizeRepairs<DtSlit>(unit, g.kind,
                                   PdA4Job().Set<DtStitch>(PdStitch_e::k4Positions).Build(),
                                   {g.slit}, PdV<DtStitch>(PdStitch_e::kNone));
    }
    // The other list does not apply.
    PdPaperSizeCatalogueOverride const slitList(PdPaperSizeConstraintStitch4PositionsSlit,
                                                {PdForbiddenSize(kTargetA4)});
    // A4 is now forbidden only in the list for stitching with slitting. Setting kOff must not
    // consult that list, so an A4 job with four-position stitching has to come through unchanged.
    PdCoreData const start = PdA4Job().Set<DtStitch>(PdStitch_e::k4Positions).Build();
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after = PdRunOnPath<DtSlit>(path, start, PdSlit_e::kOff);
        if (unit) {
            // Start and result are compared as a whole; an empty text means that no setting
            // differs.
            EXPECT_EQ(PdDescribeDifferences(start, after), "");
        }
    }
}

// Media slitting cannot take move the job to the automatic tray, or give slitting up through a
// nested run with 0, which still checks four-position stitching without slitting.
PD_RULE_TEST(SlitRule, MediaSlittingCannotTake, SlittingHold) {
    // Everything is allowed first, then the two overrides below forbid one medium and one size.
    // Locals are destroyed in reverse order, so the overrides end before this object does.
    PdAllowEverySizeAndMedium const allowed;
    // Kept as a number because it is used twice, in the media list and as the medium of tray 1;
    // both must name the same medium for the conflict to arise.
    constexpr unsigned int gloss = PdNumberOf(PdMediaTypeTray1_e::kGlossLaser);
    PdMediaCatalogueOverride const noGloss(PdMediaDataConstraintSlit, {{gloss, 11, 14, 2}});
    // Makes the nested run visible. With slitting on, this list does not apply and the stitch
    // stays; once slitting is given up, A4 is forbidden and the stitch has to go.
    PdPaperSizeCatalogueOverride const unslitStitch(PdPaperSizeConstraintStitch4Positions,
                                                    {PdForbiddenSize(kTargetA4)});
    // Brings both conflicts together: gloss paper in the chosen tray, which slitting cannot take,
    // and four-position stitching on A4, which is refused only without slitting.
    PdCoreData const start = PdA4Job()
                                 .Set<DtInputSlot>(PdInputSlot_e::kTray1)
                                 .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(gloss))
                                 .Set<DtStitch>(PdStitch_e::k4Positions)
                                 .Build();
    for (PdSlit_e const value : {PdSlit_e::kAll, PdSlit_e::kFirstOnly}) {
        // Decides which way out is open. A free tray can move to kAuto and slitting stays; a tray
        // that is itself being set cannot, so slitting is given up.
        for (bool const bSlotOnStack : {false, true}) {
            SCOPED_TRACE(std::string(bSlotOnStack ? "tray being set" : "tray free") + ", slit " +
                         std::to_string(PdNumberOf(value)));
            PdRuleRunInputs inputs;
            // Naming the input slot as being set is what bars the rule from changing it.
            if (bSlotOnStack) inputs.beingSet = {&PdGetCoreDataMember<DtInputSlot>()};
            // Given up, the nested run finds A4 outside the unslit stitch list and turns the
            // stitch off, which keeps the size.
            PdValues const expected =
                bSlotOnStack
                    ? PdValues{PdV<DtSlit>(PdSlit_e::kOff), PdV<DtInputSlot>(PdInputSlot_e::kTray1),
                               PdV<DtStitch>(PdStitch_e::kNone),
                               PdV<DtTargetPaperSize>(PdTargetPaperSize_e::kAuto)}
                    : PdValues{PdV<DtSlit>(value), PdV<DtInputSlot>(PdInputSlot_e::kAuto),
                               PdV<DtStitch>(PdStitch_e::k4Positions)};
            // Each path starts from the same record and must reach the same result, for both slit
            // values and both tray states.
            for (PdRulePath const path : kRulePaths) {
                PdCoreData const after = PdRunOnPath<DtSlit>(path, start, value, inputs);
                if (unit) {
                    // The expected values are laid over the result and compared with it, so only
                    // the settings named above count; other changes made on the way do not fail
                    // the test.
                    EXPECT_EQ(PdDescribeDifferences(PdWith(after, expected), after), "");
                }
            }
        }
    }
}

}  // namespace
