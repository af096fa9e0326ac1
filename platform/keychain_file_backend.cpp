/*
 * Keeps the items in one file through a KeychainStore that each operation opens afresh. That
 * object takes the lock when it is built and drops it when the operation returns, so loading,
 * changing and saving form one step for other processes. A failed load ends the operation with
 * errSecIO before anything is written.
 */
#include "platform/keychain_backend.h"
#include "platform/keychain_store.h"

namespace {

class FileBackend final : public KeychainBackend {
public:
    OSStatus Find(std::string const& service, std::string const& account,
                  std::string& password) override {
        KeychainStore store(KeychainStore::Access::kRead);
        if (!store.Load()) return errSecIO;
        KeychainItem const* item = store.Find(service, account);
        if (item == nullptr) return errSecItemNotFound;
        password = item->password;
        return errSecSuccess;
    }

    OSStatus Store(std::string const& service, std::string const& account,
                   std::string const& password) override {
        KeychainStore store(KeychainStore::Access::kWrite);
        if (!store.Load()) return errSecIO;
        if (KeychainItem* item = store.Find(service, account)) {
            // Assigning may move the text to a new buffer, so the old password's bytes are cleared
            // first.
            KeychainWipe(item->password);
            item->password = password;
        } else {
            store.Items().push_back({service, account, password});
        }
        return store.Save() ? errSecSuccess : errSecIO;
    }

    OSStatus Remove(std::string const& service, std::string const& account) override {
        KeychainStore store(KeychainStore::Access::kWrite);
        if (!store.Load()) return errSecIO;
        auto& items = store.Items();
        for (auto item = items.begin(); item != items.end(); ++item) {
            if (item->service != service || item->account != account) continue;
            KeychainWipe(item->password);
            // Erasing invalidates the iterator, so the loop ends here; when nothing matches, the
            // file is not rewritten.
            items.erase(item);
            return store.Save() ? errSecSuccess : errSecIO;
        }
        return errSecItemNotFound;
    }
};

}  // namespace

std::unique_ptr<KeychainBackend> KeychainMakeFileBackend() {
    return std::make_unique<FileBackend>();
}
