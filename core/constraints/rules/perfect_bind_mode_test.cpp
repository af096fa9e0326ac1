// The perfect binding mode and its companions. Unit runs hold every other rule body to the
// generic body; the chain runs check only what every change leaves behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/perfect_bind_test_support.h"
#include "core/constraints/rules/remedy_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/setting_values.h"
#include "core/model/testing/case_value.h"

namespace {

using PerfectBindModeHold = PdHoldOtherRuleBodies<DtPerfectBindMode>;
using Modes = std::vector<PdPerfectBindMode_e>;
using Values = std::vector<PdCaseNumber>;

PdInstallableOptions const kPerfect_bind_mode_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();

Modes const kBound = {PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port,
                      PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1,
                      PdPerfectBindMode_e::k3In1};
Modes const kPrinted = {PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land,
                        PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1};
Values const kStaples = {3, 1, 2, 4, 7, 6, 5};

// One row of table A: choosing each of `modes` while the target holds each of `froms` sets it to
// `to`; with the target on the stack it stays.
struct Row {
    char const* what;
    Modes modes;
    char const* target;
    Values froms;
    PdCaseNumber to;
    PdInstallableOptions const* options = nullptr;
    std::vector<PdCaseValue> start = {};
};

// Rows 1 to 34 but the forced ones (20, 21, 29, 30), in the table's order.
std::vector<Row> const sc_rows = {
    {"1 no cover printed on two sides", {PdPerfectBindMode_e::kNone}, "PerfectBindDuplex", {1}, 0},
    {"2 blank cover not two-sided", {PdPerfectBindMode_e::kBlank}, "PerfectBindDuplex", {1}, 0},
    {"3 printed cover off the post inserter and binder trays",
     kPrinted,
     "PerfectBindTray",
     {6, 7, 8},
     0},
    {"4 face down", kBound, "FaceUp", {1}, 0},
    {"5 sorted", kBound, "Collate", {1}, 0},
    {"6 no offset copies", kBound, "OffsetCopies", {1}, 0},
    {"7 no offset sheets", kBound, "OffsetPages", {1}, 0},
    {"8 no separation", kBound, "Separation", {1}, 0},
    {"9 blank cover: no staple", {PdPerfectBindMode_e::kBlank}, "Staple", kStaples, 0},
    {"10 one in one: no single staple",
     {PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land},
     "Staple",
     {3, 1, 2},
     0},
    {"11 one in one: no two staples",
     {PdPerfectBindMode_e::k1In1Port, PdPerfectBindMode_e::k1In1Land},
     "Staple",
     {4, 7, 6, 5},
     0},
    {"12 two and three in one: no staple",
     {PdPerfectBindMode_e::k2In1, PdPerfectBindMode_e::k3In1},
     "Staple",
     kStaples,
     0},
    {"13 no holes", kBound, "Punch", {1, 2, 3, 4}, 0},
    {"14 no fold but the Z-fold", kBound, "Fold", {1, 3, 4, 5, 6, 7, 8}, 0},
    {"15 printed cover: no front cover from a tray",
     kPrinted,
     "FrontCoverTray",
     {1, 2, 3, 4, 5},
     0},
    {"16 printed cover: no back cover from a tray", kPrinted, "BackCoverTray", {1, 2, 3, 4, 5}, 0},
    {"17 no ring binding", kBound, "RingBinding", {1}, 0},
    {"18 printed cover: no front cover from the bypass tray", kPrinted, "FrontCoverTray", {6}, 0},
    {"19 printed cover: no back cover from the bypass tray", kPrinted, "BackCoverTray", {6}, 0},
    {"22 printed cover: no post-inserter front cover", kPrinted, "PIFrontCoverTray", {1, 2}, 0},
    {"23 printed cover: no post-inserter back cover", kPrinted, "PIBackCoverTray", {1, 2}, 0},
    {"24 only bins that take a bound book",
     kBound,
     "OutputBin",
     {1, 2, 3, 4, 5, 7, 8, 9, 10, 11},
     0},
    {"25 no glossy cover without printing",
     {PdPerfectBindMode_e::kNone, PdPerfectBindMode_e::kBlank},
     "PerfectBindGlossy",
     {1},
     0},
    {"26 no page layout", kBound, "Layout", {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0},
    {"27 blank cover: post-inserter front cover goes with a post inserter",
     {PdPerfectBindMode_e::kBlank},
     "PIFrontCoverTray",
     {1, 2},
     0,
     &kPerfect_bind_mode_postInserter,
     {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)}},
    {"28 blank cover: post-inserter back cover goes with a post inserter",
     {PdPerfectBindMode_e::kBlank},
     "PIBackCoverTray",
     {1, 2},
     0,
     &kPerfect_bind_mode_postInserter,
     {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray)}},
    {"31 no cover crease without binding",
     {PdPerfectBindMode_e::kNone},
     "PerfectBindCrease",
     {1, 2, 3},
     0},
    {"32 no creasing", kBound, "Crease", {1, 2, 3, 4}, 0},
    {"33 no slitting", kBound, "Slit", {2, 1}, 0},
    {"34 no poster printing", kBound, "PosterPrint", {1, 2, 3, 4}, 0},
};

