// What the installed accessories leave possible.

#include "core/constraints/accessory_limits.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The accessories of a test printer. All of them default to not installed, so a row names just the
// ones it is about.
struct Installed {
    PdMultiFolder_e multiFolder = PdMultiFolder_e::kNone;
    PdStapler_e stapler = PdStapler_e::kNone;
    PdBinder_e binder = PdBinder_e::kNone;
    PdMultiHolePunch_e multiHolePunch = PdMultiHolePunch_e::kNone;
    PdPunchUnit_e punchUnit = PdPunchUnit_e::kNone;
    PdPaperSources_e paperSources = PdPaperSources_e::kNone;
    PdPostInserter_e postInserter = PdPostInserter_e::kNone;
};

// Copies the accessories into an options record; members not set here keep what its default
// constructor gives them.
PdInstallableOptions Make(Installed const& i) {
    PdInstallableOptions o;
    o.Member<DtMultiFolder>().Set(i.multiFolder);
    o.Member<DtStapler>().Set(i.stapler);
    o.Member<DtBinder>().Set(i.binder);
    o.Member<DtMultiHolePunch>().Set(i.multiHolePunch);
    o.Member<DtPunchUnit>().Set(i.punchUnit);
    o.Member<DtPaperSources>().Set(i.paperSources);
    o.Member<DtPostInserter>().Set(i.postInserter);
    return o;
}

// Turns the enum values into plain numbers in list order, so a comparison checks the order too and
// a failure prints readable values.
template <typename E>
std::vector<unsigned> Values(std::list<E> const& list) {
    std::vector<unsigned> numbers;
    for (E const value : list) numbers.push_back(PdNumberOf(value));
    return numbers;
}

// Stapling depends on the stapler, while three different accessories each make punching possible
// alone: the punch unit, the multi folder and the multi-hole punch.
TEST(PdIsStapleAllowed, NeedsAStaplerPunchNeedsAPunchingUnit) {
    struct Case {
        char const* name;
        Installed installed;
        bool staple, punch;
    } const cases[] = {
        {"nothing installed", {}, false, false},
        {"stapler 1", {.stapler = PdStapler_e::kCV_FS10}, true, false},
        {"punch unit 4", {.punchUnit = PdPunchUnit_e::kCV_PK10_4H}, false, true},
        {"multi folder", {.multiFolder = PdMultiFolder_e::kCV_MF10}, false, true},
        {"multi-hole punch", {.multiHolePunch = PdMultiHolePunch_e::kCV_GP10}, false, true},
    };
    for (const auto& c : cases) {
        PdInstallableOptions const options = Make(c.installed);
        EXPECT_EQ(PdIsStapleAllowed(&options), c.staple) << c.name;
        EXPECT_EQ(PdIsPunchAllowed(&options), c.punch) << c.name;
    }
    // Unknown options must not forbid anything, in contrast to the first row, where the options
    // are known and empty.
    EXPECT_TRUE(PdIsStapleAllowed(nullptr));
    EXPECT_TRUE(PdIsPunchAllowed(nullptr));
}

// The row without a stapler shows the full table order, 4, 2, 3, 5, 7, 6, 8, followed by 2 and 3
// for the binding side. Stapler 1 forbids 7, 6 and 8, and top binding adds 4; stapler 2 forbids 5,
// and left binding adds 2 and 3.
TEST(PdGetInstallableOptionsConstrainedStaple, TableOrderThenTheBindingSide) {
    struct Case {
        char const* name;
        PdStapler_e stapler;
        PdBinding_e binding;
        std::vector<unsigned> expected;
    } const cases[] = {
        {"stapler 1, top binding", PdStapler_e::kCV_FS10, PdBinding_e::kTop, {7, 6, 8, 4}},
        {"stapler 2, left binding", PdStapler_e::kCV_FS20, PdBinding_e::kLeft, {5, 2, 3}},
        {"no stapler, right binding",
         PdStapler_e::kNone,
         PdBinding_e::kRight,
         {4, 2, 3, 5, 7, 6, 8, 2, 3}},
    };
    for (const auto& c : cases) {
        PdCoreData core;
        core.Member<DtBinding>().Set(c.binding);
        // The list starts with an entry of its own, kNone with the number 1, which has to survive
        // in front because the function appends.
        std::list<PdPPSStaple_e> out{PdPPSStaple_e::kNone};
        PdGetInstallableOptionsConstrainedStaple(Make({.stapler = c.stapler}), core, out);
        std::vector<unsigned> expected{1};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(Values(out), expected) << c.name;
    }
}

