/*
 * Writes preferences through an accessor the caller has opened and drops those whose key belongs
 * to the keychain. Both writers ask the same key test before they write, so a secret's key is
 * refused whatever the type of its value.
 */
#include "app/config_value.h"

#include <cwchar>
#include <string>

bool PdIsKeychainConfigKey(PdConfigKey const& key) {
    PdAppConfigKey_e const secrets[] = {PdAppConfigKey_SnmpCommunity, PdAppConfigKey_SnmpAuthPw,
                                        PdAppConfigKey_SnmpPrivPw};
    // Only the name is compared, so the same name in another group is refused as well.
    for (PdAppConfigKey_e secret : secrets)
        if (std::wcscmp(key.key, gc_pdApplicationConfigKeys[secret].key) == 0) return true;
    return false;
}

void PdWriteConfigText(TvSharedPointer<PdConfigFile> const& config, PdConfigKey const& key,
                       std::string_view text) {
    if (config.Get() == nullptr || PdIsKeychainConfigKey(key)) return;
    // The view may come from a full field without a terminator, so it is copied into a string of
    // its own first.
    config->Write(std::string(text), key, kPdNoConfigIndex, kPdNoConfigIndex, true);
}

void PdWriteConfigNumber(TvSharedPointer<PdConfigFile> const& config, PdConfigKey const& key,
                         unsigned char value) {
    if (config.Get() == nullptr || PdIsKeychainConfigKey(key)) return;
    config->Write(static_cast<long>(value), key, kPdNoConfigIndex, kPdNoConfigIndex);
}
