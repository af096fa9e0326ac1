// The perfect-binding cover tray: which tray is stored, then what the stored tray takes back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/perfect_bind_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/constraints/testing/rule_paths.h"
#include "core/model/testing/case_value.h"
#include "core/model/testing/value_text.h"

namespace {

using PerfectBindTrayHold = PdHoldOtherRuleBodies<DtPerfectBindTray>;

constexpr unsigned int kPerfect_bind_tray_nFine = PdNumberOf(PdMediaTypeAuto_e::kFine);

PdInstallableOptions const kPerfect_bind_tray_postInserter =
    PdInstallableOptionsBuilder().Set<DtPostInserter>(PdPostInserter_e::kCV_PI10).Build();
// A binder and nothing that could feed a post-inserter tray.
PdInstallableOptions const kBinderOnly =
    PdInstallableOptionsBuilder().Set<DtBinder>(PdBinder_e::kCV_PB10).Build();

// "Fine" paper suits no cover; `creased` only for the creased cover.
class FineRefused {
public:
    explicit FineRefused(bool creased)
        : m_crease(PdMediaDataConstraintPerfectBindTrayCrease,
                   {{kPerfect_bind_tray_nFine, 11, 14, 2}}),
          m_plain(PdMediaDataConstraintPerfectBindTray,
                  creased
                      ? std::vector<MediaDataConstraint>{}
                      : std::vector<MediaDataConstraint>{{kPerfect_bind_tray_nFine, 11, 14, 2}}) {}

private:
    PdAllowEverySizeAndMedium m_allowed;
    PdMediaCatalogueOverride m_crease;
    PdMediaCatalogueOverride m_plain;
};

// Every paper tray and the bypass tray hold "Fine" paper.
PdCoreData AllTraysFine(PdCoreData const& start) {
    return PdWithValues(start, {PdV<DtMediaTypeTray1>(PdMediaTypeTray1_e::kFine),
                                PdV<DtMediaTypeTray2>(PdMediaTypeTray2_e::kFine),
                                PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kFine),
                                PdV<DtMediaTypeTray4>(PdMediaTypeTray4_e::kFine),
                                PdV<DtMediaTypeTray5>(PdMediaTypeTray5_e::kFine),
                                PdV<DtMediaTypeMBT>(PdMediaTypeMBT_e::kFine)});
}

// The tray stored for a request, by the choice of a suitable tray and the binder's tray.
PD_RULE_TEST(PerfectBindTrayRules, TheRequestBecomesASuitableTray, PerfectBindTrayHold) {
    FineRefused const refused(false);
    PdCoreData const tray3Fine =
        PdWithValues(PdUnboundRecord(), {PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kFine),
                                         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray5)});
    PdCoreData const noneSuits = AllTraysFine(tray3Fine);
    PdCoreData const creased =
        PdWithValues(noneSuits, {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine)});
    struct Case {
        char const* what;
        PdCoreData start;
        PdPerfectBindTray_e request;
        PdFinishingContext context;
        PdPerfectBindTray_e stored;
    };
    Case const cases[] = {
        {"a suitable tray is stored as asked",
         tray3Fine,
         PdPerfectBindTray_e::kTray2,
         {},
         PdPerfectBindTray_e::kTray2},
        {"an unsuitable tray gives the first suitable one",
         tray3Fine,
         PdPerfectBindTray_e::kTray3,
         {},
         PdPerfectBindTray_e::kTray1},
        {"no suitable tray: the binder's tray",
         noneSuits,
         PdPerfectBindTray_e::kTray3,
         {},
         PdPerfectBindTray_e::kPBTray},
        {"the bypass tray is stored as asked",
         noneSuits,
         PdPerfectBindTray_e::kMBT,
         {},
         PdPerfectBindTray_e::kMBT},
        {"a post-inserter tray is stored as asked",
         noneSuits,
         PdPerfectBindTray_e::kPITray2,
         {},
         PdPerfectBindTray_e::kPITray2},
        {"a crease being set: the first post-inserter tray",
         creased,
         PdPerfectBindTray_e::kTray3,
         {nullptr, {"PerfectBindCrease"}},
         PdPerfectBindTray_e::kPITray1},
        {"a crease being set, post inserter installed",
         creased,
         PdPerfectBindTray_e::kPBTray,
         {&kPerfect_bind_tray_postInserter, {"PerfectBindCrease"}},
         PdPerfectBindTray_e::kPITray1},
        {"a crease being set, no post-inserter tray usable: the binder's tray",
         creased,
         PdPerfectBindTray_e::kPBTray,
         {&kBinderOnly, {"PerfectBindCrease"}},
         PdPerfectBindTray_e::kPBTray},
        {"a crease not being set keeps the binder's tray",
         creased,
         PdPerfectBindTray_e::kPBTray,
         {},
         PdPerfectBindTray_e::kPBTray},
        {"a nested entry stores what it is given",
         tray3Fine,
         PdPerfectBindTray_e::kTray3,
         {nullptr, {"PerfectBindTray"}},
         PdPerfectBindTray_e::kTray3},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        PdCoreData const after =
            PdRunFinishingChange<DtPerfectBindTray>(c.start, c.request, c.context);
        if (unit) {
            EXPECT_EQ(after.Member<DtPerfectBindTray>().Enum(), c.stored);
        }
    }
}

