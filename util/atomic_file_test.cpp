/*
 * Exercises the atomic write, the capped read and TvWriteAll on real files, pipes and signals. The
 * AtomicFileTest cases work in the fixture's folder and count its entries, so a temporary file
 * left behind shows up as one too many. They read results back with TvReadFileCapped, so a broken
 * reader fails the write tests as well. The last test needs no folder: it blocks a writer thread
 * on a full pipe, interrupts it with a signal and then drains the pipe.
 */
#include "util/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "util/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    AtomicFileTest() : m_dir(m_tmp.Path()) {}
    // Counts direct entries only: a folder with a file inside is one.
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {}));
    }
    // Must stay declared before m_dir, whose initialiser calls Path() on it.
    TvTestTempDir m_tmp{"atomic"};
    fs::path m_dir;
};

TEST_F(AtomicFileTest, ReplacesWholeWithTheModeKeptOrGivenAndLeavesNothingBesideIt) {
    struct Case {
        char const* what;
        bool existing;  // with mode 0640
        std::optional<mode_t> given;
        mode_t mode;
    } const kCases[] = {
        {"an existing file keeps its mode", true, std::nullopt, 0640},
        {"a given mode replaces the file's", true, 0600, 0600},
        {"a new file gets the given mode, the umask not narrowing it", false, 0664, 0664},
    };
    for (Case const& c : kCases) {
        fs::remove_all(m_dir / "settings.pdcfg");
        std::string const path = (m_dir / "settings.pdcfg").string();
        if (c.existing) {
            ASSERT_TRUE(TvWriteFileAtomically(path, "first")) << c.what;
            // The first write made a new file, whose mode depends on the umask (0644 under 022),
            // so the mode to be kept is set explicitly.
            chmod(path.c_str(), 0640);
        }
        // An empty `given` selects the overload that keeps the file's mode, the other overload
        // sets exactly the one passed.
        ASSERT_TRUE(c.given ? TvWriteFileAtomically(path, "second, longer", *c.given)
                            : TvWriteFileAtomically(path, "second, longer"))
            << c.what;
        std::string bytes;
        ASSERT_TRUE(TvReadFileCapped(path, 100, bytes)) << c.what;
        EXPECT_EQ(bytes, "second, longer") << c.what;
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0) << c.what;
        EXPECT_EQ(info.st_mode & 07777, c.mode) << c.what;
        EXPECT_EQ(Entries(), 1u) << c.what;
    }
}

TEST_F(AtomicFileTest, AFailedWriteLeavesWhatWasThere) {
    fs::create_directory(m_dir / "taken.pdcfg");
    std::ofstream(m_dir / "taken.pdcfg" / "inside") << "kept";
    // A file cannot be renamed over a folder, so this write fails at its last step, with the
    // temporary file already complete, and has to remove it.
    EXPECT_FALSE(TvWriteFileAtomically((m_dir / "taken.pdcfg").string(), "new"));
    EXPECT_EQ(Entries(), 1u) << "no temporary file stays";
    EXPECT_TRUE(fs::exists(m_dir / "taken.pdcfg" / "inside"));
    // Fails at the start instead: without the folder no temporary file can be made.
    EXPECT_FALSE(TvWriteFileAtomically((m_dir / "missing" / "x.pdcfg").string(), "new"));
}

