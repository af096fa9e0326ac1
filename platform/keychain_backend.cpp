/*
 * Chooses once per process where passwords are kept: in the Secret Service when a backend for it
 * can be made, else in the file store. The first call of either function at the end makes the
 * choice, and with the Secret Service it also moves the items of the file store there before
 * anyone gets the backend. The chosen backend is wrapped in one that passes calls through and logs
 * the place after the first successful store.
 */
#include "platform/keychain_backend.h"

#include "platform/keychain_store.h"
#include "platform/log.h"

#include <atomic>
#include <memory>
#include <utility>

namespace {

// Moves every item of the file store into the Secret Service; an item the service holds
// already stays as it is there. What could not be moved stays in the file.
void MoveFileItems(KeychainBackend& service) {
    KeychainStore store(KeychainStore::Access::kWrite);
    if (!store.Load() || store.Items().empty()) return;
    std::size_t const before = store.Items().size();
    auto& items = store.Items();
    for (auto item = items.begin(); item != items.end();) {
        std::string existing;
        OSStatus const found = service.Find(item->service, item->account, existing);
        KeychainWipe(existing);
        // An item may leave the file only when the service is known to hold it. Of three items,
        // one found there, one stored now and one refused, the first two are erased, the last
        // stays and the log reports 2.
        bool const moved =
            found == errSecSuccess ||
            (found == errSecItemNotFound &&
             service.Store(item->service, item->account, item->password) == errSecSuccess);
        if (!moved) {
            ++item;
            continue;
        }
        // Wiped first, because erasing alone would leave the password's bytes in freed memory.
        KeychainWipe(item->password);
        item = items.erase(item);
    }
    // Nothing was moved, so the file need not be written again.
    if (items.size() == before) return;
    // If saving fails, the moved items are in both places. A later move finds them in the service
    // and tries again to drop them from the file.
    if (!store.Save()) {
        TvLog("keychain: the moved items could not be removed from the file store");
        return;
    }
    TvLog("keychain: " + std::to_string(before - items.size()) +
          " item(s) moved from the file store to the Secret Service");
}

// Says where passwords are kept, once, when the first one is stored: a program that only looks
// passwords up, as every window does on start, has nothing to say about it.
class AnnouncingBackend : public KeychainBackend {
public:
    // Only the pointer of the text is kept, so it must outlive the backend; string literals do.
    AnnouncingBackend(std::unique_ptr<KeychainBackend> store, char const* where)
        : m_store(std::move(store)), m_where(where) {}

    OSStatus Find(std::string const& service, std::string const& account,
                  std::string& password) override {
        return m_store->Find(service, account, password);
    }
    OSStatus Store(std::string const& service, std::string const& account,
                   std::string const& password) override {
        OSStatus const stored = m_store->Store(service, account, password);
        // The exchange lets just one of several threads log. It is reached only after a successful
        // store, so a failed one does not use up the message.
        if (stored == errSecSuccess && !m_said.exchange(true)) TvLog(m_where);
        return stored;
    }
    OSStatus Remove(std::string const& service, std::string const& account) override {
        return m_store->Remove(service, account);
    }

private:
    std::unique_ptr<KeychainBackend> m_store;
    char const* m_where;
    std::atomic<bool> m_said{false};
};

// The flag is kept beside the backend because the wrapper no longer shows which kind it holds.
struct Chosen {
    std::unique_ptr<KeychainBackend> backend;
    bool secretService = false;
};

Chosen const& TheChoice() {
    // Initialising a local static runs once even when threads arrive together; the others wait
    // until the move is done.
    static Chosen const chosen = [] {
        Chosen choice;
        std::unique_ptr<KeychainBackend> service = KeychainMakeSecretServiceBackend();
        // Noted before the pointer is moved into the wrapper, which leaves it null.
        choice.secretService = service != nullptr;
        if (choice.secretService) {
            // Works on the bare service, so moving old items does not set off the announcement.
            MoveFileItems(*service);
            choice.backend = std::make_unique<AnnouncingBackend>(
                std::move(service), "keychain: passwords are kept by the desktop's Secret Service");
        } else {
            choice.backend = std::make_unique<AnnouncingBackend>(
                KeychainMakeFileBackend(),
                "keychain: no Secret Service in this session; passwords are kept in the file "
                "store");
        }
        return choice;
    }();
    return chosen;
}

}  // namespace

KeychainBackend& KeychainTheBackend() { return *TheChoice().backend; }

// Asking this first also makes the choice, including the move of the file's items.
bool KeychainUsesSecretService() { return TheChoice().secretService; }
