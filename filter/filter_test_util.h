#pragma once
// Runs the job stream code on bytes in memory and hands back what it wrote.

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "filter/write_out.h"

// Output captured in memory for the lifetime of the object.
class CapturedOutput {
public:
    CapturedOutput() { m_out.stream = open_memstream(&m_buffer, &m_size); }
    ~CapturedOutput() {
        if (m_out.stream != nullptr) std::fclose(m_out.stream);
        std::free(m_buffer);
    }
    PdJobOutput& Out() { return m_out; }
    std::string Text() {
        std::fflush(m_out.stream);
        return std::string(m_buffer, m_size);
    }

private:
    char* m_buffer = nullptr;
    std::size_t m_size = 0;
    PdJobOutput m_out;
};

// A readable stream over a copy of `bytes`; closed by the caller.
inline std::FILE* InputOf(std::string const& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

// A file written for one test and removed afterwards.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string const& text) {
        char name[] = "/tmp/filter-test-XXXXXX";
        int const fd = mkstemp(name);
        if (fd >= 0) close(fd);
        m_path = name;
        std::ofstream(m_path) << text;
    }
    ~TemporaryFile() { std::remove(m_path.c_str()); }
    std::string const& Path() const { return m_path; }

private:
    std::string m_path;
};
