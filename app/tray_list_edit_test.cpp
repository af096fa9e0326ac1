// The tray list's end of an edit on the real application core: the attribute alone or with the
// tray's paper-profile index reset, against tray paper settings that the test reports.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/set_checker.h"

namespace {

using Field = PrinterDriverApp::TrayListField_e;

constexpr std::size_t kIndexPlace = 0;
constexpr std::size_t kColorNamePlace = 6;
constexpr unsigned short kProfile = 4;

// Runs the edits on a whole PrinterDriverApp, so a value passes the real constraints and the real
// undo stack. A test writes the printer's report into the application's own tray settings, makes
// the edit, and reads the outcome from the core data and the top step.
class TrayList : public ::testing::Test {
protected:
    // Rows count from 1 here, as in the list, while the members count from 0. Row 0, the automatic
    // choice, has no tray and would wrap around.
    PdCoreDataMember const& TrayMember(unsigned row, std::size_t place) const {
        return *PdGetSnmpTrayMembers(row - 1)[place];
    }
    PdDataTrait const& Trait(PdCoreDataMember const& member) {
        return member.trait(app.GetCoreData());
    }
    long long Number(PdCoreDataMember const& member) {
        return PdGetMemberNumber(app.GetCoreData(), member);
    }
    // Returns a reference into the application, so an assignment to it changes what the next
    // EndTrayListEdit compares with.
    SnmpTrayPaperSettings& Reported(unsigned row) {
        return app.GetSnmpTrayPaperSettings()[row - 1];
    }
    // Every tray names a profile.
    void GiveEveryTrayAProfile() {
        for (unsigned row = 1; row <= kPdSnmpTrayCount; ++row)
            PdSetMemberNumber(app.GetCoreData(), TrayMember(row, kIndexPlace), kProfile);
    }
    // Settings are told apart by address, as BuildUndoStep does it: an equal value in another
    // setting does not match. An empty stack gives false.
    bool TopStepIs(PdCoreDataMember const& member) {
        auto const& steps = app.GetUndoSteps();
        return !steps.empty() && &steps.back().setting.Trait() == &Trait(member);
    }

