/*
 * Decides whether a setting belongs in the feature info. Its value must differ from the baseline,
 * and the interface state must have it enabled and shown. The comparison runs first, so an
 * unchanged setting never reaches the state's checks.
 */
#include <cstring>

#include "app/feature_info_steps.h"

namespace {

bool IsValueEqual(PdCoreDataMember const& member, unsigned char const* value,
                  unsigned char const* baseline) {
    static PdMultiplesDataTrait const s_compare;
    // Storage T goes through the trait's character comparison over the member's size; any other
    // storage must match byte for byte.
    if (member.storage == PdStorage_e::T)
        return s_compare.compare<char>(reinterpret_cast<char const*>(value),
                                       reinterpret_cast<char const*>(baseline), member.size);
    return std::memcmp(value, baseline, member.size) == 0;
}

}  // namespace

bool IsFeatureInfoChanged(PdCoreDataMember const& member, PdDataTrait const& value,
                          PdCoreData const& baseline, PdUiState const& uiState) {
    // A setting's member object is its stored bytes.
    auto const* bytes = reinterpret_cast<unsigned char const*>(&value);
    if (IsValueEqual(member, bytes, PdGetMemberBytes(baseline, member))) return false;
    // Duplex passes even while the state has it disabled, but like the others it must still be
    // shown.
    bool const alwaysEnabled = member.index == PdCoreDataMemberOf<DtDuplex>::sc_nIndex;
    if (!alwaysEnabled && !uiState.IsEnabled(value)) return false;
    return uiState.IsShown(value);
}
