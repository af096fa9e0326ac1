#pragma once
// What the settings application asks about its paper profiles: may a profile be chosen for a
// paper-profile setting, and which profile a tray holds.

#include "core/features/feature_definitions.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_profile.h"

// Only the perfect-binding paper profile restricts the choice: to custom-size profiles within
// the binder's size limits; a null profile is refused. For every other feature `profile` is not
// read and may be null.
bool IsPaperProfileSizeAllowed(PdEnumFeature const& feature, PdPaperProfileData const* profile);

// False when the tray (1-5 Tray1-Tray5, 6 the bypass tray, 7-8 the post-inserter trays) has no
// paper-profile setting. Otherwise true, and `result` (when given) receives the tray's profile,
// null when its index is 0 or not in the list.
[[nodiscard]] bool GetTrayPaperProfile(PdCoreData const& record, PdPaperProfiles_t const& profiles,
                                       PdUniversalTray_e tray, PdPaperProfileData const** result);
