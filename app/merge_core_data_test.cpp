// Taking over a whole record: at start-up, from a settings file, the application's own record,
// and print-dialog data alone.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/installed_options_notice.h"
#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "app/testing/merge_checker.h"
#include "core/constraints/constrained_set.h"
#include "core/constraints/installable_options_fit.h"
#include "core/constraints/testing/record_builder.h"
#include "core/model/defaults.h"
#include "core/model/schema_checksum.h"
#include "core/uistate/mode_traits.h"

namespace {

using TraitList = std::list<PdDataTraitReference>;

bool SameBytes(void const* a, void const* b, std::size_t size) {
    return std::memcmp(a, b, size) == 0;
}

// A valid value other than the one `record` holds: the next choice, the other end of the
// range, another text. Blocks stay.
void ChangeValue(PdCoreData& record, PdCoreDataMember const& member) {
    // The kind of feature picks the branch. With three choices, value 2 becomes (2 + 1) % 3 = 0; a
    // setting with a single choice has no other value and stays.
    PdFeatureRef const feature = PdGetFeatureOf(member);
    long long const value = PdGetMemberNumber(record, member);
    if (auto const* choices = feature.AsEnum()) {
        if (choices->optionCount > 1)
            PdSetMemberNumber(record, member, (value + 1) % choices->optionCount);
    } else if (auto const* range = feature.AsSigned()) {
        // Going to the maximum gives a different value unless the record already holds it; then
        // the minimum is used.
        PdSetMemberNumber(record, member,
                          value == range->maximum ? range->minimum : range->maximum);
    } else if (auto const* urange = feature.AsUnsigned()) {
        long long const top = static_cast<long long>(urange->maximum);
        PdSetMemberNumber(record, member,
                          value == top ? static_cast<long long>(urange->minimum) : top);
    } else if (member.storage == PdStorage_e::T) {
        // A text becomes the single letter Z, or Y if it already began with Z, so the first byte
        // differs whatever was there. The zero after it ends the text.
        char* text = reinterpret_cast<char*>(PdGetMemberBytes(record, member));
        text[0] = text[0] == 'Z' ? 'Y' : 'Z';
        text[1] = 0;
    }
}

// The members are built in the order of their declaration: the application needs the interface,
// and the checker needs both. Google Test makes a new fixture for each test, so state carries over
// only between the passes of a loop inside one test.
class MergeCoreData : public ::testing::Test {
protected:
    // This is the live record, not a copy. Its address is what makes MergeCoreData treat a call as
    // a merge of the application's own record.
    PdCoreData& core() { return app.GetCoreData(); }
    void UseMode(bool plugIn) {
        app.SetLaunchFlags(PdLaunchFlags(plugIn ? kLaunchVask : kLaunchNone));
        app.GetPrinterId() = "Office";
    }
    // The answer depends on the launch flags and on the record as it is now, so a test asks for it
    // after UseMode and before the merge.
    TraitList Locked() { return PdGetLockedTraits(core(), app.MakeUiStateParams().Get()); }
    // Sets the copies to 4 as a side effect, so a snapshot meant to equal the record before the
    // merge has to be taken after this call. A failed assertion here leaves only this helper; the
    // test goes on.
    void AddUndoStep() {
        app.SetValueWithUndo<DtNumCopies>(4);
        ASSERT_FALSE(app.GetUndoSteps().empty());
    }

    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
    PdMergeChecker checker{app, ui};
};

TEST_F(MergeCoreData, AtStartUpEverySettingIsTaken) {
    // MergeCoreData updates the favourite selection only when there is a main window.
    ui.m_bMainWindow = true;
    for (bool const plugIn : {false, true}) {
        UseMode(plugIn);
        // The second pass would otherwise start from the record merged in the first, and could
        // pass without anything being copied.
        core() = PdGetCoreDefaults();
        PdCoreData incoming = PdGetCoreDefaults();
        incoming.Member<DtNumCopies>().Set(5);
        incoming.Member<DtOrientation>().Set(PdOrientation_e::kLand);
        incoming.Member<DtPIComment>().Set("Insert after chapter 3");
        // The favourite data is not among the members that the merge loop copies; it is assigned
        // separately, so it needs its own check.
        incoming.GetFavoriteSettingsData() = {3, 0xABCD};
        // The record now has 4 copies and the incoming one 5, so the 5 expected below can only
        // come from the merge.
        AddUndoStep();
        checker.Begin();
        app.MergeCoreData(nullptr, &incoming, kMergeCoreDataAll);
        EXPECT_EQ(checker.CheckRecordMerge(), "") << plugIn;
        EXPECT_EQ(core().Member<DtNumCopies>().Val(), 5u);
        EXPECT_EQ(core().Member<DtOrientation>().Enum(), PdOrientation_e::kLand);
        EXPECT_STREQ(core().Member<DtPIComment>().Val(), "Insert after chapter 3");
        EXPECT_EQ(core().GetFavoriteSettingsData().m_nIndex, 3);
        // The checksum is read out first: a reference to the packed member would be misaligned.
        EXPECT_EQ(unsigned{core().GetFavoriteSettingsData().m_nCrc}, 0xABCDu);
        EXPECT_TRUE(app.GetLastChangeInfo().GetList(0)->empty());
    }
}

// Every locked setting of the mode differs in the file; none of them arrives, every other
// setting does.
TEST_F(MergeCoreData, ASettingsFileLeavesTheLockedSettingsOfTheModeAlone) {
    for (bool const plugIn : {false, true}) {
        UseMode(plugIn);
        core() = PdGetCoreDefaults();
        TraitList const locked = Locked();
        // With an empty list the loops over the locked settings would check nothing and the test
        // would still pass.
        ASSERT_FALSE(locked.empty());
        PdCoreData file = PdGetCoreDefaults();
        // The locked settings are changed in the file, not in the application's record, which
        // serves only to look up the members. Each one that can change now differs, so a copy made
        // by mistake would show.
        for (PdDataTraitReference const& setting : locked)
            ChangeValue(file, *PdFindCoreDataMember(core(), setting.Trait()));
        file.Member<DtPIComment>().Set("From the file");
        file.Member<DtRotate180>().Set(PdRotate180_e::kTrue);
        file.GetFavoriteSettingsData() = {2, 0x1234};
        AddUndoStep();
        // Taken after the undo step, which writes the number of copies; an earlier snapshot could
        // blame the merge for that change.
        PdCoreData const before = core();
        checker.Begin();
        app.MergeCoreData(nullptr, &file, kMergeCoreDataKeepLocked);
        EXPECT_EQ(checker.CheckRecordMerge(), "") << plugIn;
        for (PdDataTraitReference const& setting : locked) {
            PdCoreDataMember const& member = *PdFindCoreDataMember(core(), setting.Trait());
            EXPECT_TRUE(SameBytes(PdGetMemberBytes(core(), member),
                                  PdGetMemberBytes(before, member), member.size))
                << member.name << " in mode " << plugIn;
        }
        // These two settings show that the merge did copy something; keeping the locked ones would
        // prove little if nothing had been taken at all.
        EXPECT_STREQ(core().Member<DtPIComment>().Val(), "From the file");
        EXPECT_EQ(core().Member<DtRotate180>().Enum(), PdRotate180_e::kTrue);
        EXPECT_EQ(core().GetFavoriteSettingsData().m_nIndex, 2) << "taken whatever the flags";
        EXPECT_EQ(unsigned{core().GetFavoriteSettingsData().m_nCrc}, 0x1234u);
    }
}

TEST_F(MergeCoreData, TheOwnRecordIsRepairedAndRefreshedButKeepsItsUndoSteps) {
    AddUndoStep();
    std::size_t const steps = app.GetUndoSteps().size();
    // Written straight into the record, past the rules. The value 200 is not a valid choice, and
    // the merge is expected to bring the setting back to its default.
    PdSetMemberNumber(core(), PdGetCoreDataMember<DtStaple>(), 200);
    checker.Begin();
    // The record passed in is the application's own, so the copy and the clearing of the undo
    // steps are skipped. The fit to the installed options and the full refresh still run.
    app.MergeCoreData(nullptr, &core(), kMergeCoreDataKeepLocked);
    EXPECT_EQ(app.GetUndoSteps().size(), steps);
    EXPECT_EQ(core().Member<DtStaple>(), PdGetCoreDefaults().Member<DtStaple>());
    ASSERT_EQ(checker.Refreshes().size(), 1u);
    EXPECT_NE(checker.Refreshes().front() & kCoreDataFullRefresh, 0u);
    // The full refresh names every setting exactly once, although only one value needed repair.
    for (int const calls : checker.ValueCalls()) EXPECT_EQ(calls, 1);
}

TEST_F(MergeCoreData, AnIdenticalRecordStillEmptiesTheUndoStackAndRefreshesEverything) {
    // The first merge brings the record into its fitted state. The second has then nothing to
    // correct, and the byte comparison at the end can hold.
    app.MergeCoreData(nullptr, &PdGetCoreDefaults(), kMergeCoreDataAll);
    AddUndoStep();
    // A copy at another address: with the record itself the merge would keep the undo steps, which
    // is the case tested before this one.
    PdCoreData const same = core();
    checker.Begin();
    app.MergeCoreData(nullptr, &same, kMergeCoreDataKeepLocked);
    EXPECT_EQ(checker.CheckRecordMerge(), "");
    EXPECT_TRUE(SameBytes(&core(), &same, sizeof same));
}

TEST_F(MergeCoreData, InvalidValuesArriveAsTheirDefaults) {
    PdCoreData incoming = PdGetCoreDefaults();
    PdSetMemberNumber(incoming, PdGetCoreDataMember<DtStaple>(), 200);
    PdSetMemberNumber(incoming, PdGetCoreDataMember<DtZoom>(), 0x7FFFFFFF);
    // A valid value beside the two invalid ones shows that the repair works setting by setting:
    // the staple and the zoom go to their defaults, while 7 copies arrive unchanged.
    incoming.Member<DtNumCopies>().Set(7);
    checker.Begin();
    app.MergeCoreData(nullptr, &incoming, kMergeCoreDataAll);
    EXPECT_EQ(checker.CheckRecordMerge(), "");
    EXPECT_EQ(core().Member<DtStaple>(), PdGetCoreDefaults().Member<DtStaple>());
    EXPECT_EQ(core().Member<DtZoom>(), PdGetCoreDefaults().Member<DtZoom>());
    EXPECT_EQ(core().Member<DtNumCopies>().Val(), 7u);
}

// Members are copied by position: a record of another layout would put its values into the
// wrong settings, so it counts as the defaults.
TEST_F(MergeCoreData, ARecordOfAnotherSchemaCountsAsTheDefaults) {
    app.MergeCoreData(nullptr, &PdGetCoreDefaults(), kMergeCoreDataAll);
    // The expected result is what the defaults look like after a merge, not the plain defaults,
    // because the fit may adjust them.
    PdCoreData const fromDefaults = core();
    // Three copies before, nine in the foreign record: ending with either would show that the
    // defaults were not taken over.
    core().Member<DtNumCopies>().Set(3);
    PdCoreData incoming = PdGetCoreDefaults();
    // Flipping the lowest bit gives a version that differs from the current one, whatever that is.
    incoming.SetCoreDataVersion(PdGetCoreDataVersion() ^ 1);
    incoming.Member<DtNumCopies>().Set(9);
    incoming.Member<DtPIComment>().Set("Another layout");
    // The favourite data of such a record must not arrive either; the merge reads it from the
    // defaults as well.
    incoming.GetFavoriteSettingsData() = {4, 0x55};
    checker.Begin();
    app.MergeCoreData(nullptr, &incoming, kMergeCoreDataAll);
    EXPECT_EQ(checker.CheckRecordMerge(), "");
    EXPECT_TRUE(SameBytes(&core(), &fromDefaults, sizeof fromDefaults));
}

TEST_F(MergeCoreData, WithoutARecordOnlyThePrintDialogDataChanges) {
    ui.m_bMainWindow = true;
    PdPlatformData platform;
    platform.m_NumCopies.Set(12);
    platform.m_PageSizeName.Set("Tabloid");
    struct Case {
        char const* what;
        PdPlatformData const* data;
        unsigned copies;
    } const cases[] = {
        {"nothing", nullptr, 1},
        {"the application's own data", &app.GetPlatformData(), 1},
        {"new data", &platform, 12},
    };
    // The case with new data has to stay last: each pass resets the application's data first, and
    // the comparison after the loop needs what the third one left.
    for (Case const& c : cases) {
        app.GetPlatformData().Init();
        app.GetPlatformData().m_NumCopies.Set(1);
        AddUndoStep();
        std::size_t const steps = app.GetUndoSteps().size();
        PdCoreData const before = core();
        checker.Begin();
        // Without a record the merge returns early: the flags are not looked at, the undo steps
        // stay and no fit runs.
        app.MergeCoreData(c.data, nullptr, kMergeCoreDataAll);
        EXPECT_TRUE(SameBytes(&core(), &before, sizeof before)) << c.what;
        EXPECT_EQ(app.GetUndoSteps().size(), steps) << c.what;
        EXPECT_EQ(app.GetPlatformData().m_NumCopies.Val(), c.copies) << c.what;
        // One dispatch goes out even when nothing was copied. Its list of settings is empty, so no
        // listener for a single value is called.
        EXPECT_EQ(checker.Dispatches(), 1) << c.what;
        EXPECT_TRUE(checker.Refreshes().empty()) << c.what;
        for (int const calls : checker.ValueCalls()) EXPECT_EQ(calls, 0) << c.what;
        EXPECT_EQ(checker.FavoriteSelections(), 1) << c.what;
    }
    // The block is copied whole, so every byte has to match, not only the number of copies.
    EXPECT_TRUE(SameBytes(&app.GetPlatformData(), &platform, sizeof platform));
}

// 2-up takes the cut marks along, which the incoming record left as they were.
TEST_F(MergeCoreData, TheRulesRunOverTheMergedRecord) {
    PdCoreData incoming = PdGetCoreDefaults();
    incoming.Member<DtNUpCount>().Set(PdNUpCount_e::k2);
    checker.Begin();
    app.MergeCoreData(nullptr, &incoming, kMergeCoreDataAll);
    EXPECT_EQ(checker.CheckRecordMerge(), "");
    // The expected cut marks come from setting 2-up through the rules on a second record, so the
    // test does not fix the value itself.
    PdCoreData direct = PdGetCoreDefaults();
    PdConstrainedSet<DtNUpCount>(direct, PdNUpCount_e::k2, nullptr, nullptr,
                                 PdConstrainedSetFlagsNone, nullptr);
    EXPECT_EQ(core().Member<DtNUpCount>().Enum(), PdNUpCount_e::k2);
    EXPECT_EQ(core().Member<DtCutMarkScope>(), direct.Member<DtCutMarkScope>());
    // Without this check the test would also pass if the incoming record had held the right cut
    // marks from the start.
    EXPECT_NE(core().Member<DtCutMarkScope>(), incoming.Member<DtCutMarkScope>());
}

PdInstallableOptions With(PdPaperSources_e sources) {
    return PdInstallableOptionsBuilder().Set<DtPaperSources>(sources).Build();
}

// A kept record made under one set of accessories, taken over under another: the window's
// notice and standard error name only the choices that the accessories now at hand forbid, the
// notice in the window's words, standard error in lp's. A tray added changes the markers of its
// missing media, which are no one's choice; a tray taken away marks its media missing.
TEST_F(MergeCoreData, OnlyTheKeptChoicesTheInstalledOptionsForbidAreSaid) {
    using enum PdPaperSources_e;
    using Choose = void (*)(PdCoreData&);
    struct Case {
        char const* name;
        PdInstallableOptions made;  // the record was kept with these
        PdInstallableOptions now;
        Choose choose;
        char const* notice;
        char const* said;
    };
    // Two settings are chosen but only the tray is expected in the messages; the paper type of the
    // missing tray changes without being told.
    Choose const trayThree = [](PdCoreData& record) {
        record.Member<DtInputSlot>().Set(PdInputSlot_e::kTray3);
        record.Member<DtMediaTypeTray3>().Set(PdMediaTypeTray3_e::kColorCopy);
    };
    Choose const bypass = [](PdCoreData& record) {
        record.Member<DtInputSlot>().Set(PdInputSlot_e::kMBT);
        record.Member<DtMediaTypeMBT>().Set(PdMediaTypeMBT_e::kColorCopy);
    };
    Choose const perfectBinding = [](PdCoreData& record) {
        record.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k1In1Port);
    };
    Choose const twoStaples = [](PdCoreData& record) {
        record.Member<DtStaple>().Set(PdStaple_e::k2Staples);
    };
    // With nothing chosen, a change of trays alters only markers, and both messages are expected
    // to be empty.
    Choose const nothing = [](PdCoreData&) {};
    PdInstallableOptions const binder =
        PdInstallableOptionsBuilder().Set<DtBinder>(PdBinder_e::kCV_PB10).Build();
    PdInstallableOptions const stapler =
        PdInstallableOptionsBuilder().Set<DtStapler>(PdStapler_e::kCV_FS10).Build();
    // Each line on standard error ends with a line break, as the merge prints it, while the notice
    // has none after its last line. An empty text means that nothing is said.
    Case const kCases[] = {
        {"trays 3 to 5 added", {}, With(kCV_PF20), nothing, "", ""},
        {"trays 3 to 5 added, tray 3 chosen", {}, With(kCV_PF20), trayThree, "", ""},
        {"the bypass added", {}, With(kCV_MB10), nothing, "", ""},
        {"trays 3 to 5 taken away, tray 3 chosen",
         With(kCV_PF20),
         {},
         trayThree,
         "The installed options do not allow these kept settings:\n"
         "Paper Tray: Tray 3 was changed to Auto.",
         "InputSlot: Tray3 changed to Auto by the installed options\n"},
        {"trays 3 to 5 taken away, nothing chosen", With(kCV_PF20), {}, nothing, "", ""},
        {"the bypass taken away, the bypass chosen",
         With(kCV_MB10),
         {},
         bypass,
         "The installed options do not allow these kept settings:\n"
         "Paper Tray: Bypass Tray was changed to Auto.",
         "InputSlot: MBT changed to Auto by the installed options\n"},
        {"the binder taken away, perfect binding chosen",
         binder,
         {},
         perfectBinding,
         "The installed options do not allow these kept settings:\n"
         "Cover Print Mode: 1 in 1 (Portrait) was changed to Off.",
         "VUPerfectBindMode: 1in1P changed to None by the installed options\n"},
        {"the binder at hand, perfect binding chosen", binder, binder, perfectBinding, "", ""},
        {"the binder and the stapler taken away, both chosen",
         PdInstallableOptionsBuilder()
             .Set<DtBinder>(PdBinder_e::kCV_PB10)
             .Set<DtStapler>(PdStapler_e::kCV_FS10)
             .Build(),
         {},
         [](PdCoreData& record) {
             // Perfect binding is set first here, yet both expected texts name the staples first:
             // their order does not follow the order of choosing.
             record.Member<DtPerfectBindMode>().Set(PdPerfectBindMode_e::k1In1Port);
             record.Member<DtStaple>().Set(PdStaple_e::k2Staples);
         },
         "The installed options do not allow these kept settings:\n"
         "Staple: 2 Positions was changed to Off.\n"
         "Cover Print Mode: 1 in 1 (Portrait) was changed to Off.",
         "VUStaple: 2Staple changed to None by the installed options\n"
         "VUPerfectBindMode: 1in1P changed to None by the installed options\n"},
        {"the stapler taken away, two staples chosen",
         stapler,
         {},
         twoStaples,
         "The installed options do not allow these kept settings:\n"
         "Staple: 2 Positions was changed to Off.",
         "VUStaple: 2Staple changed to None by the installed options\n"},
    };
    UseMode(false);
    // All cases share one application. That works because each merge takes every setting and
    // replaces the stored result of the fit, which the notice is made from.
    for (Case const& c : kCases) {
        SCOPED_TRACE(c.name);
        // As the window kept it: fitted to the accessories it was made with.
        PdCoreData kept = PdGetCoreDefaults();
        c.choose(kept);
        // Without this step the record could hold choices that its own accessories already forbid,
        // and the merge would report those along with the ones under test.
        PdResetConstrainedToInstallableOptions(c.made, kept, nullptr);
        // The merge fits the record to the options the application holds at that moment, so they
        // have to be in place before the call.
        app.GetInstallableOptions() = c.now;
        ::testing::internal::CaptureStderr();
        app.MergeCoreData(nullptr, &kept, kMergeCoreDataAll);
        // Reading the captured text also ends the capture, which has to happen before the next
        // case starts its own.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(PdInstalledOptionsNotice(app).utf8_string(), c.notice);
    }
}

}  // namespace
