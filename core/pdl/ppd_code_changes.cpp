/*
 * Runs both records through the PPD converter one setting at a time and compares the resulting
 * choice texts, not the stored numbers, so two values that share a PPD choice make no line.
 */
#include "core/pdl/ppd_code_changes.h"

#include <list>

#include "core/model/feature_of.h"
#include "core/pdl/ppd_code.h"

namespace {

// The PPD choice the record's value stands for; a value the PPD offers no choice for (the
// automatic tray) by its own name.
std::string ChoiceOf(PdCoreData const& record, PdCoreDataMember const& member) {
    PdPpdCodePairs_t pairs;
    // The list refers to this record's own member, which limits the conversion to the one setting
    // instead of all of them.
    std::list<PdDataTraitReference> const traits{member.trait(record)};
    PdConvertToPpdCode(record, pairs, &traits);
    // A setting may produce more than one pair; the first one speaks for it.
    if (!pairs.empty()) return pairs.front().second;
    auto const* choices = PdGetFeatureOf(member).AsEnum();
    long long const value = PdGetMemberNumber(record, member);
    // A setting that is no enumeration, or a number outside its option table, gives an empty text,
    // which the caller takes as nothing to say.
    if (choices == nullptr || value < 0 || value >= choices->optionCount) return {};
    char const* const name = choices->options[value].name;
    return name != nullptr ? name : "";
}

}  // namespace

std::string PdChangeLine(std::string_view option, std::string_view from, std::string_view to,
                         std::string_view cause) {
    std::string line(option);
    line.append(": ").append(from).append(" changed to ").append(to).append(" by ").append(cause);
    return line;
}

std::vector<std::string> PdPpdCodeChanges(PdCoreData const& before, PdCoreData const& after,
                                          std::vector<PdCoreDataMember const*> const& settings,
                                          std::string_view cause) {
    std::vector<std::string> lines;
    for (PdCoreDataMember const* member : settings) {
        char const* const option = PdPpdKeyword(PdGetFeatureOf(*member).Entries());
        if (option == nullptr) continue;
        std::string const from = ChoiceOf(before, *member);
        std::string const to = ChoiceOf(after, *member);
        if (!from.empty() && !to.empty() && from != to)
            lines.push_back(PdChangeLine(option, from, to, cause));
    }
    return lines;
}
