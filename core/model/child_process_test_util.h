#pragma once
// Runs a test of the current test program again in a fresh process with a chosen locale
// environment, for values that a process looks up once and keeps.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// The variable that marks the child, where a test does its own part instead of starting children.
inline constexpr char const* kCorvalithChildVariable = "CORVALITH_TEST_CHILD";

inline bool InTestChild() { return std::getenv(kCorvalithChildVariable) != nullptr; }

// Runs the tests matching `filter` in a child whose environment holds only PATH, the marker and
// `environment`; true when exactly one test ran and passed. `output` receives what it printed.
[[nodiscard]] inline bool RunTestInChild(
    std::string const& filter, std::vector<std::pair<std::string, std::string>> const& environment,
    std::string& output) {
    std::vector<std::string> variables = {std::string(kCorvalithChildVariable) + "=1"};
    if (char const* path = std::getenv("PATH")) variables.push_back(std::string("PATH=") + path);
    for (auto const& [name, value] : environment) variables.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::string program = "/proc/self/exe";
    std::string filterArgument = "--gtest_filter=" + filter;
    char* argv[] = {program.data(), filterArgument.data(), nullptr};

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    output.clear();
    std::array<char, 4096> buffer;
    ssize_t n = 0;
    while ((n = read(pipeFds[0], buffer.data(), buffer.size())) > 0)
        output.append(buffer.data(), static_cast<std::size_t>(n));
    close(pipeFds[0]);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           output.find("[  PASSED  ] 1 test.") != std::string::npos;
}

// Runs the current test again in a child as above.
[[nodiscard]] inline bool RunThisTestInChild(
    std::vector<std::pair<std::string, std::string>> const& environment, std::string& output) {
    ::testing::TestInfo const* const test = ::testing::UnitTest::GetInstance()->current_test_info();
    return RunTestInChild(std::string(test->test_suite_name()) + "." + test->name(), environment,
                          output);
}
