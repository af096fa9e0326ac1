#pragma once
// What the application keeps per printer beside its preferences: the paper profiles
// ("LastPaperProfiles"), the colour profiles ("LastColorProfiles") and the user-authentication
// block ("UserAuthenticationSettings"), each the Base64 text of its stored form written with the
// store's Base64 flag.

#include "app/config_file.h"
#include "core/model/auth_server_info_stored.h"
#include "core/model/color_profiles.h"
#include "core/model/paper_profile.h"
#include "util/shared_pointer.h"

// Nothing without a configuration.
void PdSavePaperProfiles(TvSharedPointer<PdConfigFile> const& config,
                         PdPaperProfiles_t const& profiles);
// The stored profiles up to the first damaged one; empty without a configuration or a value.
PdPaperProfiles_t PdLoadPaperProfiles(TvSharedPointer<PdConfigFile> const& config);

// Nothing without a configuration.
void PdSaveColorProfiles(TvSharedPointer<PdConfigFile> const& config,
                         PdColorProfiles_t const& profiles);
// The stored entries up to the first damaged or invalid one; empty without a configuration or a
// value.
PdColorProfiles_t PdLoadColorProfiles(TvSharedPointer<PdConfigFile> const& config);

// Nothing without a configuration.
void PdSaveUserAuthenticationSettings(TvSharedPointer<PdConfigFile> const& config,
                                      PdUserAuthenticationSettings const& block);
// Takes the stored block whole; without one, or for a damaged one or another version, the block
// is reset and false is returned.
[[nodiscard]] bool PdLoadUserAuthenticationSettings(TvSharedPointer<PdConfigFile> const& config,
                                                    PdUserAuthenticationSettings& block);
// Deletes the stored block; nothing without a configuration.
void PdForgetUserAuthenticationSettings(TvSharedPointer<PdConfigFile> const& config);
