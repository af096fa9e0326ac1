#pragma once
// A fresh home for a test's configuration files and keychain: the user's configuration folder,
// the system-wide one, the keychain's data folder and the platform preferences ($XDG_CONFIG_HOME,
// the custom papers) all lie in one temporary folder, removed again at the end, when the
// variables get back what they held.

#include <string>
#include <utility>
#include <vector>

#include "util/testing/temp_dir.h"

class PdTempConfigHome {
public:
    PdTempConfigHome();
    ~PdTempConfigHome();
    PdTempConfigHome(PdTempConfigHome const&) = delete;
    PdTempConfigHome& operator=(PdTempConfigHome const&) = delete;

    bool Ok() const { return !m_folder.Path().empty(); }
    std::string const& Root() const { return m_folder.Path(); }
    std::string UserFolder() const { return Root() + "/user"; }
    std::string SystemFolder() const { return Root() + "/system"; }
    std::string DataFolder() const { return Root() + "/data"; }
    // The user's file of the built-in application name: the global group's file.
    std::string GlobalFile() const;
    // Every byte of every configuration file (user and system-wide, the keychain's store left
    // out), for searching written secrets.
    std::string ConfigFileBytes() const;

private:
    TvTestTempDir m_folder{"corvalith-config"};
    std::vector<std::pair<std::string, std::string>> m_previous;
};
