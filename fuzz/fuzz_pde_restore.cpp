// Any text as the print settings a panel restores from: one "T_PCD" part per line, numbered from
// 1; a line "~" leaves its number out (a gap), a line starting with "#" is a value that is not
// text. Whatever the parts hold, the panel must store one whole record again, and the parts it
// writes must decode to exactly the record it keeps, with its secrets blank (they travel sealed).

#include <cups/ppd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/model/secrets.h"
#include "pde/core_data_parts.h"
#include "pde/front_end_host.h"
#include "pde/front_end_page_format.h"
#include "pde/settings_panel.h"
#include "util/this_program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PdeFrontEndHost host("Fuzz",
                                ppdOpenFile(TvPathFromThisProgram(CORVALITH_FUZZ_PPD).c_str()));
    static bool const ready = [] {
        if (host.ppdFile() == nullptr) std::abort();
        ppdMarkDefaults(host.ppdFile());
        host.SetPageFormat(*PdePageFormatFromMedia(host.ppdFile(), "A4").format);
        return true;
    }();
    (void)ready;
    std::string_view text(reinterpret_cast<char const*>(data), size);
    PdePrintSettings& settings = host.printSettings();
    settings = PdePrintSettings();
    for (std::size_t part = 1; !text.empty(); ++part) {
        std::size_t const end = std::min(text.find('\n'), text.size());
        std::string_view const line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line == "~") continue;
        bool const isText = !line.starts_with('#');
        settings.SetValue(PdeCoreDataPartKey(part),
                          PdePrintSettingValue{isText, std::string(line)});
    }
    auto panel = com_tavro_qrzv_lyn4080_96_settings_panel::panelWithCallback(&host);
    panel->restoreValuesAndReturnError();
    auto const joined = PdeJoinCoreDataParts(settings);
    if (!joined || joined->size() != kPdeCoreDataTextSize) std::abort();
    PdCoreData const stored = PdeDecodeCoreData(*joined);
    PdCoreData kept = panel->coreData();
    PdBlankSecrets(kept);
    if (std::memcmp(&stored, &kept, sizeof stored) != 0) std::abort();
    return 0;
}
