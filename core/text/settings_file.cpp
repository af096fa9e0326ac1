/*
 * Turns a settings record and a print dialog platform record into one Base64 text and back.
 * Writing builds Name=Value lines with AppendSettingsFileEntry, holding both records as
 * hexadecimal, and encodes the result as a whole. Reading undoes these layers in reverse: size
 * check, Base64, entry lookup by name, hexadecimal, then import over a record of defaults. A fault
 * in the version entry or in the record's hexadecimal refuses the whole file, while a fault in the
 * platform entry only leaves that part absent.
 */
#include "core/text/settings_file.h"

#include <algorithm>
#include <cstring>

#include "core/model/defaults.h"
#include "core/model/setting_values.h"
#include "core/serial/core_data_description.h"
#include "core/serial/core_data_version_string.h"
#include "core/text/core_data_text.h"
#include "util/base64.h"
#include "util/hex.h"

namespace {

// Reading asks only that this entry has a value, so a file that says 7 is accepted as readily as
// the 2 written here.
constexpr char kVersionName[] = "SavedSettingsVersionNumber";
constexpr char kVersion[] = "2";
constexpr char kCoreDataName[] = "CoreData";
constexpr char kPlatformName[] = "Platform";
// The value files carry on every system, so that they move between them.
constexpr char kPlatform[] = "OSX";
constexpr char kPlatformDataName[] = "PlatformData";
// The feature range of the custom paper sizes, in micrometres.
constexpr unsigned kMaxCustomSize = 600000000;

// Whether the bytes up to their first NUL are valid UTF-8 and a NUL comes within them.
bool IsTerminatedUtf8(char const* text, std::size_t size) {
    std::size_t k = 0;
    while (k < size && text[k] != 0) {
        auto const lead = static_cast<unsigned char>(text[k]);
        // The high bits of the lead byte give the sequence length: 0xC3 >> 5 is 6, so two bytes; a
        // stray continuation byte such as 0x80 fits no row and gives 0.
        std::size_t const length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // Refuses a sequence cut off by the end of the field before the loop below could read past
        // it: with size 4, a two-byte lead at k = 3 gives 5 > 4.
        if (length == 0 || k + length > size) return false;
        for (std::size_t c = 1; c < length; ++c)
            if ((static_cast<unsigned char>(text[k + c]) & 0xC0) != 0x80) return false;
        k += length;
    }
    return k < size;
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Screens fields that arrive as raw bytes from the file, where the copy itself checks nothing.
bool IsPlausible(PdPlatformData const& data) {
    return data.m_PageSize.Val() <= PdNumberOf(kNoPageSize) &&
           data.m_InputSlot.Val() < PdNumberOf(kNoInputSlot) &&
           data.m_Orientation.Val() < PdNumberOf(kNoOrientation) &&
           data.m_CustomPageSizeWidth.Val() <= kMaxCustomSize &&
           data.m_CustomPageSizeHeight.Val() <= kMaxCustomSize &&
           IsTerminatedUtf8(data.m_PageSizeName.Val(), DtPageSizeName::kSize);
}

std::optional<PdPlatformData> ReadPlatform(std::string const& text) {
    if (FindSettingsFileEntry(text, kPlatformName) != kPlatform) return std::nullopt;
    std::string const hex = FindSettingsFileEntry(text, kPlatformDataName);
    // The record is 141 bytes, so 282 digits pass, and 283 do too: the buffer holds 141 bytes and
    // the last digit is left over.
    if (hex.size() != 2 * sizeof(PdPlatformData) && hex.size() != 2 * sizeof(PdPlatformData) + 1)
        return std::nullopt;
    PdPlatformData data;
    unsigned char bytes[sizeof(PdPlatformData)] = {};
    if (TvConvertFromHexString(hex, bytes, sizeof bytes) < sizeof bytes) return std::nullopt;
    std::memcpy(static_cast<void*>(&data), bytes, sizeof bytes);
    if (!IsPlausible(data)) return std::nullopt;
    return data;
}

}  // namespace

void AppendSettingsFileEntry(std::string& text, std::string const& name, std::string const& value) {
    text += name;
    text += '=';
    text += value;
    text += '\n';
}

std::string FindSettingsFileEntry(std::string const& text, std::string const& name) {
    std::string const key = name + "=";
    for (std::size_t at = 0; at < text.size();) {
        std::size_t const end = text.find('\n', at);
        // A last line without its line feed counts as absent, even when its name matches.
        if (end == std::string::npos) return {};
        // The second condition keeps the length below from wrapping should the name itself contain
        // a line feed.
        if (text.compare(at, key.size(), key) == 0 && at + key.size() <= end)
            return text.substr(at + key.size(), end - at - key.size());
        at = end + 1;
    }
    return {};
}

std::string PdWriteSettingsFile(PdCoreData const& record, PdPlatformData const& platform) {
    std::string const recordText = ExportCoreDataAsTextForStorage(record);
    std::string text;
    AppendSettingsFileEntry(text, kVersionName, kVersion);
    AppendSettingsFileEntry(text, "CoreDataVersion", GetCoreDataVersionString());
    AppendSettingsFileEntry(text, "CoreDataDescription", GetCoreDataDescription());
    AppendSettingsFileEntry(text, kCoreDataName,
                            TvConvertToHexString(recordText.data(), recordText.size()));
    AppendSettingsFileEntry(text, kPlatformName, kPlatform);
    AppendSettingsFileEntry(
        text, kPlatformDataName,
        TvConvertToHexString(reinterpret_cast<unsigned char const*>(&platform), sizeof platform));
    return TvBase64Encode(text);
}

std::optional<PdSettingsFileContent> PdReadSettingsFile(std::string const& bytes) {
    if (bytes.empty() || bytes.size() > kPdMaxSettingsFileSize) return std::nullopt;
    // The file is text: what follows a NUL byte is not part of it.
    std::string const base64 = bytes.substr(0, bytes.find('\0'));
    std::string text;
    if (!TvBase64Decode(base64, text) || text.empty()) return std::nullopt;
    if (FindSettingsFileEntry(text, kVersionName).empty()) return std::nullopt;
    std::string const hex = FindSettingsFileEntry(text, kCoreDataName);
    // Checked in full before converting, because the converted count is not looked at below.
    if (hex.empty() || hex.size() % 2 != 0 || !std::all_of(hex.begin(), hex.end(), IsHexDigit))
        return std::nullopt;
    std::string recordText(hex.size() / 2, '\0');
    TvConvertFromHexString(hex, reinterpret_cast<unsigned char*>(recordText.data()),
                           recordText.size());
    // Cuts the text at its first decoded NUL: 41004200 is read as "A".
    recordText.resize(std::strlen(recordText.c_str()));
    PdSettingsFileContent content{PdGetCoreDefaults(), ReadPlatform(text)};
    // The load does not examine the import.
    (void)ImportCoreDataFromText(recordText, content.record);
    return content;
}
