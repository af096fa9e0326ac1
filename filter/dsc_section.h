#pragma once
// The document-structuring comments that open and close nested sections of a PostScript job
// (features, embedded documents, resources, fonts, data ...), and the tests on one line.

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "filter/line_reader.h"

struct DscSectionRule {
    std::string_view begin;
    std::string_view end;
    bool keywordRequired;
    int depth = 0;
};

// What every begin comment of the rules starts with.
inline constexpr std::string_view kDscSectionBegin = "%%Begin";

// The ten section rules in the order they are examined, each at depth 0.
std::array<DscSectionRule, 10> MakeDscSectionRules();

// The line holds at least the tag's length and starts with `tag`, case counting.
inline bool LineStartsWith(PdJobLine const& line, std::string_view tag) {
    return line.bytes != nullptr && line.length >= tag.size() &&
           std::memcmp(line.bytes, tag.data(), tag.size()) == 0;
}

// The line starts with the comment `keyword` as a whole word: a line end, a blank or the end of
// the line's bytes follows, or the keyword ends in ":" ("%%BeginSetup" is not
// "%%BeginSetupFont").
// Inline: every line is tested against a dozen keywords.
inline bool LineHasDscKeyword(PdJobLine const& line, std::string_view keyword) {
    if (!LineStartsWith(line, keyword)) return false;
    if (keyword.ends_with(':') || line.length == keyword.size()) return true;
    char const next = line.bytes[keyword.size()];
    return next == '\r' || next == '\n' || next == ' ' || next == '\t';
}

// 1 when the line opens the rule's section (depth up), 2 when it closes it (depth down, never
// below 0), 0 otherwise.
int MatchDscSection(DscSectionRule& rule, PdJobLine const& line);

// The text after the line's first "*" up to the next blank (the line end included when no blank
// follows); empty when there is none.
std::string GetFeatureKeyword(PdJobLine const& line);

// The choice of a feature line "*keyword choice": the text after the keyword's blank up to the
// next blank or line end; empty when there is none.
std::string GetFeatureChoice(PdJobLine const& line);
