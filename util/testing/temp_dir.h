#pragma once
// A test's own temporary folder, for the tests of every layer.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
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

    // Writes `bytes` as the file `name` in the folder: its path, or empty when it was not
    // written whole.
    std::string Write(std::string_view name, std::string_view bytes) const {
        if (m_path.empty()) return {};
        std::string const path = m_path + "/" + std::string(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        return out ? path : std::string();
    }

private:
    std::string m_path;
};
