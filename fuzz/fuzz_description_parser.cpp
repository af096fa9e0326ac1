// Any text cut into tokens and parsed as layout description entries: the pieces put together
// again give the text, the parser appends exactly the well-formed entries, and what it appends
// keeps the format's promises.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/serial/description_entry.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

// Every entry kind fits in the first few kilobytes; a whole description only repeats them.
constexpr std::size_t kMaxText = 4096;

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    const std::string text(reinterpret_cast<char const*>(data), std::min(size, kMaxText));
    const std::vector<std::string> tokens = SplitAtAnyOf(text, " ");
    std::string joined;
    joined.reserve(text.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i != 0) joined += ' ';
        joined += tokens[i];
    }
    if (!text.empty() && text.back() == ' ') joined += ' ';
    Check(joined == text);

    std::vector<CoreDataDescriptionEntry> entries;
    bool ok = true;
    const CoreDataDescriptionEntryParser parser(&entries, &ok);
    std::size_t accepted = 0;
    for (std::string const& token : tokens) {
        const std::size_t before = entries.size();
        parser(token);
        Check(entries.size() - before <= 1);
        if (entries.size() == before) continue;
        ++accepted;
        CoreDataDescriptionEntry const& entry = entries.back();
        const std::size_t fields = SplitAtAnyOf(token, ":").size();
        Check(!entry.name.empty() && !entry.kind.empty() && fields >= 6);
        Check(entry.kind == "R" ? entry.factor != 0 && fields == 7 : entry.factor == 0);
        Check(entry.kind != "A" || fields == 6);
        Check(entry.optionNames.size() == (entry.kind == "S" ? fields - 6 : 0));
    }
    Check(ok == (accepted == tokens.size()));
    return 0;
}
