#include "wxUI/resources/embedded_resources.h"

#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>

#include <memory>

#include "wxUI/resources/embedded_files.h"

namespace {

// A memory file that opens proves a memory handler is installed; only otherwise is one added.
void EnsureMemoryFileSystem() {
    wxMemoryFSHandler::AddFile("XRC/dummy_file", wxString("dummy one"));
    wxFileSystem fileSystem;
    std::unique_ptr<wxFSFile> file(fileSystem.OpenFile("memory:XRC/dummy_file"));
    const bool opened = file != nullptr;
    file.reset();
    wxMemoryFSHandler::RemoveFile("XRC/dummy_file");
    if (!opened) wxFileSystem::AddHandler(new wxMemoryFSHandler);
}

// Whether the bundle's document is in the memory file system already. Tests set up the
// settings' resources beside the panels' pictures alone, and each file added again would bring
// a complaint of the toolkit, in which a real one would drown.
bool IsRegistered(PdEmbeddedFile const& document) {
    wxFileSystem fileSystem;
    return std::unique_ptr<wxFSFile>(
               fileSystem.OpenFile(wxString("memory:XRC/") + document.name)) != nullptr;
}

void RegisterBundle(PdResourceBundle_e bundle) {
    EnsureMemoryFileSystem();
    const std::span<const PdEmbeddedFile> files = PdEmbeddedFiles(bundle);
    if (IsRegistered(files.back())) return;
    for (const PdEmbeddedFile& file : files) {
        wxMemoryFSHandler::AddFileWithMimeType(wxString("XRC/") + file.name, file.bytes, file.size,
                                               file.mimeType);
    }
    // A document that fails to load leaves its names unknown: their lookups come back empty.
    wxXmlResource::Get()->Load(wxString("memory:XRC/") + files.back().name);
}

}  // namespace

void InitMainLayoutResources() { RegisterBundle(PdResourceBundle_e::kDD); }

void InitPanelImageResources() { RegisterBundle(PdResourceBundle_e::kRD); }

void InitAboutLogoResources() { RegisterBundle(PdResourceBundle_e::kAD); }
