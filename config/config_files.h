#pragma once
// Where the configuration files lie and how they are read and written. The user's files live in
// $XDG_CONFIG_HOME/corvalith (default ~/.config/corvalith), folders 0700 and files 0600; the
// system-wide folder is the driver's <sysconfdir>/corvalith, which the application reads and
// writes only where it already exists and lets it write. $CORVALITH_USER_CONFIG_DIR and
// $CORVALITH_SYSTEM_CONFIG_DIR replace the two folders (tests).
//
// A file is read only when it is a regular file (a symbolic link is never followed) of at most
// kMaxConfigFileSize bytes, and is replaced atomically.

#include <cstddef>
#include <string>

inline constexpr std::size_t kMaxConfigFileSize = 8u << 20;

// The folders; empty when neither the variables nor HOME name an absolute path.
std::string PdUserConfigFolder();
std::string PdSystemConfigFolder();

enum class PdConfigFileState_e {
    Missing,  // no file: the text is empty
    Loaded,   // the text holds the file
    Refused,  // a link, not a regular file, unreadable or too large: leave it alone
};

[[nodiscard]] PdConfigFileState_e PdReadConfigText(std::string const& path, std::string& text);

// Whether the application may write the file: it is a regular file of bounded size that may be
// written, or, when it is missing and `mayCreate`, its missing folders (0700) and the empty file
// (0600) could be made.
[[nodiscard]] bool PdMakeConfigFileUsable(std::string const& path, bool mayCreate);

// Replaces the file by the text through a temporary file in its folder. A new file gets mode
// 0600; `keepMode` keeps the mode of the file it replaces.
[[nodiscard]] bool PdWriteConfigText(std::string const& path, std::string const& text,
                                     bool keepMode);
