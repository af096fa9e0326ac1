#include "filter/dsc_section.h"

#include <cstring>

#include "util/regex.h"

namespace {

DscSectionRule Rule(char const* begin, char const* end, bool keywordRequired) {
    return {begin, end, std::strlen(begin), std::strlen(end), keywordRequired, 0};
}

TvRegEx const* FeatureKeywordExpression() {
    static TvRegEx s_expression;
    static bool const s_bCompiled =
        s_expression.Compile("\\*([^ ]+)", REG_EXTENDED) == 0 && s_expression.re_nsub == 1;
    return s_bCompiled ? &s_expression : nullptr;
}

}  // namespace

std::array<DscSectionRule, 10> MakeDscSectionRules() {
    return {Rule("%%BeginFeature:", "%%EndFeature", true),
            Rule("%%BeginDocument:", "%%EndDocument", false),
            Rule("%%BeginResource:", "%%EndResource", false),
            Rule("%%BeginProcSet:", "%%EndProcSet", false),
            Rule("%%BeginFile:", "%%EndFile", false),
            Rule("%%BeginFont:", "%%EndFont", false),
            Rule("%%BeginBinary:", "%%EndBinary", false),
            Rule("%%BeginData:", "%%EndData", false),
            Rule("%%BeginCustomColor:", "%%EndCustomColor", false),
            Rule("%%BeginObject:", "%%EndObject", false)};
}

bool LineStartsWith(PdJobLine const& line, char const* tag, std::size_t length) {
    return line.bytes != nullptr && line.length >= length &&
           std::memcmp(line.bytes, tag, length) == 0;
}

int MatchDscSection(DscSectionRule& rule, PdJobLine const& line) {
    if (line.bytes == nullptr) return 0;
    if (LineStartsWith(line, rule.begin, rule.beginLength) &&
        (!rule.keywordRequired || !GetFeatureKeyword(line).empty())) {
        ++rule.depth;
        return 1;
    }
    if (LineStartsWith(line, rule.end, rule.endLength)) {
        if (rule.depth > 0) --rule.depth;
        return 2;
    }
    return 0;
}

std::string GetFeatureKeyword(PdJobLine const& line) {
    TvRegEx const* expression = FeatureKeywordExpression();
    if (expression == nullptr || line.bytes == nullptr) return {};
    regmatch_t match[2];
    match[0].rm_so = 0;
    match[0].rm_eo = static_cast<regoff_t>(line.length);
    if (regexec(expression, line.bytes, 2, match, REG_STARTEND) != 0) return {};
    if (match[1].rm_so < 0) return {};
    return std::string(line.bytes + match[1].rm_so,
                       static_cast<std::size_t>(match[1].rm_eo - match[1].rm_so));
}
