// The feature-info string of a record from a plug-in host's settings text, verified as the
// caller does. The first byte chooses: bits 0-3 the language (taken modulo 9), bit 4 inches,
// bit 5 the real UI-state rules (else nothing disabled or hidden). The rest, cut or zero-padded
// to 27,116 bytes, is the record, compared with the defaults. The string must be pure
// hexadecimal entries behind its header and of bounded length.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/feature_info.h"
#include "app/printer_driver_app.h"
#include "app/testing/every_setting_differs.h"
#include "app/testing/headless_ui.h"
#include "core/model/defaults.h"
#include "core/model/schema_checksum.h"
#include "core/model/verify.h"

namespace {

// At most one entry per labelled step, the pairs' continuations and the tab entry; a label of
// at most 512 bytes, a value of at most 2,048 (unit texts, names, the longest text field).
constexpr std::size_t kMaxEntries = 245;
constexpr std::size_t kMaxLength = 8 + kMaxEntries * (2 + 2 * (512 + 2048));

bool IsEncoding(std::string const& text) {
    if (text.compare(0, 8, "JSIV=10;") != 0) return false;
    for (std::size_t i = 8; i < text.size(); ++i) {
        char const c = text[i];
        if (c != ';' && c != '=' && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'F'))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    if (size == 0) return 0;
    unsigned char const control = data[0];
    PdCoreData record;
    std::size_t const bytes = size - 1 < sizeof record ? size - 1 : sizeof record;
    std::memcpy(static_cast<void*>(&record), data + 1, bytes);
    record.SetCoreDataVersion(PdGetCoreDataVersion());
    (void)PdVerifyCoreData(record);  // any input, repaired

    PdHeadlessUi ui;
    PrinterDriverApp app(ui);
    PdAddDifferingProfiles(app);
    app.GetCoreData() = record;
    app.GetPreferences().measureUnit.Set((control & 0x10) != 0 ? PdMeasureUnit_e::kImperial
                                                               : PdMeasureUnit_e::kMetric);
    if ((control & 0x20) != 0)
        app.GetUiState().Update(app.GetCoreData(), app.GetInstallableOptions(),
                                app.MakeUiStateParams().Get());
    auto const language = static_cast<PdLanguage_e>((control & 0x0F) % 9);
    PdFeatureInfoEntries entries;
    ConvertToFeatureInfo(app, language, PdGetCoreDefaults(), entries);
    std::string const text = EncodeFeatureInfoString(entries);
    if (entries.size() > kMaxEntries || text.size() > kMaxLength || !IsEncoding(text)) {
        std::fprintf(stderr, "feature-info string of %zu entries, %zu bytes, not as encoded\n",
                     entries.size(), text.size());
        std::abort();
    }
    return 0;
}
