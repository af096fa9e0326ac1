/*
 * Turns bytes from a TvHttpByteSource into the status line and header table of an HTTP response,
 * then hands on the rest as the body. Fill loads a chunk into m_buffer and ReadLine takes bytes
 * from it; ReadStatusLine has to run before ReadHeaders because both move the same position. What
 * the last chunk held past the head stays in m_buffer, and ReadSome empties that before it turns
 * to the source, so body reads belong after ReadHeaders.
 */
#include "util/http_response.h"

#include "util/string_convert.h"
#include "util/text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

constexpr size_t kReadChunk = 4096;

}  // namespace

bool TvHttpNoCaseLess::operator()(const std::string& a, const std::string& b) const {
    return TvCompareNoCase(a.c_str(), b.c_str()) < 0;
}

TvHttpResponseReader::TvHttpResponseReader(TvHttpByteSource& source, TvHttpLimits limits)
    : m_source(source), m_limits(limits) {}

bool TvHttpResponseReader::Fill() {
    m_buffer.resize(kReadChunk);
    m_position = 0;
    size_t received = 0;
    const bool ok = m_source.ReadSome(m_buffer.data(), m_buffer.size(), &received);
    m_buffer.resize(ok ? received : 0);
    // Zero bytes from a successful read mean the peer closed; a failed read leaves m_closed false
    // and the buffer empty.
    m_closed = ok && received == 0;
    return ok;
}

bool TvHttpResponseReader::ReadLine(std::string& line) {
    // A string of its own keeps the length limit and the ending test to this line, whatever the
    // caller's string already holds.
    std::string read;
    for (;;) {
        if (m_position == m_buffer.size()) {
            if (m_closed) break;
            if (!Fill()) {
                line += read;
                return false;
            }
            continue;
        }
        const char byte = m_buffer[m_position++];
        if (byte == '\0') continue;
        read += byte;
        // m_headBytes is not reset between lines, so the status line and the headers share
        // maxHeadBytes.
        if (++m_headBytes > m_limits.maxHeadBytes || read.size() > m_limits.maxLineLength) {
            line += read;
            return false;
        }
        const size_t n = read.size();
        if (n >= 2 && (read[n - 2] == '\r' || read[n - 1] == '\n')) break;
    }
    line += read;
    return true;
}

bool TvHttpResponseReader::ReadStatusLine(int* code, std::string* text) {
    text->clear();
    if (!ReadLine(*text)) return false;
    // line refers to *text, so a failure below leaves the raw line there; on success substr copies
    // the rest before *text is overwritten.
    const std::string& line = *text;
    if (line.size() < 4 || TvCompareNoCase(line.substr(0, 4).c_str(), "HTTP") != 0) return false;
    // In "HTTP/1.1 404 Not Found" the blanks at 8 and 12 enclose "404"; two blanks before the code
    // give an empty number, which is refused.
    const size_t first = line.find(' ', 4);
    if (first == std::string::npos) return false;
    const size_t second = line.find(' ', first + 1);
    if (second == std::string::npos) return false;
    std::string number = line.substr(first + 1, second - first - 1);
    TvTrim(number);
    int value = 0;
    if (number.empty() || !TvConvertFromString(number, value)) return false;
    *code = value;
    *text = line.substr(second + 1);
    return true;
}

bool TvHttpResponseReader::ReadHeaders(TvHttpHeaders_t& headers) {
    std::string current;
    for (size_t lines = 0;; ++lines) {
        std::string line;
        if (!ReadLine(line) || line.empty()) return false;
        if (line == "\r\n") return true;
        // Past the last header line allowed only the empty line may come.
        if (lines == m_limits.maxHeaderLines) return false;
        // A folded line after an ignored one finds current empty and is dropped with it.
        if (line[0] == ' ' || line[0] == '\t') {
            const auto it = current.empty() ? headers.end() : headers.find(current);
            if (it == headers.end()) {
                current.clear();
                continue;
            }
            it->second += ' ';
            it->second += TvTrim(line);
            continue;
        }
        current.clear();
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) continue;
        current = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        TvTrim(value);
        // The first spelling of a name stays the key. Two Content-Length headers of 5 become
        // "5,5", which later parses as -1.
        const auto [it, added] = headers.emplace(current, value);
        if (!added) it->second += "," + value;
    }
}

bool TvHttpResponseReader::ReadSome(void* buffer, size_t size, size_t* received) {
    if (m_position < m_buffer.size()) {
        const size_t count = std::min(size, m_buffer.size() - m_position);
        std::memcpy(buffer, m_buffer.data() + m_position, count);
        m_position += count;
        *received += count;
        return true;
    }
    if (m_closed) return true;
    return m_source.ReadSome(buffer, size, received);
}

bool TvHttpMemorySource::ReadSome(void* buffer, size_t size, size_t* received) {
    const size_t count = std::min({size, m_chunk, m_bytes.size()});
    std::memcpy(buffer, m_bytes.data(), count);
    m_bytes.remove_prefix(count);
    *received += count;
    return true;
}

long long TvHttpContentLength(const TvHttpHeaders_t& headers) {
    const auto it = headers.find("Content-Length");
    return it == headers.end() ? -1 : TvHttpParseContentLength(it->second);
}

long long TvHttpParseContentLength(const std::string& value) {
    std::string digits = value;
    TvTrim(digits);
    // from_chars would accept a minus sign, so it is refused here; twenty nines pass this test but
    // overflow below and give -1.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    long long length = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    if (error != std::errc() || end != digits.data() + digits.size()) return -1;
    return length;
}
