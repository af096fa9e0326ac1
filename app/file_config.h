#pragma once
// The configuration objects of the store: a wxFileConfig on one file and the cache that shares
// one object per application name, vendor name and scope while accessors on it exist.

#include <wx/fileconf.h>

#include <memory>
#include <string>

#include "config/config_files.h"
#include "config/config_names.h"
#include "util/critical_section.h"
#include "util/shared_pointer.h"

// Scopes as callers pass them: the file lies in the system-wide (0, 2) or the user's (1, 3)
// folder, directly (0, 1) or in a sub-folder named after the application (2, 3).
enum PdConfigScope_e : int {
    PdConfigScope_System = 0,
    PdConfigScope_User = 1,
    PdConfigScope_SystemSubFolder = 2,
    PdConfigScope_UserSubFolder = 3,
};

// The style of a scope (0x21, 0x01, 0x31, 0x11); that of scope 0 for any other value.
unsigned int PdConfigScopeStyle(int scope);

// One configuration file held in memory as a wxFileConfig. Env variables in values are never
// expanded. Flush writes the file when its text changed since it was read or last written, and
// only when the file was found usable.
class PdFileConfig {
public:
    // Reads the file when it is a regular file of bounded size; `usable` allows writing it.
    PdFileConfig(std::string path, unsigned int style, bool usable);
    ~PdFileConfig();
    PdFileConfig(PdFileConfig const&) = delete;
    PdFileConfig& operator=(PdFileConfig const&) = delete;

    // The object; the same one until DeleteEntry removes an entry of the root group or a group.
    wxFileConfig& Config() const { return *m_pConfig; }
    [[nodiscard]] bool Flush();
    // Removes the entry of the current group and the group when it is left empty. wxWidgets 3.2
    // corrupts its line list when the root group loses its last entry after its first line, so
    // the object is read again from its own text after a removal from the root group and after
    // one that removed its group.
    bool DeleteEntry(wxString const& name);

    std::string const& GetFilePath() const { return m_sPath; }
    unsigned int GetStyle() const { return m_nStyle; }
    bool IsUsable() const { return m_bUsable; }

    // Accessors now on the object; the last one takes it out of the cache.
    unsigned long m_nAccessors = 0;

private:
    std::string Text() const;
    void Parse(std::string const& text);

    std::string m_sPath;
    unsigned int m_nStyle;
    bool m_bUsable;
    std::unique_ptr<wxFileConfig> m_pConfig;
    std::string m_sWritten;
};

// The lock of the store: held for every lookup and by every accessor for its whole life.
TvCriticalSection& PdConfigLock();

// The object for the three names from the cache, or a new one after the scope's fallbacks
// (sub-folder dropped, then the user's folder instead of the system-wide one); the last object
// made is kept even when no file was usable.
TvSharedPointer<PdFileConfig> PdGetFileConfig(wxString const& applicationName,
                                              wxString const& vendorName, int scope);

// Takes the object out of the cache (its last accessor went).
void PdReleaseFileConfig(PdFileConfig const* config);

// Objects now in the cache (tests).
std::size_t PdConfigCacheSize();
