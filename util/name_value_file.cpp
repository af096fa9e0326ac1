#include "util/name_value_file.h"

#include <fstream>
#include <string>

bool TvReadNameValueFile(char const* path,
                         std::function<void(std::string_view, std::string_view)> const& take) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string_view const text = line;
        std::size_t const equals = text.find('=');
        if (equals != std::string_view::npos) take(text.substr(0, equals), text.substr(equals + 1));
    }
    return true;
}
