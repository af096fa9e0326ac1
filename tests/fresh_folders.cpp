// Every case of a test program gets configuration and data folders of its own, whichever cases
// ran before it in the process: made beside the folder it replaces, inside the process's folder
// (scripts/test-home), when the case starts, and removed, the folder before back, when it ends. A
// new folder, not the same one emptied, since what the code keeps in memory it keeps by the
// folder's name. A folder named outside the process's folder stays.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The user's and the system-wide configuration, the keychain's store and the platform
// preferences.
constexpr char const* kFreshEachCase[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                          "CORVALITH_SYSTEM_CONFIG_DIR"};
// A case run again by a case, in a process of its own, shares that case's folders: the first
// process that runs a case marks them its own.
constexpr char kOwnerVariable[] = "CORVALITH_TEST_CASES_OF";

class FreshFolders : public ::testing::EmptyTestEventListener {
    void OnTestStart(::testing::TestInfo const&) override {
        char const* base = std::getenv("CORVALITH_TEST_HOME");
        std::string const self = std::to_string(::getpid());
        ::setenv(kOwnerVariable, self.c_str(), 0);
        if (base == nullptr || std::getenv(kOwnerVariable) != self) return;
        for (char const* name : kFreshEachCase) {
            char const* value = std::getenv(name);
            if (value == nullptr || !std::string_view(value).starts_with(std::string(base) + "/"))
                continue;
            fs::path const before(value);
            std::string folder = before.parent_path() / (before.filename().string() + "-XXXXXX");
            if (::mkdtemp(folder.data()) == nullptr) continue;
            m_replaced.push_back({name, value, folder});
            ::setenv(name, folder.c_str(), 1);
        }
    }
    void OnTestEnd(::testing::TestInfo const&) override {
        for (Replaced const& replaced : m_replaced) {
            std::error_code error;
            fs::remove_all(replaced.folder, error);
            ::setenv(replaced.name, replaced.before.c_str(), 1);
        }
        m_replaced.clear();
    }

    struct Replaced {
        char const* name;
        std::string before;
        std::string folder;
    };
    std::vector<Replaced> m_replaced;
};

struct Listening {
    Listening() { ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFolders); }
} const kListening;

}  // namespace
