/*
 * Runs the lookup of a queue's kept options against a real store file in the user's configuration
 * folder. The helpers build an options record byte by byte, encode it as a store entry and write
 * the file; the tests then read it back by queue name. They share that one file path, so what one
 * test leaves there is seen by the next one using the same folder.
 */
#include "config/kept_installed_options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/config_files.h"
#include "core/model/installable_options_storage.h"
#include "util/base64.h"

namespace {

// The print dialog's run keeps its store in the user's file of the built-in names.
std::string StoreFile() {
    // The name is spelled out instead of taken from gc_szBuiltInApplicationName, so a change of
    // that constant makes the lookup miss the file written here.
    return PdUserConfigFolder() + "/Corvalith 4080 Printer Driver x86_64 Preferences";
}

// Opening the stream truncates an earlier store, and the temporary is closed at the end of the
// statement, so the text is complete before it is read.
void WriteStore(std::string const& text) {
    std::filesystem::create_directories(PdUserConfigFolder());
    std::ofstream(StoreFile()) << text;
}

// Gives the record's bytes one fill value, so that records with different fills can be told apart,
// then marks it as configured, without which the lookup returns nothing.
PdInstallableOptions Configured(unsigned char fill) {
    PdInstallableOptions options;
    std::vector<unsigned char> bytes(sizeof options, fill);
    std::memcpy(static_cast<void*>(&options), bytes.data(), sizeof options);
    options.Member<DtInstallableOptionsConfigured>().Set(PdInstallableOptionsConfigured_e::kTrue);
    return options;
}

// The entry as the window's store writes it: the Base64 of the Base64 of the 27 bytes.
std::string Entry(PdInstallableOptions const& options) {
    // The record's raw bytes make the inner Base64. The outer layer is the one that ReadText takes
    // off when the entry is looked up.
    std::string const inner =
        TvBase64Encode(reinterpret_cast<unsigned char const*>(&options), sizeof options);
    return std::string(gc_szInstallableOptionsKey) + "=" + TvBase64Encode(inner) + "\n";
}

// An absent result is unequal to any record; a present one must match in each byte, not just in
// chosen members.
bool SameBytes(std::optional<PdInstallableOptions> const& read, PdInstallableOptions const& kept) {
    return read && std::memcmp(&*read, &kept, sizeof kept) == 0;
}

TEST(KeptInstalledOptions, TheQueuesGroupOfTheStore) {
    PdInstallableOptions const kept = Configured(2);
    PdInstallableOptions const other = Configured(3);
    // "_" doubled and "/" turned into "_" in the group's name.
    WriteStore("[Other]\n" + Entry(other) + "[My__Queue]\n" + Entry(kept));
    EXPECT_TRUE(SameBytes(PdKeptInstalledOptions("My_Queue"), kept));
    EXPECT_TRUE(SameBytes(PdKeptInstalledOptions("other"), other)) << "names match in any case";
    EXPECT_EQ(PdKeptInstalledOptions("Missing"), std::nullopt);
}

TEST(KeptInstalledOptions, NoneWhereTheWindowKeptNone) {
    PdInstallableOptions unconfigured = Configured(2);
    unconfigured.Member<DtInstallableOptionsConfigured>().Set(
        PdInstallableOptionsConfigured_e::kFalse);
    // One byte short of a full record, so both Base64 layers decode and the length alone is wrong.
    std::vector<unsigned char> const shorter(sizeof(PdInstallableOptions) - 1, 2);
    struct Case {
        char const* what;
        std::string text;
    } const kCases[] = {
        {"no entry", "[Queue]\nOther=1\n"},
        {"options kept as not configured", "[Queue]\n" + Entry(unconfigured)},
        {"a value that does not decode", "[Queue]\nInstallableOptions=%%%\n"},
        {"a record of another length",
         "[Queue]\nInstallableOptions=" +
             TvBase64Encode(TvBase64Encode(shorter.data(), shorter.size())) + "\n"},
    };
    for (Case const& c : kCases) {
        // Replaces the whole file, so no row sees the entry of the row before.
        WriteStore(c.text);
        EXPECT_EQ(PdKeptInstalledOptions("Queue"), std::nullopt) << c.what;
    }
    std::filesystem::remove(StoreFile());
    EXPECT_EQ(PdKeptInstalledOptions("Queue"), std::nullopt) << "no store";
    // The queue gives the path "/..", which PdPrinterConfigGroup refuses.
    EXPECT_EQ(PdKeptInstalledOptions(".."), std::nullopt) << "a name that leaves the groups";
}

// The store is read as the window reads it: never through a link.
TEST(KeptInstalledOptions, NoneThroughALink) {
    std::string const real = PdUserConfigFolder() + "/real";
    std::filesystem::create_directories(PdUserConfigFolder());
    std::ofstream(real) << "[Queue]\n" << Entry(Configured(2));
    // symlink fails when the path already exists, so the store file must be gone by now; the test
    // above removes it. The target holds a valid configured entry, which leaves the link as the
    // reason for an empty result.
    ASSERT_EQ(::symlink(real.c_str(), StoreFile().c_str()), 0);
    EXPECT_EQ(PdKeptInstalledOptions("Queue"), std::nullopt);
}

}  // namespace
