// Configuration file contents through every typed read of the store: a hand-edited or damaged
// file gives values or defaults, never a crash, a hang or unbounded memory.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/config_file.h"
#include "app/config_text_store.h"
#include "core/model/installable_options.h"

namespace {

// Path of the one file that every input overwrites. LLVMFuzzerInitialize sets it before the first
// input runs, so it must not be used earlier.
std::string g_file;

// Where the store looks, set once for the whole run.
std::string MakeHome() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvalith-fuzz-config-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, which is why the template is a mutable
    // string. From here on it holds the real directory name, which the lines below build on.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    ::setenv("CORVALITH_USER_CONFIG_DIR", pattern.c_str(), 1);
    ::setenv("CORVALITH_SYSTEM_CONFIG_DIR", (pattern + "/none").c_str(), 1);
    return pattern + "/App Preferences";
}

// The results are thrown away because no value is wrong here: a read fails the run only by
// crashing, hanging or exhausting memory. The keys are read as each type whatever they normally
// hold, so text meets the number and boolean conversions too.
void ReadEverything(PdConfigFile const& config) {
    for (PdConfigKey const& key : gc_pdApplicationConfigKeys) {
        (void)config.Read(wxString("d"), key, kPdNoConfigIndex, kPdNoConfigIndex, true);
        (void)config.Read(wxString("d"), key, kPdNoConfigIndex, kPdNoConfigIndex, false);
        (void)config.Read(7L, key, kPdNoConfigIndex, kPdNoConfigIndex);
        (void)config.Read(7u, key, kPdNoConfigIndex, kPdNoConfigIndex);
        (void)config.Read(static_cast<unsigned char>(7), key, kPdNoConfigIndex, kPdNoConfigIndex);
        (void)config.Read(true, key, kPdNoConfigIndex, kPdNoConfigIndex);
        (void)config.HasEntry(key, kPdNoConfigIndex, kPdNoConfigIndex);
    }
    // These keys are read with an index in the last argument, here 0, 1 and 2, where the loop
    // above passes kPdNoConfigIndex.
    for (unsigned long index = 0; index < 3; ++index) {
        (void)config.Read(wxString(), gc_pdCustomPanelConfigKeys[2], kPdNoConfigIndex, index, true);
        (void)config.Read(0L, gc_pdCustomPanelConfigKeys[1], kPdNoConfigIndex, index);
        (void)config.Read(true, gc_pdPanelOrderConfigKeys[2], kPdNoConfigIndex, index);
    }
    for (PdPerPrinterConfigKey const& entry : gc_pdGlobalSettingsConfigKeys)
        (void)config.Read(wxString(), entry.key, kPdNoConfigIndex, kPdNoConfigIndex, true);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_file = MakeHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, std::size_t size) {
    // Truncation removes the tail of a longer previous input. The stream is a temporary, so it is
    // closed and its bytes written out at the end of this statement, before the store opens the
    // file.
    std::ofstream(g_file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<char const*>(data), static_cast<std::streamsize>(size));
    {
        // The inner scope drops both pointers before the next input rewrites the file.
        TvSharedPointer<PdConfigFile> const printer =
            PdGetConfigFile("q", 0, "App", "Vendor", "", 1);
        TvSharedPointer<PdConfigFile> const root = PdGetConfigFile("", 0, "App", "Vendor", "/", 1);
        ReadEverything(*printer);
        ReadEverything(*root);
        PdInstallableOptions options;
        PdReadInstallableOptions(options, "q", "App", "Vendor", "", 1);
    }
    return 0;
}
