#pragma once
// The installed options kept between runs: the Base64 text of the record's 27 bytes under the key
// "InstallableOptions" of a text store (the application's configuration store for the printer).

#include <optional>
#include <string>

class PdInstallableOptions;

// A store of texts by key. The store may encode the text further; it hands back what it took.
class PdInstallableOptionsStorage {
public:
    virtual ~PdInstallableOptionsStorage() = default;
    // The text under `key`, or nullopt when the store holds none.
    [[nodiscard]] virtual std::optional<std::string> ReadText(std::string const& key) const = 0;
    virtual void WriteText(std::string const& key, std::string const& text) = 0;
};

inline constexpr char gc_szInstallableOptionsKey[] = "InstallableOptions";

// Sets DtInstallableOptionsConfigured of `options` to 0, then takes the stored record, byte 0
// included, when its text decodes to exactly 27 bytes. False when nothing was taken: `options`
// then keeps its other bytes.
[[nodiscard]] bool PdLoadInstallableOptions(PdInstallableOptionsStorage const& storage,
                                            PdInstallableOptions& options);

// Writes the Base64 text of the 27 bytes under "InstallableOptions".
void PdStoreInstallableOptions(PdInstallableOptionsStorage& storage,
                               PdInstallableOptions const& options);
