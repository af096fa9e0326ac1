/*
 * Exercises the pieces a rule body is built from: the frame, the conditional and forced sets, the
 * fixed values and the text option codes. The fixture supplies a small record, a copy of it as it
 * was, a changed list and a context that ties them together. Most tests change the record and then
 * hand all four to PdCheckConstrainedChange, where an empty string means that they agree. Static
 * assertions settle at compile time which value types a setting accepts.
 */
#include "core/constraints/rule_frame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>

#include "core/constraints/testing/change_checker.h"
#include "core/constraints/testing/record_builder.h"
#include "core/constraints/testing/rule_cases.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

// A value of another setting, or a bare number for an enumerated one, does not compile.
template <typename Dt, typename V>
concept RuleValueTakes = requires(V value) {
    PdRuleValue<Dt>(value);
};
template <typename Dt, typename V>
concept SetByTakes = requires(V value) {
    PdSetBy<Dt>(value);
};
static_assert(RuleValueTakes<DtFold, PdFold_e> && SetByTakes<DtFold, PdFold_e>);
static_assert(!RuleValueTakes<DtFold, PdStaple_e> && !SetByTakes<DtFold, PdStaple_e>);
// An enumerated setting refuses bare integers, so a raw code fails at compile time; a numeric one,
// as the next lines show, takes integers of more than one type and refuses enumerators.
static_assert(!RuleValueTakes<DtFold, int> && !SetByTakes<DtFold, unsigned>);
static_assert(RuleValueTakes<DtZoom, int> && SetByTakes<DtZoom, unsigned>);
static_assert(!RuleValueTakes<DtZoom, PdFold_e> && !SetByTakes<DtZoom, PdFold_e>);
static_assert(RuleValueTakes<DtCMYKSimulationProfile, char const*> &&
              SetByTakes<DtCMYKSimulationProfile, PdCMYKSimulationProfile_e>);
static_assert(!RuleValueTakes<DtCMYKSimulationProfile, PdFold_e>);

// Declaration order matters here: `before` copies the record once it is built, and `params` is
// given both `changed` and `core`, so it comes after them. NumCopies starts at 1 and Collate at
// kGroup, which the expectations below rely on.
class RuleFrame : public ::testing::Test {
protected:
    PdCoreData core =
        PdCoreDataBuilder().Set<DtNumCopies>(1).Set<DtCollate>(PdCollate_e::kGroup).Build();
    const PdCoreData before = core;
    Traits changed;
    PdConstrainedSetExParams params{changed, nullptr, core};
};

