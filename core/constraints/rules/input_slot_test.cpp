/*
 * Sets the input tray on A4 jobs and checks what that repairs: duplex, the target paper size and
 * the media type of the MBT. Each case first replaces the catalogue lists it depends on, then
 * builds a record, runs one change through the constrained setter and compares the result. The
 * replacements have to be in place before the change and last until the checks are done. Exact
 * values are compared only in the unit run, since other rules may add changes in the chain run,
 * while the general check of the change applies to both.
 */
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "core/constraints/catalogue_override.h"
#include "core/constraints/generic_body_hold.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

// The rule bodies these cases reach run the generic body in the unit tests, so only what is
// tested here shows; the chain tests run every rule body.
using InputSlotHold = PdHoldOtherRuleBodies<DtInputSlot>;

// One catalogue list and the sizes it forbids for the length of a case; an empty list forbids
// nothing, as in the case of the allowed envelope.
struct SizeLimit {
    PdPaperSizeConstraint_e kind;
    std::vector<PdPaperSizeConstraint> forbidden;
};

// An A4 job, face down; the catalogue lists forbid A4 only where a case says so.
PD_RULE_TEST(InputSlotRules, TrayMediaRepairThePageSize, InputSlotHold) {
    struct Case {
        char const* name;
        // Settings are plain option numbers here, so that one table can hold them all; they are
        // turned into typed values when the record is built.
        unsigned slot;
        unsigned tray1Type, tray1Weight, tray2Weight, mbtType;
        unsigned duplex;
        std::vector<SizeLimit> limits;
        std::vector<MediaDataConstraint> duplexMedia;
        // Expected afterwards.
        unsigned duplexAfter, targetAfter, mbtTypeAfter;
    };
    std::vector<PdPaperSizeConstraint> const noA4 = {PdForbiddenSize(PdTargetPaperSize_e::kA4)};
    // Thick7 in tray 1 selects the Thick7 list, which forbids A4, so the target becomes A3; the
    // plain tray 1 list forbidding A4 has no effect on that weight. For Thick9, switching duplex
    // off is enough when only the duplex list forbids A4, but duplex ends on when the simplex list
    // forbids it too. An envelope counts only in the tray in use, and its type is reset before the
    // size is touched.
    const Case cases[] = {
        {"envelope of another tray",
         2,
         PdNumberOf(PdMediaTypeAuto_e::kEnvelope),
         0,
         1,
         0,
         0,
         {{PdPaperSizeConstraintEnvelope, noA4}},
         {},
         0,
         0,
         0},
        {"envelope type reset",
         6,
         0,
         0,
         1,
         PdNumberOf(PdMediaTypeAuto_e::kEnvelope),
         0,
         {{PdPaperSizeConstraintEnvelope, noA4}},
         {},
         0,
         0,
         0},
        {"envelope allowed",
         6,
         0,
         0,
         1,
         PdNumberOf(PdMediaTypeAuto_e::kEnvelope),
         0,
         {{PdPaperSizeConstraintEnvelope, {}}},
         {},
         0,
         0,
         PdNumberOf(PdMediaTypeAuto_e::kEnvelope)},
        {"Thick7 tray list",
         1,
         0,
         PdNumberOf(PdMediaWeightAuto_e::kThick7),
         1,
         0,
         0,
         {{PdPaperSizeConstraintTray1Thick7, noA4}},
         {},
         0,
         PdNumberOf(PdTargetPaperSize_e::kA3),
         0},
        {"plain tray list not used for Thick7",
         1,
         0,
         PdNumberOf(PdMediaWeightAuto_e::kThick7),
         1,
         0,
         0,
         {{PdPaperSizeConstraintTray1, noA4}},
         {},
         0,
         0,
         0},
        {"Thick9 duplex off",
         2,
         0,
         0,
         PdNumberOf(PdMediaWeightAuto_e::kThick9),
         0,
         1,
         {{PdPaperSizeConstraintDuplexFaceDownThick9, noA4}},
         {},
         0,
         0,
         0},
        {"Thick9 duplex back on for simplex",
         2,
         0,
         0,
         PdNumberOf(PdMediaWeightAuto_e::kThick9),
         0,
         1,
         {{PdPaperSizeConstraintDuplexFaceDownThick9, noA4},
          {PdPaperSizeConstraintSimplexFaceDownThick9, noA4}},
         {},
         1,
         0,
         0},
        {"mid-heavy duplex off",
         2,
         0,
         0,
         7,
         0,
         1,
         {{PdPaperSizeConstraintDuplexFaceDownMidHeavy, noA4}},
         {},
         0,
         0,
         0},
        {"media check first",
         2,
         0,
         0,
         PdNumberOf(PdMediaWeightAuto_e::kThick9),
         0,
         1,
         {},
         {{9, 10, 14, 2}},
         0,
         0,
         0},
    };
    for (auto const& c : cases) {
        // A list never moves its elements as it grows, so each override stays where it was built.
        // All of them end with the loop pass, which keeps one case's limits out of the next.
        std::list<PdPaperSizeCatalogueOverride> overrides;
        for (auto const& l : c.limits) overrides.emplace_back(l.kind, l.forbidden);
        // Applied even when the case gives no entries, so that the catalogue's own duplex media
        // list has no say in the outcome.
        PdMediaCatalogueOverride const duplexMedia(PdMediaDataConstraintDuplex, c.duplexMedia);
        PdCoreData core =
            PdCoreDataBuilder()
                .Set<DtPageSize>(PdPageSize_e::kA4)
                .Set<DtFaceUp>(PdFaceUp_e::kFalse)
                .Set<DtDuplex>(PdValueOfNumber<DtDuplex>(c.duplex))
                .Set<DtMediaTypeTray1>(PdValueOfNumber<DtMediaTypeTray1>(c.tray1Type))
                .Set<DtMediaWeightTray1>(PdValueOfNumber<DtMediaWeightTray1>(c.tray1Weight))
                .Set<DtMediaWeightTray2>(PdValueOfNumber<DtMediaWeightTray2>(c.tray2Weight))
                .Set<DtMediaTypeMBT>(PdValueOfNumber<DtMediaTypeMBT>(c.mbtType))
                .Build();
        // Copied before the change, because the final check compares the record with its earlier
        // state.
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);

        PdConstrainedSetWrapper<DtInputSlot>(core, PdEnumOfNumber<PdInputSlot_e>(c.slot), params);

        if (unit) {
            EXPECT_EQ(core.Member<DtInputSlot>().Enum(), PdValueOfNumber<DtInputSlot>(c.slot))
                << c.name;
        }
        if (unit) {
            EXPECT_EQ(core.Member<DtDuplex>().Enum(), PdValueOfNumber<DtDuplex>(c.duplexAfter))
                << c.name;
            EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(),
                      PdValueOfNumber<DtTargetPaperSize>(c.targetAfter))
                << c.name;
            EXPECT_EQ(core.Member<DtMediaTypeMBT>().Enum(),
                      PdValueOfNumber<DtMediaTypeMBT>(c.mbtTypeAfter))
                << c.name;
        }
        // Runs in both modes and returns a description of what is wrong, so an empty text means
        // success. The last argument is 0 here, where nothing was put on the stack, and 1 in the
        // next test, which puts one entry there.
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "") << c.name;
    }
}

