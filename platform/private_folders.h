#pragma once
// Folders of the user's own (configuration, preferences, keychain): what the program makes there
// only its user may enter.

#include <string>

// Makes the folder and its missing parents with mode 0700; the folder itself, when it exists
// with a wider mode (left by an older version), is tightened to 0700; parents that exist stay
// as they are. False when the path names something other than a folder or a folder cannot be
// made or tightened, with errno saying why.
[[nodiscard]] bool TvMakePrivateFolders(std::string const& folder);
