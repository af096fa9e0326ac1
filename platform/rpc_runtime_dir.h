#pragma once
// The per-user folder that holds the sockets of registered RPC services.

#include <optional>
#include <string>

// The environment variable that points the runtime folder elsewhere (tests,
// or several independent sessions of one user).
inline constexpr const char* kTvRpcRuntimeDirVariable = "CORVALITH_RUNTIME_DIR";

// Returns the folder, created when missing: $CORVALITH_RUNTIME_DIR, else
// $XDG_RUNTIME_DIR/corvalith, else ${TMPDIR:-/tmp}/corvalith-<uid>. A folder
// must be a real folder owned by this user with mode 0700, so that no other
// user can reach or plant a socket in it. One that is not is refused with a
// message on standard error and in the system log; in the shared temporary
// folder, where another user may have made the name first, the folder
// $HOME/.cache/corvalith-runtime takes its place. Nothing when no folder is
// usable.
[[nodiscard]] std::optional<std::string> TvRpcRuntimeDir();

// Returns the socket path of a registered name, or nothing when the folder is
// unusable, the name is empty, holds a "/" or the path is too long for a
// Unix-domain socket address.
[[nodiscard]] std::optional<std::string> TvRpcSocketPath(const std::string& name);
