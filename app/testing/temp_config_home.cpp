/*
 * Points the configuration and data variables at folders below one temporary root and puts the
 * earlier environment back on destruction. The constructor saves the old values before it
 * overwrites them; the destructor replays that saved list. An object therefore has to exist before
 * the tested code looks its folders up.
 */
#include "app/testing/temp_config_home.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr char const* kVariables[] = {"CORVALITH_USER_CONFIG_DIR", "CORVALITH_SYSTEM_CONFIG_DIR",
                                      "XDG_DATA_HOME", "XDG_CONFIG_HOME"};

}  // namespace

PdTempConfigHome::PdTempConfigHome() {
    // Without a root the paths would start at the file system's top, as in "/user".
    if (!Ok()) return;
    ::mkdir(SystemFolder().c_str(), 0755);
    for (char const* name : kVariables)
        if (char const* value = std::getenv(name)) m_previous.emplace_back(name, value);
    ::setenv("CORVALITH_USER_CONFIG_DIR", UserFolder().c_str(), 1);
    ::setenv("CORVALITH_SYSTEM_CONFIG_DIR", SystemFolder().c_str(), 1);
    ::setenv("XDG_DATA_HOME", DataFolder().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (Root() + "/xdg").c_str(), 1);
}

PdTempConfigHome::~PdTempConfigHome() {
    if (!Ok()) return;
    // Clearing comes first, so a variable that was unset before, and thus has no saved entry, ends
    // unset again.
    for (char const* name : kVariables) ::unsetenv(name);
    for (auto const& [name, value] : m_previous) ::setenv(name.c_str(), value.c_str(), 1);
}

std::string PdTempConfigHome::GlobalFile() const {
    return UserFolder() + "/Corvalith 4080 Printer Driver x86_64 Preferences";
}

std::string PdTempConfigHome::ConfigFileBytes() const {
    std::string bytes;
    for (std::string const& folder : {UserFolder(), SystemFolder()}) {
        std::error_code error;
        // The error code keeps a folder that does not exist from throwing; it adds no bytes.
        for (auto const& entry : fs::recursive_directory_iterator(folder, error)) {
            if (!entry.is_regular_file() || entry.is_symlink()) continue;
            std::ifstream file(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            bytes += text.str();
        }
    }
    return bytes;
}
