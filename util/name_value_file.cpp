#include "util/name_value_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

bool TvReadFileLines(char const* path, std::function<bool(std::string_view)> const& take) {
    std::FILE* const file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    for (ssize_t length = 0; (length = getline(&buffer, &capacity, file)) >= 0;) {
        std::string_view line(buffer, static_cast<std::size_t>(length));
        if (line.ends_with('\n')) line.remove_suffix(1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!take(line)) break;
    }
    if (buffer != nullptr) explicit_bzero(buffer, capacity);
    std::free(buffer);
    std::fclose(file);
    return true;
}

bool TvReadNameValueFile(char const* path,
                         std::function<void(std::string_view, std::string_view)> const& take) {
    return TvReadFileLines(path, [&take](std::string_view line) {
        std::size_t const equals = line.find('=');
        if (equals != std::string_view::npos) take(line.substr(0, equals), line.substr(equals + 1));
        return true;
    });
}
