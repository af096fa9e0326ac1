/*
 * Runs TvGetUserName in a child process that has left its terminal, and passes the verdict back to
 * the parent through a pipe.
 */
#include "util/user_name.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TvGetUserName, WithoutControllingTerminalFallsBackToThePasswordDatabase) {
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    // Copied at once, because getpwuid may reuse its storage on a later call.
    const std::string passwdName = entry->pw_name;

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setsid();  // no controlling terminal from here on
        char login[256];
        const bool hasLogin = getlogin_r(login, sizeof login) == 0 && login[0] != '\0';
        const std::string expected = hasLogin ? login : passwdName;
        const char verdict = TvGetUserName() == expected ? 'y' : 'n';
        // _exit keeps the child from running the test program's exit handlers.
        _exit(write(fds[1], &verdict, 1) == 1 ? 0 : 1);
    }
    // With this end closed, read returns 0 instead of blocking if the child dies without writing.
    close(fds[1]);
    char verdict = 0;
    EXPECT_EQ(read(fds[0], &verdict, 1), 1);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(verdict, 'y');
    EXPECT_FALSE(TvGetUserName().empty());
}

}  // namespace
