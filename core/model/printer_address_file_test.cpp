/*
 * Exercises reading and rewriting of the "key=value" printer address file, both through the
 * generic value functions and through the MAC address functions built on them. The fixture gives
 * each test a fresh folder and points the environment variable at a file in it that does not exist
 * yet, so a test has to write the file before anything can be stored. Expectations compare the
 * whole file byte by byte, which also catches changes to neighbouring lines. Two tests fork a
 * child process, one to store as another user and one to hold the file's lock, and take its result
 * through exit status or pipes.
 */
#include "core/model/printer_address_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "util/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A private folder holding the address file; the Pd operations are pointed at it. It lies in a
// folder of the runner's alone, so that a test may open it to another user who starts in it.
class AddressFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.Path().empty());
        m_dir = fs::path(m_tmp.Path()) / "folder";
        ASSERT_TRUE(fs::create_directory(m_dir));
        m_path = (m_dir / "printers").string();
        setenv(kPdPrinterAddressFileVariable, m_path.c_str(), 1);
    }
    void TearDown() override {
        unsetenv(kPdPrinterAddressFileVariable);
        std::error_code ignored;
        // A test may have shut the folder, which would keep its removal from going in.
        fs::permissions(m_dir, fs::perms::owner_all, ignored);
    }
    // Replaces the whole file. Binary mode keeps carriage returns and a missing final line feed
    // exactly as the test spells them.
    void Write(const std::string& content) const {
        std::ofstream(m_path, std::ios::binary) << content;
    }
    std::string Content() const {
        std::ifstream in(m_path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    TvTestTempDir m_tmp{"pdaddr"};
    fs::path m_dir;
    std::string m_path;
};

TEST_F(AddressFile, ReadFindsTheFirstMatchingLine) {
    // The line "b==x=" splits at its first '=', giving key "b" and value "=x=". "c=" counts as
    // found yet leaves the out-value alone, and "spaced =4" matches only with the trailing space,
    // since keys are not trimmed. The last line has no line feed and must still be read.
    Write("a=1\nno equals here\na=2\nb==x=\nc=\nspaced =4\nlast=9");
    struct Case {
        const char* key;
        bool found;
        const char* value;  // the out-value, which starts as "old"
    } const kCases[] = {
        {"a", true, "1"},         {"b", true, "=x="},     {"c", true, "old"},
        {"spaced", false, "old"}, {"spaced ", true, "4"}, {"last", true, "9"},
        {"A", false, "old"},      {"", false, "old"},     {"no equals here", false, "old"},
    };
    for (const auto& c : kCases) {
        std::string value = "old";
        EXPECT_EQ(ReadPreferencesValue(m_path, c.key, value), c.found) << c.key;
        EXPECT_EQ(value, c.value) << c.key;
    }
    std::string value = "old";
    EXPECT_FALSE(ReadPreferencesValue((m_dir / "missing").string(), "a", value));
    EXPECT_EQ(value, "old");
}

TEST_F(AddressFile, RewriteKeepsLastDuplicateDropsJunkAndSorts) {
    // For a duplicate key the rewrite keeps the last value, 2, whereas a read of the same file
    // takes the first, 1. Byte order puts 'Z' (0x5A) before 'a' (0x61) and "a" before "ab". The
    // carriage return after "b=x" belongs to the value and survives.
    Write("a=1\nno equals\na=2\nb=x\r\nZ=up\nab=3");
    EXPECT_TRUE(WritePreferencesValue(m_path, "c", "3"));
    EXPECT_EQ(Content(), "Z=up\na=2\nab=3\nb=x\r\nc=3\n");
    EXPECT_TRUE(WritePreferencesValue(m_path, "a", ""));
    EXPECT_EQ(Content(), "Z=up\na=\nab=3\nb=x\r\nc=3\n");
}

TEST_F(AddressFile, RewriteRefusesWhatWouldBreakTheFile) {
    Write("a=1\n");
    struct Case {
        const char* name;
        std::string key;
        std::string value;
    } const kCases[] = {
        {"equals in key", "q=1", "v"},
        {"line feed in key", "q\nx=1", "v"},
        {"carriage return in key", "q\r", "v"},
        {"line feed in value", "q", "v\nx=1"},
    };
    for (const auto& c : kCases) {
        EXPECT_FALSE(WritePreferencesValue(m_path, c.key, c.value)) << c.name;
        EXPECT_EQ(Content(), "a=1\n") << c.name;
    }
    // A failed write must not create the file as a side effect.
    EXPECT_FALSE(WritePreferencesValue((m_dir / "missing").string(), "a", "1"));
    EXPECT_FALSE(fs::exists(m_dir / "missing"));
}

TEST_F(AddressFile, RewriteKeepsTheFilesRights) {
    Write("");
    // Set with chmod because a mode given at creation is cut by the umask: under 022 a new file
    // would end up 0644, and group members could no longer write it.
    ASSERT_EQ(chmod(m_path.c_str(), 0664), 0);
    EXPECT_TRUE(WritePreferencesValue(m_path, "q", "1"));
    EXPECT_EQ(Content(), "q=1\n");
    struct stat info {};
    ASSERT_EQ(stat(m_path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0664u);
    // One entry in the folder means that the rewrite left no temporary or lock file beside the
    // address file.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

// Stores a key as an unprivileged user (root may write into any folder): in a child that drops
// to the user "nobody" when the test runs as root.
// The other user reaches the file from its folder, which it is in before it drops root: the
// folders above are the runner's alone.
bool StoreAsUser(const std::string& path, const char* key) {
    if (geteuid() != 0) return WritePreferencesValue(path, key, "1");
    const pid_t child = fork();
    if (child == 0) {
        const fs::path file(path);
        // The order matters: the folder is entered while root may still pass the folders above it,
        // and the group is changed before the user because setgid needs the rights that setuid
        // gives up.
        const bool dropped =
            chdir(file.parent_path().c_str()) == 0 && setgid(65534) == 0 && setuid(65534) == 0;
        // The bare file name resolves against the folder just entered. _exit ends the child
        // without running the exit handlers or flushing the stream buffers it inherited from the
        // test program; its status carries the result.
        _exit(dropped && WritePreferencesValue(file.filename().string(), key, "1") ? 0 : 1);
    }
    int status = 0;
    // The test for child > 0 comes first, as a failed fork returns -1 and waitpid would take that
    // as "any child".
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST_F(AddressFile, RewriteInPlaceWhenTheFolderIsClosed) {
    Write("b=2\n");
    const auto readAll = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto enterAll = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const auto writeAll = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(m_path, readAll | writeAll);
    // Without write permission on the folder no file can be created in it or renamed over the old
    // one, so the store succeeds only by writing into the existing file.
    fs::permissions(m_dir, readAll | enterAll);
    EXPECT_TRUE(StoreAsUser(m_path, "a"));
    EXPECT_EQ(Content(), "a=1\nb=2\n");
    // Neither the file nor the folder writable: nothing can be stored.
    fs::permissions(m_path, readAll);
    EXPECT_FALSE(StoreAsUser(m_path, "c"));
    EXPECT_EQ(Content(), "a=1\nb=2\n");
}

TEST_F(AddressFile, ConcurrentWritersLoseNoEntry) {
    Write("");
    constexpr int kThreads = 4;
    constexpr int kPerThread = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Keys differ between threads (0 to 24, 100 to 124, and so on), so no two writes
                // collapse into one line. Each write rewrites the whole file; if two overlapped,
                // one would write back a state without the other's key and the final count would
                // fall below 4 * 25 = 100.
                EXPECT_TRUE(WritePreferencesValue(m_path, std::to_string(t * 100 + i), "x"));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::string content = Content();
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), kThreads * kPerThread);
}

// Another process holds the file's lock until the returned pipe end is closed, as another user
// may: readers and writers give up after their bounded wait and change nothing.
TEST_F(AddressFile, ALockHeldElsewhereIsWaitedForABoundedTime) {
    Write("Queue=00:1A:2B:3C:4D:5E\n");
    // An exclusive lock shuts out readers and writers; a shared one still admits readers, so the
    // read is expected to succeed in the second round while the write fails in both.
    for (const int lock : {LOCK_EX, LOCK_SH}) {
        int locked[2];
        int release[2];
        ASSERT_EQ(pipe(locked), 0);
        ASSERT_EQ(pipe(release), 0);
        const pid_t holder = fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            close(locked[0]);
            // The child must drop its copy of the write end: while any copy is open, its read
            // below never sees the end of the pipe.
            close(release[1]);
            const int fd = open(m_path.c_str(), O_RDONLY);
            char byte = flock(fd, lock) == 0 ? 'y' : 'n';
            // The byte is sent once flock has answered, so the parent starts its attempts with the
            // lock already held. The read then blocks until the parent closes its end, and exiting
            // releases the lock with the descriptor.
            if (write(locked[1], &byte, 1) != 1 || read(release[0], &byte, 1) < 0) _exit(1);
            _exit(0);
        }
        close(locked[1]);
        close(release[0]);
        char byte = 0;
        ASSERT_EQ(read(locked[0], &byte, 1), 1);
        ASSERT_EQ(byte, 'y');

        TvMacAddress mac{};
        EXPECT_EQ(PdGetPrinterMacAddress("Queue", mac), lock == LOCK_SH) << lock;
        EXPECT_FALSE(PdSetPrinterMacAddress("Queue", TvMacAddress{1, 2, 3, 4, 5, 6})) << lock;
        EXPECT_EQ(Content(), "Queue=00:1A:2B:3C:4D:5E\n");

        close(release[1]);
        close(locked[0]);
        int status = 0;
        // Waiting for the holder to exit makes sure the lock is gone before the write that must
        // succeed. That write stores the same address again, so the next round starts from the
        // same content.
        ASSERT_EQ(waitpid(holder, &status, 0), holder);
        EXPECT_TRUE(PdSetPrinterMacAddress("Queue", TvMacAddress{0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}));
    }
}

TEST_F(AddressFile, MacAddressRoundTripAndFallbacks) {
    const TvMacAddress kMac{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    const TvMacAddress kOld{1, 2, 3, 4, 5, 6};
    TvMacAddress mac = kOld;
    EXPECT_FALSE(PdSetPrinterMacAddress("Queue", kMac)) << "no file yet";
    EXPECT_FALSE(fs::exists(m_path));
    EXPECT_FALSE(PdGetPrinterMacAddress("Queue", mac));
    EXPECT_EQ(mac, kOld);

    Write("");
    EXPECT_TRUE(PdSetPrinterMacAddress("Queue", kMac));
    EXPECT_EQ(Content(), "Queue=00:1A:2B:3C:4D:5E\n");
    EXPECT_TRUE(PdGetPrinterMacAddress("Queue", mac));
    EXPECT_EQ(mac, kMac);
    EXPECT_FALSE(PdSetPrinterMacAddress("", kMac));
    EXPECT_FALSE(PdGetPrinterMacAddress("", mac));

    // Spaces, a trailing carriage return and lower-case digits are accepted around and in an
    // address. An empty or malformed entry still counts as found and clears the address to zero.
    Write("Crlf= 00:1a:2b:3c:4d:5e \r\nEmpty=\nBad=zz\nOther=00:1A:2B:3C:4D:5E\n");
    struct Case {
        const char* queue;
        bool found;
        TvMacAddress mac;
    } const kCases[] = {
        {"Crlf", true, kMac},     {"Empty", true, TvMacAddress{}}, {"Bad", true, TvMacAddress{}},
        {"Missing", false, kOld}, {"other", false, kOld},
    };
    for (const auto& c : kCases) {
        // Starting from a non-zero address tells "left as it was" apart from "set to all zero".
        mac = kOld;
        EXPECT_EQ(PdGetPrinterMacAddress(c.queue, mac), c.found) << c.queue;
        EXPECT_EQ(mac, c.mac) << c.queue;
    }
}

}  // namespace
