/*
 * Converts the record to PPD pairs once, then walks the code table in its sorted order and emits
 * the code of the first pair whose keyword and option are both listed.
 */
#include "core/pdl/ppd_feature_code.h"

#include "core/features/feature_definitions.h"
#include "core/pdl/ppd_code.h"

namespace {

// Page size and region come from the job itself, never from the settings.
bool IsNeverInvoked(std::string const& keyword) {
    char const* pageSize = gc_dfPageSize.entries.ppd;
    return (pageSize != nullptr && keyword == pageSize) || keyword == "CustomPageSize" ||
           keyword == "PageRegion";
}

}  // namespace

std::string WritePpdFeatureCode(PdCoreData const& record, PpdOptionCodeTable const& table) {
    if (table.empty()) return {};
    PdPpdCodePairs_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);

    std::string text;
    for (auto const& [keyword, options] : table) {
        if (keyword.empty() || options.empty() || IsNeverInvoked(keyword)) continue;
        for (auto const& [pairKeyword, option] : pairs) {
            if (pairKeyword != keyword) continue;
            auto const found = options.find(option);
            // An option without a table entry does not end the search; a later pair with the same
            // keyword may still match.
            if (found == options.end()) continue;
            // The stopped operator catches an error and pushes a boolean, which pop removes;
            // cleartomark then drops whatever the code left above the mark.
            text += "mark {\r\n" + found->second + "\r\n} stopped pop cleartomark\r\n";
            break;
        }
    }
    if (!text.empty()) text += "\r\n";
    return text;
}
