#pragma once
// The configuration store's accessor: one group of a configuration file, held locked while any
// copy of the accessor exists. Keys are given as a table entry (group and key patterns whose
// "%%%" takes an index) and two indexes; kPdNoConfigIndex where a pattern has no placeholder.
//
//   TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
//   if (config.Get() != nullptr)
//       config->Write(wxString("x"), gc_pdApplicationConfigKeys[PdAppConfigKey_SnmpContextName],
//                     kPdNoConfigIndex, kPdNoConfigIndex, true);
//
// An empty pointer means no configuration: callers keep their defaults. Data reaches the disk
// when the last copy of the last accessor on a file goes.

#include <wx/string.h>

#include <string>
#include <type_traits>
#include <vector>

#include "app/config_keys.h"
#include "app/file_config.h"
#include "util/critical_section.h"
#include "util/shared_pointer.h"

inline constexpr unsigned long kPdNoConfigIndex = static_cast<unsigned long>(-1);

// Storage flags of the starter: 1 the user's folder, 2 the system-wide folder, 4 a sub-folder.
enum : unsigned int {
    kPdStorageUser = 1,
    kPdStorageSystem = 2,
    kPdStorageSubFolder = 4,
};

class PdConfigFile {
public:
    // Locks the store and makes `groupPath` the object's current path.
    PdConfigFile(TvSharedPointer<PdFileConfig> const& config, wxString const& groupPath);
    // Writes the file, takes an object no other accessor uses out of the cache, unlocks.
    ~PdConfigFile();
    PdConfigFile(PdConfigFile const&) = delete;
    PdConfigFile& operator=(PdConfigFile const&) = delete;

    // The raw object, for keys that their user names and decodes itself; valid until the next
    // DeleteEntry.
    wxConfigBase* GetConfigBase() const { return &m_config->Config(); }
    wxString const& GetGroupPath() const { return m_groupPath; }

    // Texts; with `base64` stored as the Base64 of their UTF-8 bytes. Reading with `base64`
    // gives the empty text for a value that does not decode to valid UTF-8.
    void Write(wxString const& value, PdConfigKey const& key, unsigned long groupIndex,
               unsigned long keyIndex, bool base64);
    void Write(std::string const& utf8, PdConfigKey const& key, unsigned long groupIndex,
               unsigned long keyIndex, bool base64);
    wxString Read(wxString const& defaultValue, PdConfigKey const& key, unsigned long groupIndex,
                  unsigned long keyIndex, bool base64) const;

    // Numbers as decimal text. A stored value or the default reads back as its low 32 bits
    // taken unsigned; a value that does not parse gives the default.
    void Write(long value, PdConfigKey const& key, unsigned long groupIndex,
               unsigned long keyIndex);
    long Read(long defaultValue, PdConfigKey const& key, unsigned long groupIndex,
              unsigned long keyIndex) const;
    void Write(bool value, PdConfigKey const& key, unsigned long groupIndex,
               unsigned long keyIndex);
    [[nodiscard]] bool Read(bool defaultValue, PdConfigKey const& key, unsigned long groupIndex,
                            unsigned long keyIndex) const;
    // A stored number outside the type's range gives the default.
    void Write(unsigned int value, PdConfigKey const& key, unsigned long groupIndex,
               unsigned long keyIndex);
    unsigned int Read(unsigned int defaultValue, PdConfigKey const& key, unsigned long groupIndex,
                      unsigned long keyIndex) const;
    void Write(unsigned char value, PdConfigKey const& key, unsigned long groupIndex,
               unsigned long keyIndex);
    unsigned char Read(unsigned char defaultValue, PdConfigKey const& key, unsigned long groupIndex,
                       unsigned long keyIndex) const;
    template <typename E>
    requires std::is_enum_v<E>
    void Write(E value, PdConfigKey const& key, unsigned long groupIndex, unsigned long keyIndex) {
        Write(static_cast<long>(value), key, groupIndex, keyIndex);
    }
    // A character pointer would silently pick the bool forms.
    template <typename C>
    requires std::is_same_v<C, char> || std::is_same_v<C, wchar_t>
    void Write(C const*, PdConfigKey const&, unsigned long, unsigned long, bool) = delete;
    template <typename C>
    requires std::is_same_v<C, char> || std::is_same_v<C, wchar_t>
    void Write(C const*, PdConfigKey const&, unsigned long, unsigned long) = delete;
    template <typename C>
    requires std::is_same_v<C, char> || std::is_same_v<C, wchar_t> wxString
    Read(C const*, PdConfigKey const&, unsigned long, unsigned long, bool)
    const = delete;
    template <typename C>
    requires std::is_same_v<C, char> || std::is_same_v<C, wchar_t>
    [[nodiscard]] bool Read(C const*, PdConfigKey const&, unsigned long,
                            unsigned long) const = delete;

    // Removes the entry and a group it leaves empty; whether there was one.
    bool DeleteEntry(PdConfigKey const& key, unsigned long groupIndex, unsigned long keyIndex);
    // Whether a group or an entry of the name exists.
    bool HasEntry(PdConfigKey const& key, unsigned long groupIndex, unsigned long keyIndex) const;
    // The indexes of the entries that exist for a key pattern with "%%%", in no set order.
    std::vector<unsigned long> FindEntryIndexes(PdConfigKey const& key,
                                                unsigned long groupIndex) const;

private:
    // Runs `action` with the key's name while the object's path is the key's group.
    template <typename F>
    bool AtKey(PdConfigKey const& key, unsigned long groupIndex, unsigned long keyIndex, bool write,
               F action) const;
    template <typename T>
    T ReadAs(T defaultValue, PdConfigKey const& key, unsigned long groupIndex,
             unsigned long keyIndex) const;
    [[nodiscard]] bool ReadRaw(PdConfigKey const& key, unsigned long groupIndex,
                               unsigned long keyIndex, wxString& text) const;

    TvSharedPointer<TvCriticalSectionLocker> m_lock;
    TvSharedPointer<PdFileConfig> m_config;
    wxString m_groupPath;
};

// The kinds of group PdGetConfigFile opens.
inline constexpr int kPdPrinterConfigGroup = 0;
inline constexpr int kPdGlobalConfigGroup = 1;

// The accessor of a printer's group (kind 0) or of the global group (kind 1). Kind 0 needs a
// printer id or a base group, else there is no configuration; its group is the base group, "/"
// and the printer id with "_" doubled and "/" turned into "_". The storage flags choose the
// scope; kind 1, and a missing or unusable name, take the built-in names in the user's folder.
TvSharedPointer<PdConfigFile> PdGetConfigFile(wxString const& printerId, int kind,
                                              wxString const& applicationName,
                                              wxString const& vendorName, wxString const& baseGroup,
                                              unsigned int storageFlags);

// The scope the storage flags choose.
int PdConfigScopeFromStorageFlags(unsigned int storageFlags);
