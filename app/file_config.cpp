/*
 * Opens wxFileConfig objects on configuration files, shares them through one map and writes their
 * changes back. PdGetFileConfig looks its key up under the store's lock and, when nothing is
 * found, tries the scope's file and then the fallbacks through MakeConfig. An object works in
 * memory and compares its whole text with the text last written to decide whether Flush has to
 * write. PdReleaseFileConfig drops the map's reference; when that was the last one, the destructor
 * flushes.
 */
#include "app/file_config.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>

#include <map>
#include <tuple>

#include "config/config_files.h"

namespace {

using CacheKey = std::tuple<std::wstring, std::wstring, int>;

std::map<CacheKey, TvSharedPointer<PdFileConfig>>& Cache() {
    static std::map<CacheKey, TvSharedPointer<PdFileConfig>> s_cache;
    return s_cache;
}

bool IsSystemStyle(unsigned int style) { return (style & kPdConfigSystemFolder) != 0; }

// A file the user's folder may hold is made when missing; the system-wide folder is never
// created or opened up.
TvSharedPointer<PdFileConfig> MakeConfig(wxString const& applicationName, unsigned int style) {
    std::string path = PdConfigFilePath(applicationName.utf8_string(), style);
    bool const usable = !path.empty() && PdMakeConfigFileUsable(path, !IsSystemStyle(style));
    return TvSharedPointer<PdFileConfig>(new PdFileConfig(std::move(path), style, usable));
}

}  // namespace

unsigned int PdConfigScopeStyle(int scope) {
    switch (scope) {
        case PdConfigScope_User:
            return kPdConfigLocalFile;
        case PdConfigScope_SystemSubFolder:
            return kPdConfigLocalFile | kPdConfigSubFolder | kPdConfigSystemFolder;
        case PdConfigScope_UserSubFolder:
            return kPdConfigLocalFile | kPdConfigSubFolder;
        default:
            return kPdConfigLocalFile | kPdConfigSystemFolder;
    }
}

PdFileConfig::PdFileConfig(std::string path, unsigned int style, bool usable)
    : m_sPath(std::move(path)), m_nStyle(style), m_bUsable(usable) {
    std::string text;
    if (!m_sPath.empty() && PdReadConfigText(m_sPath, text) == PdConfigFileState_e::Refused)
        m_bUsable = false;
    Parse(text);
    // The baseline is the parsed text saved again, not the file's own bytes, so a layout that
    // wxFileConfig changes on saving does not count as a change.
    m_sWritten = Text();
}

// A destructor has no one to tell of a write that failed.
PdFileConfig::~PdFileConfig() { (void)Flush(); }

// A damaged file is read as far as it goes, without messages.
void PdFileConfig::Parse(std::string const& text) {
    wxLogNull const quiet;
    wxMemoryInputStream stream(text.data(), text.size());
    // A new object is made here, so references taken from Config() before end, and the expansion
    // of variables has to be switched off again below.
    m_pConfig = std::make_unique<wxFileConfig>(stream, wxConvAuto());
    m_pConfig->SetExpandEnvVars(false);
}

std::string PdFileConfig::Text() const {
    wxStringOutputStream stream(nullptr, wxConvUTF8);
    m_pConfig->Save(stream, wxConvUTF8);
    return stream.GetString().utf8_string();
}

bool PdFileConfig::Flush() {
    std::string text = Text();
    if (text == m_sWritten) return true;
    if (!m_bUsable || !PdWriteConfigText(m_sPath, text, IsSystemStyle(m_nStyle))) return false;
    // The baseline moves only after a write that succeeded, so a failed one is tried again at the
    // next Flush or by the destructor.
    m_sWritten = std::move(text);
    return true;
}

bool PdFileConfig::DeleteEntry(wxString const& name) {
    // Taken before the removal, because wxFileConfig steps to the parent group when it deletes the
    // emptied one.
    wxString const path = m_pConfig->GetPath();
    if (!m_pConfig->DeleteEntry(name, true)) return false;
    // Reading the text again costs the whole file: a list of many entries, removed one by one,
    // is read once, when its group goes.
    bool const root = path.empty() || path == "/";
    if (!root && m_pConfig->HasGroup(path)) return true;
    Parse(Text());
    // The new object starts at the root. SetPath would create a missing group, so the old path is
    // restored only where the group still exists.
    if (m_pConfig->HasGroup(path)) m_pConfig->SetPath(path);
    return true;
}

TvCriticalSection& PdConfigLock() {
    static long volatile s_nWord = 0;
    static TvCriticalSection s_section(&s_nWord);
    return s_section;
}

TvSharedPointer<PdFileConfig> PdGetFileConfig(wxString const& applicationName,
                                              wxString const& vendorName, int scope) {
    TvCriticalSectionLocker const lock(PdConfigLock());
    // The scope is kept as asked for, so an object reached by a fallback is found again without
    // trying the files anew.
    CacheKey const key{applicationName.ToStdWstring(), vendorName.ToStdWstring(), scope};
    if (auto const found = Cache().find(key); found != Cache().end()) return found->second;
    unsigned int style = PdConfigScopeStyle(scope);
    TvSharedPointer<PdFileConfig> config = MakeConfig(applicationName, style);
    if ((style & kPdConfigSubFolder) != 0 && !config->IsUsable()) {
        // The mask drops the sub-folder bit 0x10 and keeps the folder: 0x31 becomes 0x21 and 0x11
        // becomes 0x01. The style follows only when that file is usable.
        config = MakeConfig(applicationName, style & 0x21u);
        if (config->IsUsable()) style &= 0x21u;
    }
    if (IsSystemStyle(style) && !config->IsUsable()) {
        config = MakeConfig(applicationName, style & ~kPdConfigSystemFolder);
        if (config->IsUsable()) style &= ~kPdConfigSystemFolder;
    }
    if ((style & kPdConfigSubFolder) != 0 && !config->IsUsable())
        config = MakeConfig(applicationName, style & ~kPdConfigSubFolder);
    Cache().emplace(key, config);
    return config;
}

void PdReleaseFileConfig(PdFileConfig const* config) {
    TvCriticalSectionLocker const lock(PdConfigLock());
    // Matched by address, since the caller passes no key; an object that is not in the map removes
    // nothing.
    std::erase_if(Cache(), [config](auto const& entry) { return entry.second.Get() == config; });
}

std::size_t PdConfigCacheSize() {
    TvCriticalSectionLocker const lock(PdConfigLock());
    return Cache().size();
}