PD_RULE_TEST(PerfectBindModeRules, TableATakesBackWhatABoundBookCannotHave, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    for (Row const& row : sc_rows) {
        for (PdPerfectBindMode_e const mode : row.modes) {
            for (PdCaseNumber const from : row.froms) {
                SCOPED_TRACE(std::string(row.what) + ", mode " + std::to_string(PdNumberOf(mode)) +
                             ", from " + std::to_string(from));
                PdCoreData start = PdWithValues(PdUnboundRecord(), row.start);
                start = PdWithNamedValue(start, row.target, from);
                PdExpectChange<DtPerfectBindMode>(
                    unit, start, mode,
                    {PdCaseValue::OfWalked(*PdFindCoreDataMember(row.target), row.to)},
                    {row.options});
                PdExpectChange<DtPerfectBindMode>(unit, start, mode, {},
                                                  {row.options, {row.target}});
            }
        }
    }
}

// Rows 20, 21, 29 and 30 set their target also while it stands on the stack.
PD_RULE_TEST(PerfectBindModeRules, ForcedRowsSetAlsoOnTheStack, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    struct Case {
        char const* what;
        PdPerfectBindMode_e mode;
        std::vector<PdCaseValue> start;
        char const* target;
        PdCaseNumber to;  // -1: the target keeps its value
        std::vector<PdCaseValue> others = {};
    };
    Case const cases[] = {
        {"20 post-inserter front cover: the binder's cover tray",
         PdPerfectBindMode_e::kBlank,
         {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
          PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray3)},
         "PerfectBindTray",
         8},
        {"21 post-inserter back cover: the binder's cover tray",
         PdPerfectBindMode_e::kBlank,
         {PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2),
          PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kMBT)},
         "PerfectBindTray",
         8},
        {"20 only for a blank cover (a printed one takes the post-inserter cover back)",
         PdPerfectBindMode_e::k2In1,
         {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
          PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray3)},
         "PerfectBindTray",
         -1,
         {PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone)}},
        {"29 no binding: the full spine",
         PdPerfectBindMode_e::kNone,
         {PdV<DtPerfectBindTrimSpine>(50000)},
         "PerfectBindTrimSpine",
         100000},
        {"30 one in one without a crease: the full spine",
         PdPerfectBindMode_e::k1In1Land,
         {PdV<DtPerfectBindTrimSpine>(50000)},
         "PerfectBindTrimSpine",
         100000},
        {"30 blank cover without a crease: the full spine",
         PdPerfectBindMode_e::kBlank,
         {PdV<DtPerfectBindTrimSpine>(20000)},
         "PerfectBindTrimSpine",
         100000},
        {"30 not with a cover crease",
         PdPerfectBindMode_e::kBlank,
         {PdV<DtPerfectBindTrimSpine>(20000),
          PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine)},
         "PerfectBindTrimSpine",
         -1},
        {"30 not for two in one",
         PdPerfectBindMode_e::k2In1,
         {PdV<DtPerfectBindTrimSpine>(20000)},
         "PerfectBindTrimSpine",
         -1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const start = PdWithValues(PdUnboundRecord(), c.start);
        std::vector<PdCaseValue> expected = c.others;
        if (c.to >= 0)
            expected.push_back(PdCaseValue::OfWalked(*PdFindCoreDataMember(c.target), c.to));
        PdExpectChange<DtPerfectBindMode>(unit, start, c.mode, expected);
        PdExpectChange<DtPerfectBindMode>(unit, start, c.mode, expected, {nullptr, {c.target}});
    }
}

