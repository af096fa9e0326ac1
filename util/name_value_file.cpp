/*
 * Streams a file to a callback one line at a time. The path form opens the file and passes it to
 * the open-file form, which builds each line byte by byte, closes the stream and wipes its
 * buffers. The name/value form is a callback on top that skips lines without "=" and never stops
 * early.
 */
#include "util/name_value_file.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Grows into a new buffer and clears the old one, which a vector's own growth would free as it
// stands.
void Append(std::vector<char>& line, char c) {
    // Growing here keeps push_back from reallocating: a full 256-byte buffer becomes 512 first.
    // Doubling relies on the caller's reserve, as zero would stay zero.
    if (line.size() == line.capacity()) {
        std::vector<char> larger;
        larger.reserve(2 * line.capacity());
        larger.assign(line.begin(), line.end());
        explicit_bzero(line.data(), line.capacity());
        line.swap(larger);
    }
    line.push_back(c);
}

std::string_view WithoutCr(std::vector<char> const& line) {
    std::string_view text(line.data(), line.size());
    if (text.ends_with('\r')) text.remove_suffix(1);
    return text;
}

}  // namespace

bool TvReadFileLines(char const* path, std::function<bool(std::string_view)> const& take) {
    std::FILE* const file = std::fopen(path, "rb");
    if (file == nullptr) return false;
    TvReadOpenFileLines(file, take);
    return true;
}

void TvReadOpenFileLines(std::FILE* file, std::function<bool(std::string_view)> const& take) {
    std::array<char, BUFSIZ> read{};
    // Must come before the first read, and the array must outlive the stream, so it is wiped after
    // fclose.
    std::setvbuf(file, read.data(), _IOFBF, read.size());
    std::vector<char> line;
    line.reserve(256);
    bool more = true;
    for (int c = 0; more && (c = getc_unlocked(file)) != EOF;) {
        if (c != '\n') {
            Append(line, static_cast<char>(c));
            continue;
        }
        more = take(WithoutCr(line));
        line.clear();
    }
    if (more && !line.empty()) take(WithoutCr(line));
    std::fclose(file);
    explicit_bzero(read.data(), read.size());
    // clear() set the size to 0 but left old bytes, so the whole capacity is wiped.
    explicit_bzero(line.data(), line.capacity());
}

bool TvReadNameValueFile(char const* path,
                         std::function<void(std::string_view, std::string_view)> const& take) {
    return TvReadFileLines(path, [&take](std::string_view line) {
        std::size_t const equals = line.find('=');
        if (equals != std::string_view::npos) take(line.substr(0, equals), line.substr(equals + 1));
        return true;
    });
}
