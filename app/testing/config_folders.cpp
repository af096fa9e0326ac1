#include "app/testing/config_folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/config_files.h"

namespace fs = std::filesystem;

namespace {

std::string Variable(char const* name) {
    char const* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string PdTestGlobalFile() {
    return PdUserConfigFolder() + "/Corvalith 4080 Printer Driver x86_64 Preferences";
}

std::string PdTestConfigHome() { return Variable("XDG_CONFIG_HOME"); }

std::string PdTestDataFolder() { return Variable("XDG_DATA_HOME"); }

std::string PdTestConfigFileBytes() {
    std::string bytes;
    for (std::string const& folder : {PdUserConfigFolder(), PdSystemConfigFolder()}) {
        std::error_code error;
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