// The Part's own examples: what stays and what goes.
PD_RULE_TEST(PerfectBindModeRules, WhatABoundBookKeeps, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const finished = PdWithValues(
        PdUnboundRecord(), {PdV<DtStaple>(PdStaple_e::k2Staples), PdV<DtPunch>(PdPunch_e::k3Holes),
                            PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray3),
                            PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPITray2)});
    PdExpectChange<DtPerfectBindMode>(
        unit, finished, PdPerfectBindMode_e::k1In1Port,
        {PdV<DtStaple>(PdStaple_e::kNone), PdV<DtPunch>(PdPunch_e::kNone),
         PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)});
    PdCoreData const blankCover =
        PdWithValues(PdUnboundRecord(), {PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray3),
                                         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
                                         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray2),
                                         PdV<DtStaple>(PdStaple_e::k1StapleLeft)});
    PdExpectChange<DtPerfectBindMode>(
        unit, blankCover, PdPerfectBindMode_e::kBlank,
        {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kPBTray),
         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone), PdV<DtStaple>(PdStaple_e::kNone)},
        {&kPerfect_bind_mode_postInserter});
    for (auto const& kept : std::vector<PdCaseValue>{
             PdV<DtFold>(PdFold_e::kZFold), PdV<DtOutputBin>(PdOutputBin_e::kMultiFoldMain),
             PdV<DtOutputBin>(PdOutputBin_e::kThirdPartyFinisher),
             PdV<DtPerfectBindGlossy>(PdPerfectBindGlossy_e::kTrue)}) {
        SCOPED_TRACE(kept.Name());
        PdExpectChange<DtPerfectBindMode>(unit, PdWithValues(PdUnboundRecord(), {kept}),
                                          PdPerfectBindMode_e::k2In1, {});
    }
}

// B1: the page size under kind 38: automatic feed where that helps, else a larger target size.
PD_RULE_TEST(PerfectBindModeRules, PageSizeRepairedForEveryBoundMode, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    for (PdPerfectBindMode_e const mode : kBound) {
        SCOPED_TRACE("mode " + std::to_string(PdNumberOf(mode)));
        {
            PdPaperSizeCatalogueOverride const noLongEdge(
                PdPaperSizeConstraintPerfectBind,
                {PdForbiddenSize(kTargetA4, PdFeedDir_e::kLongEdge)});
            PdExpectChange<DtPerfectBindMode>(
                unit, PdWithValues(PdUnboundRecord(), {PdV<DtFeedDir>(PdFeedDir_e::kLongEdge)}),
                mode, {PdV<DtFeedDir>(PdFeedDir_e::kAuto)});
        }
        PdPaperSizeCatalogueOverride const noA4(PdPaperSizeConstraintPerfectBind,
                                                {PdForbiddenSize(kTargetA4)});
        PdExpectChange<DtPerfectBindMode>(unit, PdUnboundRecord(), mode,
                                          {PdV<DtTargetPaperSize>(kTargetA3)});
        PdExpectChange<DtPerfectBindMode>(unit, PdUnboundRecord(), mode, {},
                                          {nullptr, {"TargetPaperSize"}});
    }
}

// B2: body media the binder cannot take move the job to the automatic tray, or give up binding
// while the tray may not change or its media are being set.
PD_RULE_TEST(PerfectBindModeRules, BodyMediaMoveTheTrayOrGiveUpBinding, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintPerfectBind,
                                          {PdForbiddenMedium(PdMediaTypeAuto_e::kFine)});
    PdCoreData const start =
        PdWithValues(PdUnboundRecord(), {PdV<DtInputSlot>(PdInputSlot_e::kTray2),
                                         PdV<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine)});
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k1In1Land,
                                      {PdV<DtInputSlot>(PdInputSlot_e::kAuto)});
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k1In1Land,
                                      {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
                                      {nullptr, {"InputSlot"}});
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k3In1,
                                      {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kNone)},
                                      {nullptr, {"MediaTypeTray2"}});
}

// B3: cover tray media that fail the creased cover's list first take the crease back.
PD_RULE_TEST(PerfectBindModeRules, CoverTrayMediaTakeTheCreaseBack, PerfectBindModeHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdMediaCatalogueOverride const noFine(PdMediaDataConstraintPerfectBindTrayCrease,
                                          {PdForbiddenMedium(PdMediaTypeAuto_e::kFine)});
    PdCoreData const start =
        PdWithValues(PdUnboundRecord(), {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine),
                                         PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kFine),
                                         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray1)});
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k2In1,
                                      {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)});
    PdExpectChange<DtPerfectBindMode>(unit, start, PdPerfectBindMode_e::k2In1,
                                      {PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray2)},
                                      {nullptr, {"PerfectBindCrease"}});
}

