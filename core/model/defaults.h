#pragma once
// The default settings record: every record of the system starts as a copy of it, and the
// verification repairs an invalid setting to its value in it. Most settings take their
// definition's default; page sizes, tab sizes and tab fonts follow the user's locale.

#include <string>

#include "core/features/localization.h"
#include "core/model/core_data.h"
#include "core/model/core_data_members.h"

// The shared default record, built on the first call of the process; callers copy it.
PdCoreData const& PdGetCoreDefaults();

// The language of a tab font that stands for the automatically detected one: one past the
// languages.
inline constexpr auto kAutomaticLanguage = static_cast<PdLanguage_e>(PdLanguage_Japanese + 1);

// The PostScript font of tab texts: "Ryumin-Light" for Japanese (also the automatic language
// when the detected one is Japanese), "ArialMT" otherwise.
std::string PdGetDefaultTabFont(PdLanguage_e language);

// Writes the default of one setting into `core`: its value in the default record.
void PdSetCoreDefault(PdCoreData& core, PdCoreDataMember const& member);
// Writes the default its feature definition gives, whatever the locale says.
void PdSetFeatureDefault(PdCoreData& core, PdCoreDataMember const& member);
