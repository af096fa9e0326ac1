#pragma once
// The settings record: 27,116 bytes, every member at a fixed offset, packed with no gap. The
// schema word and every multi-byte setting are held big-endian in memory, so the record's bytes
// are also its exchange form and it is copied, stored and sent raw.

#include "core/model/setting_types.h"

template <typename Dt>
struct PdCoreDataMemberOf;  // where the member of setting Dt lies (see the end of this file)

class PdCoreData {
public:
    // The favourite from which the settings were taken. The checksum is held in the
    // processor's byte order.
    struct __attribute__((packed)) FavoriteSettingsData {
        unsigned char m_nIndex;
        unsigned int m_nCrc;
    };

    // Every setting zero; the schema word and favourite data zero too.
    PdCoreData() = default;
    // Byte for byte the source.
    PdCoreData(PdCoreData const& other);
    // Copies all 27,116 bytes unless `other` is this record.
    PdCoreData& operator=(PdCoreData const& other);
    ~PdCoreData() = default;

    // The member of setting Dt.
    template <typename Dt>
    Dt& Member() {
        return this->*PdCoreDataMemberOf<Dt>::kMember;
    }
    template <typename Dt>
    Dt const& Member() const {
        return this->*PdCoreDataMemberOf<Dt>::kMember;
    }

    // The schema word, in the processor's byte order.
    unsigned int CoreDataVersion() const {
        return pd_detail::LoadNetworkValue<unsigned int>(m_nCoreDataVersion);
    }
    void SetCoreDataVersion(unsigned int version) {
        pd_detail::StoreNetworkValue(m_nCoreDataVersion, version);
    }

    FavoriteSettingsData& GetFavoriteSettingsData() { return m_favoriteSettingsData; }
    FavoriteSettingsData const& GetFavoriteSettingsData() const { return m_favoriteSettingsData; }

private:
    template <typename Dt>
    friend struct PdCoreDataMemberOf;
    friend struct PdCoreDataLayout;

    unsigned char m_nCoreDataVersion[4] = {};  // the schema word, big-endian
    FavoriteSettingsData m_favoriteSettingsData = {};
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) Dt##Name m_##Name;
#include "core/model/core_data_members.def"
};

// Sets the favourite data to "no favourite": index 0, checksum 0xFFFFFFFF.
void PdGetCoreDefaults(PdCoreData::FavoriteSettingsData& data);

#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy)        \
    template <>                                                                 \
    struct PdCoreDataMemberOf<Dt##Name> {                                       \
        static constexpr Dt##Name PdCoreData::*kMember = &PdCoreData::m_##Name; \
        static constexpr unsigned sc_nIndex = Index;                            \
    };
#include "core/model/core_data_members.def"
