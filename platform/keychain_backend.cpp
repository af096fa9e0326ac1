#include "platform/keychain_backend.h"

#include "platform/keychain_store.h"
#include "platform/log.h"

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
        bool const moved =
            found == errSecSuccess ||
            (found == errSecItemNotFound &&
             service.Store(item->service, item->account, item->password) == errSecSuccess);
        if (!moved) {
            ++item;
            continue;
        }
        KeychainWipe(item->password);
        item = items.erase(item);
    }
    if (items.size() == before) return;
    if (!store.Save()) {
        TvLog("keychain: the moved items could not be removed from the file store");
        return;
    }
    TvLog("keychain: " + std::to_string(before - items.size()) +
          " item(s) moved from the file store to the Secret Service");
}

struct Chosen {
    std::unique_ptr<KeychainBackend> backend;
    bool secretService = false;
};

Chosen const& TheChoice() {
    static Chosen const chosen = [] {
        Chosen choice;
        choice.backend = KeychainMakeSecretServiceBackend();
        choice.secretService = choice.backend != nullptr;
        if (choice.secretService) {
            TvLog("keychain: passwords are kept by the desktop's Secret Service");
            MoveFileItems(*choice.backend);
        } else {
            choice.backend = KeychainMakeFileBackend();
            TvLog(
                "keychain: no Secret Service in this session; passwords are kept in the "
                "file store");
        }
        return choice;
    }();
    return chosen;
}

}  // namespace

KeychainBackend& KeychainTheBackend() { return *TheChoice().backend; }

bool KeychainUsesSecretService() { return TheChoice().secretService; }
