#include "config/kept_installed_options.h"

#include "config/config_files.h"
#include "config/config_names.h"
#include "config/config_store_text.h"
#include "core/model/installable_options_storage.h"
#include "util/base64.h"

namespace {

// The group's entries as the store hands them to the installed options: its values are the
// Base64 of their text.
class GroupTexts final : public PdInstallableOptionsStorage {
public:
    GroupTexts(std::string text, std::string group)
        : m_text(std::move(text)), m_group(std::move(group)) {}
    [[nodiscard]] std::optional<std::string> ReadText(std::string const& key) const override {
        std::optional<std::string> const value = PdConfigEntryValue(m_text, m_group, key);
        if (!value) return std::nullopt;
        // A value that does not decode reads as the empty text, as in the store.
        std::string text;
        if (!TvBase64Decode(*value, text)) return std::string();
        return text;
    }
    // The settings window alone writes the store.
    void WriteText(std::string const&, std::string const&) override {}

private:
    std::string m_text;
    std::string m_group;
};

}  // namespace

std::optional<PdInstallableOptions> PdKeptInstalledOptions(std::string const& queue) {
    // The print dialog's run names no application, vendor or base group.
    std::optional<std::string> group = PdPrinterConfigGroup(queue, {});
    std::string const path = PdConfigFilePath(gc_szBuiltInApplicationName, kPdConfigLocalFile);
    std::string text;
    if (!group || path.empty() || PdReadConfigText(path, text) != PdConfigFileState_e::Loaded)
        return std::nullopt;
    PdInstallableOptions options;
    if (!PdLoadInstallableOptions(GroupTexts(std::move(text), std::move(*group)), options) ||
        options.Member<DtInstallableOptionsConfigured>() ==
            PdInstallableOptionsConfigured_e::kFalse)
        return std::nullopt;
    return options;
}
