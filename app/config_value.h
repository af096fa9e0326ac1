#pragma once
// The forms in which the application's own preferences reach its configuration store: a text
// as the Base64 of its UTF-8 (the store's Base64 flag), a one-byte value as an integer. The SNMP
// community and the SNMPv3 passwords live in the keychain only: a write under their keys never
// reaches a configuration file.

#include <cstring>
#include <string_view>

#include "app/config_file.h"
#include "core/model/storage_traits.h"
#include "util/shared_pointer.h"

// Whether the key names a secret kept in the keychain: "SnmpCommunity", "SnmpAuthPw",
// "SnmpPrivPw".
bool PdIsKeychainConfigKey(PdConfigKey const& key);

// The text up to its terminator under `key`. Nothing without a configuration or for a key of
// the keychain.
void PdWriteConfigText(TvSharedPointer<PdConfigFile> const& config, PdConfigKey const& key,
                       std::string_view text);
// The value as an integer under `key`; nothing without a configuration or for a key of the
// keychain.
void PdWriteConfigNumber(TvSharedPointer<PdConfigFile> const& config, PdConfigKey const& key,
                         unsigned char value);

// A text preference of N bytes, read up to its terminator and never past its field.
template <unsigned long N>
void WriteConfigValue(TvSharedPointer<PdConfigFile> const& config, PdConfigKey const& key,
                      PdArrayFeatureDataTrait<char, N> const& value) {
    PdWriteConfigText(config, key, std::string_view(value.Val(), ::strnlen(value.Val(), N)));
}

// A one-byte preference.
template <typename E>
void WriteConfigValue(TvSharedPointer<PdConfigFile> const& config, PdConfigKey const& key,
                      PdSingleFeatureDataTrait<unsigned char, E> const& value) {
    PdWriteConfigNumber(config, key, value.Val());
}
