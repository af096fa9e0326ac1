#pragma once
// The user's custom papers, kept in the preferences domain "com.apple.print.custompapers": one
// dictionary per paper under its name, sizes in points.

#include "core/model/paper_conversions.h"
#include "platform/cf_dictionary.h"
#include "platform/cf_string.h"

#include <list>

// Appends each custom paper as a custom page size in micrometres; a paper whose size is
// negative, not a number or too large is left out. True when at least one was appended.
bool ReadCustomPaperSizes(std::list<PdPageSizeData>& list);

// Stores the paper under its name and synchronises the domain; the result of the latter.
[[nodiscard]] bool WriteCustomPaperSize(const PdPageSizeData& entry);

// Every custom paper of the domain, owned by the caller; empty when there is none.
CFMutableDictionaryRef GetCopyOfCustomPaperListDictionary();

// The number under the key as a double; 0 when it is missing or not a number.
double CFDictionaryGetDoubleValue(CFDictionaryRef dictionary, CFStringRef key);
void CFDictionaryAddDoubleValue(CFMutableDictionaryRef dictionary, CFStringRef key, double value);

// The dictionary of one custom paper, owned by the caller.
CFMutableDictionaryRef CreateCustomPaperDictionary(const PdPageSizeData& entry, CFStringRef name,
                                                   bool fromEngine);
