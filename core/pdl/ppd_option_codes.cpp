/*
 * Reads a PPD file line by line and collects the quoted code of each option inside its "*OpenUI"
 * group. Stateless matchers recognise the opening, closing and option lines, while PpdGroupReader
 * remembers the open group and the option whose value is still growing. A value is turned into
 * code only when the next option or the group's own closing line ends it, because the quotes may
 * stand on different lines.
 */
#include "core/pdl/ppd_option_codes.h"

#include <fstream>
#include <optional>
#include <string_view>

namespace {

// The characters of a PPD keyword: printable ASCII without "/" and ":".
bool IsKeywordChar(char c) { return c >= '!' && c <= '~' && c != '/' && c != ':'; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipBlanks(std::string_view line, std::size_t at) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    return at;
}

std::size_t SkipKeyword(std::string_view line, std::size_t at) {
    while (at < line.size() && IsKeywordChar(line[at])) ++at;
    return at;
}

// After a keyword: either ":" with no further ":" on the line, or "/", a translation of at
// least `minTranslation` characters and the line's last ":". Gives the position behind that
// ":".
std::optional<std::size_t> SkipTranslationAndColon(std::string_view line, std::size_t at,
                                                   std::size_t minTranslation) {
    if (at >= line.size()) return std::nullopt;
    std::size_t const lastColon = line.rfind(':');
    if (lastColon == std::string_view::npos || lastColon < at) return std::nullopt;
    if (line[at] == ':') {
        if (lastColon != at) return std::nullopt;
    } else if (line[at] != '/' || lastColon < at + 1 + minTranslation) {
        return std::nullopt;
    }
    return lastColon + 1;
}

// "*OpenUI *Keyword[/Translation]:..." gives the keyword.
std::optional<std::string_view> MatchOpenUi(std::string_view line) {
    constexpr std::string_view kOpen = "*OpenUI";
    // On a line shorter than the word, substr gives what there is and the comparison fails, so no
    // length check is needed.
    if (line.substr(0, kOpen.size()) != kOpen) return std::nullopt;
    std::size_t at = kOpen.size();
    if (at >= line.size() || !IsBlank(line[at])) return std::nullopt;
    at = SkipBlanks(line, at);
    if (at >= line.size() || line[at] != '*') return std::nullopt;
    std::size_t const begin = ++at;
    at = SkipKeyword(line, at);
    if (at == begin || !SkipTranslationAndColon(line, at, 0)) return std::nullopt;
    return line.substr(begin, at - begin);
}

// "*CloseUI: *Keyword" gives the keyword.
std::optional<std::string_view> MatchCloseUi(std::string_view line) {
    constexpr std::string_view kClose = "*CloseUI:";
    if (line.substr(0, kClose.size()) != kClose) return std::nullopt;
    std::size_t at = kClose.size();
    if (at >= line.size() || !IsBlank(line[at])) return std::nullopt;
    at = SkipBlanks(line, at);
    if (at >= line.size() || line[at] != '*') return std::nullopt;
    std::size_t const begin = ++at;
    at = SkipKeyword(line, at);
    // Only blanks may follow the keyword; a line with further text does not close the group.
    if (at == begin || SkipBlanks(line, at) != line.size()) return std::nullopt;
    return line.substr(begin, at - begin);
}

// Both views point into the line that was matched, so they must be copied before the next line is
// read.
struct OptionLine {
    std::string_view option;
    std::string_view value;
};

// "*Keyword Option[/Translation]:Value" of the group's own keyword, taken literally.
std::optional<OptionLine> MatchOption(std::string_view line, std::string_view keyword) {
    // The test for an empty line has to come first, because substr throws when its start lies past
    // the end.
    if (line.empty() || line[0] != '*' || line.substr(1, keyword.size()) != keyword) {
        return std::nullopt;
    }
    std::size_t at = 1 + keyword.size();
    // The blank marks the end of the keyword: for group "K", a line starting "*K2 " must not count
    // as an option of K.
    if (at >= line.size() || !IsBlank(line[at])) return std::nullopt;
    at = SkipBlanks(line, at);
    std::size_t const begin = at;
    at = SkipKeyword(line, at);
    if (at == begin) return std::nullopt;
    auto const valueStart = SkipTranslationAndColon(line, at, 1);
    if (!valueStart) return std::nullopt;
    return OptionLine{line.substr(begin, at - begin), line.substr(*valueStart)};
}

// The text between the first pair of double quotes, when only blanks stand before the first
// one and no backslash between them; else empty.
std::string QuotedCode(std::string_view value) {
    std::size_t const open = SkipBlanks(value, 0);
    if (open >= value.size() || value[open] != '"') return {};
    std::size_t const close = value.find('"', open + 1);
    if (close == std::string_view::npos) return {};
    std::string_view const code = value.substr(open + 1, close - open - 1);
    // A backslash anywhere in the quoted text discards the whole code, not just the character; the
    // option is still stored, with an empty code.
    if (code.find('\\') != std::string_view::npos) return {};
    return std::string(code);
}

// Holds the state between lines. An empty m_keyword means no group is open, which works because
// MatchOpenUi never gives an empty keyword; an option can be open only within a group. The table
// is held by reference and must outlive the reader.
class PpdGroupReader {
public:
    explicit PpdGroupReader(PpdOptionCodeTable& codes) : m_codes(codes) {}

    void Line(std::string_view line) {
        if (m_keyword.empty()) {
            OpenGroup(line);
            return;
        }
        if (auto const closed = MatchCloseUi(line)) {
            // A closing line with another keyword ends the group as well, but the option still
            // open is then dropped.
            if (*closed == m_keyword) StoreOption();
            m_keyword.clear();
            m_optionOpen = false;
            return;
        }
        if (auto const option = MatchOption(line, m_keyword)) {
            // The previous option must be stored before its name and value are overwritten.
            StoreOption();
            m_option.assign(option->option);
            m_value.assign(option->value);
            m_optionOpen = true;
            return;
        }
        // Any other line continues the open value, even a nested "*OpenUI"; before the first
        // option of a group such lines are skipped.
        if (m_optionOpen) {
            m_value += "\r\n";
            m_value += line;
        }
    }

private:
    void OpenGroup(std::string_view line) {
        auto const keyword = MatchOpenUi(line);
        if (!keyword) return;
        m_keyword.assign(*keyword);
        // Indexing creates the entry, so a group without options still appears in the table; a
        // keyword already there keeps its options.
        m_codes[m_keyword];
        m_optionOpen = false;
    }

    void StoreOption() {
        if (!m_optionOpen) return;
        // An option that occurs twice in a group ends up with the later code.
        m_codes[m_keyword][m_option] = QuotedCode(m_value);
        m_optionOpen = false;
    }

    PpdOptionCodeTable& m_codes;
    std::string m_keyword;  // empty outside a group
    std::string m_option;
    std::string m_value;
    bool m_optionOpen = false;
};

}  // namespace

void ReadPpdOptionCodes(std::filesystem::path const& path, PpdOptionCodeTable& codes) {
    // Binary mode leaves line ends untouched on every platform, so the CR is removed below.
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    PpdGroupReader reader(codes);
    std::string line;
    while (std::getline(file, line)) {
        // A line is text: it ends at a NUL byte or at its CR LF.
        std::string_view text(line.c_str());
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        reader.Line(text);
    }
}
