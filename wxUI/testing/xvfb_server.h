#pragma once
// Starting and stopping an Xvfb of the GUI tests' launcher (corvalith-xvfb-run).

#include <sys/types.h>

#include <string>

// Writes a fresh authorisation cookie, good for any display, to a new file at the path.
[[nodiscard]] bool WriteXAuthority(const std::string& path);

// Starts Xvfb with the cookies of the authority file, its output going to the log, and waits
// until it accepts connections. A server that may reset goes back to its first state whenever
// its last client leaves. Returns the server's process id (<= 0 on failure) and sets *display
// (-1 on failure). The server dies with the thread that started it.
pid_t StartXvfb(const std::string& authority, const std::string& log, bool reset, int* display);

// Stops the server, killing it when it ignores SIGTERM for a few seconds.
void StopXvfb(pid_t pid);
