// The file extension that an open or save panel offers for a settings-file filter.

#include <regex.h>

#include "pde/settings_panel.h"
#include "util/regex.h"

std::string extractFileTypeForNSOpenPanel(char const* filter) {
    static constexpr char kDefaultType[] = "pdcfg";
    if (filter == nullptr || *filter == '\0') return kDefaultType;
    TvRegEx expression;
    if (expression.Compile(".*\\|\\*\\.([a-zA-Z]+)$", REG_EXTENDED) != 0) return kDefaultType;
    std::vector<std::string> const match = expression.Match(filter, 0);
    if (match.size() != 2 || match[1].empty()) return kDefaultType;
    return match[1];
}
