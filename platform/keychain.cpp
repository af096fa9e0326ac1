#include "platform/keychain.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/keychain_store.h"

struct OpaqueSecKeychainItemRef {
    std::string service;
    std::string account;
};

namespace {

// A password copy handed out: its length sits in front so that it can be wiped.
void* CopyOut(const std::string& password) {
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(size_t) + password.size() + 1));
    if (!block) return nullptr;
    const size_t length = password.size();
    std::memcpy(block, &length, sizeof length);
    std::memcpy(block + sizeof length, password.data(), length);
    block[sizeof length + length] = 0;
    return block + sizeof length;
}

std::string Text(const void* data, uint32_t length) {
    return length == 0 ? std::string() : std::string(static_cast<const char*>(data), length);
}

}  // namespace

OSStatus SecKeychainFindGenericPassword(const void* keychainOrArray, uint32_t serviceNameLength,
                                        const char* serviceName, uint32_t accountNameLength,
                                        const char* accountName, uint32_t* passwordLength,
                                        void** passwordData, SecKeychainItemRef* itemRef) {
    if (keychainOrArray || (serviceNameLength && !serviceName) ||
        (accountNameLength && !accountName)) {
        return errSecParam;
    }
    KeychainStore store(KeychainStore::Access::kRead);
    if (!store.Load()) return errSecIO;
    const std::string service = Text(serviceName, serviceNameLength);
    const std::string account = Text(accountName, accountNameLength);
    const KeychainItem* item = store.Find(service, account);
    if (!item) return errSecItemNotFound;

    if (passwordData) {
        *passwordData = CopyOut(item->password);
        if (!*passwordData) return errSecIO;
    }
    if (passwordLength) *passwordLength = static_cast<uint32_t>(item->password.size());
    if (itemRef) *itemRef = new OpaqueSecKeychainItemRef{service, account};
    return errSecSuccess;
}

OSStatus SecKeychainAddGenericPassword(SecKeychainRef keychain, uint32_t serviceNameLength,
                                       const char* serviceName, uint32_t accountNameLength,
                                       const char* accountName, uint32_t passwordLength,
                                       const void* passwordData, SecKeychainItemRef* itemRef) {
    if (keychain || (serviceNameLength && !serviceName) || (accountNameLength && !accountName) ||
        (passwordLength && !passwordData)) {
        return errSecParam;
    }
    KeychainStore store(KeychainStore::Access::kWrite);
    if (!store.Load()) return errSecIO;
    KeychainItem item{Text(serviceName, serviceNameLength), Text(accountName, accountNameLength),
                      Text(passwordData, passwordLength)};
    if (store.Find(item.service, item.account)) {
        KeychainWipe(item.password);
        return errSecDuplicateItem;
    }
    store.Items().push_back(std::move(item));
    KeychainWipe(item.password);
    if (!store.Save()) return errSecIO;
    if (itemRef) {
        const KeychainItem& added = store.Items().back();
        *itemRef = new OpaqueSecKeychainItemRef{added.service, added.account};
    }
    return errSecSuccess;
}

OSStatus SecKeychainItemModifyAttributesAndData(SecKeychainItemRef itemRef, const void* attrList,
                                                uint32_t length, const void* data) {
    if (!itemRef || attrList) return errSecParam;
    KeychainStore store(KeychainStore::Access::kWrite);
    if (!store.Load()) return errSecIO;
    KeychainItem* item = store.Find(itemRef->service, itemRef->account);
    if (!item) return errSecInvalidItemRef;
    if (!data) return errSecSuccess;  // no new data: nothing to change
    KeychainWipe(item->password);
    item->password = Text(data, length);
    return store.Save() ? errSecSuccess : errSecIO;
}

OSStatus SecKeychainItemDelete(SecKeychainItemRef itemRef) {
    if (!itemRef) return errSecParam;
    KeychainStore store(KeychainStore::Access::kWrite);
    if (!store.Load()) return errSecIO;
    auto& items = store.Items();
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (item->service != itemRef->service || item->account != itemRef->account) continue;
        KeychainWipe(item->password);
        items.erase(item);
        return store.Save() ? errSecSuccess : errSecIO;
    }
    return errSecInvalidItemRef;
}

OSStatus SecKeychainItemFreeContent(void* attrList, void* data) {
    if (attrList) return errSecParam;
    if (!data) return errSecSuccess;
    auto* block = static_cast<unsigned char*>(data) - sizeof(size_t);
    size_t length = 0;
    std::memcpy(&length, block, sizeof length);
    explicit_bzero(block, sizeof length + length + 1);
    std::free(block);
    return errSecSuccess;
}

void SecKeychainItemRelease(SecKeychainItemRef itemRef) { delete itemRef; }
