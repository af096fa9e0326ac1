#pragma once
// What fitting a kept record to the installed options changed of the settings the user had
// chosen (the defaults' own values that a missing unit does not take are no choice of theirs),
// in the words of lp's job log: "Name: old changed to new by the installed options", the names
// and values of the settings' text form; passwords never appear.

#include <list>
#include <string>
#include <vector>

#include "core/model/core_data.h"
#include "core/model/core_data_members.h"
#include "core/model/data_trait.h"

// The last fit of a kept record: the record before and after it, and the chosen settings that
// it changed, in record order.
struct PdInstalledOptionsFit {
    PdCoreData before;
    PdCoreData after;
    std::vector<PdCoreDataMember const*> changed;
};

// The settings of `fitted`, members of `after`, whose value in `before` differs from the
// defaults'.
std::list<PdDataTraitReference> PdChosenSettings(PdCoreData const& before, PdCoreData const& after,
                                                 std::list<PdDataTraitReference> const& fitted);

// One line for each of the `chosen` settings, in record order.
std::vector<std::string> PdInstalledOptionsChanges(PdCoreData const& before,
                                                   PdCoreData const& after,
                                                   std::list<PdDataTraitReference> const& chosen);
