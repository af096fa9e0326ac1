#pragma once
// One-line PostScript statements on the driver's dictionary in userdict. The caller owns a
// prelude flag per text it builds: the first statement written with a false flag is preceded
// by the line that creates the dictionary when it is missing, and sets the flag.

#include <string>

// The dictionary-creating prelude when the flag is still false (and sets it); else "".
std::string WritePostScriptDictPrelude(bool& preludeWritten);

// Runs the procedure stored under `key` in the dictionary, pushing `arguments` first, when the
// dictionary holds the key. An empty key gives "".
std::string WritePostScriptExecIfKnown(bool& preludeWritten, std::string const& key,
                                       std::string const& arguments);

// Stores `value` (PostScript source) under `key`, or removes the key when `value` is empty.
// An empty key, or a key or value that starts with a NUL byte, gives "".
std::string WritePostScriptPutOrUndef(bool& preludeWritten, std::string const& key,
                                      std::string const& value);
