#pragma once
// The file behind the keychain: every generic password of the user, read and
// rewritten whole under an advisory lock.

#include <string>
#include <vector>

struct KeychainItem {
    std::string service;
    std::string account;
    std::string password;
};

// Clears a text that held a secret before its memory is released.
void KeychainWipe(std::string& text);

// Appends the items of the store file's bytes; false for bytes that are not a whole store (the
// items before the damage are appended all the same).
[[nodiscard]] bool KeychainParseItems(const std::string& data, std::vector<KeychainItem>& items);
// The store file's bytes for the items.
std::string KeychainFormatItems(const std::vector<KeychainItem>& items);

class KeychainStore {
public:
    enum class Access { kRead, kWrite };

    // Locks the store. For kWrite the folder is created (mode 0700) when missing.
    explicit KeychainStore(Access access);
    ~KeychainStore();
    KeychainStore(const KeychainStore&) = delete;
    KeychainStore& operator=(const KeychainStore&) = delete;

    // False when the store exists but cannot be used (wrong owner, unreadable,
    // damaged); a missing store loads as empty.
    [[nodiscard]] bool Load();
    // Replaces the file atomically by the items.
    [[nodiscard]] bool Save();

    std::vector<KeychainItem>& Items() { return m_items; }
    KeychainItem* Find(const std::string& service, const std::string& account);

private:
    int m_folder = -1;
    bool m_usable = false;
    std::vector<KeychainItem> m_items;
};
