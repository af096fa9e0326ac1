/*
 * Builds the path of a configuration file and the path of a printer's group inside such a file.
 * Both functions check their parts before handing out a name, and an empty result tells the caller
 * that there is none.
 */
#include "config/config_names.h"

#include "config/config_files.h"

namespace {

bool IsPlainGroupPath(std::string const& path) {
    std::string::size_type start = 0;
    while (start <= path.size()) {
        std::string::size_type end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string const part = path.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

void ReplaceAll(std::string& text, char from, std::string const& to) {
    // The search resumes behind the inserted text; otherwise "_" turned into "__" would be found
    // again without end.
    for (std::string::size_type at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, 1, to);
}

}  // namespace

std::string PdConfigFilePath(std::string const& applicationName, unsigned int style) {
    bool const system = (style & kPdConfigSystemFolder) != 0;
    std::string const folder = system ? PdSystemConfigFolder() : PdUserConfigFolder();
    if (folder.empty()) return {};
    if ((style & kPdConfigSubFolder) != 0) return folder + "/" + applicationName + "/Preferences";
    // The search starts at index 1, so a leading dot is no extension: ".foo" gets " Preferences",
    // "foo.ini" stays as it is.
    bool const hasExtension = applicationName.find('.', 1) != std::string::npos;
    return folder + "/" + (hasExtension ? applicationName : applicationName + " Preferences");
}

std::optional<std::string> PdPrinterConfigGroup(std::string const& printerId,
                                                std::string const& baseGroup) {
    if (printerId.empty() && baseGroup.empty()) return std::nullopt;
    std::string escaped = printerId;
    // Doubling must come first: "a_b/c" gives "a__b_c", while the other order would double the "_"
    // made from the slash as well.
    ReplaceAll(escaped, '_', "__");
    ReplaceAll(escaped, '/', "_");
    std::string path = baseGroup + "/" + escaped;
    if (!IsPlainGroupPath(path)) return std::nullopt;
    return path;
}
