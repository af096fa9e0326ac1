// Any bytes as a PJL header, read both as a job header and as plain lines. A job header always
// starts with its UEL line and ends with its language line; no entry holds a line end, and every
// key is a word without blanks.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/pdl/pjl_header.h"
#include "fuzz/pjl_invariants.h"

using pjl_fuzz::Require;

namespace {

void RequireEntries(PjlPairs const& lines) {
    for (auto const& entry : lines) {
        Require(entry.line.find_first_of("\r\n") == std::string::npos);
        Require(entry.key.find_first_of(" \t") == std::string::npos);
        Require(!entry.key.empty() || entry.value.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    const int language = size > 0 ? data[0] % 10 : 0;
    const std::string text(reinterpret_cast<char const*>(data), size);

    const PjlPairs header = PjlHeader(text, PjlParseJobHeader, language);
    Require(header.size() >= 2);
    Require(header.front().line.find(kPjlUel) != std::string::npos);
    Require(pjl_fuzz::IsLanguageLine(header.back().line));
    RequireEntries(header);

    const PjlPairs lines = PjlHeader(text, PjlParseLines, language);
    RequireEntries(lines);
    return 0;
}
