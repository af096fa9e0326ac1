/*
 * Narrows what a fit changed down to the user's choices, then words those as log lines.
 * PdChosenSettings supplies the list that PdInstalledOptionsChanges takes. Both look settings up
 * in `after`, so the references must point into that record; one that is no member of it is
 * skipped.
 */
#include "app/installed_options_changes.h"

#include <cstring>
#include <sstream>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/text/core_data_text.h"

std::list<PdDataTraitReference> PdChosenSettings(PdCoreData const& before, PdCoreData const& after,
                                                 std::list<PdDataTraitReference> const& fitted) {
    PdCoreData const& defaults = PdGetCoreDefaults();
    std::list<PdDataTraitReference> chosen;
    for (PdDataTraitReference const& setting : fitted) {
        PdCoreDataMember const* const member = PdFindCoreDataMember(after, setting.Trait());
        if (member != nullptr &&
            std::memcmp(PdGetMemberBytes(before, *member), PdGetMemberBytes(defaults, *member),
                        member->size) != 0)
            chosen.push_back(setting);
    }
    return chosen;
}

std::vector<std::string> PdInstalledOptionsChanges(PdCoreData const& before,
                                                   PdCoreData const& after,
                                                   std::list<PdDataTraitReference> const& chosen) {
    // The record as it is but for the chosen settings, so that only their lines differ.
    PdCoreData was = after;
    // With a chosen setting gone from 3 to 1 and an unchosen one from 5 to 2, `was` holds 3 and 2,
    // so only the first line differs from the text of `after`.
    for (PdDataTraitReference const& setting : chosen)
        if (PdCoreDataMember const* member = PdFindCoreDataMember(after, setting.Trait()))
            std::memmove(PdGetMemberBytes(was, *member), PdGetMemberBytes(before, *member),
                         member->size);
    // Both texts list every setting in record order, one line each.
    std::istringstream old(ExportCoreDataAsTextForStorage(was));
    std::istringstream now(ExportCoreDataAsTextForStorage(after));
    std::vector<std::string> changes;
    for (std::string from, to; std::getline(old, from) && std::getline(now, to);) {
        // The position found in the new line also splits the old one, as both start with the same
        // name. Only the first '=' separates, so a value may contain more.
        std::size_t const equals = to.find('=');
        if (from == to || equals == std::string::npos) continue;
        changes.push_back(to.substr(0, equals) + ": " + from.substr(equals + 1) + " changed to " +
                          to.substr(equals + 1) + " by the installed options");
    }
    return changes;
}
