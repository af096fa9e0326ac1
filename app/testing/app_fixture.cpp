#include "app/testing/app_fixture.h"

#include <fstream>
#include <sstream>

#include "app/testing/config_folders.h"
#include "config/config_files.h"

std::string PdReadWholeFile(std::string const& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string PdConfiguredApp::PrinterFile() const {
    return PdReadWholeFile(PdUserConfigFolder() + "/App Preferences");
}

std::string PdConfiguredApp::GlobalFile() const { return PdReadWholeFile(PdTestGlobalFile()); }
