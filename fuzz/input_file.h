#pragma once
// The file through which a harness hands each input to a reader that takes a path: made once by
// mkstemps in the process's temporary folder and written through the descriptor that made it, so
// that no name is opened again for writing and no link put at one is followed; removed at exit.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class FuzzInputFile {
public:
    // The file's name is `prefix`, six random characters and `suffix`.
    explicit FuzzInputFile(std::string_view prefix, std::string_view suffix = "") {
        std::error_code error;
        m_path = (std::filesystem::temp_directory_path(error) / prefix).string() + "XXXXXX" +
                 std::string(suffix);
        m_fd = error ? -1 : ::mkstemps(m_path.data(), static_cast<int>(suffix.size()));
        if (m_fd < 0) std::abort();
    }
    ~FuzzInputFile() {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
    FuzzInputFile(FuzzInputFile const&) = delete;
    FuzzInputFile& operator=(FuzzInputFile const&) = delete;

    std::string const& Path() const { return m_path; }

    // The file holds these bytes and no others.
    void Write(uint8_t const* data, std::size_t size) const {
        if (::ftruncate(m_fd, 0) != 0) std::abort();
        for (std::size_t done = 0; done < size;) {
            ssize_t const wrote =
                ::pwrite(m_fd, data + done, size - done, static_cast<off_t>(done));
            if (wrote <= 0) std::abort();
            done += static_cast<std::size_t>(wrote);
        }
    }

private:
    std::string m_path;
    int m_fd = -1;
};
