#include "app/config_indexed_entries.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr unsigned long kNoEntryIndex = kPdNoConfigIndex;
constexpr PdConfigKey kCount{L"List", L"Count"};
constexpr PdConfigKey kName{L"List", L"Name%%%"};
constexpr PdConfigKey kShown{L"List", L"Shown%%%"};

TEST(ConfigIndexedEntries, TheCountIsCappedAndOnlyCompleteEntriesAreListed) {
    TvSharedPointer<PdConfigFile> const config = PdGetConfigFile("q", 0, "App", "Vendor", "", 1);
    ASSERT_NE(config.Get(), nullptr);
    EXPECT_EQ(PdReadStoredCount(*config, kCount, 8), 0) << "no count stored";
    EXPECT_TRUE(PdStoredEntryIndexes(*config, kCount, 8, {&kName}).empty());

    struct Case {
        char const* what;
        wxString stored;
        long cap;
        long count;
    } const kCases[] = {
        {"as stored", "3", 8, 3},         {"capped", "4000", 8, 8},
        {"negative is none", "-2", 8, 0}, {"written unsigned, read signed", "4294967295", 8, 0},
        {"not a number", "x", 8, 0},
    };
    for (Case const& c : kCases) {
        config->Write(c.stored, kCount, kNoEntryIndex, kNoEntryIndex, false);
        EXPECT_EQ(PdReadStoredCount(*config, kCount, c.cap), c.count) << c.what;
    }

    config->Write(5L, kCount, kNoEntryIndex, kNoEntryIndex);
    for (unsigned long index : {0ul, 1ul, 3ul, 4ul, 6ul})
        config->Write(true, kName, kNoEntryIndex, index);
    for (unsigned long index : {0ul, 2ul, 3ul, 6ul})
        config->Write(true, kShown, kNoEntryIndex, index);
    EXPECT_EQ(PdStoredEntryIndexes(*config, kCount, 8, {&kName}),
              (std::vector<unsigned long>{0, 1, 3, 4}))
        << "nothing at or past the count";
    EXPECT_EQ(PdStoredEntryIndexes(*config, kCount, 8, {&kName, &kShown}),
              (std::vector<unsigned long>{0, 3}));
    EXPECT_EQ(PdStoredEntryIndexes(*config, kCount, 2, {&kName, &kShown}),
              (std::vector<unsigned long>{0}));
}

TEST(ConfigIndexedEntries, DeletingRemovesEveryEntryOfTheKeysWhateverTheStoredCount) {
    TvSharedPointer<PdConfigFile> const config = PdGetConfigFile("q", 0, "App", "Vendor", "", 1);
    ASSERT_NE(config.Get(), nullptr);
    constexpr PdConfigKey kOtherList{L"Other", L"Name%%%"};
    std::vector<unsigned long> const written = {0, 1, 2, 63, 64, 65, 999, 5000, 4294967295ul};
    for (char const* count : {"3", "4000", "-1", "x"}) {
        SCOPED_TRACE(count);
        config->Write(wxString(count), kCount, kNoEntryIndex, kNoEntryIndex, false);
        for (unsigned long index : written) {
            config->Write(true, kName, kNoEntryIndex, index);
            config->Write(true, kShown, kNoEntryIndex, index);
        }
        config->Write(true, kOtherList, kNoEntryIndex, 1);
        // The raw object is valid until the next delete.
        wxConfigBase* base = config->GetConfigBase();
        base->SetPath(config->GetGroupPath() + L"/List");
        char const* const lookalikes[] = {"Name", "Name03", "Name+4", "Name-1", "Name1x", "Names1"};
        for (char const* name : lookalikes) base->Write(name, "kept");
        base->SetPath(config->GetGroupPath());

        PdDeleteStoredEntries(*config, kCount, {&kName, &kShown});
        EXPECT_FALSE(config->HasEntry(kCount, kNoEntryIndex, kNoEntryIndex));
        for (unsigned long index : written) {
            EXPECT_FALSE(config->HasEntry(kName, kNoEntryIndex, index)) << index;
            EXPECT_FALSE(config->HasEntry(kShown, kNoEntryIndex, index)) << index;
        }
        EXPECT_TRUE(config->HasEntry(kOtherList, kNoEntryIndex, 1)) << "another list's entry";
        base = config->GetConfigBase();
        base->SetPath(config->GetGroupPath() + L"/List");
        for (char const* name : lookalikes) EXPECT_TRUE(base->HasEntry(name)) << name;
        base->SetPath(config->GetGroupPath());
    }
    PdDeleteStoredEntries(*config, kCount, {&kName});  // nothing left to delete
}

}  // namespace
