/*
 * Drives the installable options through the real configuration store and checks what the file
 * holds and what is read back. The helpers fill the options with chosen byte values and compare
 * them as raw bytes, so a difference in any byte of the record shows. Damaged records are stored
 * past the normal writer, and the last test reads the kept options through PdKeptInstalledOptions
 * instead of the store.
 */
#include "app/config_text_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/config_file.h"
#include "app/testing/app_fixture.h"
#include "app/testing/config_folders.h"
#include "config/config_files.h"
#include "config/kept_installed_options.h"
#include "core/model/installable_options.h"
#include "util/base64.h"

namespace {

// Copies the object's raw bytes, which lets the tests compare whole records without naming their
// fields.
std::vector<unsigned char> OptionBytes(PdInstallableOptions const& options) {
    auto const* p = reinterpret_cast<unsigned char const*>(&options);
    return {p, p + sizeof options};
}

// The first byte is set apart because it is the configured flag: a load without a usable record
// sets it to 0 and leaves the rest.
PdInstallableOptions Filled(unsigned char first, unsigned char rest) {
    PdInstallableOptions options;
    std::vector<unsigned char> bytes(sizeof options, rest);
    bytes[0] = first;
    std::memcpy(static_cast<void*>(&options), bytes.data(), sizeof options);
    return options;
}

// Writes with the Base64 flag as the real writer does, so the argument is the inner text. This
// allows records of lengths that PdWriteInstallableOptions never produces.
void StoreRaw(std::string const& base64OfBytes) {
    TvSharedPointer<PdConfigFile> const config = PdGetConfigFile("q", 0, "App", "Vendor", "", 1);
    config->Write(base64OfBytes, gc_pdInstallableOptionsConfigKey, kPdNoConfigIndex,
                  kPdNoConfigIndex, true);
}

TEST(ConfigInstallableOptions, StoredAsBase64OfTheBase64TextAndReadBack) {
    PdInstallableOptions const stored = Filled(1, 2);
    PdWriteInstallableOptions(stored, "q", "App", "Vendor", "", 1);
    // The write's accessor is already gone here, so the file is on disk and can be read directly.
    std::ifstream file(PdUserConfigFolder() + "/App Preferences");
    std::ostringstream text;
    text << file.rdbuf();
    // Base64 is applied twice: 27 bytes make 36 characters of inner text, and the flag turns those
    // into 48 characters in the file.
    std::string const inner = TvBase64Encode(OptionBytes(stored).data(), sizeof stored);
    EXPECT_EQ(text.str(), "[q]\nInstallableOptions=" + TvBase64Encode(inner) + "\n");

    // Starts from other bytes than the stored ones, so equality proves that the load replaced
    // them.
    PdInstallableOptions read = Filled(0, 0);
    PdReadInstallableOptions(read, "q", "App", "Vendor", "", 1);
    EXPECT_EQ(OptionBytes(read), OptionBytes(stored));
}

TEST(ConfigInstallableOptions, AnotherLengthIsIgnoredAndLeavesTheFlagAtZero) {
    struct Case {
        char const* what;
        std::size_t length;  // 0: nothing stored
    } const kCases[] = {{"26 bytes", 26}, {"28 bytes", 28}, {"none", 0}};
    for (Case const& c : kCases) {
        std::vector<unsigned char> const bytes(c.length == 0 ? 1 : c.length, 1);
        // For the last case the text is no Base64 at all, so it yields no bytes that could make a
        // record.
        StoreRaw(c.length == 0 ? std::string("%%") : TvBase64Encode(bytes.data(), bytes.size()));
        // The flag starts at 1 and the other bytes at 3; a rejected record must clear the flag and
        // leave every 3 in place.
        PdInstallableOptions options = Filled(1, 3);
        PdReadInstallableOptions(options, "q", "App", "Vendor", "", 1);
        EXPECT_EQ(OptionBytes(options), OptionBytes(Filled(0, 3))) << c.what;
    }
}

TEST(ConfigInstallableOptions, WithoutAConfigurationNothingIsKept) {
    // An empty printer id gives no configuration: the write is dropped, and the read still clears
    // the flag.
    PdWriteInstallableOptions(Filled(1, 2), "", "App", "Vendor", "", 1);
    PdInstallableOptions options = Filled(1, 3);
    PdReadInstallableOptions(options, "", "App", "Vendor", "", 1);
    EXPECT_EQ(OptionBytes(options), OptionBytes(Filled(0, 3)));
    EXPECT_EQ(PdTestConfigFileBytes(), "");
}

TEST(ConfigInstallableOptions, TheApplicationKeepsThemInThePrintersGroup) {
    PdConfiguredApp configured;
    configured.app.GetInstallableOptions() = Filled(1, 2);
    // Saves by way of the application, then reads with the free function, so both must agree on
    // group and key.
    configured.app.SaveInstallableOptions();
    EXPECT_NE(configured.PrinterFile().find("[q]\nInstallableOptions="), std::string::npos);
    PdInstallableOptions read = Filled(0, 0);
    PdReadInstallableOptions(read, "q", "App", "Vendor", "", 1);
    EXPECT_EQ(OptionBytes(read), OptionBytes(Filled(1, 2)));
}

// What the window keeps in the print dialog's run (no application, vendor or base group) the
// print front-end reads back without the toolkit, whatever the queue's name holds; other
// entries and groups around it change nothing.
TEST(ConfigInstallableOptions, ThePrintFrontEndReadsWhatTheWindowKeeps) {
    char const* const kQueues[] = {"Corvalith_4080", "a__b",           "Q+1 (x)",
                                   "Büro-Drucker",   "name.with.dots", "back\\slash"};
    // Each queue gets its own fill, 2 for the first up to 7 for the sixth, so a record read from
    // another queue's group cannot pass.
    unsigned char fill = 2;
    for (char const* queue : kQueues) {
        SCOPED_TRACE(queue);
        PdInstallableOptions const kept = Filled(1, fill++);
        PdWriteInstallableOptions(kept, wxString::FromUTF8(queue), "", "", "", kPdStorageUser);
        {
            // The file is written when its last accessor goes.
            TvSharedPointer<PdConfigFile> const config =
                PdGetConfigFile(wxString::FromUTF8(queue), 0, "", "", "", kPdStorageUser);
            // Stored without the Base64 flag, so the quotes and the equals sign reach the file's
            // syntax and the reader has to step over them.
            config->Write(wxString("\"a b\"=c"), PdConfigKey{L"/Sub", L"Other key"},
                          kPdNoConfigIndex, kPdNoConfigIndex, false);
        }
        std::optional<PdInstallableOptions> const read = PdKeptInstalledOptions(queue);
        ASSERT_TRUE(read.has_value()) << PdTestGlobalFile() << ":\n"
                                      << PdReadWholeFile(PdTestGlobalFile());
        EXPECT_EQ(OptionBytes(*read), OptionBytes(kept));
    }
    // A record whose flag is 0 is written all the same, but the reader must report it as no
    // options.
    PdWriteInstallableOptions(Filled(0, 2), "Unconfigured", "", "", "", kPdStorageUser);
    EXPECT_EQ(PdKeptInstalledOptions("Unconfigured"), std::nullopt);
}

}  // namespace
