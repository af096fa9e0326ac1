#pragma once
// Reads a job for its structuring comments with bounded memory. Only lines that start with "%%"
// are handed to the caller; every other byte goes to the output (or is dropped) in the pieces
// it was read in, without being looked at further. The input comes in pieces of at most
// kReadSize bytes, a comment line is looked at up to kCommentLimit bytes, and every UEL
// sequence is dropped from the job as it is read.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "filter/uel_filter.h"
#include "filter/write_out.h"

// One line, its line-end character included; `bytes` null means end of input. A comment line
// longer than the limit holds its first bytes only and is not `whole`.
struct PdJobLine {
    char const* bytes = nullptr;
    std::size_t length = 0;
    bool whole = true;
};

class LineReader {
public:
    LineReader(std::FILE* input, PdJobOutput& out);

    // Passes the job up to the next line that starts with "%%" to the output, or drops it
    // when `keep` is false, and returns that line. Lines end at a CR or an LF, so a CR LF pair
    // ends a line and gives an empty one.
    PdJobLine NextCommentLine(bool keep);
    // Writes the line NextCommentLine returned, or drops it, with the rest of a cut line. The
    // line's bytes are gone afterwards. Called at most once per line; the next line finishes
    // an unfinished one as the job around it.
    void FinishLine(bool keep);

    // Bytes dropped from now on are held back, up to kHoldLimit: past it they, and every
    // byte dropped after them until EndHold, go to the output after all.
    void BeginHold();
    // Ends holding; with `release` the held bytes go to the output, else they stay dropped.
    void EndHold(bool release);
    // Whether the bytes held back outgrew the limit since BeginHold.
    bool HoldSpilled() const { return m_bSpilled; }

    // UEL sequences dropped so far.
    std::uint64_t DroppedUels() const { return m_uel.Dropped(); }

    static constexpr std::size_t kReadSize = 131072;
    static constexpr std::size_t kCommentLimit = 65536;
    static constexpr std::size_t kHoldLimit = 1048576;

private:
    [[nodiscard]] bool Fill();
    void Pass(std::size_t length, bool keep);
    char const* FindCommentStart(char const* begin, char const* end) const;

    std::FILE* m_input;
    PdJobOutput& m_out;
    UelFilter m_uel;
    std::unique_ptr<char[]> m_storage;
    char* m_buffer;            // in m_storage, aligned for reads
    std::size_t m_nStart = 0;  // the first byte not yet passed on
    std::size_t m_nEnd = 0;    // the end of the bytes read
    std::size_t m_nLine = 0;   // the length of the line returned and not yet finished
    bool m_bLineStart = true;  // the byte at m_nStart begins a line
    bool m_bCut = false;       // the line returned continues beyond its bytes
    bool m_bEnd = false;
    bool m_bHolding = false;
    bool m_bSpilled = false;
    std::string m_held;
};

// The position of the first CR or LF, or `count` when there is none.
std::size_t FindLineEnd(char const* bytes, std::size_t count);
