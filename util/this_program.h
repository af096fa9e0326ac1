#pragma once
// Test programs find the build's other programs and files by paths relative to their own folder:
// an absolute path of the clone compiled in would keep the compiler cache of another clone from
// answering the file.

#include <string>

// The path, given relative to the folder of the running program, made absolute and normal; an
// absolute path stays as it is.
std::string TvPathFromThisProgram(const std::string& path);
