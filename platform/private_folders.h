#pragma once
// Folders of the user's own (configuration, preferences, keychain): what the program makes there
// only its user may enter.

#include <string>

// Makes the folder and its missing parents with mode 0700; folders that exist stay as they are.
// False when the path names something other than a folder or a folder cannot be made.
[[nodiscard]] bool TvMakePrivateFolders(std::string const& folder);
