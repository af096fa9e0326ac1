#pragma once
// Changes of a record said in the words of lp's job log: the PPD option and its choices, as a
// job names them ("VULayout: Booklet changed to None by the rule of VUDuplex=False").

#include <string>
#include <string_view>
#include <vector>

#include "core/model/core_data.h"
#include "core/model/core_data_members.h"

// The cause of the changes that fitting a kept record to the installed options made.
inline constexpr char kPdInstalledOptionsCause[] = "the installed options";

// "<option>: <from> changed to <to> by <cause>".
std::string PdChangeLine(std::string_view option, std::string_view from, std::string_view to,
                         std::string_view cause);

// One line for each of `settings` that has a PPD option and another value in `after`, in the
// order of `settings`; a value the PPD offers no choice for (the automatic tray) is said by its
// own name.
std::vector<std::string> PdPpdCodeChanges(PdCoreData const& before, PdCoreData const& after,
                                          std::vector<PdCoreDataMember const*> const& settings,
                                          std::string_view cause);
