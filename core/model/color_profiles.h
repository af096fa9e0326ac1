#pragma once
// The colour resources that the printer offers, as the list it last reported: colour
// configuration presets, device-link, source and simulation profiles, destination profiles and
// tone curves. The list is stored in the configuration store entry by entry in the toolkit's
// little-endian data-stream form.

#include <cstdint>
#include <list>
#include <string>

#include "core/model/core_data.h"
#include "core/model/le_stream.h"

// What an entry is.
enum PdColorProfileKind_e : int {
    kColorProfileNone = 0,  // placeholder: the printer reported nothing
    kColorProfilePreset = 1,
    kColorProfileRgbDeviceLink = 2,
    kColorProfileRgbSource = 3,
    kColorProfileCmykDeviceLink = 4,
    kColorProfileCmykSimulation = 5,
    kColorProfileDestination = 6,
    kColorProfileToneCurve = 7,
};

// The role of a preset entry.
enum PdColorPresetRole_e : int {
    kColorPresetSelectable = 0,
    kColorPresetCustomMode = 1,  // carries the printer's custom-mode configuration
    kColorPresetNone = 2,        // every kind but presets
};

struct PdColorProfileData {
    static constexpr std::size_t kNameSize = 512;
    // The size of one entry in memory, the first word of a stored list.
    static constexpr std::uint32_t kStoredEntrySize = 16 + kNameSize;

    std::int32_t kind = kColorProfileNone;
    std::int32_t index = -1;  // a preset's number on the printer (1 or more), else -1
    std::int32_t presetRole = kColorPresetNone;
    std::int32_t reserved = -1;  // not interpreted; kept with the entry
    char name[kNameSize] = {};   // UTF-8, zero-terminated, zero behind

    // Sets kind and index and copies the name whole characters at a time (at most 511 bytes).
    void Init(int kindValue, int indexValue, char const* nameText);
    void Init(int kindValue, int indexValue, int role, char const* nameText);
    void InitColorPreset(int indexValue, int role, char const* nameText);
    void InitRgbDeviceLinkProfile(char const* nameText);
    void InitRgbSourceProfile(char const* nameText);
    void InitCmykDeviceLinkProfile(char const* nameText);
    void InitCmykSimulationProfile(char const* nameText);
    void InitDestinationProfile(char const* nameText);
    void InitToneCurve(char const* nameText);

    // Whether the fields agree with the kind.
    bool IsValid() const;

    // The four words, then the name as a counted text.
    void Write(PdLeWriter& stream) const;
    // True when the whole entry was there and is valid. On a short stream the words read so far
    // are kept and the name is left as it was.
    [[nodiscard]] bool Read(PdLeReader& stream);
};

// The entries in the order they were added; duplicates allowed.
class PdColorProfiles_t : public std::list<PdColorProfileData> {};

// The index of the first preset entry that matches, or -1. Mode 1 matches a preset whose index,
// in decimal, is the whole of the settings' preset text; any other mode takes the first preset.
// A non-empty name of the match is stored in `name` when given.
int PdFindColorPreset(PdCoreData const* settings, PdColorProfiles_t const& profiles, int mode,
                      std::string* name);
int PdGetFirstColorPresetIndex(PdColorProfiles_t const& profiles);
// The preset that the settings select, or -1.
int PdGetColorPresetIndex(PdCoreData const& settings, PdColorProfiles_t const& profiles);
// Its name; empty when none matches or the name is empty.
std::string PdGetColorPresetName(PdCoreData const& settings, PdColorProfiles_t const& profiles);
