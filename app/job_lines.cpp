/*
 * Cuts a job file into lines and gathers the PJL header from them. ReadJobLine walks the stream
 * window by window and consumes every byte it spans, while Keep stores only the first ones, so the
 * position stays exact even when a long line is cut. ReadPjlHeader repeats this with one reused
 * buffer until the language line, the end, a read error or the scan limit.
 */
#include "app/job_lines.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsLineEnd(unsigned char c) { return c == '\r' || c == '\n'; }

void Keep(std::vector<unsigned char>& line, unsigned char const* bytes, std::size_t count) {
    // Clamping the size first keeps the unsigned subtraction from wrapping; a full line has room
    // 0.
    std::size_t const room = kJobLineKeptBytes - std::min(line.size(), kJobLineKeptBytes);
    line.insert(line.end(), bytes, bytes + std::min(count, room));
}

}  // namespace

std::size_t ReadJobLine(std::vector<unsigned char>& line, PdJobStream& stream) {
    line.clear();
    std::size_t spanned = 0;
    for (std::span<unsigned char const> window = stream.Window(); !window.empty();
         window = stream.Window()) {
        auto const end = std::find_if(window.begin(), window.end(), IsLineEnd);
        std::size_t const count =
            static_cast<std::size_t>(end - window.begin()) + (end != window.end() ? 1 : 0);
        Keep(line, window.data(), count);
        stream.Consume(count);
        spanned += count;
        if (end == window.end()) continue;
        // Window reads the next block once this one is used up, so a CR and LF split between
        // blocks still pair.
        std::span<unsigned char const> const next = stream.Window();
        if (!next.empty() && IsLineEnd(next.front())) {
            Keep(line, next.data(), 1);
            stream.Consume(1);
            ++spanned;
        }
        break;
    }
    return spanned;
}

bool LineStartsWith(std::vector<unsigned char> const& line, std::string_view text) {
    return line.size() >= text.size() && std::memcmp(line.data(), text.data(), text.size()) == 0;
}

std::string ReadPjlHeader(PdJobStream& stream) {
    std::string header;
    std::vector<unsigned char> line;
    // The limit is tested before each line, so the last line may run past it.
    while (stream.Good() && !stream.AtEnd() && stream.Position() < kJobHeaderScanLimit) {
        ReadJobLine(line, stream);
        if (header.empty() && !LineStartsWith(line, "\x1b%-12345X@PJL")) return {};
        auto const zero = std::find(line.begin(), line.end(), '\0');
        header.append(line.begin(), zero);
        if (LineStartsWith(line, "@PJL ENTER LANGUAGE")) break;
    }
    return header;
}

std::string ReadPjlHeaderFromFile(wchar_t const* path) {
    PdJobStream stream;
    return stream.Open(path) ? ReadPjlHeader(stream) : std::string();
}
