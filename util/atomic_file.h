#pragma once
// Whole-file reads and writes for files a user keeps: a write replaces the file only once the
// new content is on disk, and a read refuses files above a bound.

#include <sys/types.h>

#include <cstddef>
#include <string>

// Writes every byte to the descriptor, going on after partial and interrupted writes; false at
// the first error.
[[nodiscard]] bool TvWriteAll(int fd, std::string const& bytes);

// Writes the bytes to a temporary file beside `path` (`path`, ".saving-" and six random
// characters), flushes and syncs it, renames it over `path` and syncs the folder. On failure the
// old file is left whole and no temporary file remains; one that an interrupted write of the file
// left behind is removed by the next. The file keeps its mode, a new one gets what an ordinary
// create would give it; a file system that cannot keep modes (FAT) leaves its own.
[[nodiscard]] bool TvWriteFileAtomically(std::string const& path, std::string const& bytes);
// The same with the file given exactly `mode`: a mode that cannot be set fails the write.
[[nodiscard]] bool TvWriteFileAtomically(std::string const& path, std::string const& bytes,
                                         mode_t mode);

// A read-only descriptor of the file, opened without waiting, and its size; -1 unless it is a
// regular file.
[[nodiscard]] int TvOpenRegularFile(char const* path, off_t* size);
// The file's bytes; false for a file that cannot be read, is not a regular file or is larger
// than `maxSize` (left unread).
[[nodiscard]] bool TvReadFileCapped(std::string const& path, std::size_t maxSize,
                                    std::string& bytes);
