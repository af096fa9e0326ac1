#include <gtest/gtest.h>

#include "core/constraints/generic_body_hold.h"
#include "core/constraints/rules/colour_option_test_support.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using ColourWorkOptionsHold = PdHoldOtherRuleBodies<DtSpotColor, DtAlternativeColor, DtTonerSave,
                                                    DtGrayReplacementCmyk, DtGrayReplacementRgb>;

template <typename Dt, auto value, bool bResets>
void Check(bool unit) {
    PdCheckColourOptionCase<Dt>(value, bResets, {}, {}, unit);
}

// Every value of each setting: those that need colour work take back grayscale and the mappings,
// the others nothing.
PD_RULE_TEST(ColourWorkOptionRules, EachValue, ColourWorkOptionsHold) {
    struct Case {
        char const* name;
        void (*check)(bool unit);
    };
    Case const cases[] = {
        {"spot colour on", Check<DtSpotColor, PdSpotColor_e::kTrue, true>},
        {"spot colour off", Check<DtSpotColor, PdSpotColor_e::kFalse, false>},
        {"alternative colour on", Check<DtAlternativeColor, PdAlternativeColor_e::kTrue, true>},
        {"alternative colour off", Check<DtAlternativeColor, PdAlternativeColor_e::kFalse, false>},
        {"toner save weak", Check<DtTonerSave, PdTonerSave_e::kWeak, true>},
        {"toner save medium", Check<DtTonerSave, PdTonerSave_e::kMedium, true>},
        {"toner save strong", Check<DtTonerSave, PdTonerSave_e::kStrong, true>},
        {"toner save off changes nothing", Check<DtTonerSave, PdTonerSave_e::kOff, false>},
        {"RGB gray replacement all",
         Check<DtGrayReplacementRgb, PdGrayReplacementRgb_e::kAll, true>},
        {"RGB gray replacement text and graphics",
         Check<DtGrayReplacementRgb, PdGrayReplacementRgb_e::kTextGraphics, true>},
        {"RGB gray replacement off",
         Check<DtGrayReplacementRgb, PdGrayReplacementRgb_e::kOff, false>},
        {"CMYK gray replacement all",
         Check<DtGrayReplacementCmyk, PdGrayReplacementCmyk_e::kAll, true>},
        {"CMYK gray replacement text and graphics",
         Check<DtGrayReplacementCmyk, PdGrayReplacementCmyk_e::kTextGraphics, true>},
        {"CMYK gray replacement off",
         Check<DtGrayReplacementCmyk, PdGrayReplacementCmyk_e::kOff, false>},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(unit);
    }
}

}  // namespace
