#include "app/config_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "util/base64.h"

namespace {

wxString Fill(wchar_t const* pattern, unsigned long index) {
    wxString text(pattern != nullptr ? pattern : L"");
    text.Replace(L"%%%", wxString::Format(L"%lu", index));
    return text;
}

std::string Utf8(wxString const& text) { return text.utf8_string(); }

// Empty for a text that does not decode, decodes to nothing, or is not UTF-8.
wxString DecodeBase64(wxString const& text) {
    std::string const encoded = Utf8(text);
    if (encoded.empty()) return {};
    std::size_t length = 0;
    if (!TvBase64Decode(encoded, nullptr, 0, &length) || length == 0) return {};
    std::vector<unsigned char> bytes(length);
    if (!TvBase64Decode(encoded, bytes.data(), bytes.size(), &length) || length == 0) return {};
    return wxString::FromUTF8(reinterpret_cast<char const*>(bytes.data()), length);
}

wxString EncodeBase64(std::string const& utf8) {
    if (utf8.empty()) return {};
    return wxString::FromUTF8(TvBase64Encode(utf8));
}

long Low32(long value) { return static_cast<long>(static_cast<std::uint32_t>(value)); }

// The typed forms pass numbers through the nearest integer of a floating-point value; whole
// numbers in range stay as they are.
template <typename T>
bool ToType(long value, T& result) {
    double const rounded = std::round(static_cast<double>(value));
    if (rounded < 0 || rounded > static_cast<double>(std::numeric_limits<T>::max())) return false;
    result = static_cast<T>(rounded);
    return true;
}

}  // namespace

int PdConfigScopeFromStorageFlags(unsigned int flags) {
    bool const user = (flags & kPdStorageUser) != 0;
    bool const system = (flags & kPdStorageSystem) != 0;
    bool const subFolder = (flags & kPdStorageSubFolder) != 0;
    if (system && subFolder) return PdConfigScope_SystemSubFolder;
    if (user && subFolder) return PdConfigScope_UserSubFolder;
    if (system) return PdConfigScope_System;
    if (user) return PdConfigScope_User;
    return PdConfigScope_System;
}

PdConfigFile::PdConfigFile(TvSharedPointer<PdFileConfig> const& config, wxString const& groupPath)
    : m_lock(new TvCriticalSectionLocker(PdConfigLock())),
      m_config(config),
      m_groupPath(groupPath) {
    ++m_config->m_nAccessors;
    m_config->Config().SetPath(m_groupPath);
}

PdConfigFile::~PdConfigFile() {
    (void)m_config->Flush();  // a destructor has no one to tell
    if (--m_config->m_nAccessors == 0) PdReleaseFileConfig(m_config.Get());
    m_config = TvSharedPointer<PdFileConfig>();
}

// Entering a group makes it, so only writes enter a group that does not exist.
template <typename F>
bool PdConfigFile::AtKey(PdConfigKey const& key, unsigned long groupIndex, unsigned long keyIndex,
                         bool write, F action) const {
    wxString saved = m_config->Config().GetPath();
    if (saved.empty()) saved = m_groupPath;
    wxString const group = m_groupPath + Fill(key.group, groupIndex);
    if (!write && !m_config->Config().HasGroup(group)) return false;
    m_config->Config().SetPath(group);
    bool const result = action(Fill(key.key, keyIndex));
    m_config->Config().SetPath(saved);
    return result;
}

bool PdConfigFile::ReadRaw(PdConfigKey const& key, unsigned long groupIndex, unsigned long keyIndex,
                           wxString& text) const {
    return AtKey(key, groupIndex, keyIndex, false, [&](wxString const& name) {
        return m_config->Config().HasEntry(name) && m_config->Config().Read(name, &text);
    });
}

void PdConfigFile::Write(wxString const& value, PdConfigKey const& key, unsigned long groupIndex,
                         unsigned long keyIndex, bool base64) {
    wxString const stored = base64 ? EncodeBase64(Utf8(value)) : value;
    AtKey(key, groupIndex, keyIndex, true,
          [&](wxString const& name) { return m_config->Config().Write(name, stored); });
}

void PdConfigFile::Write(std::string const& utf8, PdConfigKey const& key, unsigned long groupIndex,
                         unsigned long keyIndex, bool base64) {
    Write(wxString::FromUTF8(utf8), key, groupIndex, keyIndex, base64);
}

