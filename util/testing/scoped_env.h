#pragma once
// An environment variable set for one scope, for the tests of every layer.

#include <stdlib.h>

#include <cstdlib>

#include <optional>
#include <string>

// Sets (or with nothing, unsets) an environment variable for one scope.
class TvTestScopedEnv {
public:
    TvTestScopedEnv(const char* name, std::optional<std::string> value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~TvTestScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    TvTestScopedEnv(TvTestScopedEnv const&) = delete;
    TvTestScopedEnv& operator=(TvTestScopedEnv const&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};
