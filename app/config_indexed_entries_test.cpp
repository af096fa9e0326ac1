#include "app/config_indexed_entries.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/testing/temp_config_home.h"

namespace {

constexpr unsigned long kNone = kPdNoConfigIndex;
constexpr PdConfigKey kCount{L"List", L"Count"};
constexpr PdConfigKey kName{L"List", L"Name%%%"};
constexpr PdConfigKey kShown{L"List", L"Shown%%%"};

TEST(ConfigIndexedEntries, TheCountIsCappedAndOnlyCompleteEntriesAreListed) {
    PdTempConfigHome home;
    ASSERT_TRUE(home.Ok());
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
        config->Write(c.stored, kCount, kNone, kNone, false);
        EXPECT_EQ(PdReadStoredCount(*config, kCount, c.cap), c.count) << c.what;
    }

    config->Write(5L, kCount, kNone, kNone);
    for (unsigned long index : {0ul, 1ul, 3ul, 4ul, 6ul}) config->Write(true, kName, kNone, index);
    for (unsigned long index : {0ul, 2ul, 3ul, 6ul}) config->Write(true, kShown, kNone, index);
    EXPECT_EQ(PdStoredEntryIndexes(*config, kCount, 8, {&kName}),
              (std::vector<unsigned long>{0, 1, 3, 4}))
        << "nothing at or past the count";
    EXPECT_EQ(PdStoredEntryIndexes(*config, kCount, 8, {&kName, &kShown}),
              (std::vector<unsigned long>{0, 3}));
    EXPECT_EQ(PdStoredEntryIndexes(*config, kCount, 2, {&kName, &kShown}),
              (std::vector<unsigned long>{0}));
}

}  // namespace
