// Any text as one of the values the application keeps per printer, in a real configuration file
// that anyone with the user's rights may edit: the installed options, the paper and colour
// profiles and the authentication block. The first byte picks the value; the rest is its text.
// Each loads whole or not at all, never past its fields, and a loaded list stores back as it
// loaded.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/config_text_store.h"
#include "app/printer_driver_app.h"
#include "app/stored_printer_records.h"
#include "app/testing/headless_ui.h"
#include "core/model/color_profile_stream.h"
#include "core/model/paper_profile_stream.h"

namespace {

void MakeHome() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "corvalith-fuzz-records-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    ::setenv("CORVALITH_USER_CONFIG_DIR", pattern.c_str(), 1);
    ::setenv("CORVALITH_SYSTEM_CONFIG_DIR", (pattern + "/none").c_str(), 1);
}

bool Terminated(char const* field, std::size_t size) {
    return std::memchr(field, 0, size) != nullptr;
}

void CheckPapers(PdPaperProfiles_t const& papers) {
    for (PdPaperProfileData const& p : papers)
        if (!Terminated(p.m_szName, sizeof p.m_szName) ||
            !Terminated(p.m_szCustomMediaColorName, sizeof p.m_szCustomMediaColorName))
            std::abort();
    if (PdDecodePaperProfileList(PdEncodePaperProfileList(papers)).size() != papers.size())
        std::abort();
}

void CheckColors(PdColorProfiles_t const& colors) {
    for (PdColorProfileData const& entry : colors)
        if (!entry.IsValid() || !Terminated(entry.name, sizeof entry.name)) std::abort();
    if (PdDecodeColorProfileList(PdEncodeColorProfileList(colors)).size() != colors.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    MakeHome();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, std::size_t size) {
    if (size == 0) return 0;
    std::string const text(reinterpret_cast<char const*>(data) + 1, size - 1);
    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    app.GetPrinterId() = "q";
    app.SetConfigNames("App", "Vendor", "", 1);
    TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
    switch (data[0] % 4) {
        case 0: {
            config->Write(text, gc_pdInstallableOptionsConfigKey, kPdNoConfigIndex,
                          kPdNoConfigIndex, true);
            PdInstallableOptions options;
            std::memset(static_cast<void*>(&options), 0x5A, sizeof options);
            PdReadInstallableOptions(options, "q", "App", "Vendor", "", 1);
            break;
        }
        case 1:
            config->Write(text, gc_pdApplicationConfigKeys[PdAppConfigKey_LastPaperProfiles],
                          kPdNoConfigIndex, kPdNoConfigIndex, true);
            CheckPapers(app.GetPaperProfiles());
            break;
        case 2:
            config->Write(text, gc_pdApplicationConfigKeys[PdAppConfigKey_LastColorProfiles],
                          kPdNoConfigIndex, kPdNoConfigIndex, true);
            CheckColors(app.GetColorProfiles());
            break;
        default: {
            config->Write(text,
                          gc_pdApplicationConfigKeys[PdAppConfigKey_UserAuthenticationSettings],
                          kPdNoConfigIndex, kPdNoConfigIndex, true);
            PdAuthServerInfo const before = app.GetAuthScreenBlock();
            if (!app.LoadUserAuthenticationSettings() &&
                app.GetAuthScreenBlock().Bytes() != PdAuthServerInfo().Bytes())
                std::abort();
            if (app.GetAuthScreenBlock().Version() != before.Version()) std::abort();
            break;
        }
    }
    return 0;
}
