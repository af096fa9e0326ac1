// The tab fonts and orientations: each change with the settings it pulls along.

#include <gtest/gtest.h>

#include <list>

#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

// Runs a table of single changes, each with the names of all settings expected to differ and the
// values the other settings must end with. A separate change at the end then checks which font
// replaces a Latin one, which the table does not state.
TEST(TabFontRule, VerticalTextNeedsAJapaneseFont) {
    // The rows cover both ways to give way, two combinations that need no repair, and a change to
    // one tab that reaches the other. In the last row tab 1 becomes kFlipped, which needs nothing
    // itself, while tab 2 starts as ArialMT and vertical and is turned back to normal.
    PdRuleCase const cases[] = {
        {"vertical chosen: the font gives way",
         PdCoreDataBuilder()
             .Set<DtTab1FontName>("ArialMT")
             .Set<DtTab1Orientation>(PdTab1Orientation_e::kNormal)
             .Build(),
         PdSetBy<DtTab1Orientation>(PdTab1Orientation_e::kVertical),
         "Tab1FontName Tab1Orientation",
         {PdV<DtTab1Orientation>(PdTab1Orientation_e::kVertical)}},
        {"Latin font chosen: the orientation gives way",
         PdCoreDataBuilder()
             .Set<DtTab2FontName>("Ryumin-Light")
             .Set<DtTab2Orientation>(PdTab2Orientation_e::kVertical)
             .Build(),
         PdSetBy<DtTab2FontName>("Helvetica"),
         "Tab2FontName Tab2Orientation",
         {PdV<DtTab2Orientation>(PdTab2Orientation_e::kNormal)}},
        {"horizontal with a Latin font",
         PdCoreDataBuilder()
             .Set<DtTab1FontName>("ArialMT")
             .Set<DtTab1Orientation>(PdTab1Orientation_e::kNormal)
             .Build(),
         PdSetBy<DtTab1Orientation>(PdTab1Orientation_e::kHorizontal),
         "Tab1Orientation",
         {}},
        {"vertical with a Japanese font",
         PdCoreDataBuilder()
             .Set<DtTab1FontName>("GothicBBB-Medium")
             .Set<DtTab1Orientation>(PdTab1Orientation_e::kNormal)
             .Build(),
         PdSetBy<DtTab1Orientation>(PdTab1Orientation_e::kVertical),
         "Tab1Orientation",
         {}},
        {"tab 1 change repairs tab 2",
         PdCoreDataBuilder()
             .Set<DtTab1Orientation>(PdTab1Orientation_e::kNormal)
             .Set<DtTab2FontName>("ArialMT")
             .Set<DtTab2Orientation>(PdTab2Orientation_e::kVertical)
             .Build(),
         PdSetBy<DtTab1Orientation>(PdTab1Orientation_e::kFlipped),
         "Tab1Orientation Tab2Orientation",
         {PdV<DtTab2Orientation>(PdTab2Orientation_e::kNormal)}},
    };
    for (PdRuleCase const& c : cases) PdRunRuleCase(c);

    // The first row only shows that the font name differs; here the same change is made by hand so
    // that the name can be read.
    PdCoreData core = PdCoreDataBuilder().Set<DtTab1FontName>("ArialMT").Build();
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtTab1Orientation>(
        core, PdRuleValue<DtTab1Orientation>(PdTab1Orientation_e::kVertical), params);
    // Compares the characters, as the font's value is a C string.
    EXPECT_STREQ(core.Member<DtTab1FontName>().Val(), "Ryumin-Light");
}
