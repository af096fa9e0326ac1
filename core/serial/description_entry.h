#pragma once
// One setting's entry of a parsed layout description, and the parser that turns the entry tokens
// of a description into entries. The text form: name:size:count:offset:signed:kind, then the
// option names after "S" or the display divisor after "R".

#include <string>
#include <vector>

struct CoreDataDescriptionEntry {
    std::string name;  // as written: the writer lower-cases it, the reader compares it exactly
    unsigned int elementSize = 0;
    unsigned int count = 0;
    unsigned int offset = 0;  // of the first element in the stored record
    std::string kind;         // "S", "R", "A" or any other non-empty text
    unsigned int factor = 0;  // the display divisor of an "R" entry; 0 for other kinds
    bool isSigned = false;
    std::vector<std::string> optionNames;  // of an "S" entry: the name of stored value n at n

    bool operator==(std::string const& text) const { return name == text; }
};

// The pieces of `text` between characters of `delimiters`, in order. Empty pieces between two
// delimiters and before a leading one are kept; an empty last piece is not.
std::vector<std::string> SplitAtAnyOf(std::string const& text, std::string const& delimiters);

// Parses entry tokens into the caller's list. A malformed token appends nothing and clears the
// caller's flag for good; later tokens are still parsed and appended.
class CoreDataDescriptionEntryParser {
public:
    CoreDataDescriptionEntryParser(std::vector<CoreDataDescriptionEntry>* entries, bool* ok)
        : m_pEntries(entries), m_pOk(ok) {}

    void operator()(std::string const& entry) const;

private:
    std::vector<CoreDataDescriptionEntry>* m_pEntries;
    bool* m_pOk;
};
