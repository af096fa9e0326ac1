#include "core/serial/job_settings_comments.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "core/model/secrets.h"
#include "core/model/verify.h"
#include "core/serial/core_data_decoder.h"
#include "core/serial/core_data_description.h"
#include "util/atomic_file.h"
#include "util/base64.h"
#include "util/utf8_converter.h"

char const kJobSettingsKey[] = "TAVRO-JobSettings";
char const kJobSettingsDescriptionKey[] = "TAVRO-JobSettingsDescription";

namespace {

constexpr std::size_t kCommentLineLength = 160;
constexpr std::string_view kCommentContinuation = "%%+ ";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kLineBreaks = "\r\n";
// How much of a job file is searched for a comment.
constexpr std::size_t kCommentSearchBytes = 1048576;

// Up to kCommentSearchBytes bytes from the start of a regular file, cut at the first zero
// byte.
bool ReadJobStart(wchar_t const* path, std::string& data) {
    const TvUtf8Converter utf8(path);
    int const fd = TvOpenRegularFile(utf8.c_str(), nullptr);
    if (fd < 0) return false;
    // Grows with what the file holds: a short job costs no megabyte of zeros.
    data.clear();
    char chunk[65536];
    while (data.size() < kCommentSearchBytes) {
        std::size_t const want = std::min(sizeof chunk, kCommentSearchBytes - data.size());
        ssize_t const got = read(fd, chunk, want);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        data.append(chunk, static_cast<std::size_t>(got));
    }
    close(fd);
    data.resize(std::min(data.find('\0'), data.size()));
    return true;
}

// The first occurrence of `text` that starts the data or follows a CR or LF.
std::size_t FindAtLineStart(std::string_view data, std::string_view text) {
    for (std::size_t at = data.find(text); at != std::string_view::npos;
         at = data.find(text, at + 1)) {
        if (at == 0 || data[at - 1] == '\r' || data[at - 1] == '\n') return at;
    }
    return std::string_view::npos;
}

// The position of the first CR or LF from `at` on, or the data's size. Two searches for one
// character each: a search for either character tries both at every position of a long value.
std::size_t FindLineBreak(std::string_view data, std::size_t at) {
    const std::size_t feed = std::min(data.find('\n', at), data.size());
    return std::min(data.substr(0, feed).find('\r', at), feed);
}

// The characters from `at` to the next CR or LF; `at` moves past the line breaks that follow.
std::string_view TakeLine(std::string_view data, std::size_t& at) {
    const std::size_t end = FindLineBreak(data, at);
    const std::string_view line = data.substr(at, end - at);
    at = std::min(data.find_first_not_of(kLineBreaks, end), data.size());
    return line;
}

// The Base64 text of the record as it travels in a job: its secrets blanked.
std::string EncodeJobRecord(PdCoreData const& record) {
    PdCoreData copy = record;
    PdBlankSecrets(copy);
    return TvBase64Encode(reinterpret_cast<unsigned char const*>(&copy), sizeof copy);
}

}  // namespace

std::string FormatDscComment(std::string const& key, std::string const& value) {
    if (key.empty()) return {};
    std::string result;
    std::string prefix = "%%" + key + ": ";
    std::size_t position = 0;
    while (true) {
        const std::size_t room = kCommentLineLength - std::min(prefix.size(), kCommentLineLength);
        const std::size_t taken = std::min(room, value.size() - position);
        result += prefix;
        result.append(value, position, taken);
        result += kLineEnd;
        position += taken;
        if (taken < room) return result;
        prefix = kCommentContinuation;
    }
}

std::string WriteJobSettingsComments(PdCoreData const& record) {
    return FormatDscComment(kJobSettingsKey, EncodeJobRecord(record)) +
           FormatDscComment(kJobSettingsDescriptionKey, GetCoreDataDescription());
}

std::string ReadDscComment(char const* key, wchar_t const* path) {
    if (key == nullptr || path == nullptr) return {};
    std::string buffer;
    if (!ReadJobStart(path, buffer)) return {};
    const std::string_view data = buffer;
    const std::string searched = std::string("%%") + key + ": ";
    const std::size_t found = FindAtLineStart(data, searched);
    if (found == std::string_view::npos) return {};
    std::size_t at = found + searched.size();
    std::string value(TakeLine(data, at));
    while (data.substr(at).starts_with(kCommentContinuation)) {
        at += kCommentContinuation.size();
        value += TakeLine(data, at);
    }
    return value;
}

bool ReadJobSettingsComments(wchar_t const* path, PdCoreData& record) {
    const std::string settings = ReadDscComment(kJobSettingsKey, path);
    const std::string description = ReadDscComment(kJobSettingsDescriptionKey, path);
    if (settings.empty() || description.empty()) return false;
    std::vector<unsigned char> bytes(settings.size(), 0);
    std::size_t written = 0;
    if (!TvBase64Decode(settings, bytes.data(), bytes.size(), &written)) return false;
    PdCoreData decoded = record;
    if (DecodeCoreDataWithDescriptionEx(decoded, bytes.data(), written, description)
            .nSettingsFound == 0)
        return false;
    // A record from outside may hold values that later index tables: verify it whatever its
    // schema.
    (void)PdVerifyCoreData(decoded);
    record = decoded;
    return true;
}
