#include "core/uistate/trait_has_value.h"

#include "core/model/core_data_members.h"

bool PdTraitHasValue(PdDataTraitReference const& setting, PdCoreData const& record,
                     unsigned char value) {
    PdCoreDataMember const* member = PdFindCoreDataMember(record, setting.Trait());
    if (member == nullptr) return false;
    unsigned char const* bytes = PdGetMemberBytes(record, *member);
    // The record stores numbers big-endian; a wider value equals the byte only when its
    // higher bytes are zero.
    switch (member->storage) {
        case PdStorage_e::E8:
            return bytes[0] == value;
        case PdStorage_e::E16:
            return bytes[0] == 0 && bytes[1] == value;
        case PdStorage_e::E32:
            return bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == value;
        default:
            return false;
    }
}
