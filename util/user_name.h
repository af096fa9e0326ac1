#pragma once
// The login name of the user running the program.

#include <string>

// The name getlogin reports, or the name of the real user in the password
// database when there is no controlling terminal; empty when neither is known.
std::string TvGetUserName();
