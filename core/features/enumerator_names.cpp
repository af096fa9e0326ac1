#include "core/features/enumerator_names.h"

#include <cctype>
#include <set>

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string PdEnumeratorName(char const* optionName) {
    std::string name = "k";
    if (optionName == nullptr) return name + "Option";
    bool upperNext = true;
    for (char const* p = optionName; *p != '\0'; ++p) {
        char const c = *p;
        if (c == '_') {
            name += c;
            continue;
        }
        if (IsAlnum(c)) {
            name += upperNext ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upperNext = false;
            continue;
        }
        if (c == '+') name += "Plus";
        if (c == '%') name += "Percent";
        if (c == '.' && IsDigit(p[1]) && name.size() > 1 && IsDigit(name.back())) name += '_';
        upperNext = true;
    }
    return name.size() == 1 ? name + "Option" : name;
}

std::vector<std::string> PdEnumeratorNames(PdEnumFeature const& feature) {
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (std::uint32_t i = 0; i < feature.optionCount && i < PdEnumFeature::MaxOptions; ++i) {
        std::string name = PdEnumeratorName(feature.options[i].name);
        if (!taken.insert(name).second) {
            name += "_" + std::to_string(i);
            taken.insert(name);
        }
        names.push_back(name);
    }
    return names;
}
