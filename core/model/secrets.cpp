/*
 * Walks the member table and handles the members whose policy is Secret, so marking a setting
 * there is enough to include it. BlankSecret alone defines what blank means, and both
 * PdRestoreSecrets and PdSecretIsBlank detect a blank login by blanking a scratch copy and
 * comparing.
 */
#include "core/model/secrets.h"

#include <cstring>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/relay_server_settings.h"

namespace {

void BlankLoginValues(unsigned char* block, unsigned long size) {
    std::vector<PdAuthServerControl> controls;
    const bool bRead = PdDecodeRelayServerSettings(block, size, controls);
    // Clears the block between decoding and encoding, so no old value survives in bytes the
    // encoder leaves alone, and an unreadable block ends up all zero.
    std::memset(block, 0, size);
    if (!bRead) return;
    for (PdAuthServerControl& control : controls)
        std::memset(control.value, 0, sizeof control.value);
    // A failed encode may have written part of the block, so it is cleared again.
    if (!PdEncodeRelayServerSettings(controls, block, size)) std::memset(block, 0, size);
}

// The secret's bytes as storage gets them.
void BlankSecret(PdCoreDataMember const& member, unsigned char* bytes) {
    if (member.storage == PdStorage_e::B) {
        BlankLoginValues(bytes, member.size);
    } else {
        std::memset(bytes, 0, member.size);
    }
}

}  // namespace

// Overwrites without looking at what `to` holds, unlike PdRestoreSecrets.
void PdCopySecrets(PdCoreData const& from, PdCoreData& to) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret != PdSecretPolicy_e::Secret) continue;
        std::memcpy(PdGetMemberBytes(to, member), PdGetMemberBytes(from, member), member.size);
    }
}

void PdRestoreSecrets(PdCoreData const& inUse, PdCoreData& readBack) {
    std::vector<unsigned char> blank;
    for (PdCoreDataMember const& member : PdGetCoreDataMembers()) {
        if (member.policy.secret != PdSecretPolicy_e::Secret) continue;
        unsigned char* bytes = PdGetMemberBytes(readBack, member);
        blank.assign(bytes, bytes + member.size);
        BlankSecret(member, blank.data());
        // Comparing with zeros would not do, since a blank login keeps its controls' types and
        // ids.
        if (std::memcmp(bytes, blank.data(), member.size) == 0)
            std::memcpy(bytes, PdGetMemberBytes(inUse, member), member.size);
    }
}

void PdBlankSecrets(PdCoreData& record) {
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (member.policy.secret == PdSecretPolicy_e::Secret)
            BlankSecret(member, PdGetMemberBytes(record, member));
}

bool PdSecretIsBlank(PdCoreData const& record, PdCoreDataMember const& member) {
    unsigned char const* const bytes = PdGetMemberBytes(record, member);
    // A text is what lies before its end.
    if (member.storage == PdStorage_e::T) return bytes[0] == 0;
    std::vector<unsigned char> blank(bytes, bytes + member.size);
    BlankSecret(member, blank.data());
    return std::memcmp(bytes, blank.data(), member.size) == 0;
}
