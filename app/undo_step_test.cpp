// The undo values of every setting and the undo steps of a user's history.

#include "app/undo_step.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "app/printer_driver_app.h"
#include "app/testing/headless_ui.h"
#include "core/model/defaults.h"

namespace {

// A change of a member that its equality sees: a number's last byte, a text's first character,
// a byte block's last byte.
void Disturb(PdCoreData& record, PdCoreDataMember const& member) {
    unsigned char* const bytes = PdGetMemberBytes(record, member);
    if (member.storage == PdStorage_e::T) {
        bytes[0] = bytes[0] == 'x' ? 'y' : 'x';
        return;
    }
    // The mask is not zero, so the byte differs afterwards whatever it held; in a one-byte number
    // it is the whole value.
    bytes[member.size - 1] ^= 0x5a;
}

// For each member: keep its value, then show that the record itself compares equal, a disturbed
// copy does not, and a change to some other member goes unnoticed.
TEST(UndoDataFunctor, EverySettingComparesItsOwnMemberByItsStorage) {
    PdCoreData record = PdGetCoreDefaults();
    std::map<PdStorage_e, int> byStorage;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        ++byStorage[member.storage];
        PdUndoDataFunctor const functor(member, member.trait(record));
        EXPECT_TRUE(&functor.Trait().Trait() == &member.trait(record)) << member.name;
        EXPECT_TRUE(functor.IsValueEqual(record)) << member.name;

        PdCoreData changed = record;
        Disturb(changed, member);
        EXPECT_FALSE(functor.IsValueEqual(changed)) << member.name;
        // IsValueEqual reads nothing but its own member's bytes, so this change must not turn the
        // answer.
        Disturb(record, PdGetCoreDataMembers()[member.index == 2 ? 1 : 0]);  // another setting
        EXPECT_TRUE(functor.IsValueEqual(record)) << member.name;
        record = PdGetCoreDefaults();
    }
    // The expected numbers add up to 451 members. Adding a setting or moving one to another
    // storage changes them; a move between E16 and U16 alone, or between E32 and U32, leaves the
    // sums as they are.
    EXPECT_EQ(byStorage[PdStorage_e::E8], 301);
    EXPECT_EQ(byStorage[PdStorage_e::E16] + byStorage[PdStorage_e::U16], 35);
    EXPECT_EQ(byStorage[PdStorage_e::E32] + byStorage[PdStorage_e::U32], 46);
    EXPECT_EQ(byStorage[PdStorage_e::I32], 14);
    EXPECT_EQ(byStorage[PdStorage_e::T], 51);
    EXPECT_EQ(byStorage[PdStorage_e::B], 4);
}

TEST(UndoDataFunctor, TextsCountUpToTheirTerminatorAndBlocksWhole) {
    struct Case {
        char const* what;
        void (*before)(PdCoreData&);  // the member when the value is saved
        void (*after)(PdCoreData&);   // the member when it is asked
        bool equal;
    };
    // The file name cases turn on where the comparison stops: "report" ends at byte 6, while
    // "repor" already differs at byte 5, where 't' meets the terminator.
    Case const cases[] = {
        {"a text differing only behind its terminator",
         [](PdCoreData& r) { std::strcpy(r.Member<DtFileName>().Data(), "report"); },
         [](PdCoreData& r) {
             std::strcpy(r.Member<DtFileName>().Data(), "report");
             // Byte 100 lies behind the terminator at byte 6, where the comparison has already
             // returned true.
             r.Member<DtFileName>().Data()[100] = 'z';
         },
         true},
        {"a text cut one character earlier",
         [](PdCoreData& r) { std::strcpy(r.Member<DtFileName>().Data(), "report"); },
         [](PdCoreData& r) { std::strcpy(r.Member<DtFileName>().Data(), "repor"); }, false},
        {"a text without a terminator, unchanged",
         [](PdCoreData& r) { std::memset(r.Member<DtPageSizeName>().Data(), 'A', 128); },
         [](PdCoreData& r) { std::memset(r.Member<DtPageSizeName>().Data(), 'A', 128); }, false},
        {"a text without a terminator, then its first 127 characters",
         [](PdCoreData& r) { std::memset(r.Member<DtPageSizeName>().Data(), 'A', 128); },
         [](PdCoreData& r) {
             // The saved copy of 128 'A's is 127 of them and a zero in byte 127, exactly what
             // these two statements write.
             std::memset(r.Member<DtPageSizeName>().Data(), 'A', 127);
             r.Member<DtPageSizeName>().Data()[127] = 0;
         },
         true},
        {"a block differing behind a zero byte",
         [](PdCoreData& r) { r.Member<DtChapterPages>().Data()[0] = 0; },
         [](PdCoreData& r) {
             r.Member<DtChapterPages>().Data()[0] = 0;
             // A block is compared by memcmp over its full size, so the equal zeros in byte 0 do
             // not end it and byte 121 decides.
             r.Member<DtChapterPages>().Data()[121] ^= 1;
         },
         false},
    };
    // A case touches one of the three members. The other two hold their defaults in both records
    // and compare equal, so the conjunction reports the touched member alone.
    for (Case const& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        c.before(record);
        UndoDataFunctorEx<DtFileName> const fileName(record.Member<DtFileName>());
        UndoDataFunctorEx<DtPageSizeName> const pageSizeName(record.Member<DtPageSizeName>());
        UndoDataFunctorEx<DtChapterPages> const chapterPages(record.Member<DtChapterPages>());
        PdCoreData asked = PdGetCoreDefaults();
        c.after(asked);
        bool const equal = fileName.IsValueEqual(asked) && pageSizeName.IsValueEqual(asked) &&
                           chapterPages.IsValueEqual(asked);
        EXPECT_EQ(equal, c.equal) << c.what;
    }
}