// An empty printer shows the complete set of forbidden values, and one added accessory then shows
// which of them it takes away.
TEST(PdGetInstallableOptionsConstrainedPunchAndInputSlots, AppendForbiddenValues) {
    std::list<PdPPSPunch_e> punches;
    PdGetInstallableOptionsConstrainedPunch(Make({}), punches);
    EXPECT_EQ(Values(punches), (std::vector<unsigned>{2, 3, 4, 5}));
    // Needed because the function appends; without it the four values of the first call would
    // still be in front.
    punches.clear();
    PdGetInstallableOptionsConstrainedPunch(Make({.punchUnit = PdPunchUnit_e::kCV_PK10_2H3H}),
                                            punches);
    // The unit for two and three holes frees 2 and 3, which leaves four holes and the GBC punch
    // forbidden.
    EXPECT_EQ(Values(punches), (std::vector<unsigned>{4, 5}));

    std::list<PdUniversalTray_e> trays;
    PdGetInstallableOptionsConstrainedInputSlots(Make({}), trays);
    EXPECT_EQ(Values(trays), (std::vector<unsigned>{3, 4, 5, 6}));
    // The list is left uncleared here. The first call gave 3, 4, 5, 6 and this one adds a second
    // 6, so with these paper sources tray 6 is the one still missing.
    PdGetInstallableOptionsConstrainedInputSlots(Make({.paperSources = PdPaperSources_e::kCV_PF20}),
                                                 trays);
    EXPECT_EQ(Values(trays), (std::vector<unsigned>{3, 4, 5, 6, 6}));
}

TEST(PdGetAvailableInputSlots, TraysTheOptionsLeave) {
    // The kAuto entry is a leftover that must disappear, since this function clears the list,
    // unlike the ones that collect forbidden values.
    std::list<PdInputSlot_e> slots{PdInputSlot_e::kAuto};
    PdGetAvailableInputSlots(slots, nullptr);
    EXPECT_EQ(Values(slots), (std::vector<unsigned>{1, 2, 3, 4, 5, 6}));
    PdInstallableOptions const none = Make({});
    PdGetAvailableInputSlots(slots, &none);
    // Without extra paper sources the first two trays remain.
    EXPECT_EQ(Values(slots), (std::vector<unsigned>{1, 2}));
    PdInstallableOptions const sources5 = Make({.paperSources = PdPaperSources_e::kCV_MB10});
    PdGetAvailableInputSlots(slots, &sources5);
    // This paper source adds the bypass tray, number 6, and leaves 3 to 5 unusable, so the result
    // has a gap.
    EXPECT_EQ(Values(slots), (std::vector<unsigned>{1, 2, 6}));
}

// The expected 10 stands for no tray. In the first row a binder is installed, yet neither tray can
// be used and both are reported. In the other rows 7 is free and the list must stay empty.
TEST(PdGetFirstAvailablePostInserter, ATraySomeSettingCanStillUse) {
    struct Case {
        char const* name;
        Installed installed;
        unsigned expected;
        std::vector<unsigned> unavailable;
    } const cases[] = {
        {"neither multi folder nor post inserter", {.binder = PdBinder_e::kCV_PB10}, 10, {7, 8}},
        {"post inserter", {.postInserter = PdPostInserter_e::kCV_PI10}, 7, {}},
        {"multi folder", {.multiFolder = PdMultiFolder_e::kCV_MF10}, 7, {}},
    };
    for (const auto& c : cases) {
        std::list<PdUniversalTray_e> unavailable;
        EXPECT_EQ(PdGetFirstAvailablePostInserter(Make(c.installed), &unavailable), c.expected)
            << c.name;
        EXPECT_EQ(Values(unavailable), c.unavailable) << c.name;
        // The list is optional; leaving it out must not change the tray that is returned.
        EXPECT_EQ(PdGetFirstAvailablePostInserter(Make(c.installed), nullptr), c.expected);
    }
}

