/*
 * Fills, checks, stores and looks up colour profile entries. The named initialisers all end in the
 * three-argument Init, which copies the name. Write and Read carry the fields in the same order,
 * and Read finishes with IsValid, so its result covers both a short stream and fields that
 * disagree. The lookups share PdFindColorPreset and differ in the mode and in what they ask back.
 */
#include "core/model/color_profiles.h"

#include <cstring>

#include "util/string_convert.h"
#include "util/utf8_text.h"

// Stored lists start with this size, 4 * 4 + 512 = 528, so the header stays equal to the size in
// memory only while the fields add up without padding.
static_assert(sizeof(PdColorProfileData) == PdColorProfileData::kStoredEntrySize);

// The role and the reserved word stay as they were. The initialisers for kinds other than presets
// therefore give a valid entry only if the role is still kColorPresetNone, as in a fresh one.
void PdColorProfileData::Init(int kindValue, int indexValue, char const* nameText) {
    kind = kindValue;
    index = indexValue;
    TvUtf8Copy(name, nameText, sizeof name);
}

void PdColorProfileData::Init(int kindValue, int indexValue, int role, char const* nameText) {
    presetRole = role;
    Init(kindValue, indexValue, nameText);
}

void PdColorProfileData::InitColorPreset(int indexValue, int role, char const* nameText) {
    Init(kColorProfilePreset, indexValue, role, nameText);
}

void PdColorProfileData::InitRgbDeviceLinkProfile(char const* nameText) {
    Init(kColorProfileRgbDeviceLink, -1, nameText);
}

void PdColorProfileData::InitRgbSourceProfile(char const* nameText) {
    Init(kColorProfileRgbSource, -1, nameText);
}

void PdColorProfileData::InitCmykDeviceLinkProfile(char const* nameText) {
    Init(kColorProfileCmykDeviceLink, -1, nameText);
}

void PdColorProfileData::InitCmykSimulationProfile(char const* nameText) {
    Init(kColorProfileCmykSimulation, -1, nameText);
}

void PdColorProfileData::InitDestinationProfile(char const* nameText) {
    Init(kColorProfileDestination, -1, nameText);
}

void PdColorProfileData::InitToneCurve(char const* nameText) {
    Init(kColorProfileToneCurve, -1, nameText);
}

bool PdColorProfileData::IsValid() const {
    bool const named = name[0] != '\0';
    switch (kind) {
        case kColorProfileNone:
            // The role is not examined here, so a placeholder with role 0 is valid too.
            return !named && index == -1;
        case kColorProfilePreset:
            if (presetRole == kColorPresetNone) return false;
            // A custom-mode preset is the one kind of entry, besides the placeholder, that may go
            // without a name.
            if (!named && presetRole != kColorPresetCustomMode) return false;
            return index >= 1 && index <= 2147483646;
        case kColorProfileRgbDeviceLink:
        case kColorProfileRgbSource:
        case kColorProfileCmykDeviceLink:
        case kColorProfileCmykSimulation:
        case kColorProfileDestination:
        case kColorProfileToneCurve:
            return presetRole == kColorPresetNone && named && index == -1;
        default:
            return false;
    }
}

// The name is stored by its length, not its field size: "Office" gives 16 + 4 + 6 = 26 bytes.
void PdColorProfileData::Write(PdLeWriter& stream) const {
    stream.Write32(static_cast<std::uint32_t>(kind));
    stream.Write32(static_cast<std::uint32_t>(index));
    stream.Write32(static_cast<std::uint32_t>(presetRole));
    stream.Write32(static_cast<std::uint32_t>(reserved));
    // The field is public: an entry filled without a terminator still ends at its last byte.
    stream.WriteString(std::string_view(name, strnlen(name, sizeof name)));
}

bool PdColorProfileData::Read(PdLeReader& stream) {
    kind = static_cast<std::int32_t>(stream.Read32());
    index = static_cast<std::int32_t>(stream.Read32());
    presetRole = static_cast<std::int32_t>(stream.Read32());
    reserved = static_cast<std::int32_t>(stream.Read32());
    // A count beyond the bytes left fails the stream before anything is allocated; of a name
    // longer than the field only what the field can take (and a character across its end) is
    // read.
    std::string const text = stream.ReadString(kNameSize + kPdUtf8MaxCharBytes);
    // One check after all the reads is enough, and it must come before the copy so that a failed
    // read leaves the old name in place.
    if (!stream.IsOk()) return false;
    // c_str() ends at the first zero byte, so a stored "a\0b" becomes "a".
    TvUtf8Copy(name, text.c_str(), sizeof name);
    // An entry refused here has already been overwritten, so a caller must drop it when the result
    // is false.
    return IsValid();
}

namespace {

// Whether the preset text of the settings is the whole decimal form of `index`. The text is
// read only within its field.
bool IsPresetText(DtColorConfigurationPresets const& setting, int index) {
    // Without this, -1 would convert to 4294967295 and could match that text.
    if (index < 0) return false;
    std::string const decimal = TvConvertToString(static_cast<unsigned int>(index));
    return setting == decimal.c_str();
}

}  // namespace

int PdFindColorPreset(PdCoreData const* settings, PdColorProfiles_t const& profiles, int mode,
                      std::string* name) {
    // Modes other than 0 need settings, although mode 1 alone reads them.
    if (mode != 0 && settings == nullptr) return -1;
    for (PdColorProfileData const& entry : profiles) {
        if (entry.kind != kColorProfilePreset) continue;
        if (mode == 1 &&
            !IsPresetText(settings->Member<DtColorConfigurationPresets>(), entry.index))
            continue;
        // An empty name leaves the caller's text alone, and the search still ends at this entry.
        if (name != nullptr && entry.name[0] != '\0')
            name->assign(entry.name, strnlen(entry.name, sizeof entry.name));
        return entry.index;
    }
    return -1;
}

int PdGetFirstColorPresetIndex(PdColorProfiles_t const& profiles) {
    return PdFindColorPreset(nullptr, profiles, 0, nullptr);
}

int PdGetColorPresetIndex(PdCoreData const& settings, PdColorProfiles_t const& profiles) {
    return PdFindColorPreset(&settings, profiles, 1, nullptr);
}

std::string PdGetColorPresetName(PdCoreData const& settings, PdColorProfiles_t const& profiles) {
    std::string name;
    // The index is not needed: without a match the name simply stays empty.
    PdFindColorPreset(&settings, profiles, 1, &name);
    return name;
}
