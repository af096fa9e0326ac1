/*
 * Tests the keychain through its public SecKeychain functions, against the file store and against
 * a real Secret Service. The KeychainTest cases need the file store and are skipped when a Secret
 * Service answers; they also look at the folder, the file and their modes directly.
 * ExpectAddFindModifyDelete holds the behaviour both stores share and runs once for each. Because
 * the store is chosen once per process, the Secret Service part runs this same test program again
 * inside a private D-Bus session, with an environment variable telling the child which role it
 * has.
 */
#include "platform/keychain.h"
#include "platform/keychain_backend.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "util/process_test_support.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

uint32_t Length(const std::string& text) { return static_cast<uint32_t>(text.size()); }

// Names and password go in with explicit lengths, so text with NULs inside passes through whole.
OSStatus Add(const std::string& service, const std::string& account, const std::string& password) {
    return SecKeychainAddGenericPassword(nullptr, Length(service), service.data(), Length(account),
                                         account.data(), Length(password), password.data(),
                                         nullptr);
}

// The stored password, or the status when there is none.
std::string Find(const std::string& service, const std::string& account) {
    uint32_t length = 0;
    void* data = nullptr;
    const OSStatus status =
        SecKeychainFindGenericPassword(nullptr, Length(service), service.data(), Length(account),
                                       account.data(), &length, &data, nullptr);
    // Turning a failure into text lets one EXPECT_EQ check either outcome: -25300 is
    // errSecItemNotFound and -36 is errSecIO.
    if (status != errSecSuccess) return "status " + std::to_string(status);
    // Copied by length before the content is freed, as the password may hold a NUL.
    std::string password(static_cast<const char*>(data), length);
    EXPECT_EQ(SecKeychainItemFreeContent(nullptr, data), errSecSuccess);
    return password;
}

// What every store does: items are found by exact names, added once, changed and removed.
void ExpectAddFindModifyDelete() {
    // Needs a store without these items; a leftover "alice" would fail here and again as a
    // duplicate below.
    EXPECT_EQ(Find("Service", "alice"), "status -25300");
    ASSERT_EQ(Add("Service", "alice", "secret"), errSecSuccess);
    // The length is given because a plain literal would end at the NUL: 4 + 1 + 3 + 1 + 8 = 17
    // bytes.
    ASSERT_EQ(Add("Service", "bob", std::string("with\0nul\nand line", 17)), errSecSuccess);
    ASSERT_EQ(Add("Other", "alice", ""), errSecSuccess);
    // Adding never replaces; the lookup below still finds "secret".
    EXPECT_EQ(Add("Service", "alice", "again"), errSecDuplicateItem);

    EXPECT_EQ(Find("Service", "alice"), "secret");
    EXPECT_EQ(Find("Service", "bob"), std::string("with\0nul\nand line", 17));
    EXPECT_EQ(Find("Other", "alice"), "");
    EXPECT_EQ(Find("Service", "carol"), "status -25300");
    EXPECT_EQ(Find("service", "alice"), "status -25300") << "names are exact";

    SecKeychainItemRef item = nullptr;
    // Null for length and data asks for the item reference alone.
    ASSERT_EQ(
        SecKeychainFindGenericPassword(nullptr, 7, "Service", 5, "alice", nullptr, nullptr, &item),
        errSecSuccess);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(SecKeychainItemModifyAttributesAndData(item, nullptr, 3, "new"), errSecSuccess);
    // Null data leaves the password as it is, so "new" must survive this call.
    EXPECT_EQ(SecKeychainItemModifyAttributesAndData(item, nullptr, 0, nullptr), errSecSuccess);
    EXPECT_EQ(Find("Service", "alice"), "new");
    EXPECT_EQ(Find("Service", "bob"), std::string("with\0nul\nand line", 17));

    EXPECT_EQ(SecKeychainItemDelete(item), errSecSuccess);
    // The reference outlives the item: using it reports an error, and it still has to be released.
    EXPECT_EQ(SecKeychainItemDelete(item), errSecInvalidItemRef) << "already gone";
    EXPECT_EQ(SecKeychainItemModifyAttributesAndData(item, nullptr, 1, "x"), errSecInvalidItemRef);
    SecKeychainItemRelease(item);
    EXPECT_EQ(Find("Service", "alice"), "status -25300");
    EXPECT_EQ(Find("Service", "bob"), std::string("with\0nul\nand line", 17));
}

