#include "app/file_config.h"

#include <wx/mstream.h>
#include <wx/sstream.h>

#include <map>
#include <tuple>

#include "app/config_files.h"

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
    std::string path = PdConfigFilePath(applicationName, style);
    bool const usable = !path.empty() && PdMakeConfigFileUsable(path, !IsSystemStyle(style));
    return TvSharedPointer<PdFileConfig>(new PdFileConfig(std::move(path), style, usable));
}

// The stream a base class reads while it is made lives as long as the full expression.
template <typename T>
T& Lvalue(T&& object) {
    return object;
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

std::string PdConfigFilePath(wxString const& applicationName, unsigned int style) {
    std::string const folder = IsSystemStyle(style) ? PdSystemConfigFolder() : PdUserConfigFolder();
    if (folder.empty()) return {};
    std::string const name = applicationName.utf8_string();
    if ((style & kPdConfigSubFolder) != 0) return folder + "/" + name + "/Preferences";
    bool const hasExtension = name.find('.', 1) != std::string::npos;
    return folder + "/" + (hasExtension ? name : name + " Preferences");
}

PdFileConfig::PdFileConfig(std::string path, unsigned int style, bool usable)
    : PdFileConfig(Loaded::Read(std::move(path)), style, usable) {}

PdFileConfig::PdFileConfig(Loaded loaded, unsigned int style, bool usable)
    : wxFileConfig(Lvalue(wxMemoryInputStream(loaded.text.data(), loaded.text.size())),
                   wxConvAuto()),
      m_sPath(std::move(loaded.path)),
      m_nStyle(style),
      m_bUsable(usable && loaded.state != PdConfigFileState_e::Refused) {
    SetExpandEnvVars(false);
    m_sWritten = Text();
}

PdFileConfig::Loaded PdFileConfig::Loaded::Read(std::string path) {
    Loaded loaded{std::move(path), {}, PdConfigFileState_e::Missing, std::make_unique<wxLogNull>()};
    if (!loaded.path.empty()) loaded.state = PdReadConfigText(loaded.path, loaded.text);
    return loaded;
}

PdFileConfig::~PdFileConfig() { Flush(); }

std::string PdFileConfig::Text() {
    wxStringOutputStream stream(nullptr, wxConvUTF8);
    Save(stream, wxConvUTF8);
    return stream.GetString().utf8_string();
}

bool PdFileConfig::Flush(bool) {
    std::string text = Text();
    if (text == m_sWritten) return true;
    if (!m_bUsable || !PdWriteConfigText(m_sPath, text, IsSystemStyle(m_nStyle))) return false;
    m_sWritten = std::move(text);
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
    CacheKey const key{applicationName.ToStdWstring(), vendorName.ToStdWstring(), scope};
    if (auto const found = Cache().find(key); found != Cache().end()) return found->second;
    unsigned int style = PdConfigScopeStyle(scope);
    TvSharedPointer<PdFileConfig> config = MakeConfig(applicationName, style);
    if ((style & kPdConfigSubFolder) != 0 && !config->IsUsable()) {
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
    std::erase_if(Cache(), [config](auto const& entry) { return entry.second.Get() == config; });
}

std::size_t PdConfigCacheSize() {
    TvCriticalSectionLocker const lock(PdConfigLock());
    return Cache().size();
}
