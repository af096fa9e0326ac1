// Any bytes become installed options (the first 27 bytes, any values), the parameters (the
// next eight bytes: plug-in flag, capability known, the printer's public-use flag and
// account-track type, the three preferences; any codes) and a record (the rest, cut or
// zero-padded, with the current schema word, then verified). The UI state must keep its lists
// sound (one entry per setting and list, no value twice, no setting whole in the enable and
// the disable list, or the show and the hide list, at once) and leave the record as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>

#include "core/model/auth_server_info.h"
#include "core/model/core_data.h"
#include "core/model/schema_checksum.h"
#include "core/model/verify.h"
#include "core/uistate/ui_state.h"

namespace {

void CheckList(std::list<PdUiStateEntry> const& list) {
    std::set<PdDataTrait const*> settings;
    for (PdUiStateEntry const& entry : list) {
        if (!settings.insert(&entry.setting.Trait()).second) std::abort();
        std::set<unsigned long> const values(entry.values.begin(), entry.values.end());
        if (values.size() != entry.values.size()) std::abort();
    }
}

void CheckNotWholeInBoth(std::list<PdUiStateEntry> const& off, PdUiState const& state,
                         bool (PdUiState::*isOn)(PdDataTrait const&) const) {
    for (PdUiStateEntry const& entry : off)
        if (entry.values.empty() && !(state.*isOn)(entry.setting.Trait())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
    PdInstallableOptions options;
    size_t const optionBytes = sizeof options < size ? sizeof options : size;
    std::memcpy(static_cast<void*>(&options), data, optionBytes);
    data += optionBytes;
    size -= optionBytes;
    unsigned char bytes[8] = {};
    size_t const paramBytes = sizeof bytes < size ? sizeof bytes : size;
    std::memcpy(bytes, data, paramBytes);
    data += paramBytes;
    size -= paramBytes;
    PdAuthServerInfo capability;
    capability.SetPublicUse(bytes[2]);
    capability.SetAccountTrackType(bytes[3]);
    PdUiStateParams params;
    params.bPlugInMode = (bytes[0] & 1) != 0;
    params.nCapabilityKnown = bytes[1];
    params.pAuthenticationCapability = (bytes[0] & 2) != 0 ? &capability : nullptr;
    params.nAllowChangeUserName = bytes[4];
    params.nAllowChangePassword = bytes[5];
    params.nSecurePrintPasswordDialog = bytes[6];
    PdCoreData record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    std::memcpy(static_cast<void*>(&record), data, size < sizeof record ? size : sizeof record);
    record.SetCoreDataVersion(PdGetCoreDataVersion());
    (void)VerifyCoreDataEx(record, nullptr);  // any input, repaired

    PdCoreData const before = record;
    PdUiState state;
    state.Update(record, options, &params);
    // The rules only read the record.
    if (std::memcmp(&before, &record, sizeof record) != 0) std::abort();
    for (auto const* list : {&state.GetEnableList(), &state.GetDisableList(), &state.GetShowList(),
                             &state.GetHideList()})
        CheckList(*list);
    CheckNotWholeInBoth(state.GetEnableList(), state, &PdUiState::IsEnabled);
    CheckNotWholeInBoth(state.GetShowList(), state, &PdUiState::IsShown);
    return 0;
}
