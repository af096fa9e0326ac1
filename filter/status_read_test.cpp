#include "filter/status_read.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>
#include <thread>

#include "util/testing/temp_dir.h"

namespace {

using namespace std::chrono_literals;

constexpr char kLine[] = "ERROR: the job was not sent to the printer: why\n";

struct Pipe {
    std::array<int, 2> fds{-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fds.data()), 0); }
    ~Pipe() {
        for (int fd : fds)
            if (fd >= 0) ::close(fd);
    }
};

// The filter's end waits for its reader: when the wait is over the reader has the whole line.
TEST(StatusRead, AFailingFilterEndsOnceItsLineIsRead) {
    Pipe status;
    ASSERT_EQ(::write(status.fds[1], kLine, sizeof kLine - 1),
              static_cast<ssize_t>(sizeof kLine - 1));
    std::string read;
    std::thread reader([&] {
        char buffer[sizeof kLine];
        // The reader comes late, as cupsd busy with other jobs does.
        std::this_thread::sleep_for(50ms);
        ssize_t const got = ::read(status.fds[0], buffer, sizeof buffer);
        if (got > 0) read.assign(buffer, static_cast<std::size_t>(got));
    });
    bool const drained = PdAwaitStatusRead(status.fds[1], 60s);
    reader.join();
    EXPECT_TRUE(drained);
    EXPECT_EQ(read, kLine);
}

// Nothing unread, or no pipe at all: nothing to wait for. Unread with no reader: the wait gives
// up at its bound.
TEST(StatusRead, OnlyAnUnreadPipeIsWaitedFor) {
    Pipe empty;
    EXPECT_TRUE(PdAwaitStatusRead(empty.fds[1], 0ms));
    TvTestTempDir folder("status-read");
    std::string const path = folder.Write("errors", kLine);
    ASSERT_FALSE(path.empty());
    int const file = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(file, 0);
    EXPECT_TRUE(PdAwaitStatusRead(file, 0ms)) << "a file has no reader to wait for";
    ::close(file);
    Pipe unread;
    ASSERT_EQ(::write(unread.fds[1], kLine, sizeof kLine - 1),
              static_cast<ssize_t>(sizeof kLine - 1));
    EXPECT_FALSE(PdAwaitStatusRead(unread.fds[1], 20ms));
}

}  // namespace
