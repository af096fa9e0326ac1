#pragma once
// The printer's description of how it authenticates users: its authentication and account-track
// kinds, the external servers to choose from and a relay server's login screen of up to six
// controls. One fixed 20,814-byte block in the processor's byte order, saved whole.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr size_t kPdAuthServerInfoSize = 20814;
inline constexpr size_t kPdAuthMaxControls = 6;
inline constexpr size_t kPdAuthMaxServers = 20;
inline constexpr size_t kPdAuthMaxSelectionOptions = 20;

enum PdAuthControlType_e : uint32_t {
    PdAuthControlType_Text = 1,
    PdAuthControlType_Number = 2,
    PdAuthControlType_Toggle = 3,
    PdAuthControlType_DateTime = 4,
    PdAuthControlType_OtherText = 5,
    PdAuthControlType_Selection = 6,
};

#pragma pack(push, 1)

struct PdAuthDateTime {
    uint16_t year;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    int8_t timeZoneHours;
    int8_t timeZoneMinutes;
};

struct PdAuthSelectionOption {
    char id[17];
    char name[129];
};

// One control of the relay server's login screen. The value area holds the value as its type
// says, followed by the printer's further description of the control.
struct PdAuthServerControl {
    static constexpr size_t kTextSize = 257;       // text: at most 256 bytes
    static constexpr size_t kOtherTextSize = 121;  // other text: at most 120 bytes
    static constexpr size_t kIdSize = 17;          // ids: at most 16 bytes
    static constexpr size_t kOptionCountOffset = 38;
    static constexpr size_t kOptionsOffset = 39;

    uint32_t type;
    uint32_t usage;
    uint32_t editable;
    uint8_t icon;
    char displayName[33];
    char id[17];
    unsigned char value[2959];

    // The text value of a text, other-text or selection control, cut at the type's limit even
    // when the stored bytes lack their terminator.
    std::string TextValue() const;
    void SetTextValue(const std::string& text);
    // The control id, at most 16 bytes.
    std::string Id() const;
    int32_t Number() const;
    void SetNumber(int32_t number);
    PdAuthDateTime DateTime() const;
    void SetDateTime(const PdAuthDateTime& dateTime);
    // The options of a selection, at most as many as the area holds.
    size_t OptionCount() const;
    PdAuthSelectionOption Option(size_t index) const;
};

struct PdAuthServer {
    uint16_t index;
    char name[129];
};

#pragma pack(pop)

static_assert(sizeof(PdAuthDateTime) == 8);
static_assert(sizeof(PdAuthSelectionOption) == 146);
static_assert(sizeof(PdAuthServerControl) == 3022);
static_assert(sizeof(PdAuthServer) == 131);
static_assert(PdAuthServerControl::kOptionsOffset +
                  kPdAuthMaxSelectionOptions * sizeof(PdAuthSelectionOption) ==
              sizeof(PdAuthServerControl::value));

class PdAuthServerInfo {
public:
    using Bytes_t = std::array<unsigned char, kPdAuthServerInfoSize>;

    // Version 1, everything else zero, both flags cleared.
    PdAuthServerInfo();
    // Takes the bytes as they stand, but the last one is always zero.
    PdAuthServerInfo& operator=(const Bytes_t& raw);
    Bytes_t Bytes() const;

    uint64_t Version() const { return m_fields.version; }
    uint32_t AuthenticationType() const { return m_fields.authenticationType; }
    void SetAuthenticationType(uint32_t type) { m_fields.authenticationType = type; }
    uint32_t PublicUse() const { return m_fields.publicUse; }
    void SetPublicUse(uint32_t publicUse) { m_fields.publicUse = publicUse; }
    uint32_t AccountTrackType() const { return m_fields.accountTrackType; }
    void SetAccountTrackType(uint32_t type) { m_fields.accountTrackType = type; }
    uint32_t Renewal() const { return m_fields.renewal; }
    // The screen id, at most 16 bytes even when the stored bytes lack their terminator.
    std::string ScreenId() const;
    void SetScreenId(const std::string& screenId);

    // The stored number of controls, or 0 when it is above six.
    size_t GetControlCount() const;
    // The counts exactly as stored, which bad data may put past the lists.
    uint64_t RawControlCount() const { return m_fields.controlCount; }
    uint64_t RawServerCount() const { return m_fields.serverCount; }
    // Both counts within their lists.
    bool HasWholeLists() const {
        return RawControlCount() <= kPdAuthMaxControls && RawServerCount() <= kPdAuthMaxServers;
    }
    // The stored controls or servers, never more than six controls or twenty servers.
    void GetControls(std::vector<PdAuthServerControl>& controls) const;
    void GetControlPointers(std::vector<PdAuthServerControl*>& controls);
    void GetServers(std::vector<PdAuthServer>& servers) const;
    // Store at most six controls or twenty servers.
    void SetControls(const std::vector<PdAuthServerControl>& controls);
    void SetServers(const std::vector<PdAuthServer>& servers);

    void ClearRenewal();
    // A renewal flag other than the stored one is stored and marks the description changed;
    // changed marks it too.
    void SetRenewal(int renewal, bool changed);
    bool IsChanged() const { return m_bChanged; }
    // The custom screen is about to be fetched: the renewal flag stays.
    void ClearChanged() { m_bChanged = false; }
    bool IsValid() const { return m_bValid; }
    void SetValid(bool valid) { m_bValid = valid; }

private:
    friend void PdResetAuthServerInfo(PdAuthServerInfo* info);

#pragma pack(push, 1)
    struct Fields {
        uint64_t version;
        uint32_t reserved;
        uint32_t authenticationType;
        uint32_t publicUse;
        uint32_t accountTrackType;
        uint32_t renewal;
        char screenId[17];
        uint64_t controlCount;
        PdAuthServerControl controls[kPdAuthMaxControls];
        uint64_t serverCount;
        PdAuthServer servers[kPdAuthMaxServers];
        uint8_t last;
    };
#pragma pack(pop)
    static_assert(sizeof(Fields) == kPdAuthServerInfoSize);

    size_t StoredControlCount() const;
    size_t StoredServerCount() const;

    Fields m_fields;
    bool m_bChanged = false;
    bool m_bValid = false;
};

// Overwrites the stored block with the default one; the flags stay.
void PdResetAuthServerInfo(PdAuthServerInfo* info);
