/*
 * Implements the generic password calls on top of the one backend that KeychainTheBackend returns.
 * Each call checks its arguments, turns the pointer and length pairs into strings and passes them
 * on. An item reference holds only the service and account, so modifying or deleting through it
 * looks the item up afresh. Passwords read or written on the way are wiped from the local strings
 * before the call returns, and the copy given to a caller carries its own length so that it can be
 * wiped too.
 */
#include "platform/keychain.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/keychain_backend.h"
#include "platform/keychain_store.h"

// Names an item without holding its password or keeping it in existence. After the item is removed
// the reference can still be released, but using it gives errSecInvalidItemRef.
struct OpaqueSecKeychainItemRef {
    std::string service;
    std::string account;
};

namespace {

// A password copy handed out: its length sits in front so that it can be wiped.
void* CopyOut(const std::string& password) {
    // Holds the length, the bytes and a closing zero. With an 8-byte size_t, "abc" takes 8 + 3 + 1
    // = 12 bytes and the caller gets the address at offset 8.
    auto* block = static_cast<unsigned char*>(std::malloc(sizeof(size_t) + password.size() + 1));
    if (!block) return nullptr;
    const size_t length = password.size();
    std::memcpy(block, &length, sizeof length);
    std::memcpy(block + sizeof length, password.data(), length);
    block[sizeof length + length] = 0;
    return block + sizeof length;
}

// With length 0 the pointer is not touched, so it may be null.
std::string Text(const void* data, uint32_t length) {
    return length == 0 ? std::string() : std::string(static_cast<const char*>(data), length);
}

}  // namespace

OSStatus SecKeychainFindGenericPassword(const void* keychainOrArray, uint32_t serviceNameLength,
                                        const char* serviceName, uint32_t accountNameLength,
                                        const char* accountName, uint32_t* passwordLength,
                                        void** passwordData, SecKeychainItemRef* itemRef) {
    // A null name is accepted when its length is 0 and then means the empty string.
    if (keychainOrArray || (serviceNameLength && !serviceName) ||
        (accountNameLength && !accountName)) {
        return errSecParam;
    }
    const std::string service = Text(serviceName, serviceNameLength);
    const std::string account = Text(accountName, accountNameLength);
    std::string password;
    const OSStatus status = KeychainTheBackend().Find(service, account, password);
    if (status != errSecSuccess) return status;

    // The copy comes before the other outputs, so when memory runs out neither the length nor the
    // reference has been written.
    if (passwordData) {
        *passwordData = CopyOut(password);
        if (!*passwordData) {
            KeychainWipe(password);
            return errSecIO;
        }
    }
    if (passwordLength) *passwordLength = static_cast<uint32_t>(password.size());
    KeychainWipe(password);
    // Made last, after every error return, so a failed call leaves no reference to release.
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
    KeychainBackend& backend = KeychainTheBackend();
    const std::string service = Text(serviceName, serviceNameLength);
    const std::string account = Text(accountName, accountNameLength);
    std::string existing;
    // Store is also the call that replaces a password when an item is modified, so an existing
    // item has to be detected here. Only the status matters; the password found is wiped at once.
    const OSStatus found = backend.Find(service, account, existing);
    KeychainWipe(existing);
    if (found == errSecSuccess) return errSecDuplicateItem;
    // Only a definite "not found" allows storing. Any other error leaves open whether the item
    // exists, so it goes to the caller.
    if (found != errSecItemNotFound) return found;
    std::string password = Text(passwordData, passwordLength);
    const OSStatus stored = backend.Store(service, account, password);
    KeychainWipe(password);
    if (stored != errSecSuccess) return stored;
    if (itemRef) *itemRef = new OpaqueSecKeychainItemRef{service, account};
    return errSecSuccess;
}

OSStatus SecKeychainItemModifyAttributesAndData(SecKeychainItemRef itemRef, const void* attrList,
                                                uint32_t length, const void* data) {
    if (!itemRef || attrList) return errSecParam;
    KeychainBackend& backend = KeychainTheBackend();
    std::string existing;
    const OSStatus found = backend.Find(itemRef->service, itemRef->account, existing);
    KeychainWipe(existing);
    // The reference named an item that has since gone, which callers are told apart from a lookup
    // that found nothing.
    if (found == errSecItemNotFound) return errSecInvalidItemRef;
    if (found != errSecSuccess) return found;
    if (!data) return errSecSuccess;  // no new data: nothing to change
    // Data that is not null with length 0 sets an empty password, whereas null data above only
    // confirms that the item exists.
    std::string password = Text(data, length);
    const OSStatus stored = backend.Store(itemRef->service, itemRef->account, password);
    KeychainWipe(password);
    return stored;
}

OSStatus SecKeychainItemDelete(SecKeychainItemRef itemRef) {
    if (!itemRef) return errSecParam;
    const OSStatus removed = KeychainTheBackend().Remove(itemRef->service, itemRef->account);
    // Deleting twice through the same reference gives errSecInvalidItemRef the second time, if
    // nothing added the item again in between.
    return removed == errSecItemNotFound ? errSecInvalidItemRef : removed;
}

OSStatus SecKeychainItemFreeContent(void* attrList, void* data) {
    if (attrList) return errSecParam;
    if (!data) return errSecSuccess;
    // Steps back to the start of the block that CopyOut allocated, so data must be exactly the
    // pointer it returned; any other address would give a false length and a bad free.
    auto* block = static_cast<unsigned char*>(data) - sizeof(size_t);
    size_t length = 0;
    std::memcpy(&length, block, sizeof length);
    // Covers the length, the bytes and the closing zero. Unlike a memset just before free,
    // explicit_bzero is not optimised away.
    explicit_bzero(block, sizeof length + length + 1);
    std::free(block);
    return errSecSuccess;
}

void SecKeychainItemRelease(SecKeychainItemRef itemRef) { delete itemRef; }
