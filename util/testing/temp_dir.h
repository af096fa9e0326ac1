#pragma once
// A test's own temporary folder, for the tests of every layer.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// A fresh folder of mode 0700 under the system's temporary folder, named after `prefix`, removed
// with everything in it. Path() is empty when it could not be made.
class TvTestTempDir {
public:
    explicit TvTestTempDir(std::string_view prefix = "tv-test") {
        std::error_code ec;
        std::filesystem::path const base = std::filesystem::temp_directory_path(ec);
        if (ec) return;
        std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    ~TvTestTempDir() {
        if (m_path.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TvTestTempDir(TvTestTempDir const&) = delete;
    TvTestTempDir& operator=(TvTestTempDir const&) = delete;

    std::string const& Path() const { return m_path; }

private:
    std::string m_path;
};
