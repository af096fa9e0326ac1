/*
 * Answers two questions: may a profile be picked for a given profile setting, and which profile
 * does a tray's setting point at. The first test applies size limits to one feature and lets the
 * rest through. The second turns the tray into an index and looks that up in the caller's list, so
 * the pointer it hands out refers to an entry of that list.
 */
#include "core/uistate/paper_profile_checks.h"

#include <optional>

#include "core/model/paper_numberings.h"
#include "core/model/perfect_bind_size_limits.h"

namespace {

constexpr unsigned int kProfileUnitsPerMillimetre = 1000;

// The paper-profile index of a tray; none for trays without one.
std::optional<unsigned short> TrayProfileIndex(PdCoreData const& record, unsigned int tray) {
    switch (tray) {
        case PdUniversalTray_Tray1:
            return record.Member<DtPaperProfileIndexTray1>().Val();
        case PdUniversalTray_Tray2:
            return record.Member<DtPaperProfileIndexTray2>().Val();
        case PdUniversalTray_Tray3:
            return record.Member<DtPaperProfileIndexTray3>().Val();
        case PdUniversalTray_Tray4:
            return record.Member<DtPaperProfileIndexTray4>().Val();
        case PdUniversalTray_Tray5:
            return record.Member<DtPaperProfileIndexTray5>().Val();
        case PdUniversalTray_MBT:
            return record.Member<DtPaperProfileIndexMBT>().Val();
        case PdUniversalTray_PITray1:
            return record.Member<DtPaperProfileIndexPITray1>().Val();
        case PdUniversalTray_PITray2:
            return record.Member<DtPaperProfileIndexPITray2>().Val();
        default:
            return std::nullopt;
    }
}

}  // namespace

bool IsPaperProfileSizeAllowed(PdEnumFeature const& feature, PdPaperProfileData const* profile) {
    // Compares addresses, so a copy of this definition counts as another feature.
    if (&feature != &gc_dfPerfectBindPaperProfileIndex) return true;
    // Computed on the first restricted call and kept, in thousandths of a millimetre like the
    // profile's own width and height.
    static TvDimension const minimum = PdGetPerfectBindMinSize(kProfileUnitsPerMillimetre);
    static TvDimension const maximum = PdGetPerfectBindMaxSize(kProfileUnitsPerMillimetre);
    // No profile serves perfect binding.
    if (profile == nullptr || profile->m_nPageSize != kNoPageSize) return false;
    // Both bounds are inclusive: a height of 279000 passes and 278999 fails.
    if (profile->m_nHeight < minimum.height || profile->m_nHeight > maximum.height) return false;
    return profile->m_nWidth >= minimum.width && profile->m_nWidth <= maximum.width;
}

bool GetTrayPaperProfile(PdCoreData const& record, PdPaperProfiles_t const& profiles,
                         PdUniversalTray_e tray, PdPaperProfileData const** result) {
    // Cleared before anything can return, so a caller's old pointer does not survive a false
    // result.
    if (result != nullptr) *result = nullptr;
    std::optional<unsigned short> const index =
        TrayProfileIndex(record, static_cast<unsigned int>(tray));
    if (!index) return false;
    // Index 0 skips the lookup, so even a listed profile numbered 0 is not returned.
    if (result != nullptr && *index != 0) *result = profiles.find(*index);
    return true;
}
