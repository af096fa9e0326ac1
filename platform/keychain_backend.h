#pragma once
// Where the keychain keeps its generic passwords: the desktop's Secret Service when the session
// has one (libsecret; GNOME Keyring or KWallet answer it), else the file store that only its
// owner can read (keychain_store.h). The choice is made once per process, on first use; items
// the file store holds then move to the Secret Service and leave the file. Which store keeps
// the passwords is logged once, when the first one is stored.

#include <memory>
#include <string>

#include "platform/keychain.h"

class KeychainBackend {
public:
    virtual ~KeychainBackend() = default;
    // The password of the service and account; errSecItemNotFound when there is none.
    [[nodiscard]] virtual OSStatus Find(std::string const& service, std::string const& account,
                                        std::string& password) = 0;
    // Stores a new item or replaces the password of an existing one.
    [[nodiscard]] virtual OSStatus Store(std::string const& service, std::string const& account,
                                         std::string const& password) = 0;
    // errSecItemNotFound when there is none.
    [[nodiscard]] virtual OSStatus Remove(std::string const& service,
                                          std::string const& account) = 0;
};

// The file store of $XDG_DATA_HOME/corvalith/keychain.
std::unique_ptr<KeychainBackend> KeychainMakeFileBackend();
// The session's Secret Service; null when the session has none that answers.
std::unique_ptr<KeychainBackend> KeychainMakeSecretServiceBackend();

// The store of this process: chosen on the first call.
KeychainBackend& KeychainTheBackend();
// Whether KeychainTheBackend is the Secret Service.
bool KeychainUsesSecretService();
