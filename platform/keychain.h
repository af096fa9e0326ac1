#pragma once
// Generic passwords of the user's keychain, kept by the desktop's Secret Service when the session
// has one (keychain_backend.h), else in one file that only its owner can read (mode 0600 in a
// 0700 folder) under $XDG_DATA_HOME, by default ~/.local/share; setting XDG_DATA_HOME moves the
// file store, which tests use.

#include <cstdint>

#include "platform/os_status.h"

struct OpaqueSecKeychainRef;
using SecKeychainRef = OpaqueSecKeychainRef*;  // only the default keychain (null) exists
struct OpaqueSecKeychainItemRef;
using SecKeychainItemRef = OpaqueSecKeychainItemRef*;

enum : OSStatus {
    errSecSuccess = 0,
    errSecIO = -36,                 // the store could not be read or written
    errSecParam = -50,              // a required argument is missing
    errSecAuthFailed = -25293,      // the keychain refused access
    errSecDuplicateItem = -25299,   // an item with this service and account exists
    errSecItemNotFound = -25300,    // no item with this service and account
    errSecInvalidItemRef = -25304,  // the item no longer exists
};

// Looks up the item of a service and account. Each of passwordLength, passwordData
// and itemRef may be null; passwordData receives a copy that the caller frees with
// SecKeychainItemFreeContent, itemRef an item the caller releases.
OSStatus SecKeychainFindGenericPassword(const void* keychainOrArray, uint32_t serviceNameLength,
                                        const char* serviceName, uint32_t accountNameLength,
                                        const char* accountName, uint32_t* passwordLength,
                                        void** passwordData, SecKeychainItemRef* itemRef);

// Adds a new item; errSecDuplicateItem when the service and account have one.
OSStatus SecKeychainAddGenericPassword(SecKeychainRef keychain, uint32_t serviceNameLength,
                                       const char* serviceName, uint32_t accountNameLength,
                                       const char* accountName, uint32_t passwordLength,
                                       const void* passwordData, SecKeychainItemRef* itemRef);

// Replaces the password of an item. Attributes cannot be changed: attrList must be null.
OSStatus SecKeychainItemModifyAttributesAndData(SecKeychainItemRef itemRef, const void* attrList,
                                                uint32_t length, const void* data);

// Removes the item from the keychain; the reference still needs releasing.
OSStatus SecKeychainItemDelete(SecKeychainItemRef itemRef);

// Wipes and frees a password copy from SecKeychainFindGenericPassword.
OSStatus SecKeychainItemFreeContent(void* attrList, void* data);

void SecKeychainItemRelease(SecKeychainItemRef itemRef);
