#pragma once
// The user's locale as the settings core asks for it: the measurement system and the preferred
// user-interface languages, read from the POSIX locale environment. Tests may override both.

#include <optional>
#include <string>
#include <vector>

// "Metric" or "U.S." from the measurement locale (LC_ALL, else LC_MEASUREMENT, else LANG); empty
// when no territory is named (the C and POSIX locales).
std::string TvCopyLocaleMeasurementSystem();

// The preferred languages, most preferred first, as language tags ("fr-CA", "zh-Hans-CN"): the
// entries of LANGUAGE, then the messages locale (LC_ALL, else LC_MESSAGES, else LANG). Codeset
// and modifier are dropped; zh_CN and zh_SG name simplified Chinese.
std::vector<std::string> TvCopyPreferredLanguages();

// Replace what the environment says, for tests; nullopt goes back to the environment.
void TvOverrideLocaleMeasurementSystem(std::optional<std::string> system);
void TvOverridePreferredLanguages(std::optional<std::vector<std::string>> languages);