    // The order matters: the application is built on the interface and the checker on the
    // application, and they go away in reverse.
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    PdSetChecker checker{app};
};

// Places of the byte attributes among a tray's nine settings, and their reported fields, by
// TrayListField_e.
constexpr std::size_t kPlaces[] = {3, 4, 8, 5, 7};
// Runs in step with kPlaces, since one field number indexes both: 2 gives place 8 there and
// weightUnit here.
constexpr std::pair<bool, std::uint32_t> SnmpTrayPaperSettings::*kReportedFields[] = {
    &SnmpTrayPaperSettings::mediaType, &SnmpTrayPaperSettings::mediaWeight,
    &SnmpTrayPaperSettings::weightUnit, &SnmpTrayPaperSettings::mediaColor,
    &SnmpTrayPaperSettings::mediaPrepunched};

// One edit per case, then four checks: which settings were announced, what the attribute holds,
// what the profile index holds, and that exactly one undo step belongs to the attribute.
TEST_F(TrayList, TheReportDecidesWhetherTheProfileGoes) {
    struct Case {
        char const* name;
        unsigned row;
        Field field;
        unsigned value;
        bool reported;
        unsigned reportedValue;
        unsigned short indexBefore;
        bool stored;  // the installed options allow the value
        unsigned short indexAfter;
    } const kCases[] = {
        {"nothing reported: the attribute alone", 1, Field::MediaType, 3, false, 1, kProfile, true,
         kProfile},
        {"the reported value again: the attribute alone", 2, Field::MediaColor, 2, true, 2,
         kProfile, true, kProfile},
        {"another value than reported: the profile goes", 3, Field::WeightUnit, 1, true, 0,
         kProfile, true, 0},
        {"the bypass tray", 6, Field::MediaType, 3, true, 1, kProfile, true, 0},
        {"no profile to lose", 6, Field::MediaColor, 2, true, 1, 0, true, 0},
        {"post-inserter tray 1", 7, Field::MediaColor, 2, true, 1, kProfile, true, 0},
        {"post-inserter tray 2, prepunched", 8, Field::MediaPrepunched, 1, true, 0, kProfile, true,
         0},
        {"an excluded weight keeps the profile: the pair goes whole or not at all", 1,
         Field::MediaWeight, 9, true, 1, kProfile, false, kProfile},
        {"tray 5 takes every weight", 5, Field::MediaWeight, 10, true, 1, kProfile, true, 0},
        {"post-inserter weight 10 is refused", 7, Field::MediaWeight, 10, false, 1, kProfile, false,
         kProfile},
        {"reported values compare whole", 4, Field::MediaType, 3, true, 0x103, kProfile, true, 0},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // With an empty stack, the single step counted below can come from this case's edit alone.
        app.ClearUndoSteps();
        PdCoreDataMember const& attribute =
            TrayMember(c.row, kPlaces[static_cast<std::size_t>(c.field)]);
        PdCoreDataMember const& index = TrayMember(c.row, kIndexPlace);
        PdSetMemberNumber(app.GetCoreData(), index, c.indexBefore);
        auto const attributeBefore = Number(attribute);
        // Trays 1, 6 and 7 appear in more than one case, so the report left by an earlier case is
        // dropped first.
        Reported(c.row) = {};
        Reported(c.row).*
            kReportedFields[static_cast<std::size_t>(c.field)] = {c.reported, c.reportedValue};
        // The index joins the edit when the report exists, differs, and the value is accepted. The
        // report is compared whole, though the attribute is stored as a byte: 0x103 ends in the
        // byte 3, yet 259 differs from 3 and the profile goes. An index that is 0 already is still
        // expected among the announced settings.
        bool const pair = c.reported && c.reportedValue != c.value && c.stored;

        // Stored or refused, the attribute is announced.
        PdSetChecker::Settings given{&Trait(attribute)};
        if (pair) given.insert(&Trait(index));
        checker.Begin();
        app.EndTrayListEdit(c.row, c.field, c.value);
        EXPECT_EQ(checker.Check(given), "");

        EXPECT_EQ(Number(attribute), c.stored ? static_cast<long long>(c.value) : attributeBefore);
        EXPECT_EQ(Number(index), c.indexAfter);
        // This holds for refused values too: weight 9 for tray 1 changes nothing in the record but
        // leaves a step.
        EXPECT_EQ(app.GetUndoSteps().size(), 1u);
        EXPECT_TRUE(TopStepIs(attribute)) << "the step belongs to the attribute";
    }
}

// The last tray's row equals kPdSnmpTrayCount, so one more is the first row outside; field 5 is
// the first one behind the five table entries. Both overloads return before they read a table, so
// neither a step nor an announcement may appear.
TEST_F(TrayList, RowsBeyondTheListSetNothing) {
    checker.Begin();
    app.EndTrayListEdit(kPdSnmpTrayCount + 1, Field::MediaType, 3);
    app.EndTrayListEdit(kPdSnmpTrayCount + 1, std::string("Red"));
    app.EndTrayListEdit(1, static_cast<Field>(5), 3);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_TRUE(checker.Announced().empty());
}

// The reports differ from the values given below (1 against 3, 0 against 1, "Blue" against "Red"),
// so a comparison with a tray would reset its index. Row 0 must change the automatic settings and
// leave the profile of each tray at 4.
TEST_F(TrayList, TheAutoRowNeverTouchesAProfile) {
    GiveEveryTrayAProfile();
    for (auto& tray : app.GetSnmpTrayPaperSettings()) {
        tray.mediaType = {true, 1};
        tray.mediaPrepunched = {true, 0};
        tray.customMediaColorName = {true, "Blue"};
    }
    PdCoreData const before = app.GetCoreData();
    app.EndTrayListEdit(0, Field::MediaType, 3);
    EXPECT_EQ(app.GetCoreData().Member<DtMediaTypeAuto>().Enum(), PdMediaTypeAuto_e::kFine);
    app.EndTrayListEdit(0, Field::MediaPrepunched, 1);
    EXPECT_EQ(app.GetCoreData().Member<DtMediaPrepunchedAuto>().Enum(),
              PdMediaPrepunchedAuto_e::kTrue);
    app.EndTrayListEdit(0, std::string("Red"));
    EXPECT_STREQ(app.GetCoreData().Member<DtCustomMediaColorNameAuto>().Val(), "Red");
    for (unsigned row = 1; row <= kPdSnmpTrayCount; ++row)
        EXPECT_EQ(Number(TrayMember(row, kIndexPlace)),
                  PdGetMemberNumber(before, TrayMember(row, kIndexPlace)));

    // The value the record already holds is a user's change all the same.
    app.ClearUndoSteps();
    app.EndTrayListEdit(0, Field::MediaColor, app.GetCoreData().Member<DtMediaColorAuto>().Val());
    EXPECT_TRUE(TopStepIs(PdGetCoreDataMember<DtMediaColorAuto>()));
}

// Goes through the eight source numbers with both weights. Source 0 refuses both, sources 1 to 7
// take weight 9, and weight 10 is stored with kCV_PF20 alone.
TEST_F(TrayList, TheAutoWeightFollowsThePaperSources) {
    // Weight 9 needs some paper source, weight 10 the second paper feeder.
    for (unsigned sources = 0; sources <= 7; ++sources) {
        for (unsigned weight : {9u, 10u}) {
            SCOPED_TRACE(testing::Message() << "sources " << sources << ", weight " << weight);
            auto const paperSources = PdEnumOfNumber<PdPaperSources_e>(sources);
            bool const stored =
                weight == 9 ? sources != 0 : paperSources == PdPaperSources_e::kCV_PF20;
            app.GetInstallableOptions().Member<DtPaperSources>().Set(paperSources);
            // Starting from kNormal makes a refusal visible: otherwise a weight 9 stored in the
            // round before would still be there when 10 is refused.
            app.GetCoreData().Member<DtMediaWeightAuto>().Set(PdMediaWeightAuto_e::kNormal);
            app.EndTrayListEdit(0, Field::MediaWeight, weight);
            EXPECT_EQ(
                app.GetCoreData().Member<DtMediaWeightAuto>().Enum(),
                stored ? PdValueOfNumber<DtMediaWeightAuto>(weight) : PdMediaWeightAuto_e::kNormal);
        }
    }
}

// Both post-inserter rows follow the same rules: without a stapler 8 and 9 are stored and 10 is
// refused, kCV_FS10 refuses 8, and kCV_FS30 refuses 9 while kCV_FS20 takes it.
TEST_F(TrayList, PostInserterWeightsFollowTheStapler) {
    struct Case {
        PdStapler_e stapler;
        unsigned weight;
        bool stored;
    } const kCases[] = {
        {PdStapler_e::kNone, 8, true},     {PdStapler_e::kNone, 9, true},
        {PdStapler_e::kCV_FS20, 9, true},  {PdStapler_e::kCV_FS10, 8, false},
        {PdStapler_e::kCV_FS30, 9, false}, {PdStapler_e::kNone, 10, false},
    };
    for (unsigned row : {7u, 8u}) {
        PdCoreDataMember const& weight = TrayMember(row, kPlaces[1]);
        for (Case const& c : kCases) {
            SCOPED_TRACE(testing::Message() << "row " << row << ", stapler "
                                            << PdNumberOf(c.stapler) << ", weight " << c.weight);
            app.GetInstallableOptions().Member<DtStapler>().Set(c.stapler);
            // Weight 1 is none of the tried values, so finding it after the edit means that the
            // edit was refused.
            PdSetMemberNumber(app.GetCoreData(), weight, 1);
            app.EndTrayListEdit(row, Field::MediaWeight, c.weight);
            EXPECT_EQ(Number(weight), c.stored ? static_cast<long long>(c.weight) : 1);
        }
    }
}

TEST_F(TrayList, ColorNamesAreCutOnACharacterBoundary) {
    using Bytes = std::array<char, 21>;
    // Pads with zeros to the field's 21 bytes, so the comparison below also proves that nothing is
    // left behind the text. The text must fit; the cases pass 20 bytes at most.
    auto const bytes = [](std::string const& text) {
        Bytes out{};
        std::memcpy(out.data(), text.data(), text.size());
        return out;
    };
    std::string const twenty = "ABCDEFGHIJKLMNOPQRST";
    // Nineteen letters and a two-byte character make 21 bytes, but 20 fit before the terminator. A
    // cut at 20 would leave half a character, so the 19 letters are what is expected.
    std::string const nineteenAndE = twenty.substr(0, 19) + "\xC3\xA9";
    std::string const twentyFive = twenty + "UVWXY";
    struct Case {
        char const* name;
        std::string text;
        bool reported;
        std::string reportedText;
        Bytes stored;
        bool pair;
    } const kCases[] = {
        {"20 bytes stay whole", twenty, false, "", bytes(twenty), false},
        {"21 bytes lose the last", twenty + "U", false, "", bytes(twenty), false},
        {"the empty name is all zeros", "", false, "", Bytes{}, false},
        {"a character that would not fit goes whole", nineteenAndE, false, "",
         bytes(twenty.substr(0, 19)), false},
        {"the printer's name: the profile stays", "Blue", true, "Blue", bytes("Blue"), false},
        {"another name than the printer's: the profile goes", "Red", true, "Blue", bytes("Red"),
         true},
        {"the printer's long name as the record holds it", twentyFive, true, twentyFive,
         bytes(twenty), false},
        {"the printer's name is compared in length", "Blu", true, "Blue", bytes("Blu"), true},
    };
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        PdCoreDataMember const& name = TrayMember(2, kColorNamePlace);
        PdCoreDataMember const& index = TrayMember(2, kIndexPlace);
        PdSetMemberNumber(app.GetCoreData(), index, kProfile);
        // The printer's name is given uncut; EndTrayListEdit cuts it like the user's before
        // comparing. The 25-byte name thus equals itself at 20 bytes and keeps the profile, while
        // "Blu" and "Blue" differ in the fourth byte and reset it.
        Reported(2).customMediaColorName = {c.reported, c.reportedText};
        app.EndTrayListEdit(2, c.text);
        EXPECT_EQ(std::memcmp(PdGetMemberBytes(app.GetCoreData(), name), c.stored.data(), 21), 0);
        EXPECT_EQ(Number(index), c.pair ? 0 : kProfile);
    }
}

