#include "core/model/installable_options_storage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/model/installable_options.h"
#include "core/model/memory_text_store.h"

namespace {

std::vector<unsigned char> InstallableOptionsStorageBytes(PdInstallableOptions const& options) {
    const auto* p = reinterpret_cast<unsigned char const*>(&options);
    return {p, p + sizeof options};
}

PdInstallableOptions FromBytes(std::vector<unsigned char> const& bytes) {
    PdInstallableOptions options;
    std::memcpy(static_cast<void*>(&options), bytes.data(), sizeof options);
    return options;
}

const std::vector<unsigned char> kRecord = {1, 2, 1, 2, 1, 1, 1, 2, 1, 3, 1, 6, 2, 1,
                                            1, 9, 8, 7, 6, 3, 2, 1, 1, 1, 2, 1, 1};
constexpr char kRecordText[] = "AQIBAgEBAQIBAwEGAgEBCQgHBgMCAQEBAgEB";

TEST(InstallableOptionsStorage, StoresTheBase64OfTheTwentySevenBytes) {
    PdMemoryTextStore storage;
    PdStoreInstallableOptions(storage, FromBytes(kRecord));
    ASSERT_EQ(storage.Texts().size(), 1u);
    EXPECT_EQ(storage.Texts().at("InstallableOptions"), kRecordText);
}

TEST(InstallableOptionsStorage, LoadsAStoredRecordWithItsConfiguredByte) {
    PdMemoryTextStore storage;
    storage.WriteText("InstallableOptions", kRecordText);
    PdInstallableOptions options;
    EXPECT_TRUE(PdLoadInstallableOptions(storage, options));
    EXPECT_EQ(InstallableOptionsStorageBytes(options), kRecord);

    PdStoreInstallableOptions(storage, options);
    EXPECT_EQ(storage.Texts().at("InstallableOptions"), kRecordText);
}

TEST(InstallableOptionsStorage, IgnoresATextThatIsNotOneRecord) {
    struct Case {
        char const* name;
        std::optional<std::string> text;
    };
    const Case kCases[] = {
        {"no entry", std::nullopt},
        {"empty", ""},
        {"26 bytes", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="},
        {"28 bytes", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=="},
        {"54 bytes", std::string(kRecordText) + kRecordText},
        {"three characters", "AQI"},
    };
    // What the record held before stays, except that it is no longer configured.
    std::vector<unsigned char> held(27, 3);
    held[0] = 1;
    std::vector<unsigned char> expected = held;
    expected[0] = 0;
    for (const auto& c : kCases) {
        PdMemoryTextStore storage;
        if (c.text) storage.WriteText("InstallableOptions", *c.text);
        PdInstallableOptions options = FromBytes(held);
        EXPECT_FALSE(PdLoadInstallableOptions(storage, options)) << c.name;
        EXPECT_EQ(InstallableOptionsStorageBytes(options), expected) << c.name;
    }
}

TEST(InstallableOptionsStorage, TakesAnUnconfiguredStoredRecord) {
    PdMemoryTextStore storage;
    std::vector<unsigned char> stored = kRecord;
    stored[0] = 0;
    PdStoreInstallableOptions(storage, FromBytes(stored));
    PdInstallableOptions options = FromBytes(std::vector<unsigned char>(27, 1));
    EXPECT_TRUE(PdLoadInstallableOptions(storage, options));
    EXPECT_EQ(InstallableOptionsStorageBytes(options), stored);
}

}  // namespace
