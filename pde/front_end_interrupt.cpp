/*
 * Turns signals into a readable pipe: the handler writes a byte, and callers poll the read end.
 * The pipe and the previous handlers are globals, so only one watch may live at a time.
 */
#include "pde/front_end_interrupt.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
int g_pipe[2] = {-1, -1};
struct sigaction g_previous[kSignals.size()];

void OnSignal(int) {
    // write may change errno under the code that the signal interrupted.
    int const saved = errno;
    char const byte = 1;
    [[maybe_unused]] auto const written = write(g_pipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

PdeInterruptWatch::PdeInterruptWatch() {
    // Non-blocking, so that a full pipe cannot hang the handler.
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < kSignals.size(); ++k)
        sigaction(kSignals[k], &action, &g_previous[k]);
}

PdeInterruptWatch::~PdeInterruptWatch() {
    if (g_pipe[0] < 0) return;
    // Handlers go back before the pipe they write to closes.
    for (std::size_t k = 0; k < kSignals.size(); ++k)
        sigaction(kSignals[k], &g_previous[k], nullptr);
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

int PdeInterruptWatch::Fd() const { return g_pipe[0]; }

// The byte is not read, so this stays true after the first signal.
bool PdeInterruptWatch::Interrupted() const {
    if (g_pipe[0] < 0) return false;
    pollfd fd{g_pipe[0], POLLIN, 0};
    return poll(&fd, 1, 0) > 0;
}
