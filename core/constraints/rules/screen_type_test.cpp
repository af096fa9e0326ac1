// The screen types and the tone curve: each change with the settings it pulls along.

#include <gtest/gtest.h>

#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

TEST(ScreenRules, ErrorDiffusionTakesTextAndGraphicsAlong) {
    PdRuleCase const cases[] = {
        {"image error",
         PdCoreDataBuilder()
             .Set<DtScreenTypeImage>(PdScreenTypeImage_e::kDot1)
             .Set<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kDot2)
             .Set<DtToneCurveTextGraphics>("OFF")
             .Build(),
         PdSetBy<DtScreenTypeImage>(PdScreenTypeImage_e::kError),
         "ToneCurveTextGraphics ScreenTypeImage ScreenTypeTextGraphics",
         {{"ScreenTypeTextGraphics", 2}},
         "_SAMEASIMAGE"},
        {"text and graphics screen of their own",
         PdCoreDataBuilder()
             .Set<DtScreenTypeImage>(PdScreenTypeImage_e::kError)
             .Set<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kSameAsImage)
             .Build(),
         PdSetBy<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kDot1),
         "ScreenTypeImage ScreenTypeTextGraphics",
         {{"ScreenTypeImage", 0}}},
        {"tone curve of their own",
         PdCoreDataBuilder()
             .Set<DtScreenTypeImage>(PdScreenTypeImage_e::kError)
             .Set<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kSameAsImage)
             .Set<DtToneCurveTextGraphics>("_SAMEASIMAGE")
             .Build(),
         PdSetBy<DtToneCurveTextGraphics>("OFF"),
         "ToneCurveTextGraphics ScreenTypeImage",
         {{"ScreenTypeImage", 0}},
         "OFF"},
        {"tone curve same as image",
         PdCoreDataBuilder()
             .Set<DtScreenTypeImage>(PdScreenTypeImage_e::kError)
             .Set<DtScreenTypeTextGraphics>(PdScreenTypeTextGraphics_e::kSameAsImage)
             .Set<DtToneCurveTextGraphics>("OFF")
             .Build(),
         PdSetBy<DtToneCurveTextGraphics>("_SAMEASIMAGE"),
         "ToneCurveTextGraphics",
         {{"ScreenTypeImage", 2}},
         "_SAMEASIMAGE"},
    };
    for (PdRuleCase const& c : cases) PdRunRuleCase(c);
}
