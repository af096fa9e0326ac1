/*
 * Reads and replaces the file that holds the items: an 8-byte mark, then for each item its
 * service, account and password, each as a 4-byte length and its bytes. The constructor finds and
 * locks the folder, Load fills m_items, callers change them in memory, and Save writes them all to
 * a second file that is renamed over the first. The lock lasts until the destructor, so no other
 * user of this class can write between Load and Save. Buffers that held passwords are wiped after
 * use.
 */
#include "platform/keychain_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/private_folders.h"

namespace {

constexpr char kFileName[] = "generic-passwords";
// In the same folder as the real file, so that the rename stays within one file system and is
// atomic. One fixed name is enough because writers hold the exclusive lock.
constexpr char kTempName[] = "generic-passwords.new";
constexpr char kMagic[8] = {'T', 'V', 'K', 'E', 'Y', 'C', 'H', '1'};
constexpr size_t kMaxFileSize = 16 * 1024 * 1024;

// The store folder: $XDG_DATA_HOME/corvalith/keychain, by default under ~/.local/share.
std::string DataHome() {
    // A relative path is passed over, as it would make the store depend on the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return std::string(home) + "/.local/share";
    }
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_dir) {
        return std::string(entry->pw_dir) + "/.local/share";
    }
    return {};
}

// Only the owner may use the store; group and other bits are taken away.
bool OwnedPrivately(int fd, mode_t privateMode) {
    struct stat info {};
    // Working on the open descriptor ties the check to the very file used later. Mode 0644 & 077
    // gives 044, so it is tightened to the private mode; 0600 gives 0 and is left alone.
    if (fstat(fd, &info) != 0 || info.st_uid != geteuid()) return false;
    if ((info.st_mode & 077) != 0 && fchmod(fd, privateMode) != 0) return false;
    return true;
}

// Four bytes, highest first: 300 is written as 00 00 01 2C.
void PutLength(std::string& out, size_t length) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((length >> shift) & 0xFF);
}

// Needs pos <= in.size(), since the subtractions are unsigned. On failure pos may already be past
// the length.
bool TakeField(const std::string& in, size_t& pos, std::string& field) {
    if (in.size() - pos < 4) return false;
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) length = (length << 8) | static_cast<unsigned char>(in[pos++]);
    // Compared with what is left, so a huge length cannot overflow a sum.
    if (in.size() - pos < length) return false;
    field.assign(in, pos, length);
    pos += length;
    return true;
}

bool ReadAll(int fd, std::string& data) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<size_t>(info.st_size) > kMaxFileSize) {
        return false;
    }
    data.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = read(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // End of file before the expected size counts as a failure.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void KeychainWipe(std::string& text) {
    // explicit_bzero is not optimized away as a plain memset could be; it must come before
    // clear(), which sets the size to 0.
    explicit_bzero(text.data(), text.size());
    text.clear();
}

bool KeychainParseItems(const std::string& data, std::vector<KeychainItem>& items) {
    bool ok = data.compare(0, sizeof kMagic, kMagic, sizeof kMagic) == 0;
    for (size_t pos = sizeof kMagic; ok && pos < data.size();) {
        KeychainItem item;
        ok = TakeField(data, pos, item.service) && TakeField(data, pos, item.account) &&
             TakeField(data, pos, item.password);
        if (ok) items.push_back(std::move(item));
        KeychainWipe(item.password);
    }
    return ok;
}

std::string KeychainFormatItems(const std::vector<KeychainItem>& items) {
    // Reserved up front so that no growth leaves copies of passwords behind.
    size_t size = sizeof kMagic;
    for (const KeychainItem& item : items) {
        // The 12 is three 4-byte lengths: "Service", "alice", "secret" takes 12 + 7 + 5 + 6 = 30
        // bytes, 38 with the mark.
        size += 12 + item.service.size() + item.account.size() + item.password.size();
    }
    std::string data;
    data.reserve(size);
    data.append(kMagic, sizeof kMagic);
    for (const KeychainItem& item : items) {
        for (const std::string* field : {&item.service, &item.account, &item.password}) {
            PutLength(data, field->size());
            data += *field;
        }
    }
    return data;
}

KeychainStore::KeychainStore(Access access) {
    const std::string home = DataHome();
    if (home.empty()) return;
    const std::string folder = home + "/corvalith/keychain";
    if (access == Access::kWrite && !TvMakePrivateFolders(folder)) return;
    m_folder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_folder < 0) {
        // Nothing stored yet is an empty store for a reader.
        m_usable = access == Access::kRead && errno == ENOENT;
        return;
    }
    // The folder is locked rather than the file, because Save puts a new file under the name and a
    // lock on the old one would no longer keep others out.
    m_usable = OwnedPrivately(m_folder, 0700) &&
               flock(m_folder, access == Access::kWrite ? LOCK_EX : LOCK_SH) == 0;
}

KeychainStore::~KeychainStore() {
    for (KeychainItem& item : m_items) KeychainWipe(item.password);
    if (m_folder >= 0) close(m_folder);  // also drops the lock
}

bool KeychainStore::Load() {
    if (!m_usable) return false;
    if (m_folder < 0) return true;
    const int fd = openat(m_folder, kFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    std::string data;
    const bool read = OwnedPrivately(fd, 0600) && ReadAll(fd, data);
    close(fd);

    // Items are appended, so Load is meant to be called once per store. After a failure m_items
    // may hold only part of the file and must not be saved.
    const bool ok = read && KeychainParseItems(data, m_items);
    KeychainWipe(data);
    return ok;
}

bool KeychainStore::Save() {
    if (!m_usable || m_folder < 0) return false;
    std::string data = KeychainFormatItems(m_items);
    const int fd =
        openat(m_folder, kTempName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    // The 0600 given to openat applies only to a new file, so a leftover one is tightened before
    // passwords go in. The data is synced before the rename, so that a crash cannot leave the real
    // name on a half-written file.
    bool ok = fd >= 0 && OwnedPrivately(fd, 0600) && WriteAll(fd, data) && fsync(fd) == 0;
    if (fd >= 0) close(fd);
    KeychainWipe(data);
    ok = ok && renameat(m_folder, kTempName, m_folder, kFileName) == 0 && fsync(m_folder) == 0;
    if (!ok) unlinkat(m_folder, kTempName, 0);
    return ok;
}

// The pointer leads into m_items and is invalid once items are added or erased.
KeychainItem* KeychainStore::Find(const std::string& service, const std::string& account) {
    for (KeychainItem& item : m_items) {
        if (item.service == service && item.account == account) return &item;
    }
    return nullptr;
}