TEST_F(RuleFrame, StoresListsAndKeepsTheSettingOnTheStackWhileItsRulesRun) {
    std::size_t depthInRules = 0;
    bool bTouchableInRules = true;
    PdRuleFrame<DtCollate>(core, PdCollate_e::kSort, params, [&] {
        // Depth and touchability are sampled inside the rules, since the frame takes its entry off
        // the stack before it returns.
        depthInRules = params.m_stack.size();
        bTouchableInRules = params.IsTouchable<DtCollate>(core);
        EXPECT_EQ(core.Member<DtCollate>().Enum(), PdCollate_e::kSort);
        // Another setting's step, reached through its wrapper with the same context.
        ConstrainedSetExWrapper<DtNumCopies>(core, 7, params);
    });
    EXPECT_EQ(depthInRules, 1u);
    EXPECT_FALSE(bTouchableInRules);
    EXPECT_EQ(core.Member<DtNumCopies>().Val(), 7);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

TEST_F(RuleFrame, ClosingChecksRunAfterRulesThatEndEarly) {
    std::string order;
    auto rules = [&] {
        order += "rules ";
        // This return leaves only the lambda; PdRuleFrame goes on to the closing checks, still
        // with Collate on the stack.
        if (core.Member<DtCollate>().Enum() == PdCollate_e::kSort) return;
        order += "unreached ";
    };
    PdRuleFrame<DtCollate>(core, PdCollate_e::kSort, params, rules, [&] {
        order += "closing";
        EXPECT_FALSE(params.IsTouchable<DtCollate>(core));
    });
    EXPECT_EQ(order, "rules closing");
    EXPECT_TRUE(params.m_stack.empty());
}

// The record starts with one copy. Storing 5 lists the setting once and 5 then 6 lists it twice,
// while a last step back to 1 leaves it off the list. Storing the 1 it already holds lists
// nothing.
TEST_F(RuleFrame, ChangedListAgainstTheRecordAsItWas) {
    struct Case {
        char const* name;
        unsigned short values[3];
        int listed;
    };
    const Case cases[] = {
        {"set once to a new value", {5, 0, 0}, 1},
        {"set twice to new values", {5, 6, 0}, 2},
        {"set back to the old value", {5, 6, 1}, 0},
        {"set to the value it holds", {1, 0, 0}, 0},
    };
    for (auto const& c : cases) {
        PdCoreData record = before;
        Traits list;
        PdConstrainedSetExParams context(list, nullptr, record);
        for (unsigned short value : c.values) {
            // A 0 marks an unused step and is not stored.
            if (value != 0) PdRuleFrame<DtNumCopies>(record, value, context, [] {});
        }
        EXPECT_EQ(PdCountInTraits(list, record.Member<DtNumCopies>()), c.listed) << c.name;
        EXPECT_EQ(PdCheckConstrainedChange(before, record, list, context, 0), "") << c.name;
    }
}

TEST_F(RuleFrame, ChangeRuleLeavesSettingsOnTheStackAlone) {
    // Each half of the change rule's condition fails alone: the first call has a matching `from`
    // but an untouchable setting, the second a touchable setting but another `from`.
    PdRuleFrame<DtNumCopies>(core, 3, params, [&] {
        PdChangeRule<DtNumCopies>(core, params, 3, 9);  // its own setting: on the stack
        PdChangeRule<DtCollate>(core, params, PdCollate_e(2), PdCollate_e::kSort);  // holds 1
    });
    EXPECT_EQ(core.Member<DtNumCopies>().Val(), 3);
    EXPECT_EQ(core.Member<DtCollate>().Enum(), PdCollate_e::kGroup);

    PdChangeRule<DtCollate>(core, params, PdCollate_e::kGroup, PdCollate_e::kSort);
    EXPECT_EQ(core.Member<DtCollate>().Enum(), PdCollate_e::kSort);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

TEST_F(RuleFrame, ForcedSetEntersTheStepOfASettingOnTheStack) {
    PdRuleFrame<DtNumCopies>(core, 2, params, [&] {
        PdSetIfTouchable<DtNumCopies>(core, params, 3);
        EXPECT_EQ(core.Member<DtNumCopies>().Val(), 2);
        // PdForceSet skips only a setting that is touchable and already equal, so NumCopies is
        // stored again from inside its own run. The list then has it twice, once for 2 and once
        // for 4.
        PdForceSet<DtNumCopies>(core, params, 4);
        EXPECT_EQ(core.Member<DtNumCopies>().Val(), 4);
    });
    EXPECT_EQ(PdCountInTraits(changed, core.Member<DtNumCopies>()), 2);

    // A touchable setting that holds the value already is left alone.
    const Traits listed = changed;
    PdForceSet<DtCollate>(core, params, PdCollate_e::kGroup);
    EXPECT_EQ(changed, listed);
    PdForceSet<DtCollate>(core, params, PdCollate_e::kSort);
    EXPECT_EQ(core.Member<DtCollate>().Enum(), PdCollate_e::kSort);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0), "");
}

TEST_F(RuleFrame, FixedValuesAreStoredInTheSettingsWidth) {
    PdSetFixed<DtPrepend>(core, params);
    PdSetFixed<DtPrintPosition>(core, params);
    PdSetFixed<DtZoom>(core, params);
    PdSetFixed<DtTrimLineColor>(core, params);
    const unsigned char allBits[] = {0xFF, 0xFF, 0xFF, 0xFF};
    // All four bytes are compared, so a value that filled only part of the field would fail here.
    EXPECT_EQ(std::memcmp(&core.Member<DtPrepend>(), allBits, 4), 0);
    EXPECT_EQ(core.Member<DtPrintPosition>().Enum(), PdPrintPosition_e::kMiddle);
    EXPECT_EQ(core.Member<DtZoom>().Val(), 100);
    EXPECT_EQ(core.Member<DtTrimLineColor>().Enum(), PdTrimLineColor_e::kBlack);
}

// A chain that never ends by itself: each run sets its own setting again.
void Runaway(PdCoreData& core, PdConstrainedSetExParams& params, unsigned int value,
             unsigned int& runs) {
    PdRuleFrame<DtNumCopies>(core, static_cast<unsigned short>(value), params, [&] {
        ++runs;
        Runaway(core, params, value + 1, runs);
    });
}