// Every test gets its own store in the test process's XDG_DATA_HOME, empty for every case.
class KeychainTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Asking this settles the store for the whole process. A skip in SetUp keeps the case's
        // body from running.
        if (KeychainUsesSecretService())
            GTEST_SKIP() << "the Secret Service answers this session; the file store is tested "
                            "in sessions without one";
        char const* folder = std::getenv("XDG_DATA_HOME");
        ASSERT_NE(folder, nullptr) << "the test process's data folder";
        m_home = folder;
    }

    fs::path Folder() const { return fs::path(m_home) / "corvalith" / "keychain"; }
    fs::path File() const { return Folder() / "generic-passwords"; }

    static mode_t Mode(const fs::path& path) {
        struct stat info {};
        // lstat looks at the path itself and not at a link's target; the mask below drops the file
        // type and keeps the permission bits.
        EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }

    std::string m_home;
};

TEST_F(KeychainTest, AddFindModify) {
    EXPECT_EQ(Find("Service", "alice"), "status -25300");
    // A reader does not make the folder, and a missing one loads as an empty store.
    EXPECT_FALSE(fs::exists(Folder())) << "a lookup creates nothing";
    ExpectAddFindModifyDelete();
}

TEST_F(KeychainTest, StoreIsPrivateToItsOwner) {
    const mode_t old = umask(0);  // even a permissive umask must not open the store
    ASSERT_EQ(Add("Service", "alice", "secret"), errSecSuccess);
    // The mask belongs to the whole process, so it is put back before the other checks.
    umask(old);
    EXPECT_EQ(Mode(Folder()), 0700u);
    EXPECT_EQ(Mode(File()), 0600u);
    // The temporary file must have been renamed away by the save.
    EXPECT_FALSE(fs::exists(Folder() / "generic-passwords.new"));

    // A store whose modes were loosened is tightened on the next use.
    fs::permissions(Folder(), fs::perms(0755));
    fs::permissions(File(), fs::perms(0644));
    // Even a lookup tightens the modes, since both folder and file are checked whenever they are
    // opened.
    EXPECT_EQ(Find("Service", "alice"), "secret");
    EXPECT_EQ(Mode(Folder()), 0700u);
    EXPECT_EQ(Mode(File()), 0600u);
}

TEST_F(KeychainTest, DamagedOrForeignStoreIsRefusedAndKept) {
    ASSERT_EQ(Add("Service", "alice", "secret"), errSecSuccess);
    // Cut the file inside the last item.
    fs::resize_file(File(), fs::file_size(File()) - 2);
    const auto damagedSize = fs::file_size(File());
    EXPECT_EQ(Find("Service", "alice"), "status -36");
    // Storing has to load first and stops there, which leaves the damaged bytes for a later
    // rescue.
    EXPECT_EQ(Add("Service", "bob", "x"), errSecIO);
    EXPECT_EQ(fs::file_size(File()), damagedSize) << "a damaged store is never overwritten";

    fs::remove(File());
    fs::create_symlink("/etc/passwd", File());
    // O_NOFOLLOW makes the open fail with an error other than ENOENT, so the link is not mistaken
    // for an empty store.
    EXPECT_EQ(Find("Service", "alice"), "status -36") << "a link is not followed";
}