// The public constrained set stands the tray on the stack before its rule body runs; that is not
// a nested entry, so the panels' request is chosen too.
PD_RULE_TEST(PerfectBindTrayRules, ThePanelsRequestIsChosenToo, PerfectBindTrayHold) {
    FineRefused const refused(false);
    PdCoreData const tray3Fine =
        PdWithValues(PdUnboundRecord(), {PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kFine),
                                         PdV<DtPerfectBindTray>(PdPerfectBindTray_e::kTray5)});
    for (PdRulePath const path : kRulePaths) {
        PdCoreData const after =
            PdRunOnPath<DtPerfectBindTray>(path, tray3Fine, PdPerfectBindTray_e::kTray3);
        if (unit) {
            EXPECT_EQ(after.Member<DtPerfectBindTray>().Enum(), PdPerfectBindTray_e::kTray1);
        }
    }
}

// Rules 1 to 12: only a blank cover comes from the post-inserter and binder trays.
PD_RULE_TEST(PerfectBindTrayRules, PrintedCoversOnlyFromTheirTrays, PerfectBindTrayHold) {
    PdAllowEverySizeAndMedium const allowed;
    for (PdPerfectBindTray_e const tray :
         {PdPerfectBindTray_e::kPITray1, PdPerfectBindTray_e::kPITray2,
          PdPerfectBindTray_e::kPBTray, PdPerfectBindTray_e::kMBT}) {
        for (PdPerfectBindMode_e const mode :
             {PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::k1In1Port,
              PdPerfectBindMode_e::k1In1Land, PdPerfectBindMode_e::k2In1,
              PdPerfectBindMode_e::k3In1}) {
            SCOPED_TRACE("tray " + PdEnumText(tray) + ", mode " + PdEnumText(mode));
            PdCoreData const start =
                PdWithValues(PdUnboundRecord(), {PdV<DtPerfectBindMode>(mode)});
            bool const blank =
                tray != PdPerfectBindTray_e::kMBT && mode != PdPerfectBindMode_e::kBlank;
            std::vector<PdCaseValue> expected;
            if (blank) expected.push_back(PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank));
            PdExpectChange<DtPerfectBindTray>(unit, start, tray, expected);
            PdExpectChange<DtPerfectBindTray>(unit, start, tray, {},
                                              {nullptr, {"PerfectBindMode"}});
        }
    }
}

// Step 5: cover tray media that fail take the crease back, else are reset.
PD_RULE_TEST(PerfectBindTrayRules, CoverMediaTakeTheCreaseOrTheTrayMediaBack, PerfectBindTrayHold) {
    FineRefused const refused(true);
    PdCoreData const start =
        PdWithValues(PdUnboundRecord(), {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1),
                                         PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kSpine),
                                         PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kFine),
                                         PdV<DtMediaWeightTray3>(PdMediaWeightTray3_e::kThick2)});
    PdExpectChange<DtPerfectBindTray>(unit, start, PdPerfectBindTray_e::kTray3,
                                      {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone)});
    PdExpectChange<DtPerfectBindTray>(unit, start, PdPerfectBindTray_e::kTray3,
                                      {PdV<DtMediaTypeTray3>(PdMediaTypeTray3_e::kNoSet),
                                       PdV<DtMediaWeightTray3>(PdMediaWeightTray3_e::kNoSet)},
                                      {nullptr, {"PerfectBindTray", "PerfectBindCrease"}});
}

// Step 6: a blank cover from another tray than the binder's takes every other cover back, also
// one on the stack; step 7: the binder's tray neither creases nor slits.
PD_RULE_TEST(PerfectBindTrayRules, OtherCoversAndTheBindersTray, PerfectBindTrayHold) {
    PdAllowEverySizeAndMedium const allowed;
    PdCoreData const covers =
        PdWithValues(PdUnboundRecord(), {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::kBlank),
                                         PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kTray2),
                                         PdV<DtBackCoverTray>(PdBackCoverTray_e::kMBT),
                                         PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kPITray1),
                                         PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kPITray2)});
    std::vector<PdCaseValue> const allOff = {PdV<DtFrontCoverTray>(PdFrontCoverTray_e::kNone),
                                             PdV<DtBackCoverTray>(PdBackCoverTray_e::kNone),
                                             PdV<DtPIFrontCoverTray>(PdPIFrontCoverTray_e::kNone),
                                             PdV<DtPIBackCoverTray>(PdPIBackCoverTray_e::kNone)};
    PdExpectChange<DtPerfectBindTray>(unit, covers, PdPerfectBindTray_e::kTray2, allOff);
    PdExpectChange<DtPerfectBindTray>(unit, covers, PdPerfectBindTray_e::kTray2, allOff,
                                      {nullptr, {"FrontCoverTray"}});
    PdExpectChange<DtPerfectBindTray>(unit, covers, PdPerfectBindTray_e::kPBTray, {});
    PdCoreData const printed =
        PdWithValues(covers, {PdV<DtPerfectBindMode>(PdPerfectBindMode_e::k2In1)});
    PdExpectChange<DtPerfectBindTray>(unit, printed, PdPerfectBindTray_e::kTray2, {});

    PdCoreData const finished =
        PdWithValues(PdUnboundRecord(), {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kBoth),
                                         PdV<DtPerfectBindSlit>(PdPerfectBindSlit_e::kTrue)});
    PdExpectChange<DtPerfectBindTray>(unit, finished, PdPerfectBindTray_e::kPBTray,
                                      {PdV<DtPerfectBindCrease>(PdPerfectBindCrease_e::kNone),
                                       PdV<DtPerfectBindSlit>(PdPerfectBindSlit_e::kFalse)});
    PdExpectChange<DtPerfectBindTray>(unit, finished, PdPerfectBindTray_e::kMBT, {});
}

}  // namespace