// A value set with PdSetMode_e::Everywhere must reach the record and the snapshots of existing
// steps, so that going back to a snapshot does not bring the old name back. Two different settings
// are changed first, because a repeated one would replace its step and leave a single snapshot to
// check.
TEST_F(TrayList, AGatheredColorNameReachesEverySnapshotWithoutAStep) {
    app.SetValueWithUndo<DtZoom>(120);
    app.SetValueWithUndo<DtDuplex>(PdDuplex_e::kTrue);
    ASSERT_EQ(app.GetUndoSteps().size(), 2u);
    std::string const twentyFive = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    app.SetValueWithUndo<DtCustomMediaColorNamePITray1>(twentyFive.c_str(),
                                                        PdSetMode_e::Everywhere);
    std::array<char, 21> expected{};
    std::memcpy(expected.data(), twentyFive.data(), 20);
    EXPECT_EQ(std::memcmp(app.GetCoreData().Member<DtCustomMediaColorNamePITray1>().Val(),
                          expected.data(), expected.size()),
              0);
    ASSERT_EQ(app.GetUndoSteps().size(), 2u);
    for (auto const& step : app.GetUndoSteps())
        EXPECT_EQ(std::memcmp(step.snapshot.Member<DtCustomMediaColorNamePITray1>().Val(),
                              expected.data(), expected.size()),
                  0);
}

