#pragma once
// Runs a command, or a case of this test program again in a fresh process, for the tests that
// need a second process (another namespace, a daemon, a program the project does not build).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// Runs `command` with its standard error joined to its output; the exit status, or -1.
inline int TvTestRunCapturing(const std::string& command, std::string& output) {
    FILE* const pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return -1;
    output.clear();
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs one case of this test program again in a fresh process, started through `prefix` (a
// namespace, a script); its exit status (-1 when this program cannot be named) and output.
inline int TvTestRunCaseAgain(const std::string& prefix, const std::string& testCase,
                              std::string& output) {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return -1;
    return TvTestRunCapturing(prefix + " '" + self + "' --gtest_filter=" + testCase, output);
}