TEST_F(KeychainTest, ArgumentsAreChecked) {
    // Serves only as a non-null keychain pointer, which is refused.
    int keychain = 0;
    SecKeychainItemRef item = nullptr;
    EXPECT_EQ(SecKeychainFindGenericPassword(&keychain, 1, "s", 1, "a", nullptr, nullptr, nullptr),
              errSecParam);
    // A null name with a length of 3 is an error, and so is the null password with a length of 4
    // below.
    EXPECT_EQ(SecKeychainFindGenericPassword(nullptr, 3, nullptr, 1, "a", nullptr, nullptr, &item),
              errSecParam);
    EXPECT_EQ(SecKeychainAddGenericPassword(nullptr, 1, "s", 1, "a", 4, nullptr, nullptr),
              errSecParam);
    EXPECT_EQ(SecKeychainItemModifyAttributesAndData(nullptr, nullptr, 1, "x"), errSecParam);
    EXPECT_EQ(item, nullptr);
    // Storing would have created the folder, so its absence shows that the calls were refused
    // before they reached the store.
    EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(KeychainTest, ItemRemovedBehindAReferenceIsReported) {
    ASSERT_EQ(Add("Service", "alice", "secret"), errSecSuccess);
    SecKeychainItemRef item = nullptr;
    ASSERT_EQ(
        SecKeychainFindGenericPassword(nullptr, 7, "Service", 5, "alice", nullptr, nullptr, &item),
        errSecSuccess);
    // A missing file loads as an empty store, so the item behind the reference is simply gone, and
    // the change must not bring it back.
    fs::remove(File());
    EXPECT_EQ(SecKeychainItemModifyAttributesAndData(item, nullptr, 1, "x"), errSecInvalidItemRef);
    SecKeychainItemRelease(item);
}

TEST_F(KeychainTest, DeleteRemovesOnlyItsItem) {
    ASSERT_EQ(Add("Service", "alice", "secret"), errSecSuccess);
    ASSERT_EQ(Add("Service", "bob", "other"), errSecSuccess);
    SecKeychainItemRef item = nullptr;
    ASSERT_EQ(
        SecKeychainFindGenericPassword(nullptr, 7, "Service", 5, "alice", nullptr, nullptr, &item),
        errSecSuccess);
    EXPECT_EQ(SecKeychainItemDelete(item), errSecSuccess);
    EXPECT_EQ(SecKeychainItemDelete(item), errSecInvalidItemRef) << "already gone";
    SecKeychainItemRelease(item);
    EXPECT_EQ(SecKeychainItemDelete(nullptr), errSecParam);
    EXPECT_EQ(Find("Service", "alice"), "status " + std::to_string(errSecItemNotFound));
    // The file is rewritten whole on a removal, so the neighbour has to be checked as well.
    EXPECT_EQ(Find("Service", "bob"), "other");
    EXPECT_EQ(Mode(File()), 0600u);
}

// Where passwords are kept is said once in a process, when the first one is stored, never
// when one is only looked up.
TEST_F(KeychainTest, TheStoreIsNamedOnceWhenAPasswordIsStored) {
    // This branch is the second run, in a process of its own: the message comes once per process,
    // and an earlier case here may already have used it up.
    if (std::getenv("CORVALITH_KEYCHAIN_TEST_SAYS") != nullptr) {
        EXPECT_EQ(Find("Service", "alice"), "status -25300");
        // A marker in the same output, against which the position of the message is measured.
        std::fputs("looked up\n", stderr);
        ASSERT_EQ(Add("Service", "alice", "secret"), errSecSuccess);
        // The second password must not bring the message again.
        ASSERT_EQ(Add("Service", "bob", "secret"), errSecSuccess);
        return;
    }
    std::string output;
    EXPECT_EQ(TvTestRunCaseAgain("CORVALITH_KEYCHAIN_TEST_SAYS=1",
                                 "KeychainTest.TheStoreIsNamedOnceWhenAPasswordIsStored", output),
              0)
        << output;
    std::string const line =
        "keychain: no Secret Service in this session; passwords are kept in the file store\n";
    std::size_t const said = output.find(line);
    std::size_t const lookedUp = output.find("looked up\n");
    ASSERT_NE(said, std::string::npos) << output;
    ASSERT_NE(lookedUp, std::string::npos) << output;
    EXPECT_GT(said, lookedUp) << "said before a password was stored:\n" << output;
    // Searching from said + 1 finds only a second copy of the line.
    EXPECT_EQ(output.find(line, said + 1), std::string::npos) << output;
    // A filter that matches no case also exits with 0, so the count proves that the case ran.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// Four processes add 10 items each under different names. Without the exclusive lock around load
// and save, two of them could read the same file and the later save would drop the other's item;
// all 40 must be there at the end.
TEST_F(KeychainTest, ConcurrentWritersInOtherProcessesLoseNothing) {
    constexpr int kWriters = 4;
    constexpr int kItemsEach = 10;
    pid_t children[kWriters];
    for (int w = 0; w < kWriters; ++w) {
        children[w] = fork();
        ASSERT_GE(children[w], 0);
        if (children[w] == 0) {
            bool ok = true;
            for (int i = 0; i < kItemsEach; ++i) {
                ok &= Add("Service", std::to_string(w) + "-" + std::to_string(i), "p") ==
                      errSecSuccess;
            }
            // _exit skips the exit handlers and buffered output inherited from the parent, and the
            // child never goes on to the remaining cases.
            _exit(ok ? 0 : 1);
        }
    }
    // Every writer has to finish before the items are counted.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (int w = 0; w < kWriters; ++w) {
        for (int i = 0; i < kItemsEach; ++i) {
            EXPECT_EQ(Find("Service", std::to_string(w) + "-" + std::to_string(i)), "p");
        }
    }
}

// Marks the test's own child.
constexpr char const* kChildVariable = "CORVALITH_KEYCHAIN_TEST_CHILD";

// The child's part of the test below, in its parent's D-Bus session.
void ExpectItemsMoveInAndBehaveAsInTheFile() {
    // Also makes the choice of store, which moves the file's items in before the lookups below.
    ASSERT_TRUE(KeychainUsesSecretService()) << "no Secret Service in the parent's session";
    EXPECT_EQ(Find("Moved", "ann"), "from-the-file");
    EXPECT_EQ(Find("Service", "alice"), "kept-by-the-service");
    SecKeychainItemRef item = nullptr;
    ASSERT_EQ(
        SecKeychainFindGenericPassword(nullptr, 7, "Service", 5, "alice", nullptr, nullptr, &item),
        errSecSuccess);
    // The shared checks start by expecting no "alice" under "Service", so the moved item has to go
    // first.
    EXPECT_EQ(SecKeychainItemDelete(item), errSecSuccess);
    SecKeychainItemRelease(item);
    ExpectAddFindModifyDelete();
}

// A private D-Bus session with GNOME Keyring in a temporary home: the keychain test child runs
// there against the Secret Service, after the parent left an item in the file store.
TEST(KeychainStores, TheSecretServiceOfTheSessionKeepsThePasswords) {
    // The child runs this same case and must branch off before the setup, or it would start
    // sessions without end.
    if (std::getenv(kChildVariable) != nullptr) return ExpectItemsMoveInAndBehaveAsInTheFile();
    if (std::system("command -v dbus-run-session gnome-keyring-daemon >/dev/null") != 0)
        GTEST_SKIP() << "needs dbus-run-session and gnome-keyring-daemon (scripts/install-deps)";
    TvTestTempDir const tmp("keychain-session");
    ASSERT_FALSE(tmp.Path().empty());
    std::string const home = tmp.Path();
    // The child inherits this variable, so it finds the items in the file store that the parent
    // fills below.
    TvTestScopedEnv const data("XDG_DATA_HOME", home + "/data");
    // Made directly, so the parent writes to the file whatever store its own process would choose.
    std::unique_ptr<KeychainBackend> const file = KeychainMakeFileBackend();
    ASSERT_EQ(file->Store("Moved", "ann", "from-the-file"), errSecSuccess);
    ASSERT_EQ(file->Store("Service", "alice", "kept-by-the-service"), errSecSuccess);

    // HOME and XDG_RUNTIME_DIR point into the temporary folder to keep the user's own keyring out
    // of it, and the text piped in unlocks the new one. The program is named by the parent's
    // process id because /proc/self/exe would mean the shell; the link stays valid since the
    // parent waits in std::system. The cd makes child.log land in that folder.
    std::string const command =
        "cd '" + home + "' && HOME='" + home + "' XDG_RUNTIME_DIR='" + home + "' " +
        kChildVariable +
        "=1 dbus-run-session -- sh -c \"printf test | gnome-keyring-daemon --unlock "
        "--components=secrets >/dev/null && exec /proc/" +
        std::to_string(getpid()) +
        "/exe --gtest_filter='KeychainStores.TheSecretServiceOfTheSessionKeepsThePasswords' "
        ">child.log 2>&1\"";
    int const status = std::system(command.c_str());
    std::ifstream log(home + "/child.log");
    std::string const output{std::istreambuf_iterator<char>(log), {}};
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("kept by the desktop's Secret Service"), std::string::npos) << output;
    // A skipped child would also exit with 0, so its output is searched too.
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    std::string left;
    // The file backend reads the file again on each call, so it sees what the child removed.
    EXPECT_EQ(file->Find("Moved", "ann", left), errSecItemNotFound) << "moved, not copied";
}

}  // namespace