// Two edits of one attribute share a step, even when the second also resets the profile index. The
// snapshot has to be the one from before the first edit, so that it covers both; a colour name
// afterwards is another attribute and adds a second step.
TEST_F(TrayList, APairAfterTheAttributeAloneReplacesItsStep) {
    GiveEveryTrayAProfile();
    app.EndTrayListEdit(1, Field::MediaType, 3);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    // Copied, because the second edit removes the step that holds it.
    PdCoreData const beforeFirst = app.GetUndoSteps().back().snapshot;
    Reported(1).mediaType = {true, 1};
    app.EndTrayListEdit(1, Field::MediaType, 5);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_TRUE(TopStepIs(TrayMember(1, 3)));
    EXPECT_EQ(std::memcmp(&app.GetUndoSteps().back().snapshot, &beforeFirst, sizeof beforeFirst), 0)
        << "the snapshot from before the first edit";
    EXPECT_EQ(app.GetCoreData().Member<DtPaperProfileIndexTray1>().Enum(),
              PdValueOfNumber<DtPaperProfileIndexTray1>(0));

    app.EndTrayListEdit(1, std::string("Red"));
    EXPECT_EQ(app.GetUndoSteps().size(), 2u) << "another attribute, another step";
}

// The mode is a type of its own: swapped arguments do not compile.
template <typename A, typename B>
concept SetsOneWithMode = requires(PrinterDriverApp& app, A a, B b) {
    app.SetValueWithUndo<DtMediaTypeTray1>(a, b);
};
template <typename A, typename B>
concept SetsGroupWithMode = requires(PrinterDriverApp& app, A a, B b) {
    app.SetValuesWithUndo(a, b);
};
using Pair = PdTrayPaperGroup_t<DtMediaTypeTray1, DtPaperProfileIndexTray1>;
// The mode comes last for a single value and first for a group, so the two calls are easily mixed
// up. These lines check while compiling that the right order is accepted and that a swapped order
// or a plain int as the mode is not.
static_assert(SetsOneWithMode<PdMediaTypeTray1_e, PdSetMode_e>);
static_assert(!SetsOneWithMode<PdSetMode_e, PdMediaTypeTray1_e>);
static_assert(!SetsOneWithMode<PdMediaTypeTray1_e, int>);
static_assert(SetsGroupWithMode<PdSetMode_e, Pair>);
static_assert(!SetsGroupWithMode<Pair, PdSetMode_e>);
static_assert(!SetsGroupWithMode<int, Pair>);

}  // namespace
