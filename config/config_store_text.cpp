/*
 * Finds one entry in the text of a configuration file in a single pass over its lines. Headers
 * switch a flag that says whether the current group is the wanted one, and entries are looked at
 * while it is set. Group paths are split and normalised on both sides before they are compared;
 * names are unescaped on the file's side alone. The lines are views into the caller's text, and
 * the result is a copy.
 */
#include "config/config_store_text.h"

#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// Works on ASCII letters alone and independently of the locale; bytes of a UTF-8 sequence pass
// unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The parts of a group path as the store walks it: empty and "." parts dropped, ".." the parent.
std::vector<std::string> PathParts(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view const part = path.substr(start, end - start);
        if (part == "..") {
            // At the root there is no parent to go to, so "/../a" is the same path as "/a".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    return parts;
}

bool SamePath(std::vector<std::string> const& a, std::vector<std::string> const& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameName(a[i], b[i])) return false;
    return true;
}

// A "\" takes the next character as it stands; a "\" at the end is dropped.
std::string UnescapedName(std::string_view name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The increment inside the condition steps over the "\", so the line below appends the
        // character after it: "Q\+" gives "Q+".
        if (name[i] == '\\' && ++i == name.size()) break;
        result += name[i];
    }
    return result;
}

// A value counts as quoted when its first character is a quote. Then unescaped quotes are dropped
// wherever they stand and the text after them is kept, so "a"b reads as ab. In an unquoted value
// they are ordinary characters.
std::string UnquotedValue(std::string_view value) {
    std::string result;
    bool const quoted = !value.empty() && value.front() == '"';
    for (std::size_t i = quoted ? 1 : 0; i < value.size(); ++i) {
        char const c = value[i];
        if (c == '"' && quoted) continue;
        if (c != '\\') {
            result += c;
            continue;
        }
        // A "\" that ends the value has nothing to escape and is dropped.
        if (++i == value.size()) break;
        // Any other escaped character is dropped, as the store drops it.
        switch (value[i]) {
            case 'n':
                result += '\n';
                break;
            case 'r':
                result += '\r';
                break;
            case 't':
                result += '\t';
                break;
            case '\\':
            case '"':
                result += value[i];
                break;
            default:
                break;
        }
    }
    return result;
}

std::string_view TrimmedRight(std::string_view text) {
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The end of a name that runs to `stop`, a "\" taking the next character.
std::size_t NameEnd(std::string_view line, std::size_t from, char stop) {
    std::size_t i = from;
    // A "\" in the last position advances by one, not two, so the result never exceeds the line's
    // size and callers can test for a missing `stop` with ==.
    while (i < line.size() && line[i] != stop)
        i += line[i] == '\\' && i + 1 < line.size() ? 2u : 1u;
    return i;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Takes "\r\n" as one line end; otherwise it would yield an extra empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

std::optional<std::string> PdConfigEntryValue(std::string_view text, std::string_view groupPath,
                                              std::string_view key) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stand before the "[" of a header on the first line, which
    // would then not be recognised as one.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> const wanted = PathParts(groupPath);
    // Entries before the first header belong to the root group, so they count from the start when
    // the wanted path has no parts.
    bool inGroup = wanted.empty();
    std::optional<std::string> value;
    for (std::string_view line : Lines(text)) {
        std::size_t start = 0;
        while (start < line.size() && IsBlank(line[start])) ++start;
        if (start == line.size() || line[start] == ';' || line[start] == '#') continue;
        if (line[start] == '[') {
            std::size_t const end = NameEnd(line, start + 1, ']');
            // A header without its "]" is passed over and the group stays as it was.
            if (end == line.size()) continue;
            // The name is unescaped before it is split, so an escaped "/" still separates two
            // parts.
            inGroup =
                SamePath(PathParts(UnescapedName(line.substr(start + 1, end - start - 1))), wanted);
            continue;
        }
        std::size_t const end = NameEnd(line, start, '=');
        if (end == line.size() || !inGroup) continue;
        if (!SameName(UnescapedName(TrimmedRight(line.substr(start, end - start))), key)) continue;
        std::size_t from = end + 1;
        while (from < line.size() && IsBlank(line[from])) ++from;
        // The scan goes on after a match, since a later line, or the same group opened again, may
        // replace the value.
        value = UnquotedValue(line.substr(from));
    }
    return value;
}
