/*
 * Checks which folder TvRpcRuntimeDir picks, the mode it leaves it with, and the names
 * TvRpcSocketPath accepts in it. Each test builds its folders in fresh temporary ones and steers
 * the lookup to them with scoped environment variables. The tests change a variable or a folder
 * between two calls in one process, so they depend on each call looking again instead of
 * remembering an earlier answer.
 */
#include "platform/rpc_runtime_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/rpc_test_support.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

namespace {

// lstat does not follow a symbolic link, so a link would show its own mode. The mask keeps the
// set-id and sticky bits too, so comparing with 0700 also rules those out. A failed lstat leaves
// the zeroed struct and gives 0.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

TEST(RpcRuntimeDir, UsesTheOverrideThenXdgRuntimeDirAndCreatesIt0700) {
    TvTestTempDir tmp;
    {
        TvTestScopedEnv over(kTvRpcRuntimeDirVariable, tmp.Path() + "/own");
        EXPECT_EQ(TvRpcRuntimeDir(), tmp.Path() + "/own");
        EXPECT_EQ(ModeOf(tmp.Path() + "/own"), 0700u);
    }
    TvTestScopedEnv over(kTvRpcRuntimeDirVariable, std::nullopt);
    TvTestScopedEnv xdg("XDG_RUNTIME_DIR", tmp.Path());
    EXPECT_EQ(TvRpcRuntimeDir(), tmp.Path() + "/corvalith");
    EXPECT_EQ(ModeOf(tmp.Path() + "/corvalith"), 0700u);
    EXPECT_EQ(TvRpcSocketPath("com.example.service"),
              tmp.Path() + "/corvalith/com.example.service");
}

// Without XDG_RUNTIME_DIR, a folder per user in the temporary folder; one that another user
// made first (or any folder that is not this user's own 0700 one) is refused loudly, and a
// folder in the home directory takes its place.
TEST(RpcRuntimeDir, FallsBackToAFolderPerUserInTmpThenToTheHomeDirectory) {
    TvTestTempDir tmp;
    TvTestTempDir home;
    TvTestScopedEnv over(kTvRpcRuntimeDirVariable, std::nullopt);
    TvTestScopedEnv xdg("XDG_RUNTIME_DIR", std::nullopt);
    TvTestScopedEnv tmpdir("TMPDIR", tmp.Path());
    TvTestScopedEnv homedir("HOME", home.Path());
    const std::string own = tmp.Path() + "/corvalith-" + std::to_string(geteuid());
    EXPECT_EQ(TvRpcRuntimeDir(), own);
    EXPECT_EQ(ModeOf(own), 0700u);

    ASSERT_EQ(chmod(own.c_str(), 0755), 0);  // what another user's folder looks like to us
    // Only root can give the folder away; for anyone else the mode alone must bring about the
    // refusal.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(TvRpcRuntimeDir(), home.Path() + "/.cache/corvalith-runtime");
    EXPECT_EQ(TvRpcSocketPath("service"), home.Path() + "/.cache/corvalith-runtime/service");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("refusing the runtime folder " + own), std::string::npos) << said;
    EXPECT_EQ(ModeOf(home.Path() + "/.cache/corvalith-runtime"), 0700u);
}

TEST(RpcRuntimeDir, RefusesAFolderOthersCouldReachOrPlant) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case kCases[] = {
        {"group and others may enter", [](const std::string& p) { mkdir(p.c_str(), 0755); }},
        {"others may write",
         [](const std::string& p) {
             // mkdir applies the umask, so 0703 under the common 022 would end as 0701; chmod is
             // not masked.
             mkdir(p.c_str(), 0700);
             chmod(p.c_str(), 0703);
         }},
        {"a symbolic link to a good folder",
         [](const std::string& p) {
             mkdir((p + ".real").c_str(), 0700);
             symlink((p + ".real").c_str(), p.c_str());
         }},
        {"a plain file", [](const std::string& p) { std::ofstream(p) << "x"; }},
        {"owned by another user",
         [](const std::string& p) {
             mkdir(p.c_str(), 0700);
             const std::optional<uid_t> other = TvTestUnusedUid();
             // Without a spare uid or the right to chown, the folder goes again, which tells the
             // loop below to skip the case.
             if (!other || chown(p.c_str(), *other, static_cast<gid_t>(-1)) != 0) rmdir(p.c_str());
         }},
    };
    for (const Case& c : kCases) {
        TvTestTempDir tmp;
        const std::string dir = tmp.Path() + "/runtime";
        c.make(dir);
        if (access(dir.c_str(), F_OK) != 0) continue;  // only root can give a folder away
        TvTestScopedEnv over(kTvRpcRuntimeDirVariable, dir);
        EXPECT_EQ(TvRpcRuntimeDir(), std::nullopt) << c.name;
        EXPECT_EQ(TvRpcSocketPath("service"), std::nullopt) << c.name;
    }
}

TEST(RpcRuntimeDir, RefusesNamesThatAreNoSocketInTheFolder) {
    TvTestTempDir tmp;
    TvTestScopedEnv over(kTvRpcRuntimeDirVariable, tmp.Path());
    const char* kBad[] = {"", ".", "..", "a/b", "../escape"};
    for (const char* name : kBad) EXPECT_EQ(TvRpcSocketPath(name), std::nullopt) << name;
    // Built with its length, since the literal alone would stop at the zero byte and be the plain
    // name a.
    EXPECT_EQ(TvRpcSocketPath(std::string("a\0b", 3)), std::nullopt);
    // A Unix-domain socket address holds at most 107 bytes of path.
    const std::size_t room = 107 - tmp.Path().size() - 1;
    // With a temporary folder of 20 bytes the room is 86: 20, 1 for the slash and 86 make 107.
    EXPECT_EQ(TvRpcSocketPath(std::string(room, 'n')), tmp.Path() + "/" + std::string(room, 'n'));
    EXPECT_EQ(TvRpcSocketPath(std::string(room + 1, 'n')), std::nullopt);
}

}  // namespace
