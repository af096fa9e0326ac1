// The rule bodies held in the engine: each change with the settings it pulls along.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/constraints/constrained_set.h"
#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/core_data_members.h"
#include "core/model/member_by_name.h"

namespace {

using Builder = PdCoreDataBuilder;
using Setter = std::function<void(PdCoreData&, PdConstrainedSetExParams&)>;

template <typename Dt, typename V>
Setter Set(V value) {
    return [value](PdCoreData& core, PdConstrainedSetExParams& params) {
        PdConstrainedSetWrapper<Dt>(core, PdRuleValue<Dt>(value), params);
    };
}

struct Case {
    char const* name;
    PdCoreData start;
    Setter set;
    char const* changed;  // the settings that end different, in record order
    std::vector<std::pair<char const*, long long>> values;
    char const* toneCurve = nullptr;
};

void RunCase(Case const& c) {
    PdCoreData core = c.start;
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    c.set(core, params);
    EXPECT_EQ(PdCheckConstrainedChange(c.start, core, changed, params, 0), "") << c.name;
    EXPECT_EQ(PdDescribeDifferences(c.start, core), c.changed) << c.name;
    for (auto const& [setting, value] : c.values) {
        PdCoreDataMember const* member = PdFindCoreDataMember(setting);
        ASSERT_NE(member, nullptr) << setting;
        EXPECT_EQ(PdGetMemberNumber(core, *member), value) << c.name << ": " << setting;
    }
    if (c.toneCurve) {
        EXPECT_STREQ(core.Member<DtToneCurveTextGraphics>().Val(), c.toneCurve) << c.name;
    }
}

TEST(SlitRules, TheOtherSlitMovesToTheLargestDistanceWithinItsRange) {
    Case const cases[] = {
        {"top far above the bottom",
         Builder().Set<DtSlitPositionBottom>(80000).Build(),
         Set<DtSlitPositionTop>(200000),
         "SlitPositionTop SlitPositionBottom",
         {{"SlitPositionTop", 200000}, {"SlitPositionBottom", 100178}}},
        {"top far below the bottom",
         Builder().Set<DtSlitPositionTop>(100000).Set<DtSlitPositionBottom>(250000).Build(),
         Set<DtSlitPositionTop>(80000),
         "SlitPositionTop SlitPositionBottom",
         {{"SlitPositionBottom", 179822}}},
        {"exactly the largest distance",
         Builder().Set<DtSlitPositionBottom>(80000).Build(),
         Set<DtSlitPositionTop>(179822),
         "SlitPositionTop",
         {{"SlitPositionBottom", 80000}}},
        {"bottom moves the top",
         Builder().Set<DtSlitPositionTop>(260000).Build(),
         Set<DtSlitPositionBottom>(90000),
         "SlitPositionTop SlitPositionBottom",
         {{"SlitPositionTop", 189822}}},
        {"top beyond its range",
         Builder().Set<DtSlitPositionBottom>(80000).Build(),
         Set<DtSlitPositionTop>(300000),
         "SlitPositionTop SlitPositionBottom",
         {{"SlitPositionTop", 300000}, {"SlitPositionBottom", 200178}}},
        {"perfect binding: the bottom follows",
         Builder().Build(),
         Set<DtPerfectBindSlitPositionTop>(120000),
         "PerfectBindSlitPositionTop PerfectBindSlitPositionBottom",
         {{"PerfectBindSlitPositionBottom", 120000}}},
        {"perfect binding: followed within its range",
         Builder().Build(),
         Set<DtPerfectBindSlitPositionTop>(300000),
         "PerfectBindSlitPositionTop PerfectBindSlitPositionBottom",
         {{"PerfectBindSlitPositionTop", 300000}, {"PerfectBindSlitPositionBottom", 260000}}},
        {"perfect binding: the top follows the bottom",
         Builder().Build(),
         Set<DtPerfectBindSlitPositionBottom>(90000),
         "PerfectBindSlitPositionTop PerfectBindSlitPositionBottom",
         {{"PerfectBindSlitPositionTop", 90000}}},
    };
    for (Case const& c : cases) RunCase(c);
}

TEST(SlitRules, BothSlitsSetTogetherStayAsGiven) {
    PdCoreData core = Builder().Build();
    PdMultiVals<DtSlitPositionTop, DtSlitPositionBottom> const slits(
        80000, 260000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSet<decltype(slits)>(core, slits, &changed, nullptr, PdConstrainedSetFlagsNone,
                                      nullptr);
    EXPECT_EQ(core.Member<DtSlitPositionTop>().Val(), 80000u);
    EXPECT_EQ(core.Member<DtSlitPositionBottom>().Val(), 260000u);
}

TEST(AuthenticationRules, WhichSettingGivesWayDependsOnWhatChanged) {
    Case const cases[] = {
        {"authentication off clears public",
         Builder().Set<DtUserAuthentication>(1).Set<DtUserAuthenticationPublic>(1).Build(),
         Set<DtUserAuthentication>(0),
         "UserAuthentication UserAuthenticationPublic",
         {{"UserAuthenticationPublic", 0}}},
        {"external server keeps public",
         Builder().Set<DtUserAuthentication>(1).Set<DtUserAuthenticationPublic>(1).Build(),
         Set<DtUserAuthentication>(2),
         "UserAuthentication",
         {{"UserAuthenticationPublic", 1}}},
        {"relay server clears account track",
         Builder().Set<DtUserAuthentication>(0).Set<DtAccountTrack>(1).Build(),
         Set<DtUserAuthentication>(3),
         "AccountTrack UserAuthentication",
         {{"AccountTrack", 0}}},
        {"account track leaves the relay server, which clears public",
         Builder()
             .Set<DtAccountTrack>(0)
             .Set<DtUserAuthentication>(3)
             .Set<DtUserAuthenticationPublic>(1)
             .Build(),
         Set<DtAccountTrack>(1),
         "AccountTrack UserAuthentication UserAuthenticationPublic",
         {{"UserAuthentication", 0}, {"UserAuthenticationPublic", 0}}},
        {"public needs an authentication",
         Builder().Set<DtUserAuthentication>(0).Set<DtUserAuthenticationPublic>(0).Build(),
         Set<DtUserAuthenticationPublic>(1),
         "UserAuthentication UserAuthenticationPublic",
         {{"UserAuthentication", 1}}},
    };
    for (Case const& c : cases) RunCase(c);
}

TEST(PerfectBindPaperRules, PaperFromAProfileExactlyWhenOneIsChosen) {
    Case const cases[] = {
        {"a profile chosen",
         Builder().Set<DtPerfectBindPaperSize>(0).Set<DtPerfectBindPaperProfileIndex>(0).Build(),
         Set<DtPerfectBindPaperProfileIndex>(3),
         "PerfectBindPaperSize PerfectBindPaperProfileIndex",
         {{"PerfectBindPaperSize", 1}}},
        {"the profile dropped",
         Builder().Set<DtPerfectBindPaperSize>(1).Set<DtPerfectBindPaperProfileIndex>(2).Build(),
         Set<DtPerfectBindPaperProfileIndex>(0),
         "PerfectBindPaperSize PerfectBindPaperProfileIndex",
         {{"PerfectBindPaperSize", 0}}},
        {"custom size drops the profile",
         Builder().Set<DtPerfectBindPaperSize>(1).Set<DtPerfectBindPaperProfileIndex>(2).Build(),
         Set<DtPerfectBindPaperSize>(0),
         "PerfectBindPaperSize PerfectBindPaperProfileIndex",
         {{"PerfectBindPaperProfileIndex", 0}}},
    };
    for (Case const& c : cases) RunCase(c);
}

TEST(ScreenRules, ErrorDiffusionTakesTextAndGraphicsAlong) {
    Case const cases[] = {
        {"image error",
         Builder()
             .Set<DtScreenTypeImage>(0)
             .Set<DtScreenTypeTextGraphics>(1)
             .Set<DtToneCurveTextGraphics>("OFF")
             .Build(),
         Set<DtScreenTypeImage>(2),
         "ToneCurveTextGraphics ScreenTypeImage ScreenTypeTextGraphics",
         {{"ScreenTypeTextGraphics", 2}},
         "_SAMEASIMAGE"},
        {"text and graphics screen of their own",
         Builder().Set<DtScreenTypeImage>(2).Set<DtScreenTypeTextGraphics>(2).Build(),
         Set<DtScreenTypeTextGraphics>(0),
         "ScreenTypeImage ScreenTypeTextGraphics",
         {{"ScreenTypeImage", 0}}},
        {"tone curve of their own",
         Builder()
             .Set<DtScreenTypeImage>(2)
             .Set<DtScreenTypeTextGraphics>(2)
             .Set<DtToneCurveTextGraphics>("_SAMEASIMAGE")
             .Build(),
         Set<DtToneCurveTextGraphics>("OFF"),
         "ToneCurveTextGraphics ScreenTypeImage",
         {{"ScreenTypeImage", 0}},
         "OFF"},
        {"tone curve same as image",
         Builder()
             .Set<DtScreenTypeImage>(2)
             .Set<DtScreenTypeTextGraphics>(2)
             .Set<DtToneCurveTextGraphics>("OFF")
             .Build(),
         Set<DtToneCurveTextGraphics>("_SAMEASIMAGE"),
         "ToneCurveTextGraphics",
         {{"ScreenTypeImage", 2}},
         "_SAMEASIMAGE"},
    };
    for (Case const& c : cases) RunCase(c);
}

TEST(TabFontRule, VerticalTextNeedsAJapaneseFont) {
    Case const cases[] = {
        {"vertical chosen: the font gives way",
         Builder().Set<DtTab1FontName>("ArialMT").Set<DtTab1Orientation>(0).Build(),
         Set<DtTab1Orientation>(3),
         "Tab1FontName Tab1Orientation",
         {{"Tab1Orientation", 3}}},
        {"Latin font chosen: the orientation gives way",
         Builder().Set<DtTab2FontName>("Ryumin-Light").Set<DtTab2Orientation>(3).Build(),
         Set<DtTab2FontName>("Helvetica"),
         "Tab2FontName Tab2Orientation",
         {{"Tab2Orientation", 0}}},
        {"horizontal with a Latin font",
         Builder().Set<DtTab1FontName>("ArialMT").Set<DtTab1Orientation>(0).Build(),
         Set<DtTab1Orientation>(2),
         "Tab1Orientation",
         {}},
        {"vertical with a Japanese font",
         Builder().Set<DtTab1FontName>("GothicBBB-Medium").Set<DtTab1Orientation>(0).Build(),
         Set<DtTab1Orientation>(3),
         "Tab1Orientation",
         {}},
        {"tab 1 change repairs tab 2",
         Builder()
             .Set<DtTab1Orientation>(0)
             .Set<DtTab2FontName>("ArialMT")
             .Set<DtTab2Orientation>(3)
             .Build(),
         Set<DtTab1Orientation>(1),
         "Tab1Orientation Tab2Orientation",
         {{"Tab2Orientation", 0}}},
    };
    for (Case const& c : cases) RunCase(c);

    PdCoreData core = Builder().Set<DtTab1FontName>("ArialMT").Build();
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, core);
    PdConstrainedSetWrapper<DtTab1Orientation>(core, PdRuleValue<DtTab1Orientation>(3), params);
    EXPECT_STREQ(core.Member<DtTab1FontName>().Val(), "Ryumin-Light");
}

}  // namespace
