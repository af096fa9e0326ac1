#include "core/model/installable_options_storage.h"

#include <array>
#include <cstring>

#include "core/model/installable_options.h"
#include "util/base64.h"

bool PdLoadInstallableOptions(PdInstallableOptionsStorage const& storage,
                              PdInstallableOptions& options) {
    options.Member<DtInstallableOptionsConfigured>().Set(PdInstallableOptionsConfigured_e::kFalse);
    const std::optional<std::string> text = storage.ReadText(gc_szInstallableOptionsKey);
    if (!text) return false;
    // One byte of room beyond the record tells a longer text from an exact one.
    std::array<unsigned char, sizeof(PdInstallableOptions) + 1> bytes{};
    size_t length = 0;
    if (!TvBase64Decode(*text, bytes.data(), bytes.size(), &length)) return false;
    if (length != sizeof(PdInstallableOptions)) return false;
    PdInstallableOptions stored;
    std::memcpy(static_cast<void*>(&stored), bytes.data(), sizeof stored);
    options = stored;
    return true;
}

void PdStoreInstallableOptions(PdInstallableOptionsStorage& storage,
                               PdInstallableOptions const& options) {
    storage.WriteText(
        gc_szInstallableOptionsKey,
        TvBase64Encode(reinterpret_cast<unsigned char const*>(&options), sizeof options));
}
