/*
 * Tests the public entry point for constrained changes on whole records, for single settings and
 * for groups. A typical test sets a starting value, calls PdConstrainedSet, then checks both the
 * stored value and the changed list, since the two must agree. Records are compared with memcmp
 * where even a stray byte would matter, and by member values where bytes behind a text may differ.
 * Options are null unless the test is about values that the installed options forbid.
 */
#include "core/constraints/constrained_set.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"

namespace {

using ConstrainedSetChanged = std::list<PdDataTraitReference>;

// Counts duplicates too, because a setting may be listed more than once; the trait must belong to
// the record that the entries refer to.
int Count(ConstrainedSetChanged const& changed, PdDataTrait const& trait) {
    int n = 0;
    for (auto const& entry : changed) n += entry == PdDataTraitReference(trait) ? 1 : 0;
    return n;
}

class ConstrainedSet : public ::testing::Test {
protected:
    PdCoreData core = PdGetCoreDefaults();
    ConstrainedSetChanged changed;
};

TEST_F(ConstrainedSet, NewValueIsListedTwice) {
    core.Member<DtNumCopies>().SetVal(1);
    PdConstrainedSet<DtNumCopies>(core, 5, &changed, nullptr, PdConstrainedSetFlagsEdited, nullptr);
    EXPECT_EQ(core.Member<DtNumCopies>().Val(), 5);
    // Together with the count of 2 below, this shows that both entries are the copies setting and
    // that no other setting was listed.
    EXPECT_EQ(changed.size(), 2u);
    EXPECT_EQ(Count(changed, core.Member<DtNumCopies>()), 2);
}

TEST_F(ConstrainedSet, SameValueRemovesEveryEntryOfTheSetting) {
    core.Member<DtNumCopies>().SetVal(3);
    // The list is the caller's and may arrive filled. The call has to drop both entries of the
    // setting it leaves at 3, not just the first, and keep the unrelated one between them.
    changed.push_back(core.Member<DtNumCopies>());
    changed.push_back(core.Member<DtCollate>());
    changed.push_back(core.Member<DtNumCopies>());
    PdConstrainedSet<DtNumCopies>(core, 3, &changed, nullptr, PdConstrainedSetFlagsNone, nullptr);
    EXPECT_EQ(core.Member<DtNumCopies>().Val(), 3);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(changed.front() == PdDataTraitReference(core.Member<DtCollate>()));
}

TEST_F(ConstrainedSet, NullListAndFlagsChangeNothingElse) {
    PdCoreData withList = core;
    PdCoreData withoutList = core;
    PdCoreData otherFlags = core;
    ConstrainedSetChanged other;
    PdConstrainedSet<DtStaple>(withList, PdStaple_e::k2Staples, &changed, nullptr,
                               PdConstrainedSetFlagsEdited, nullptr);
    PdConstrainedSet<DtStaple>(withoutList, PdStaple_e::k2Staples, nullptr, nullptr,
                               PdConstrainedSetFlagsEdited, nullptr);
    PdConstrainedSet<DtStaple>(otherFlags, PdStaple_e::k2Staples, &other, nullptr,
                               PdConstrainedSetFlagsNone, nullptr);
    // The list and the flags may influence reporting, but all three records must end identical in
    // every byte, including whatever the rules changed besides the staple setting.
    EXPECT_EQ(std::memcmp(&withList, &withoutList, sizeof(PdCoreData)), 0);
    EXPECT_EQ(std::memcmp(&withList, &otherFlags, sizeof(PdCoreData)), 0);
    EXPECT_EQ(changed.size(), other.size());
}

TEST_F(ConstrainedSet, ForbiddenValueIsSkippedOnlyWithOptions) {
    const PdInstallableOptions nothingInstalled;
    const PdCoreData before = core;
    // Tray 5 is refused without a trace: neither the record nor the list changes. The same call
    // with null options, further down, stores it, so the refusal comes from the options and not
    // from the value.
    PdConstrainedSet<DtInputSlot>(core, PdInputSlot_e::kTray5, &changed, &nothingInstalled,
                                  PdConstrainedSetFlagsEdited, nullptr);
    EXPECT_EQ(std::memcmp(&core, &before, sizeof(PdCoreData)), 0);
    EXPECT_TRUE(changed.empty());

    PdConstrainedSet<DtInputSlot>(core, PdInputSlot_e::kTray5, &changed, nullptr,
                                  PdConstrainedSetFlagsEdited, nullptr);
    EXPECT_EQ(core.Member<DtInputSlot>().Enum(), PdInputSlot_e::kTray5);
    EXPECT_EQ(Count(changed, core.Member<DtInputSlot>()), 2);
}

TEST_F(ConstrainedSet, SettingsOutsideTheLimitsTakeAnyValue) {
    const PdInstallableOptions nothingInstalled;
    // The options with nothing installed are passed here as well, yet 200 is stored: this setting
    // is not among those the options limit.
    PdConstrainedSet<DtLayout>(core, PdLayout_e(200), &changed, &nothingInstalled,
                               PdConstrainedSetFlagsEdited, nullptr);
    EXPECT_EQ(core.Member<DtLayout>().Enum(), PdValueOfNumber<DtLayout>(200));
}

TEST_F(ConstrainedSet, OutOfRangeNumbersAreCutToTheirWidth) {
    // An 8-bit member keeps the low byte: 300 - 256 = 44.
    PdConstrainedSet<DtStaple>(core, PdStaple_e(300), &changed, nullptr,
                               PdConstrainedSetFlagsEdited, nullptr);
    EXPECT_EQ(core.Member<DtStaple>().Enum(), PdValueOfNumber<DtStaple>(44));
    PdConstrainedSet<DtGutter>(core, -2, &changed, nullptr, PdConstrainedSetFlagsEdited, nullptr);
    unsigned char const* bytes = reinterpret_cast<unsigned char const*>(&core.Member<DtGutter>());
    // -2 as a signed 32-bit number is 0xFFFFFFFE, and the record stores it with the most
    // significant byte first, whatever the byte order of the machine.
    const unsigned char expected[] = {0xFF, 0xFF, 0xFF, 0xFE};
    EXPECT_EQ(std::memcmp(bytes, expected, 4), 0);
}

TEST_F(ConstrainedSet, Texts) {
    const std::string longName(200, 'n');
    PdConstrainedSet<DtPageSizeName>(core, longName.c_str(), &changed, nullptr,
                                     PdConstrainedSetFlagsEdited, nullptr);
    // Of the 200 characters 127 remain; a text that is too long is cut, not refused.
    EXPECT_EQ(std::string(core.Member<DtPageSizeName>().Val()), longName.substr(0, 127));

    // The record's own field leaves it as it is and, equal to before, unlisted.
    core.Member<DtFileName>().SetVal("job.ps");
    // Entries listed by the call above refer to another record than the copy used next, so that
    // call would not remove them and the check for an empty list would fail.
    changed.clear();
    PdCoreData copy = core;
    // Source and destination are the same bytes here, so storing must not clear the field before
    // it has read the text.
    PdConstrainedSet<DtFileName>(copy, copy.Member<DtFileName>().Val(), &changed, nullptr,
                                 PdConstrainedSetFlagsEdited, nullptr);
    EXPECT_STREQ(copy.Member<DtFileName>().Val(), "job.ps");
    EXPECT_TRUE(changed.empty());

    PdConstrainedSet<DtFileName>(copy, nullptr, &changed, nullptr, PdConstrainedSetFlagsEdited,
                                 nullptr);
    // A null text empties the whole field, not just its first byte, so nothing of the old name
    // remains behind the end.
    const unsigned char zeros[253] = {};
    EXPECT_EQ(std::memcmp(copy.Member<DtFileName>().Val(), zeros, sizeof zeros), 0);
}

TEST_F(ConstrainedSet, GroupAppliesEverySlotBeforeAnyRule) {
    // Starts at a width other than the group's 100000, so that the width counts as changed and its
    // two entries can be expected.
    core.Member<DtCustomPageSizeWidth>().SetVal(1000);
    // The constructor takes thirteen values; the five settings use the first ones and the
    // remaining eight are filled with nullptr.
    PdMultiVals<DtPageSizeName, DtPageSizeType, DtCustomPageSizeWidth, DtCustomPageSizeHeight,
                DtPageSize> const values("Custom", PdPageSizeType_e::kFromEngine, 100000, 200000,
                                         kNoPageSize, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr);
    PdConstrainedSet<decltype(values)>(core, values, &changed, nullptr, PdConstrainedSetFlagsEdited,
                                       nullptr);
    EXPECT_STREQ(core.Member<DtPageSizeName>().Val(), "Custom");
    EXPECT_EQ(core.Member<DtPageSizeType>().Enum(), PdPageSizeType_e::kFromEngine);
    EXPECT_EQ(core.Member<DtCustomPageSizeWidth>().Val(), 100000u);
    EXPECT_EQ(core.Member<DtCustomPageSizeHeight>().Val(), 200000u);
    EXPECT_EQ(core.Member<DtPageSize>().Enum(), PdValueOfNumber<DtPageSize>(26));
    EXPECT_EQ(Count(changed, core.Member<DtCustomPageSizeWidth>()), 2);
}

TEST_F(ConstrainedSet, GroupOfUnchangedValuesLeavesNoTrace) {
    const PdCoreData before = core;
    // Values are read from the record itself, so each slot equals what is already stored, and
    // storing the group must neither list anything nor set off a rule that alters another byte.
    PdMultiVals<DtNumCopies, DtCollate, DtTab1Height> const values(
        core.Member<DtNumCopies>().Val(), core.Member<DtCollate>().Enum(),
        core.Member<DtTab1Height>().Val(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr);
    PdConstrainedSet<decltype(values)>(core, values, &changed, nullptr, PdConstrainedSetFlagsEdited,
                                       nullptr);
    EXPECT_EQ(std::memcmp(&core, &before, sizeof(PdCoreData)), 0);
    EXPECT_TRUE(changed.empty());
}

TEST_F(ConstrainedSet, ForbiddenSlotIsSkippedAndTheOthersApplied) {
    const PdInstallableOptions nothingInstalled;
    PdMultiVals<DtFold, DtFoldDirection, DtNumCopies> const values(
        PdFold_e::kMultiCenterFold, PdFoldDirection_e::kOutside, 9, nullptr, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The fold's number is kept before the call, since the test expects this starting value to
    // survive rather than a fixed one.
    const unsigned char fold = core.Member<DtFold>().Val();
    PdConstrainedSet<decltype(values)>(core, values, &changed, &nothingInstalled,
                                       PdConstrainedSetFlagsNone, nullptr);
    EXPECT_EQ(core.Member<DtFold>().Enum(), PdValueOfNumber<DtFold>(fold));
    EXPECT_EQ(Count(changed, core.Member<DtFold>()), 0);
    // One refused slot does not abort the group: the number of copies, in the last slot, is still
    // stored and listed.
    EXPECT_EQ(core.Member<DtNumCopies>().Val(), 9);
    EXPECT_EQ(Count(changed, core.Member<DtNumCopies>()), 2);
}

// Turns the list into setting names in order, duplicates included. Entries of two records refer to
// different members and cannot be compared directly, but their names can. Each entry must belong
// to the record passed in, as the lookup result is dereferenced at once.
std::string Names(PdCoreData const& core, ConstrainedSetChanged const& changed) {
    std::string names;
    for (PdDataTraitReference const& entry : changed) {
        names += PdFindCoreDataMember(core, entry.Trait())->name;
        names += ' ';
    }
    return names;
}

// A record from outside may hold bytes behind a text's end; a change sees the text only, so the
// record ends with the same settings and the same changed list as one without them.
template <typename Dt>
void ExpectStrayBytesIgnored(char const* text) {
    SCOPED_TRACE(std::string(PdGetCoreDataMember<Dt>().name) + " := \"" + text + "\"");
    PdCoreDataMember const& member = PdGetCoreDataMember<Dt>();
    PdCoreData clean = PdGetCoreDefaults();
    std::memset(PdGetMemberBytes(clean, member), 0, member.size);
    PdCoreData stray = clean;
    // The first byte stays zero, so the text is still empty, while every byte behind it is an 'x'
    // with no further terminator.
    std::memset(PdGetMemberBytes(stray, member) + 1, 'x', member.size - 1);
    ConstrainedSetChanged cleanChanged;
    ConstrainedSetChanged strayChanged;
    PdConstrainedSet<Dt>(clean, text, &cleanChanged, nullptr, PdConstrainedSetFlagsEdited, nullptr);
    PdConstrainedSet<Dt>(stray, text, &strayChanged, nullptr, PdConstrainedSetFlagsEdited, nullptr);
    EXPECT_STREQ(stray.Member<Dt>().Val(), text);
    EXPECT_EQ(Names(stray, strayChanged), Names(clean, cleanChanged));
    for (PdCoreDataMember const& m : PdGetCoreDataMembers()) {
        // Compared by value, since the bytes behind a text's end may rightly differ between the
        // two records.
        EXPECT_TRUE(PdMemberValuesEqual(clean, stray, m)) << m.name;
    }
}

TEST(ConstrainedSetTexts, BytesBehindATextsEndChangeNeitherTheTextNorTheList) {
    // The empty text equals what the field already holds, so a comparison that reached the stray
    // bytes would report a change; the other text is a real change.
    for (char const* text : {"", "Name"}) {
        ExpectStrayBytesIgnored<DtPageSizeName>(text);
        ExpectStrayBytesIgnored<DtTargetPaperSizeName>(text);
        ExpectStrayBytesIgnored<DtOutputMethodUserBoxName>(text);
        ExpectStrayBytesIgnored<DtMainPaperProfileCustomMediaColorName>(text);
    }
}

}  // namespace