// The saved value is compared with whichever record is passed in, while Trait() stays bound to the
// setting in the edited one.
TEST(UndoDataFunctor, AnyRecordMayBeAskedWhileTheTraitNamesTheEditedOne) {
    PdCoreData edited = PdGetCoreDefaults();
    edited.Member<DtNumCopies>().SetVal(4);
    UndoDataFunctorEx<DtNumCopies> const functor(edited.Member<DtNumCopies>());
    EXPECT_STREQ(functor.Member().name, "NumCopies");

    PdCoreData snapshot = PdGetCoreDefaults();
    EXPECT_FALSE(functor.IsValueEqual(snapshot));
    snapshot.Member<DtNumCopies>().SetVal(4);
    EXPECT_TRUE(functor.IsValueEqual(snapshot));
    EXPECT_TRUE(&functor.Trait().Trait() == &edited.Member<DtNumCopies>());

    // The value comes back when the rules restore it: only then is it equal again.
    edited.Member<DtNumCopies>().SetVal(9);
    EXPECT_FALSE(functor.IsValueEqual(edited));
    edited.Member<DtNumCopies>().SetVal(4);
    EXPECT_TRUE(functor.IsValueEqual(edited));
}

class UndoHistory : public ::testing::Test {
protected:
    PdCoreData& core() { return app.GetCoreData(); }
    // One setting in a set of the given mode, whatever forms its own set operation has.
    template <typename Dt>
    void Set(typename Dt::ConstMember_t value, PdSetMode_e mode = PdSetMode_e::NewAction) {
        app.SetValuesWithUndo(
            mode, PdMultiVals<Dt>(value, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    }

    // The application takes this object by reference, so it has to be declared first: it is then
    // built before the application and destroyed after it.
    PdHeadlessUi ui;
    PrinterDriverApp app{ui};
};

TEST_F(UndoHistory, ChangesOfTheCurrentActionNeedAStep) {
    Set<DtZoom>(120, PdSetMode_e::SameAction);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    EXPECT_EQ(core().Member<DtZoom>().Val(), 120);
}

// The first NumCopies change opens the step, the Zoom change writes 150 into that step's snapshot
// as well as into the record, and the second NumCopies change stays in the same step.
TEST_F(UndoHistory, ARepeatedChangeStartsFromSnapshotsThatHoldTheModeTwoValue) {
    Set<DtNumCopies>(5);
    Set<DtZoom>(150, PdSetMode_e::Everywhere);
    Set<DtNumCopies>(6);
    ASSERT_EQ(app.GetUndoSteps().size(), 1u);
    EXPECT_EQ(app.GetUndoSteps().back().snapshot.Member<DtZoom>().Val(), 150);
    EXPECT_EQ(core().Member<DtZoom>().Val(), 150);
}

// The stack drops its oldest steps; the builder and the change counts read only the newest, and
// a change for the whole history reaches the steps that are kept.
TEST_F(UndoHistory, NothingReadsADroppedStep) {
    std::size_t const cap = PrinterDriverApp::kMaxUndoSteps;
    Set<DtCollate>(PdCollate_e::kGroup);  // the oldest, dropped below
    for (std::size_t k = 0; k < cap; ++k) {
        // Two settings take turns because repeating one of them would stay in its step. k = 0 sets
        // NumCopies to 2, k = 1 sets Zoom to 51, and so on: cap steps on top of the Collate one,
        // which pushes that out.
        if (k % 2 == 0)
            Set<DtNumCopies>(static_cast<unsigned short>(k + 2));
        else
            Set<DtZoom>(static_cast<unsigned short>(k + 50));
    }
    ASSERT_EQ(app.GetUndoSteps().size(), cap);
    PdDataTrait const& collate = core().Member<DtCollate>();
    for (auto const& step : app.GetUndoSteps()) EXPECT_FALSE(&step.setting.Trait() == &collate);

    Set<DtZoom>(77, PdSetMode_e::Everywhere);
    for (auto const& step : app.GetUndoSteps()) EXPECT_EQ(step.snapshot.Member<DtZoom>().Val(), 77);

    // The stack is full, so this step costs the oldest one; its snapshot is taken from a record
    // that already holds Zoom 77.
    Set<DtCollate>(PdCollate_e::kSort);
    ASSERT_EQ(app.GetUndoSteps().size(), cap);
    EXPECT_TRUE(&app.GetUndoSteps().back().setting.Trait() == &collate);
    EXPECT_EQ(app.GetUndoSteps().back().snapshot.Member<DtZoom>().Val(), 77);
}

}  // namespace
