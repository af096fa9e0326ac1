// The colour rules of the stamps and the trim line on their own: every other rule body holds to
// the generic body in the unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/rule_cases.h"
#include "core/model/testing/case_value.h"

namespace {

using MarkColoursHold =
    PdHoldOtherRuleBodies<DtSetNumberingColor, DtPageNumberingColor, DtDateColor, DtTrimLineColor>;

// A colour job with no layout.
PdCoreData ColourJob() {
    return PdCoreDataBuilder()
        .Set<DtColorMode>(PdColorMode_e::kColor)
        .Set<DtLayout>(PdLayout_e::kNone)
        .Build();
}

// A coloured stamp takes back the 4-in-1 and 4- and 8-repeat layouts and lifts a grayscale job to
// "Auto"; black and values beyond the options do neither, and other layouts and colour modes stay.
template <typename Colour>
void CheckStampColourRows(bool unit) {
    using C = PdEnum_t<Colour>;
    std::vector<PdCaseOf<Colour>> const coloured = PdCasesFrom<Colour>(C::kRed, C::kYellow);
    // Black, and the first value beyond the options: neither matches a row.
    std::vector<PdCaseOf<Colour>> const keep = PdOffAndBeyond<Colour>(C::kBlack, C::kYellow);
    std::vector<PdSwitchOffCase<Colour>> cases = PdTakeBackCases<Colour>(
        {{PdVs<DtLayout>({PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
                          PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}),
          PdV<DtLayout>(PdLayout_e::kNone)},
         {PdVs<DtColorMode>({PdColorMode_e::kGrayScale}), PdV<DtColorMode>(PdColorMode_e::kAuto)}},
        coloured, keep);
    for (PdCaseOf<Colour> const c : coloured) {
        for (PdLayout_e const l : {PdLayout_e::kAdhBinding, PdLayout_e::kBooklet, PdLayout_e::k2in1,
                                   PdLayout_e::k2Repeat, PdLayout_e::k2RepeatReverseTop}) {
            cases.push_back({"room for the stamp", c, PdV<DtLayout>(l), PdV<DtLayout>(l)});
        }
        for (PdColorMode_e const m : {PdColorMode_e::kAuto, PdColorMode_e::kColor}) {
            cases.push_back({"colour mode stays", c, PdV<DtColorMode>(m), PdV<DtColorMode>(m)});
        }
    }
    PdCheckSwitchOffs<Colour>(ColourJob(), cases, unit);
}

PD_RULE_TEST(MarkColourRule, SetNumberingColorRows, MarkColoursHold) {
    CheckStampColourRows<DtSetNumberingColor>(unit);
}

PD_RULE_TEST(MarkColourRule, PageNumberingColorRows, MarkColoursHold) {
    CheckStampColourRows<DtPageNumberingColor>(unit);
}

PD_RULE_TEST(MarkColourRule, DateColorRows, MarkColoursHold) {
    CheckStampColourRows<DtDateColor>(unit);
}

// A cyan, magenta or yellow trim line lifts a grayscale job to "Auto"; black and values beyond
// the options do not. The trim line's colour leaves every layout as it is.
PD_RULE_TEST(MarkColourRule, TrimLineColorRows, MarkColoursHold) {
    std::vector<PdCaseOf<DtTrimLineColor>> const coloured = {
        PdTrimLineColor_e::kCyan, PdTrimLineColor_e::kMagenta, PdTrimLineColor_e::kYellow};
    std::vector<PdSwitchOffCase<DtTrimLineColor>> cases = PdTakeBackCases<DtTrimLineColor>(
        {{PdVs<DtColorMode>({PdColorMode_e::kGrayScale}), PdV<DtColorMode>(PdColorMode_e::kAuto)}},
        coloured, {PdTrimLineColor_e::kBlack, pd_enum_TrimLineColor::kOnePastTheOptions});
    for (PdCaseOf<DtTrimLineColor> const c : coloured) {
        for (PdLayout_e const l : {PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical,
                                   PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}) {
            cases.push_back({"any layout", c, PdV<DtLayout>(l), PdV<DtLayout>(l)});
        }
    }
    PdCheckSwitchOffs<DtTrimLineColor>(ColourJob(), cases, unit);
}

// Both rules of one coloured stamp in one change.
PD_RULE_TEST(MarkColourRule, ARedDateStampOnAGrayscaleFourRepeatJob, MarkColoursHold) {
    PdCheckChanges<DtDateColor>(
        ColourJob(),
        {{"layout and colour mode",
          {PdV<DtLayout>(PdLayout_e::k4Repeat), PdV<DtColorMode>(PdColorMode_e::kGrayScale)},
          PdDateColor_e::kRed,
          {PdV<DtLayout>(PdLayout_e::kNone), PdV<DtColorMode>(PdColorMode_e::kAuto)}}},
        unit);
}

}  // namespace
