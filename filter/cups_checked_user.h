#pragma once
// Whether cupsd itself checked who the job's user is, from what it tells the filter.

#include <string>
#include <string_view>

// What cupsd puts in a filter's environment about how it authenticated the job.
struct PdCupsJobAuth {
    char const* username = nullptr;      // AUTH_USERNAME
    char const* uid = nullptr;           // AUTH_UID
    char const* infoRequired = nullptr;  // AUTH_INFO_REQUIRED
};

// The filter's own.
PdCupsJobAuth PdCupsJobAuthFromEnvironment();

// Whether `user` (argument 2, the job's user) is the one cupsd authenticated: the peer's user
// id it took from the local socket, where it gives one, is that user's; else its user name is
// the one cupsd checked (a password, the local socket) while the queue asks the client for no
// credentials of its own, which a client could otherwise fill with any name.
bool PdCupsCheckedJobUser(std::string_view user, PdCupsJobAuth const& auth);

// Whether the user name cupsd gives is the client's own word whatever the queue's policy: the
// queue asks its clients for credentials (auth-info-required) and cupsd gives no peer's user id.
bool PdCupsTakesClientCredentials(PdCupsJobAuth const& auth);

// The user the filter's cupsd (its parent process) runs as when that is not root, by name or
// else by number; empty for root or a parent that cannot be seen. Such a cupsd names no job's
// user to its filters.
std::string PdCupsServerUser();