TEST_F(RuleFrame, RunawayChainStopsAtTheDepthLimit) {
    // The stop counter is shared beyond one context, so it is compared with its value at the
    // start.
    const std::size_t stopsBefore = PdDepthLimitStops();
    unsigned int runs = 0;
    Runaway(core, params, 2, runs);
    // Runs 1 to 256 store 2 to 257. The next call finds Depth() at 256 and returns before it
    // stores or runs anything, which leaves 257 in the record and one stop counted.
    EXPECT_EQ(runs, kMaxConstrainedSetDepth);
    EXPECT_EQ(core.Member<DtNumCopies>().Val(), 2 + kMaxConstrainedSetDepth - 1);
    EXPECT_EQ(params.m_nDepthStops, 1u);
    EXPECT_EQ(PdDepthLimitStops(), stopsBefore + 1);
    EXPECT_EQ(PdCheckConstrainedChange(before, core, changed, params, 0),
              "depth limit reached 1 times\n");

    // Rules already running where a trial is made count towards its depth.
    PdCoreData copy = core;
    Traits trialChanged;
    unsigned int trialRuns = 0;
    PdRuleFrame<DtCollate>(core, PdCollate_e::kSort, params, [&] {
        PdConstrainedSetExParams trial = params.ChangeRelativeCoreData(copy, trialChanged);
        EXPECT_EQ(trial.Depth(), 1u);
        Runaway(copy, trial, 2, trialRuns);
    });
    // Collate's running rules already take one level, so the trial has room for 255 runs. Its stop
    // is counted in the trial's own context, leaving params at 1, while the shared counter takes
    // in both.
    EXPECT_EQ(trialRuns, kMaxConstrainedSetDepth - 1);
    EXPECT_EQ(params.m_nDepthStops, 1u);
    EXPECT_EQ(PdDepthLimitStops(), stopsBefore + 2);
}

// Options 0 and 1 are looked up for each setting; a null `printerDefault` means that option 1 has
// no code. Index 500 must give null too, and so must option 0 of PageSizeName.
TEST(TextOptionCodes, CodesOfTheFirstTwoOptions) {
    struct Case {
        char const* setting;
        char const* (*code)(unsigned long);
        char const* noSet;
        char const* printerDefault;
    };
    const Case cases[] = {
        {"ColorConfigurationPresets", PdGetTextOptionCode<DtColorConfigurationPresets>, "OFF",
         "DEVICE"},
        {"DestinationProfile", PdGetTextOptionCode<DtDestinationProfile>, "\xFF", "\xFE"},
        {"RGBDeviceLinkProfileImage", PdGetTextOptionCode<DtRGBDeviceLinkProfileImage>, "OFF",
         "DEVICE"},
        {"RGBDeviceLinkProfileGraphics", PdGetTextOptionCode<DtRGBDeviceLinkProfileGraphics>, "OFF",
         "DEVICE"},
        {"RGBDeviceLinkProfileText", PdGetTextOptionCode<DtRGBDeviceLinkProfileText>, "OFF",
         "DEVICE"},
        {"CMYKDeviceLinkProfileImage", PdGetTextOptionCode<DtCMYKDeviceLinkProfileImage>, "OFF",
         "DEVICE"},
        {"CMYKDeviceLinkProfileGraphics", PdGetTextOptionCode<DtCMYKDeviceLinkProfileGraphics>,
         "OFF", "DEVICE"},
        {"CMYKDeviceLinkProfileText", PdGetTextOptionCode<DtCMYKDeviceLinkProfileText>, "OFF",
         "DEVICE"},
        {"RGBSourceProfile", PdGetTextOptionCode<DtRGBSourceProfile>, "", "DEVICE"},
        {"CMYKSimulationProfile", PdGetTextOptionCode<DtCMYKSimulationProfile>, "None", "DEVICE"},
        {"ToneCurveImage", PdGetTextOptionCode<DtToneCurveImage>, "OFF", nullptr},
        {"ToneCurveTextGraphics", PdGetTextOptionCode<DtToneCurveTextGraphics>, "_SAMEASIMAGE",
         "OFF"},
    };
    for (auto const& c : cases) {
        ASSERT_NE(c.code(0), nullptr) << c.setting;
        EXPECT_STREQ(c.code(0), c.noSet) << c.setting;
        if (c.printerDefault == nullptr) {
            EXPECT_EQ(c.code(1), nullptr) << c.setting;
        } else {
            EXPECT_STREQ(c.code(1), c.printerDefault) << c.setting;
        }
        EXPECT_EQ(c.code(500), nullptr) << c.setting;
    }
    EXPECT_EQ(PdGetTextOptionCode<DtPageSizeName>(0), nullptr);
}

TEST_F(RuleFrame, TextSettingsAreSetAndTestedByOptionCode) {
    // A plain number is an option index for a text setting: 1 is stored as the code "DEVICE" and 0
    // as "None".
    PdSetIfTouchable<DtCMYKSimulationProfile>(core, params, 1);
    EXPECT_STREQ(core.Member<DtCMYKSimulationProfile>().Val(), "DEVICE");
    EXPECT_TRUE(PdIsEqual<DtCMYKSimulationProfile>(core, nullptr, 1));
    PdChangeRule<DtCMYKSimulationProfile>(core, params, 1, 0);
    EXPECT_STREQ(core.Member<DtCMYKSimulationProfile>().Val(), "None");

    // An option without a code sets nothing.
    const PdCoreData now = core;
    PdSetIfTouchable<DtToneCurveImage>(core, params, 1);
    // PdRuleSet returns on the null code before it reaches the wrapper, so the whole record must
    // stay the same byte for byte.
    EXPECT_EQ(std::memcmp(&now, &core, sizeof core), 0);
}

}  // namespace
