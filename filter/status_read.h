#pragma once
// A filter's last words reach its job: cupsd reads a filter's standard error in its event loop,
// and when it learns of the filter's end before it has read the ERROR line, the job says only
// "Filter failed". So a filter that fails waits, a short bounded while, until what it wrote
// there has been read.

#include <chrono>

// Whether the pipe at `fd` holds no unread bytes, at once or within `bound`; true at once for
// anything that is no pipe (a terminal, a file), which nobody reads after the filter.
bool PdAwaitStatusRead(int fd, std::chrono::milliseconds bound);
