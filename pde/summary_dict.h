#pragma once
// The summary as the print dialog reads it: titles in the order they were appended, each with
// its own value.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class com_tavro_qrzv_lyn4080_96_summaryDict {
public:
    explicit com_tavro_qrzv_lyn4080_96_summaryDict(std::size_t capacity);

    // Adds the line at the end. A title already present gets a suffix " (2)", " (3)", ... so
    // that each line keeps its value and every title is enumerated once.
    void appendObject(std::string const& value, std::string const& key);
    std::size_t count() const { return storage.size(); }
    // The value under the title, or null.
    std::string const* objectForKey(std::string const& key) const;
    // The titles in order.
    std::vector<std::string> const& keyEnumerator() const { return orderedKeys; }

private:
    std::vector<std::string> orderedKeys;
    std::map<std::string, std::string> storage;
};
