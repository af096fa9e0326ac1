/*
 * Wraps regcomp, regexec and regfree around the inherited regex_t. m_compiled tells whether that
 * structure holds memory to free and may be matched with.
 */
#include "util/regex.h"

TvRegEx::TvRegEx() : regex_t{} {}

TvRegEx::~TvRegEx() {
    if (m_compiled) regfree(this);
}

int TvRegEx::Compile(const char* pattern, int flags) {
    // regcomp overwrites the structure without freeing it, so the old form goes first.
    if (m_compiled) {
        regfree(this);
        m_compiled = false;
    }
    const int result = regcomp(this, pattern, flags);
    m_compiled = result == 0;
    return result;
}

std::vector<std::string> TvRegEx::Match(const std::string& text, int flags) const {
    std::vector<std::string> groups;
    if (!m_compiled) return groups;
    // re_nsub leaves out the whole match, hence one more.
    std::vector<regmatch_t> matches(re_nsub + 1, regmatch_t{});
    if (regexec(this, text.c_str(), matches.size(), matches.data(), flags) != 0) return groups;
    for (const regmatch_t& m : matches) {
        // An unused group keeps its place as an empty string, so later groups keep their index.
        if (m.rm_so == -1 || m.rm_eo == -1) {
            groups.emplace_back();
        } else {
            groups.push_back(text.substr(static_cast<std::size_t>(m.rm_so),
                                         static_cast<std::size_t>(m.rm_eo - m.rm_so)));
        }
    }
    return groups;
}
