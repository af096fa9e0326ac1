#include "util/keychain.h"

#include <cstdint>

#include "platform/keychain_store.h"

OSStatus TvKeychainFindPassword(const std::string& service, const std::string& account,
                                std::string& password, SecKeychainItemRef* item) {
    if (service.empty() || account.empty()) return errSecItemNotFound;
    uint32_t length = 0;
    void* data = nullptr;
    const OSStatus status = SecKeychainFindGenericPassword(
        nullptr, static_cast<uint32_t>(service.size()), service.data(),
        static_cast<uint32_t>(account.size()), account.data(), &length, &data, item);
    if (status != errSecSuccess || !data) return status;
    KeychainWipe(password);
    password.assign(static_cast<const char*>(data), length);
    return SecKeychainItemFreeContent(nullptr, data);
}

bool TvKeychainAddPassword(const std::string& service, const std::string& account,
                           const std::string& password) {
    if (service.empty() || account.empty()) return false;
    return SecKeychainAddGenericPassword(nullptr, static_cast<uint32_t>(service.size()),
                                         service.data(), static_cast<uint32_t>(account.size()),
                                         account.data(), static_cast<uint32_t>(password.size()),
                                         password.data(), nullptr) == errSecSuccess;
}

bool TvKeychainModifyPassword(SecKeychainItemRef item, const std::string& password) {
    if (password.empty()) return false;
    return SecKeychainItemModifyAttributesAndData(item, nullptr,
                                                  static_cast<uint32_t>(password.size()),
                                                  password.data()) == errSecSuccess;
}

bool TvKeychainSetPassword(const std::string& service, const std::string& account,
                           const std::string& password) {
    if (account.empty()) return false;
    std::string scratch;
    SecKeychainItemRef item = nullptr;
    const OSStatus found = TvKeychainFindPassword(service, account, scratch, &item);
    KeychainWipe(scratch);
    if (found != errSecSuccess) return TvKeychainAddPassword(service, account, password);
    const bool modified = TvKeychainModifyPassword(item, password);
    SecKeychainItemRelease(item);
    return modified;
}

bool TvKeychainSetPassword(const std::string& service, const char* account, const char* password) {
    if (!account || !password) return false;
    return TvKeychainSetPassword(service, std::string(account), std::string(password));
}

bool TvKeychainDeletePassword(const std::string& service, const std::string& account) {
    std::string scratch;
    SecKeychainItemRef item = nullptr;
    const OSStatus found = TvKeychainFindPassword(service, account, scratch, &item);
    KeychainWipe(scratch);
    if (found == errSecItemNotFound) return true;
    if (found != errSecSuccess) return false;
    const bool deleted = SecKeychainItemDelete(item) == errSecSuccess;
    SecKeychainItemRelease(item);
    return deleted;
}
