/*
 * Recognises the comments that open and close sections of a job, and extracts keyword and choice
 * from feature lines. The rule table is returned by value, so each caller keeps its own depths;
 * MatchDscSection changes just the rule it is given and needs the lines in job order for the depth
 * to be right. Lines are handled by pointer and length, without relying on a terminating zero.
 */
#include "filter/dsc_section.h"

#include <algorithm>
#include <cstring>

#include "util/regex.h"

namespace {

constexpr std::size_t kPpdLineMax = 255;

TvRegEx const* FeatureKeywordExpression() {
    static TvRegEx s_expression;
    // Compiled once, on first use; if that fails, every keyword comes back empty. The re_nsub test
    // ensures the group that GetFeatureKeyword reads as match[1] exists.
    static bool const s_bCompiled =
        s_expression.Compile("\\*([^ ]+)", REG_EXTENDED) == 0 && s_expression.re_nsub == 1;
    return s_bCompiled ? &s_expression : nullptr;
}

}  // namespace

std::array<DscSectionRule, 10> MakeDscSectionRules() {
    return {DscSectionRule{"%%BeginFeature:", "%%EndFeature", true},
            DscSectionRule{"%%BeginDocument:", "%%EndDocument", false},
            DscSectionRule{"%%BeginResource:", "%%EndResource", false},
            DscSectionRule{"%%BeginProcSet:", "%%EndProcSet", false},
            DscSectionRule{"%%BeginFile:", "%%EndFile", false},
            DscSectionRule{"%%BeginFont:", "%%EndFont", false},
            DscSectionRule{"%%BeginBinary:", "%%EndBinary", false},
            DscSectionRule{"%%BeginData:", "%%EndData", false},
            DscSectionRule{"%%BeginCustomColor:", "%%EndCustomColor", false},
            DscSectionRule{"%%BeginObject:", "%%EndObject", false}};
}

int MatchDscSection(DscSectionRule& rule, PdJobLine const& line) {
    if (line.bytes == nullptr) return 0;
    // A "%%BeginFeature:" line without a "*keyword" is no opening: it returns 0 and leaves the
    // depth alone.
    if (LineHasDscKeyword(line, rule.begin) &&
        (!rule.keywordRequired || !GetFeatureKeyword(line).empty())) {
        ++rule.depth;
        return 1;
    }
    if (LineHasDscKeyword(line, rule.end)) {
        // A stray end comment still returns 2, but a depth of -1 would make the next begin comment
        // count up to 0, as if no section were open.
        if (rule.depth > 0) --rule.depth;
        return 2;
    }
    return 0;
}

std::string GetFeatureKeyword(PdJobLine const& line) {
    TvRegEx const* expression = FeatureKeywordExpression();
    if (expression == nullptr || line.bytes == nullptr) return {};
    // A PPD line is at most 255 bytes: a longer feature line names no option, and copying its
    // keyword whole would make memory grow with the job.
    regmatch_t match[2];
    // With REG_STARTEND, regexec takes the range to search from match[0], so it must be set before
    // the call. A keyword that runs past the limit is cut there.
    match[0].rm_so = 0;
    match[0].rm_eo = static_cast<regoff_t>(std::min(line.length, kPpdLineMax));
    if (regexec(expression, line.bytes, 2, match, REG_STARTEND) != 0) return {};
    if (match[1].rm_so < 0) return {};
    return std::string(line.bytes + match[1].rm_so,
                       static_cast<std::size_t>(match[1].rm_eo - match[1].rm_so));
}

std::string GetFeatureChoice(PdJobLine const& line) {
    if (line.bytes == nullptr) return {};
    std::string_view const text(line.bytes, line.length);
    std::size_t const star = text.find('*');
    if (star == std::string_view::npos) return {};
    // Searching from the star passes over the blank after the colon. In "%%BeginFeature: *PageSize
    // A4\n" this finds the blank behind "PageSize", `begin` the "A" and `end` the newline, which
    // gives "A4".
    std::size_t const blank = text.find(' ', star);
    if (blank == std::string_view::npos) return {};
    std::size_t const begin = text.find_first_not_of(' ', blank);
    if (begin == std::string_view::npos) return {};
    // When only a line end follows the blanks, `end` equals `begin` and the choice is empty.
    std::size_t const end = text.find_first_of(" \r\n", begin);
    return std::string(text.substr(begin, end == std::string_view::npos ? end : end - begin));
}