// A write interrupted after its temporary file was made (a crash, a kill) leaves that file; the
// next write of the file removes it, and nothing else: not another write's, not a link, not a
// file that only looks alike.
TEST_F(AtomicFileTest, TheNextWriteRemovesWhatAnInterruptedOneLeft) {
    std::string const path = (m_dir / "settings.pdcfg").string();
    struct Case {
        char const* what;
        // The cleanup wants the file's name, ".saving-" and exactly six more characters; "Mn7" has
        // three and is passed over.
        char const* name;
        int (*leave)(fs::path const& planted, fs::path const& dir);  // a descriptor to keep open
        bool stays;
    } const kCases[] = {
        {"a cut temporary file", "settings.pdcfg.saving-Ab12Cd",
         [](fs::path const& planted, fs::path const&) {
             // The stream closes at the end of the statement and no lock is held, which marks the
             // file as abandoned.
             std::ofstream(planted) << "half a sett";
             return -1;
         },
         false},
        {"one that a write in progress holds", "settings.pdcfg.saving-Ef34Gh",
         [](fs::path const& planted, fs::path const&) {
             // An flock lock belongs to the open file description. The cleanup opens the file
             // anew, so its attempt to lock conflicts with this one even within one process. The
             // descriptor is returned because closing it would release the lock.
             int const fd = open(planted.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
             flock(fd, LOCK_EX);
             return fd;
         },
         true},
        {"a link named like one", "settings.pdcfg.saving-Ij56Kl",
         [](fs::path const& planted, fs::path const& dir) {
             // The cleanup opens with O_NOFOLLOW, which fails on a link, so neither the link nor
             // its target is touched.
             std::ofstream(dir / "elsewhere") << "not ours";
             fs::create_symlink(dir / "elsewhere", planted);
             return -1;
         },
         true},
        {"a name only like one", "settings.pdcfg.saving-Mn7",
         [](fs::path const& planted, fs::path const&) {
             std::ofstream(planted) << "kept";
             return -1;
         },
         true},
    };
    for (Case const& c : kCases) {
        fs::remove_all(m_dir);
        fs::create_directory(m_dir);
        fs::path const planted = m_dir / c.name;
        int const held = c.leave(planted, m_dir);
        EXPECT_TRUE(TvWriteFileAtomically(path, "whole")) << c.what;
        if (held >= 0) close(held);
        // The status of the link itself is asked for; a plain exists would answer for its target.
        EXPECT_EQ(fs::exists(fs::symlink_status(planted)), c.stays) << c.what;
        // The link case leaves two others, the link and its target, so three entries in all; the
        // held file leaves one, the removed one none.
        std::size_t const others = c.stays ? 1 + fs::exists(m_dir / "elsewhere") : 0;
        EXPECT_EQ(Entries(), 1 + others) << c.what << ": nothing of its own beside the file";
        std::string bytes;
        ASSERT_TRUE(TvReadFileCapped(path, 100, bytes)) << c.what;
        EXPECT_EQ(bytes, "whole") << c.what;
        if (TvReadFileCapped((m_dir / "elsewhere").string(), 100, bytes)) {
            EXPECT_EQ(bytes, "not ours") << c.what << ": the link was not followed";
        }
    }
}

TEST_F(AtomicFileTest, ReadsRefuseLargeAndOddFiles) {
    std::string const path = (m_dir / "f").string();
    std::ofstream(path) << std::string(101, 'x');
    std::string bytes = "unchanged";
    // The bound is inclusive: 101 bytes are refused at 100 and accepted at 101.
    EXPECT_FALSE(TvReadFileCapped(path, 100, bytes));
    // The reader fills a string of its own and hands it over only on success.
    EXPECT_EQ(bytes, "unchanged");
    EXPECT_TRUE(TvReadFileCapped(path, 101, bytes));
    EXPECT_EQ(bytes.size(), 101u);
    EXPECT_FALSE(TvReadFileCapped(m_dir.string(), 100, bytes)) << "a folder";
    EXPECT_FALSE(TvReadFileCapped((m_dir / "none").string(), 100, bytes));
    // A device reports size 0, so without the check for a regular file this would pass as an empty
    // file.
    EXPECT_FALSE(TvReadFileCapped("/dev/zero", 100, bytes)) << "a device";
    // A named pipe without a writer would hold a blocking open for ever.
    std::string const fifo = (m_dir / "planted.pdcfg").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(TvReadFileCapped(fifo, 100, bytes)) << "a named pipe";
    EXPECT_EQ(TvOpenRegularFile(fifo.c_str(), nullptr), -1);
    EXPECT_EQ(bytes.size(), 101u);
}

// Atomic because the handler adds to it on the writer thread while the test thread polls it.
std::atomic<int> g_interruptions{0};
void CountInterruption(int) { ++g_interruptions; }

// Whether the thread is waiting in a write call now.
bool WaitsInWrite(pid_t tid) {
    // The file begins with the number of the system call the thread is blocked in. For a running
    // thread it holds a word instead, the extraction fails and the answer is false.
    std::ifstream state("/proc/self/task/" + std::to_string(tid) + "/syscall");
    long call = -1;
    return static_cast<bool>(state >> call) && call == SYS_write;
}

TEST(TvWriteAll, AWriteInterruptedBySignalGoesOn) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // A full pipe, so the writer waits inside write until the pipe is read.
    ASSERT_EQ(fcntl(fds[1], F_SETFL, O_NONBLOCK), 0);
    std::string const chunk(4096, 'f');
    std::size_t filled = 0;
    for (ssize_t n; (n = write(fds[1], chunk.data(), chunk.size())) > 0;)
        filled += static_cast<std::size_t>(n);
    // Blocking again, or the writer would get EAGAIN from the full pipe and TvWriteAll would
    // return false instead of waiting.
    ASSERT_EQ(fcntl(fds[1], F_SETFL, 0), 0);
    struct sigaction interrupting {};
    struct sigaction previous {};
    interrupting.sa_handler = CountInterruption;  // no SA_RESTART: the call fails with EINTR
    sigemptyset(&interrupting.sa_mask);
    // Installed before the signal is sent, since the default action of SIGUSR1 ends the process.
    ASSERT_EQ(sigaction(SIGUSR1, &interrupting, &previous), 0);

    std::string const payload(100000, 'p');
    std::atomic<pid_t> tid{0};
    // A plain bool suffices: it is read only after the join.
    bool written = false;
    std::thread writer([&] {
        tid = gettid();
        written = TvWriteAll(fds[1], payload);
        // Gives the reading loop below its end of file; with the write end open it would wait for
        // ever.
        close(fds[1]);
    });
    while (tid == 0) std::this_thread::yield();
    // Without the writer's system call in sight the test fails, but still lets the writer end.
    const bool visible =
        static_cast<bool>(std::ifstream("/proc/self/task/" + std::to_string(tid) + "/syscall"));
    EXPECT_TRUE(visible) << "the writer's system call cannot be seen";
    if (visible) {
        while (!WaitsInWrite(tid)) std::this_thread::yield();
        // Taken before the signal is sent, so that the wait below cannot miss the increment.
        const int before = g_interruptions;
        // Aimed at the writer, as a signal to the whole process could land on another thread.
        // Nothing has been read yet, so the blocked write has moved no bytes and returns EINTR
        // rather than a partial count.
        pthread_kill(writer.native_handle(), SIGUSR1);
        while (g_interruptions == before) std::this_thread::yield();
    }
    std::string received;
    char buffer[65536];
    // Draining starts only after the interruption; earlier it would have let the write proceed.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        received.append(buffer, static_cast<std::size_t>(n));
    writer.join();
    close(fds[0]);
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_TRUE(written);
    // The filler comes out first, then the payload; a byte lost or sent twice on resuming would
    // change the total.
    EXPECT_EQ(received.size(), filled + payload.size());
    EXPECT_EQ(received.substr(filled), payload);
}

}  // namespace
