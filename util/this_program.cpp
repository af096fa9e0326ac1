/*
 * Resolves a relative path against the folder of the running executable, found through the
 * /proc/self/exe link, and not against the working folder.
 */
#include "util/this_program.h"

#include <filesystem>
#include <system_error>

std::string TvPathFromThisProgram(const std::string& path) {
    const std::filesystem::path given(path);
    if (given.is_absolute()) return path;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / given).lexically_normal().string();
}
