#pragma once
// GUI test and benchmark programs run on a private X server (corvalith-xvfb-run): a program
// started without one runs itself again under the launcher.

#include <string>
#include <vector>

// Returns true when the program already runs on its private server. Otherwise replaces the
// process with the launcher running the program with the same arguments, and returns false only
// when that failed. A shared server is one of the build's pool, reset and started before.
[[nodiscard]] bool TvEnsurePrivateDisplay(const std::vector<std::string>& arguments,
                                          bool shared = false);
