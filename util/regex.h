#pragma once
// A POSIX regular expression that owns its compiled form.

#include <regex.h>

#include <string>
#include <vector>

class TvRegEx : public regex_t {
public:
    TvRegEx();
    ~TvRegEx();
    TvRegEx(const TvRegEx&) = delete;
    TvRegEx& operator=(const TvRegEx&) = delete;

    // regcomp with the flags passed through; 0 on success.
    [[nodiscard]] int Compile(const char* pattern, int flags);

    // The whole match, then every group (empty when the group took no part); empty
    // when the text does not match or the expression is not compiled.
    std::vector<std::string> Match(const std::string& text, int flags) const;

private:
    bool m_compiled = false;
};
