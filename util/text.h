#pragma once
// Small operations on text: trimming, identifiers, case-blind comparison and byte search.

#include <cstddef>
#include <string>

// Erase C white space (blank, tab, line feed, vertical tab, form feed, carriage return) in place.
std::string& TvTrimLeft(std::string& text);
std::string& TvTrimRight(std::string& text);
std::string& TvTrim(std::string& text);

// The letters, digits and underscores of the text, letters lowered. Reads up to the first NUL or
// `length` characters; (size_t)-1 means no limit.
std::string TvIdentifierToLower(const char* text, size_t length);
// The same, added to the end of `out`; nothing for null.
void TvAppendIdentifierToLower(std::string& out, const char* text,
                               size_t length = static_cast<size_t>(-1));

// Compares ASCII letters without case; a null text sorts before any text.
int TvCompareNoCase(const char* a, const char* b);

// The first place where the pattern occurs in the data, or null.
const char* TvFindBytes(const char* data, size_t dataLength, const char* pattern,
                        size_t patternLength);