using CompanionHold =
    PdHoldOtherRuleBodies<DtPerfectBindGlossy, DtPerfectBindDuplex, DtPerfectBindTrimSpine>;

// A glossy or two-sided cover is printed; a spine width of its own needs two in one.
PD_RULE_TEST(PerfectBindCompanionRules, CoverChoicesPullTheModeAlong, CompanionHold) {
    struct Case {
        char const* what;
        PdRuleCaseSetter set;
        PdPerfectBindMode_e modeBefore;
        unsigned int crease;
        PdCaseNumber modeAfter;
    };
    Case const cases[] = {
        {"glossy: none to one in one", PdSetBy<DtPerfectBindGlossy>(1), PdPerfectBindMode_e::kNone,
         0, PdPerfectBindMode_e::k1In1Port},
        {"glossy: blank to one in one", PdSetBy<DtPerfectBindGlossy>(1),
         PdPerfectBindMode_e::kBlank, 0, PdPerfectBindMode_e::k1In1Port},
        {"glossy: two in one stays", PdSetBy<DtPerfectBindGlossy>(1), PdPerfectBindMode_e::k2In1, 0,
         PdPerfectBindMode_e::k2In1},
        {"glossy off: nothing", PdSetBy<DtPerfectBindGlossy>(0), PdPerfectBindMode_e::kBlank, 0,
         PdPerfectBindMode_e::kBlank},
        {"two-sided: none to one in one", PdSetBy<DtPerfectBindDuplex>(1),
         PdPerfectBindMode_e::kNone, 0, PdPerfectBindMode_e::k1In1Port},
        {"two-sided: blank to one in one", PdSetBy<DtPerfectBindDuplex>(1),
         PdPerfectBindMode_e::kBlank, 0, PdPerfectBindMode_e::k1In1Port},
        {"spine: none to two in one", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::kNone, 1, PdPerfectBindMode_e::k2In1},
        {"spine: blank to two in one", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::kBlank, 0, PdPerfectBindMode_e::k2In1},
        {"spine: one in one landscape to two in one", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::k1In1Land, 0, PdPerfectBindMode_e::k2In1},
        {"spine with a crease: blank stays", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::kBlank, 1, PdPerfectBindMode_e::kBlank},
        {"spine with a crease: one in one stays", PdSetBy<DtPerfectBindTrimSpine>(50000),
         PdPerfectBindMode_e::k1In1Port, 2, PdPerfectBindMode_e::k1In1Port},
        {"full spine: nothing", PdSetBy<DtPerfectBindTrimSpine>(100000), PdPerfectBindMode_e::kNone,
         0, PdPerfectBindMode_e::kNone},
    };
    for (Case const& c : cases) {
        PdCoreData core = PdWithValues(
            PdUnboundRecord(),
            {PdV<DtPerfectBindMode>(c.modeBefore),
             PdV<DtPerfectBindCrease>(PdValueOfNumber<DtPerfectBindCrease>(c.crease))});
        PdCoreData const before = core;
        std::list<PdDataTraitReference> changed;
        PdConstrainedSetExParams params(changed, nullptr, core);
        c.set(core, params);
        EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "") << c.what;
        if (unit) {
            EXPECT_EQ(core.Member<DtPerfectBindMode>().Val(), c.modeAfter) << c.what;
        }
    }
}

// Through every rule: choosing a glossy cover on a blank-cover book prints the cover, and a
// blank cover afterwards takes the glossy cover back.
TEST(PerfectBindChains, GlossyCoverAndBackToBlank) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const start = PdUnboundRecord();
    PdCoreData const glossy = PdRunFinishingChange<DtPerfectBindGlossy>(start, 1);
    EXPECT_EQ(glossy.Member<DtPerfectBindMode>().Enum(), PdPerfectBindMode_e::k1In1Port);
    EXPECT_EQ(glossy.Member<DtPerfectBindGlossy>().Val(), 1U);
    PdCoreData const blank =
        PdRunFinishingChange<DtPerfectBindMode>(glossy, PdPerfectBindMode_e::kBlank);
    EXPECT_EQ(blank.Member<DtPerfectBindGlossy>().Val(), 0U);
    PdCoreData const spine = PdRunFinishingChange<DtPerfectBindMode>(
        PdWithValues(start, {PdV<DtPerfectBindTrimSpine>(50000)}), PdPerfectBindMode_e::kNone);
    EXPECT_EQ(spine.Member<DtPerfectBindTrimSpine>().Val(), 100000U);
}

}  // namespace
