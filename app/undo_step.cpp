#include "app/undo_step.h"

#include <cstring>

bool PdIsMemberValueEqual(PdCoreDataMember const& member, PdCoreData const& left,
                          PdCoreData const& right) {
    return PdIsMemberBytesEqual(member, PdGetMemberBytes(left, member),
                                PdGetMemberBytes(right, member));
}

bool PdIsMemberBytesEqual(PdCoreDataMember const& member, unsigned char const* a,
                          unsigned char const* b) {
    if (member.storage != PdStorage_e::T) return std::memcmp(a, b, member.size) == 0;
    for (unsigned long k = 0; k < member.size; ++k) {
        if (a[k] != b[k]) return false;
        if (a[k] == 0) return true;
    }
    return true;
}

// A setting object is its stored bytes: the record is packed and every setting type holds
// nothing but them. The copy is the setting type's own: a text keeps at most N - 1 characters
// and its terminator, so a member without one never equals its saved value.
PdUndoDataFunctor::PdUndoDataFunctor(PdCoreDataMember const& member, PdDataTrait const& setting)
    : m_trait(setting), m_member(member), m_pSaved(std::make_unique<unsigned char[]>(member.size)) {
    auto const* const bytes = reinterpret_cast<unsigned char const*>(&setting);
    if (member.storage == PdStorage_e::T) {
        PdMultiplesDataTrait().copy<char>(reinterpret_cast<char*>(m_pSaved.get()),
                                          reinterpret_cast<char const*>(bytes), member.size);
        return;
    }
    std::memcpy(m_pSaved.get(), bytes, member.size);
}

bool PdUndoDataFunctor::IsValueEqual(PdCoreData const& record) const {
    return PdIsMemberBytesEqual(m_member, m_pSaved.get(), PdGetMemberBytes(record, m_member));
}
