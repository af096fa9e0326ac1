/*
 * Settles a program's command line before it starts work: no argument lets it run, a lone help
 * option prints the help, and the rest is refused, "--help x" included.
 */
#include "util/program_arguments.h"

#include <cstdio>
#include <string_view>

std::optional<int> TvTakeNoArguments(int argc, char const* const* argv, char const* help) {
    if (argc < 2) return std::nullopt;
    std::string_view const first = argv[1];
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::fputs(help, stdout);
        return 0;
    }
    std::fprintf(stderr, "%s: takes no arguments, not '%s' (see --help)\n", argv[0], argv[1]);
    return 2;
}
