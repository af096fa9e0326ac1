/*
 * Cuts header text into lines in one forward pass and turns each into a key, a value and its full
 * text. PjlHeader finds the line ends and the UEL line itself, then hands every later line to
 * ParseLine, whose flag tells it to stop at the language switch. In job header mode it then adds
 * whatever framing the text lacked. GetPjlSetValue searches the resulting list from the front, so
 * the first of several equal keys wins.
 */
#include "core/pdl/pjl_header.h"

#include <algorithm>
#include <string_view>

#include "util/text.h"

namespace {

// The position is the language number that PjlHeader takes, so the order must not change; entry 0
// also serves every number out of range.
constexpr char const* kLanguageNames[] = {"(AUTO)", "POSTSCRIPT", "PDF",   "TIFF",
                                          "JPEG",   "PCL",        "PCLXL", "PPML"};

char const* LanguageName(int language) {
    // The negative test has to come first: cast to size_t, -1 would become a huge number.
    if (language < 0 || static_cast<std::size_t>(language) >= std::size(kLanguageNames))
        return kLanguageNames[0];
    return kLanguageNames[language];
}

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

struct ParsedLine {
    PjlHeaderLine entry;
    bool entersLanguage = false;
};

// One line after the UEL line: a SET line with its key and value, the "ENTER LANGUAGE" line
// (with or without "="), or any other line, which keeps only its text.
ParsedLine ParseLine(std::string_view raw) {
    ParsedLine parsed;
    parsed.entry.line.assign(raw);
    const std::size_t equals = raw.find('=');
    // Without an equals sign the position is npos and the head is the whole line, so a switch
    // written without "=" is still recognised below.
    std::string head(raw.substr(0, equals));
    TvTrim(head);
    if (!head.starts_with("@PJL")) return parsed;
    std::string rest = head.substr(4);
    TvTrimLeft(rest);
    if (rest.starts_with("ENTER") && rest.find("LANGUAGE") != std::string::npos) {
        parsed.entersLanguage = true;
        return parsed;
    }
    if (equals == std::string_view::npos || !rest.starts_with("SET")) return parsed;
    std::string key = rest.substr(3);
    TvTrimLeft(key);
    // A blank inside the key, as in "@PJL SET MY KEY=1", makes it a plain line that keeps only its
    // text.
    if (key.empty() || std::any_of(key.begin(), key.end(), IsBlankOrTab)) return parsed;
    std::string value(raw.substr(equals + 1));
    TvTrim(value);
    // Each end loses at most one quote, independently of the other: "a"b" becomes a"b, and "abc
    // becomes abc.
    if (value.starts_with('"')) value.erase(0, 1);
    if (value.ends_with('"')) value.pop_back();
    parsed.entry.key = std::move(key);
    parsed.entry.value = std::move(value);
    return parsed;
}

}  // namespace

PjlPairs PjlHeader(std::string const& text, int parseMode, int language) {
    const bool jobHeader = parseMode == PjlParseJobHeader;
    PjlPairs lines;
    bool uelSeen = false;
    bool languageSeen = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lineFeed = text.find('\n', pos);
        const std::size_t end = lineFeed == std::string::npos ? text.size() : lineFeed;
        std::string_view raw(text.data() + pos, end - pos);
        raw = raw.substr(0, raw.find('\r'));
        // Moves on before any break or continue below, so each round consumes at least one
        // character and the loop ends.
        pos = lineFeed == std::string::npos ? text.size() : lineFeed + 1;
        // What follows the last line feed is a line only when it holds something.
        if (lineFeed == std::string::npos && raw.empty()) break;
        if (!uelSeen) {
            if (raw.find(kPjlUel) != std::string_view::npos) {
                lines.push_back({{}, {}, std::string(raw)});
                uelSeen = true;
                continue;
            }
            // A job header must open with the UEL, so a first line without it means that the text
            // has no header, even if a UEL follows later.
            if (jobHeader) break;
        }
        ParsedLine parsed = ParseLine(raw);
        lines.push_back(std::move(parsed.entry));
        if (parsed.entersLanguage) {
            languageSeen = true;
            break;
        }
    }
    if (!jobHeader) return lines;
    if (!uelSeen) {
        lines.clear();
        lines.push_back({{}, {}, std::string(kPjlUel) + "@PJL"});
    }
    if (!languageSeen)
        lines.push_back({{}, {}, std::string("@PJL ENTER LANGUAGE=") + LanguageName(language)});
    return lines;
}

std::string GetPjlSetValue(PjlPairs const& lines, std::string const& key) {
    for (auto const& line : lines)
        if (line.key == key) return line.value;
    return {};
}
