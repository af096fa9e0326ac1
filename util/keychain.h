#pragma once
// Passwords of the settings kept as generic passwords in the user's keychain,
// one item per service and account. Passwords are never logged.

#include <string>

#include "platform/keychain.h"

// Copies the password of the item into password; errSecItemNotFound, without
// asking the keychain, when service or account is empty. When item is given and
// the item is found, it receives a reference that the caller releases.
OSStatus TvKeychainFindPassword(const std::string& service, const std::string& account,
                                std::string& password, SecKeychainItemRef* item);

// Adds a new item; false when service or account is empty or the keychain refuses.
[[nodiscard]] bool TvKeychainAddPassword(const std::string& service, const std::string& account,
                                         const std::string& password);

// Replaces the password of an item; false for an empty password, which leaves it.
[[nodiscard]] bool TvKeychainModifyPassword(SecKeychainItemRef item, const std::string& password);

// Replaces the password of an existing item or adds a new one; false when the
// account is empty.
[[nodiscard]] bool TvKeychainSetPassword(const std::string& service, const std::string& account,
                                         const std::string& password);
[[nodiscard]] bool TvKeychainSetPassword(const std::string& service, const char* account,
                                         const char* password);

// Removes the item of a service and account; true when there is none afterwards.
[[nodiscard]] bool TvKeychainDeletePassword(const std::string& service, const std::string& account);
