#include "app/feature_info.h"

#include "util/hex.h"

std::string EncodeFeatureInfoString(PdFeatureInfoEntries const& entries) {
    std::string text = "JSIV=10;";
    bool first = true;
    for (PdFeatureInfoEntry const& entry : entries) {
        if (!first) text += ';';
        first = false;
        text += TvConvertToHexString(entry.first.data(), entry.first.size());
        text += '=';
        text += TvConvertToHexString(entry.second.data(), entry.second.size());
    }
    return text;
}