wxString PdConfigFile::Read(wxString const& defaultValue, PdConfigKey const& key,
                            unsigned long groupIndex, unsigned long keyIndex, bool base64) const {
    wxString text;
    if (!ReadRaw(key, groupIndex, keyIndex, text))
        text = base64 ? EncodeBase64(Utf8(defaultValue)) : defaultValue;
    return base64 ? DecodeBase64(text) : text;
}

void PdConfigFile::Write(long value, PdConfigKey const& key, unsigned long groupIndex,
                         unsigned long keyIndex) {
    char digits[24];
    auto const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    wxString const text = wxString::FromAscii(digits, static_cast<std::size_t>(end - digits));
    AtKey(key, groupIndex, keyIndex, true,
          [&](wxString const& name) { return m_config->Config().Write(name, text); });
}

long PdConfigFile::Read(long defaultValue, PdConfigKey const& key, unsigned long groupIndex,
                        unsigned long keyIndex) const {
    wxString text;
    if (!ReadRaw(key, groupIndex, keyIndex, text)) return Low32(defaultValue);
    std::string const digits = Utf8(text);
    long value = 0;
    auto const [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return Low32(defaultValue);
    return Low32(value);
}

void PdConfigFile::Write(bool value, PdConfigKey const& key, unsigned long groupIndex,
                         unsigned long keyIndex) {
    Write(value ? 1L : 0L, key, groupIndex, keyIndex);
}

bool PdConfigFile::Read(bool defaultValue, PdConfigKey const& key, unsigned long groupIndex,
                        unsigned long keyIndex) const {
    return Read(defaultValue ? 1L : 0L, key, groupIndex, keyIndex) != 0;
}

template <typename T>
T PdConfigFile::ReadAs(T defaultValue, PdConfigKey const& key, unsigned long groupIndex,
                       unsigned long keyIndex) const {
    T result = defaultValue;
    ToType(Read(static_cast<long>(defaultValue), key, groupIndex, keyIndex), result);
    return result;
}

void PdConfigFile::Write(unsigned int value, PdConfigKey const& key, unsigned long groupIndex,
                         unsigned long keyIndex) {
    Write(static_cast<long>(value), key, groupIndex, keyIndex);
}

unsigned int PdConfigFile::Read(unsigned int defaultValue, PdConfigKey const& key,
                                unsigned long groupIndex, unsigned long keyIndex) const {
    return ReadAs(defaultValue, key, groupIndex, keyIndex);
}

void PdConfigFile::Write(unsigned char value, PdConfigKey const& key, unsigned long groupIndex,
                         unsigned long keyIndex) {
    Write(static_cast<long>(value), key, groupIndex, keyIndex);
}

unsigned char PdConfigFile::Read(unsigned char defaultValue, PdConfigKey const& key,
                                 unsigned long groupIndex, unsigned long keyIndex) const {
    return ReadAs(defaultValue, key, groupIndex, keyIndex);
}

bool PdConfigFile::DeleteEntry(PdConfigKey const& key, unsigned long groupIndex,
                               unsigned long keyIndex) {
    return AtKey(key, groupIndex, keyIndex, false,
                 [&](wxString const& name) { return m_config->DeleteEntry(name); });
}

std::vector<unsigned long> PdConfigFile::FindEntryIndexes(PdConfigKey const& key,
                                                          unsigned long groupIndex) const {
    std::vector<unsigned long> indexes;
    wxString const pattern(key.key != nullptr ? key.key : L"");
    int const at = pattern.Find(L"%%%");
    if (at == wxNOT_FOUND) return indexes;
    wxString const prefix = pattern.Left(static_cast<std::size_t>(at));
    wxString const suffix = pattern.Mid(static_cast<std::size_t>(at) + 3);
    AtKey(key, groupIndex, kPdNoConfigIndex, false, [&](wxString const&) {
        wxConfigBase& base = m_config->Config();
        wxString name;
        long cookie = 0;
        for (bool more = base.GetFirstEntry(name, cookie); more;
             more = base.GetNextEntry(name, cookie)) {
            wxString digits;
            if (!name.StartsWith(prefix, &digits) || !digits.EndsWith(suffix, &digits)) continue;
            unsigned long index = 0;
            // Only the form Fill writes: no sign, no leading zero.
            if (!digits.ToULong(&index) || Fill(key.key, index) != name) continue;
            indexes.push_back(index);
        }
        return true;
    });
    return indexes;
}

bool PdConfigFile::HasEntry(PdConfigKey const& key, unsigned long groupIndex,
                            unsigned long keyIndex) const {
    return AtKey(key, groupIndex, keyIndex, false,
                 [&](wxString const& name) { return m_config->Config().Exists(name); });
}
