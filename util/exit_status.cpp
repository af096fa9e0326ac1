#include "util/exit_status.h"

namespace {

// The width of the programs' help texts.
constexpr std::size_t kHelpWidth = 92;

std::string Wrapped(std::string_view text) {
    std::string lines;
    std::size_t lineStart = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t const space = text.find(' ', at);
        std::string_view const word =
            text.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
        if (lines.size() > lineStart && lines.size() - lineStart + 1 + word.size() > kHelpWidth) {
            lines += '\n';
            lineStart = lines.size();
        } else if (lines.size() > lineStart) {
            lines += ' ';
        }
        lines += word;
        if (space == std::string_view::npos) break;
        at = space + 1;
    }
    return lines + "\n";
}

}  // namespace

std::string TvExitStatusHelp(std::vector<TvExitStatusText> const& texts, std::string_view others) {
    std::string paragraph = "Exit status:";
    char const* separator = " ";
    for (TvExitStatusText const& text : texts) {
        paragraph += separator + std::to_string(text.status) + " ";
        paragraph += text.meaning;
        separator = ", ";
    }
    if (!others.empty()) {
        paragraph += separator;
        paragraph += others;
    }
    return Wrapped(paragraph + ".");
}