// Trays whose media names everything qualify unless the media kind forbids them.
TEST(PdGetBestNormalPerfectBindTray, RequestedTrayFirstQualifyingOrFallback) {
    // As a media type this number means that the tray names none, so its media data is incomplete
    // and the tray cannot qualify. In the `requested` column a 9 has another meaning: no
    // particular tray.
    constexpr unsigned kAny = 9;
    // Requested and expected trays count from 0, so 2 is Tray3, 5 the bypass tray and 8 PBTray. A
    // request for 1 falls back to 0, because Tray2 has no media in any row.
    struct Case {
        char const* name;
        unsigned tray1, tray3, mbt;  // media type of the tray, kAny: not given
        unsigned weight;
        unsigned requested, mode;
        bool crease, withOptions;
        unsigned expected;
    } const cases[] = {
        {"requested tray qualifies", 1, 1, kAny, 1, 2, 0, false, false, 2},
        {"any tray: the first", 1, 1, kAny, 1, 9, 0, false, false, 0},
        {"requested tray lacks media", 1, 1, kAny, 1, 1, 0, false, false, 0},
        {"only the bypass tray", kAny, kAny, 1, 1, 0, 0, false, false, 5},
        {"bypass requested", 1, kAny, 1, 1, 5, 0, false, false, 5},
        {"bypass qualifies, tray 1 first", 1, kAny, 1, 1, 1, 0, false, false, 0},
        {"envelopes only", 8, 8, 8, 1, 9, 0, false, false, 9},
        {"nothing, blank mode", kAny, kAny, kAny, 1, 9, 1, false, false, 8},
        {"crease refuses normal weight", 1, 1, 1, 1, 9, 0, true, false, 9},
        {"crease takes Thick2", 1, 1, 1, 3, 9, 0, true, false, 0},
        {"tray 3 missing on the printer", 1, 1, kAny, 1, 2, 0, false, true, 0},
    };
    for (const auto& c : cases) {
        PdCoreData core;
        core.Member<DtMediaTypeTray1>().Set(PdEnumOfNumber<PdMediaTypeTray1_e>(c.tray1));
        // Trays 2, 4 and 5 never get media, which leaves trays 1 and 3 and the bypass tray to
        // decide the outcome.
        core.Member<DtMediaTypeTray2>().Set(static_cast<PdMediaTypeTray2_e>(kAny));
        core.Member<DtMediaTypeTray3>().Set(static_cast<PdMediaTypeTray3_e>(c.tray3));
        core.Member<DtMediaTypeTray4>().Set(static_cast<PdMediaTypeTray4_e>(kAny));
        core.Member<DtMediaTypeTray5>().Set(static_cast<PdMediaTypeTray5_e>(kAny));
        core.Member<DtMediaTypeMBT>().Set(static_cast<PdMediaTypeMBT_e>(c.mbt));
        // The three trays that can have media share one weight, so in the crease rows the result
        // turns on the weight: 1 is refused and 3 is accepted.
        core.Member<DtMediaWeightTray1>().Set(static_cast<PdMediaWeightTray1_e>(c.weight));
        core.Member<DtMediaWeightTray3>().Set(static_cast<PdMediaWeightTray3_e>(c.weight));
        core.Member<DtMediaWeightMBT>().Set(static_cast<PdMediaWeightMBT_e>(c.weight));
        core.Member<DtPerfectBindMode>().Set(PdEnumOfNumber<PdPerfectBindMode_e>(c.mode));
        // A binder without paper sources: binding is possible, but Tray3 is not installed. The
        // last row requests 2 and gets 0, although both trays have suitable media.
        PdInstallableOptions const options = Make({.binder = PdBinder_e::kCV_PB10});
        // The options are passed in the last row alone; the others pass null, so there media,
        // request and mode decide.
        EXPECT_EQ(static_cast<unsigned>(PdGetBestNormalPerfectBindTray(
                      core, c.withOptions ? &options : nullptr,
                      PdEnumOfNumber<PdPerfectBindTray_e>(c.requested), c.crease)),
                  c.expected)
            << c.name;
    }
}

}  // namespace
