#pragma once
// The login name of the user running the program.

#include <sys/types.h>

#include <string>

// The name getlogin reports, or the name of the real user in the password
// database when there is no controlling terminal; empty when neither is known.
std::string TvGetUserName();

// The name of the user `uid` in the password database; empty when it has none.
std::string TvUserNameOf(uid_t uid);
