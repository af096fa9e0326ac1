#pragma once
// Reads a job line by line with bounded memory: the input comes in pieces of at most 1 MiB, and
// a line longer than 5 MiB goes straight to the output in pieces instead of being returned.

#include <cstddef>
#include <cstdio>
#include <vector>

#include "filter/write_out.h"

// One line, its line-end character included; `bytes` null means end of input.
struct PdJobLine {
    char const* bytes = nullptr;
    std::size_t length = 0;
};

class LineReader {
public:
    LineReader(std::FILE* input, PdJobOutput& out);

    // The next line; a CR LF pair gives two lines. With direct output a line of more than
    // 5 MiB is passed to the output while it is read and the line after it is returned.
    PdJobLine ReadLine(bool directOutput);

    static constexpr std::size_t sc_nReadSize = 1048576;
    static constexpr std::size_t sc_nPassThroughSize = 5242880;

private:
    void StoreLine(char const* bytes, std::size_t length);

    std::FILE* m_input;
    PdJobOutput& m_out;
    std::vector<char> m_line;
    std::vector<char> m_buffer;
    std::size_t m_nFilled = 0;
    std::size_t m_nConsumed = 0;
    bool m_bEnd = false;
};

// The position of the first CR or LF, or `count` when there is none.
std::size_t FindLineEnd(char const* bytes, std::size_t count);
