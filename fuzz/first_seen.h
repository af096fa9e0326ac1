#pragma once
// Remembers values a harness has already checked in full: a check that depends on the values
// alone ends the same way every time, and most inputs a fuzzer makes lead to values it has seen.

#include <string>
#include <unordered_set>
#include <utility>

namespace fuzz_memo {

// True the first time these values' bytes are given together; at most 1024 are remembered.
template <typename... T>
bool FirstSeen(T const&... values) {
    static std::unordered_set<std::string> s_seen;
    if (s_seen.size() >= 1024) s_seen.clear();
    std::string key;
    (key.append(reinterpret_cast<char const*>(&values), sizeof values), ...);
    return s_seen.insert(std::move(key)).second;
}

}  // namespace fuzz_memo
