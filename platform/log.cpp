/*
 * Builds the whole line in memory and writes it unbuffered, then may repeat the message to syslog;
 * both functions hand errno back as the caller had it, so logging can sit between a failing call
 * and its error check.
 */
#include "platform/log.h"

#include <errno.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

void TvLog(std::string_view message) {
    const int saved = errno;
    std::string line = program_invocation_short_name;
    line += ": ";
    line += message;
    line += '\n';
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t n = write(STDERR_FILENO, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A short write goes on from where it stopped; an error other than an interruption drops
        // the rest of the line.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    errno = saved;
}

void TvLogAlert(std::string_view message) {
    TvLog(message);
    // The service manager names the journal stream it gave as standard error.
    if (std::getenv("JOURNAL_STREAM")) return;
    const int saved = errno;
    syslog(LOG_USER | LOG_WARNING, "%.*s", static_cast<int>(message.size()), message.data());
    errno = saved;
}
