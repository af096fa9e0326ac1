#pragma once
// Opening a key file that the filter or a plug-in host reads (the password key, the private key
// that job secrets are sealed to): at once or not at all. A FIFO, a device or a folder at the
// path is refused without waiting for a writer, and the reason names the user whose access is
// missing and the command the administrator types.

#include <sys/stat.h>

#include <cstdio>
#include <string>

enum class TvKeyFileFault_e : unsigned char {
    None,
    Missing,     // nothing at the path
    Unreadable,  // this process's user may not read it
    NotRegular,  // a FIFO, a device or a folder: never read
    NotAKey,     // read, but it holds no key of the driver's
};

// The file opened for reading without blocking and without inheriting it, `extraFlags` added to
// open's (O_NOFOLLOW); null, `fault` saying why, when it is missing, unreadable or no regular
// file. `info` describes the opened file.
[[nodiscard]] std::FILE* TvOpenKeyFile(std::string const& path, int extraFlags, struct stat& info,
                                       TvKeyFileFault_e& fault);

// What TvOpenKeyFile finds at the path; None for a regular file this process may read.
TvKeyFileFault_e TvProbeKeyFile(std::string const& path);

// The fault of the driver's `what` ("password key") at `path` in words, with the user whose
// access is missing (this process's, by name) and what the administrator types; empty for None.
std::string TvKeyFileFaultText(std::string const& path, char const* what, TvKeyFileFault_e fault);
