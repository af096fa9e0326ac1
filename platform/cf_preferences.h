#pragma once
// Core Foundation preferences of the current user: one file per domain under
// $XDG_CONFIG_HOME/corvalith/preferences (default ~/.config), written whole and atomically when
// the domain is synchronised. Values are strings, numbers, booleans and dictionaries of them.

#include "platform/cf_dictionary.h"
#include "platform/cf_string.h"

#include <string>

namespace cf {
class Array;
}
using CFArrayRef = const cf::Array*;

extern const CFStringRef kCFPreferencesCurrentUser;
extern const CFStringRef kCFPreferencesAnyHost;

// Sets (or, for a null value, removes) the key in the domain; kept in memory until the domain is
// synchronised. Only the current user and any host are supported; other calls do nothing.
void CFPreferencesSetValue(CFStringRef key, CFTypeRef value, CFStringRef applicationID,
                           CFStringRef userName, CFStringRef hostName);
// The value of the key, owned by the caller, or null.
CFTypeRef CFPreferencesCopyValue(CFStringRef key, CFStringRef applicationID, CFStringRef userName,
                                 CFStringRef hostName);
// Every entry of the domain when keysToFetch is null (the only form supported), owned by the
// caller; null for an unsupported user or host or an unusable domain name.
CFDictionaryRef CFPreferencesCopyMultiple(CFArrayRef keysToFetch, CFStringRef applicationID,
                                          CFStringRef userName, CFStringRef hostName);
// Writes the domain's changes to its file and reads it anew. False when it cannot be written,
// with errno saying why.
Boolean CFPreferencesSynchronize(CFStringRef applicationID, CFStringRef userName,
                                 CFStringRef hostName);

// The file that keeps the domain; empty for an unusable name or without a configuration folder
// (neither XDG_CONFIG_HOME nor HOME is an absolute path).
std::string TvPreferencesFile(CFStringRef applicationID);

// The entries a domain file's bytes hold, owned by the caller; an empty dictionary for bytes
// that are not a domain file (dictionaries nested deeper than 32 levels are not).
CFMutableDictionaryRef TvDecodePreferencesFile(const std::string& content);
// A domain file's bytes for the entries.
std::string TvEncodePreferencesFile(CFDictionaryRef values);
