// The colour rules of the stamps and the trim line on their own: every other rule body holds to
// the generic body in the unit tests; the chain tests run the same changes through every rule.

#include <gtest/gtest.h>

#include <vector>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/switch_off_test_support.h"
#include "core/constraints/testing/case_number.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

namespace layout = pd_enum_Layout;
namespace MarkColoursMode = pd_enum_ColorMode;
namespace colour = pd_enum_DateColor;
namespace trim = pd_enum_TrimLineColor;

using MarkColoursHold =
    PdHoldOtherRuleBodies<DtSetNumberingColor, DtPageNumberingColor, DtDateColor, DtTrimLineColor>;

// A colour job with no layout.
PdCoreData ColourJob() {
    return PdCoreDataBuilder()
        .Set<DtColorMode>(MarkColoursMode::kColor)
        .Set<DtLayout>(layout::kNone)
        .Build();
}

// Black, and the first value beyond the options: neither matches a row.
std::vector<PdCaseNumber> const kStampColoursThatKeep = {colour::kBlack,
                                                         colour::kOnePastTheOptions};
std::vector<PdCaseNumber> const kColouredStamps = PdValuesFrom(colour::kRed, colour::kYellow);

// A coloured stamp takes back the 4-in-1 and 4- and 8-repeat layouts and lifts a grayscale job to
// "Auto"; black and values beyond the options do neither, and other layouts and colour modes stay.
template <typename Colour>
void CheckStampColourRows(bool unit) {
    std::vector<PdSwitchOffCase> cases = PdTakeBackCases(
        {{"Layout",
          {layout::k4in1Horizontal, layout::k4in1Vertical, layout::k4Repeat, layout::k8Repeat},
          layout::kNone},
         {"ColorMode", {MarkColoursMode::kGrayScale}, MarkColoursMode::kAuto}},
        kColouredStamps, kStampColoursThatKeep);
    for (PdCaseNumber const c : kColouredStamps) {
        for (PdCaseNumber const l : {layout::kAdhBinding, layout::kBooklet, layout::k2in1,
                                     layout::k2Repeat, layout::k2RepeatReverseTop}) {
            cases.push_back({"room for the stamp", c, "Layout", l, l});
        }
        for (PdCaseNumber const m : {MarkColoursMode::kAuto, MarkColoursMode::kColor}) {
            cases.push_back({"colour mode stays", c, "ColorMode", m, m});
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
    std::vector<PdCaseNumber> const coloured = {trim::kCyan, trim::kMagenta, trim::kYellow};
    std::vector<PdSwitchOffCase> cases =
        PdTakeBackCases({{"ColorMode", {MarkColoursMode::kGrayScale}, MarkColoursMode::kAuto}},
                        coloured, {trim::kBlack, PdNumberOf(trim::kBlack) + 1});
    for (PdCaseNumber const c : coloured) {
        for (PdCaseNumber const l :
             {layout::k4in1Horizontal, layout::k4in1Vertical, layout::k4Repeat, layout::k8Repeat}) {
            cases.push_back({"any layout", c, "Layout", l, l});
        }
    }
    PdCheckSwitchOffs<DtTrimLineColor>(ColourJob(), cases, unit);
}

// Both rules of one coloured stamp in one change.
PD_RULE_TEST(MarkColourRule, ARedDateStampOnAGrayscaleFourRepeatJob, MarkColoursHold) {
    PdCheckChanges<DtDateColor>(
        ColourJob(),
        {{"layout and colour mode",
          {{"Layout", layout::k4Repeat}, {"ColorMode", MarkColoursMode::kGrayScale}},
          colour::kRed,
          {{"Layout", layout::kNone}, {"ColorMode", MarkColoursMode::kAuto}}}},
        unit);
}

}  // namespace