// An envelope that must stay (its type is being set) asks for the custom target size, which
// takes the printer's custom paper; without one nothing changes.
PD_RULE_TEST(InputSlotRules, EnvelopeTakesThePrintersCustomPaper, InputSlotHold) {
    struct Case {
        char const* name;
        // Without custom paper the printer still gets its entry, but with a width and height of 0,
        // so it is the zero size that has to be recognised.
        bool bCustomPaper;
        unsigned targetAfter, widthAfter, heightAfter;
    };
    // The record holds ten times the printer's figures: a width of 100000 becomes 1000000 and a
    // height of 150000 becomes 1500000.
    const Case cases[] = {
        {"custom paper", true, 28, 1000000, 1500000},
        {"no custom paper", false, 0, 0, 0},
    };
    PdPaperSizeCatalogueOverride const envelope(PdPaperSizeConstraintEnvelope,
                                                {PdForbiddenSize(PdTargetPaperSize_e::kA4)});
    for (auto const& c : cases) {
        PdPrinterDataBuilder printer;
        PdPageSizeData custom{};
        custom.pageSize = kNoPageSize;
        custom.width = c.bCustomPaper ? 100000 : 0;
        custom.height = c.bCustomPaper ? 150000 : 0;
        printer.AddPageSize(custom);
        // The custom size starts at 0 by 0, so any other size found afterwards must have come from
        // the printer.
        PdCoreData core = PdCoreDataBuilder()
                              .Set<DtPageSize>(PdPageSize_e::kA4)
                              .Set<DtMediaTypeMBT>(PdValueOfNumber<DtMediaTypeMBT>(
                                  PdNumberOf(PdMediaTypeAuto_e::kEnvelope)))
                              .Set<DtCustomTargetPaperSizeWidth>(0)
                              .Set<DtCustomTargetPaperSizeHeight>(0)
                              .Build();
        const PdCoreData before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        params.m_pPrinterData = printer.Get();
        // With the media type on the stack, the rule cannot reset the envelope as it does in the
        // test above and has to change the target size instead.
        params.m_stack.push_back(core.Member<DtMediaTypeMBT>());

        PdConstrainedSetWrapper<DtInputSlot>(core, PdInputSlot_e::kMBT, params);

        if (unit) {
            EXPECT_EQ(core.Member<DtTargetPaperSize>().Enum(),
                      PdValueOfNumber<DtTargetPaperSize>(c.targetAfter))
                << c.name;
            // Checked together with the target size, since a custom target is of use only with its
            // measurements; without custom paper all three stay 0.
            EXPECT_EQ(core.Member<DtCustomTargetPaperSizeWidth>().Val(), c.widthAfter) << c.name;
            EXPECT_EQ(core.Member<DtCustomTargetPaperSizeHeight>().Val(), c.heightAfter) << c.name;
        }
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 1), "") << c.name;
    }
}

}  // namespace
