#pragma once
// A fresh home for a test's configuration files and keychain: the user's configuration folder,
// the system-wide one, the keychain's data folder and the platform preferences ($XDG_CONFIG_HOME,
// the custom papers) all lie in one temporary folder, removed again at the end, when the
// variables get back what they held.

#include <string>
#include <utility>
#include <vector>

class PdTempConfigHome {
public:
    PdTempConfigHome();
    ~PdTempConfigHome();
    PdTempConfigHome(PdTempConfigHome const&) = delete;
    PdTempConfigHome& operator=(PdTempConfigHome const&) = delete;

    bool Ok() const { return !m_root.empty(); }
    std::string const& Root() const { return m_root; }
    std::string UserFolder() const { return m_root + "/user"; }
    std::string SystemFolder() const { return m_root + "/system"; }
    std::string DataFolder() const { return m_root + "/data"; }
    // The user's file of the built-in application name: the global group's file.
    std::string GlobalFile() const;
    // Every byte of every configuration file (user and system-wide, the keychain's store left
    // out), for searching written secrets.
    std::string ConfigFileBytes() const;

private:
    std::string m_root;
    std::vector<std::pair<std::string, std::string>> m_previous;
};
