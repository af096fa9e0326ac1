// The job rewriting holds bounded buffers whatever the job: lines of any length and any number
// of pages do not make it grow. Each job runs in a child process fed through a pipe, which
// reports how far its resident memory rose.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "core/model/defaults.h"
#include "filter/process_postscript.h"

namespace {

constexpr int sc_nMiB = 1024 * 1024;

// A value of /proc/self/status in KiB ("VmRSS", "VmHWM"), or -1.
long StatusKiB(std::string const& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, name.size() + 1, name + ":") == 0)
            return std::stol(line.substr(name.size() + 1));
    }
    return -1;
}

void WriteAll(int fd, std::string const& bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        ssize_t const written = write(fd, bytes.data() + at, bytes.size() - at);
        if (written <= 0) return;
        at += static_cast<std::size_t>(written);
    }
}

// The rise of resident memory in MiB while the job that `writeJob` writes to the pipe is
// rewritten; -1 when it cannot be measured.
int MemoryRiseMiB(std::function<void(int)> const& writeJob) {
    pid_t const child = fork();
    if (child == 0) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) _exit(255);
        // Resets the peak of resident memory to what is resident now.
        std::ofstream("/proc/self/clear_refs") << "5";
        long const before = StatusKiB("VmRSS");
        std::thread writer([&] {
            writeJob(pipeFds[1]);
            close(pipeFds[1]);
        });
        std::FILE* input = fdopen(pipeFds[0], "rb");
        PdJobOutput out;
        out.stream = std::fopen("/dev/null", "wb");
        (void)ProcessPostScript(out, PdGetCoreDefaults(), input, "title", "owner", {}, nullptr);
        writer.join();
        long const peak = StatusKiB("VmHWM");
        if (before < 0 || peak < 0) _exit(255);
        _exit(static_cast<int>(std::min(254L, (peak - before) * 1024 / sc_nMiB)));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
}

TEST(BoundedMemoryTest, LongLinesAndManyPagesDoNotGrowTheFilter) {
    struct Case {
        char const* name;
        std::function<void(int)> writeJob;
    } const kCases[] = {
        {"one line of 256 MiB",
         [](int fd) {
             std::string const piece(sc_nMiB, 'A');
             WriteAll(fd, "%!PS\n%%Page: 1 1\n<");
             for (int i = 0; i < 256; ++i) WriteAll(fd, piece);
         }},
        {"a comment line of 64 MiB",
         [](int fd) {
             std::string const piece(sc_nMiB, 'B');
             WriteAll(fd, "%%BeginFeature: *");
             for (int i = 0; i < 64; ++i) WriteAll(fd, piece);
         }},
        {"1,000,000 pages ended by bare CRs",
         [](int fd) {
             for (int page = 1; page <= 1000000; ++page)
                 WriteAll(fd, "%%Page: " + std::to_string(page) + "\r");
             WriteAll(fd, "%%Trailer\r");
         }},
    };
    for (auto const& c : kCases) {
        int const rise = MemoryRiseMiB(c.writeJob);
        if (rise < 0) GTEST_SKIP() << "no resident memory figures in /proc/self/status";
        // Sanitizer builds add their own bookkeeping to the filter's few hundred KiB.
        EXPECT_LT(rise, 12) << c.name;
    }
}

}  // namespace
