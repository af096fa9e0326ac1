// The PPD file of a plug-in call's printer.

#include <cups/cups.h>
#include <cups/ppd.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cwchar>

#include "app/plugin_operations.h"
#include "app/regular_file.h"
#include "core/model/paper_conversions.h"
#include "util/utf8_converter.h"

namespace {

// The most readlink may give: a longer target counts as unreadable.
constexpr std::size_t kMaxLinkTarget = 1024;

std::wstring Wide(std::string const& text) {
    TvUtf8Converter const converter(text);
    return static_cast<wchar_t const*>(converter);
}

bool IsGiven(wchar_t const* text) { return text != nullptr && text[0] != L'\0'; }

// The table ends at a row whose first entry is null. A matching row without a file does not end
// the search; later rows are still compared.
PdPluginPpdPath FindByModel(wchar_t const* modelName) {
    std::wstring const folder = Wide(PdGetPluginPpdFolder());
    for (PdSupportedPrinterModel_t const* row = PdGetSupportedPrinterModels(); (*row)[0] != nullptr;
         ++row) {
        if (std::wcscmp((*row)[0], modelName) != 0) continue;
        // Column 0 is the model name and 1 to 5 are file names in order of preference; a null ends
        // a shorter row.
        for (int column = 1; column < 6 && (*row)[column] != nullptr; ++column) {
            std::wstring const path = folder + (*row)[column];
            if (PdIsRegularFile(path.c_str())) return {path, {}};
        }
    }
    return {};
}

PdPluginPpdPath FindByQueue(wchar_t const* printerId) {
    TvUtf8Converter const queue(printerId);
    char const* copy = cupsGetPPD(queue.c_str());
    if (copy == nullptr || copy[0] == '\0') return {};
    // libcups owns the returned buffer and reuses it, so the name is copied at once.
    std::string const temporary = copy;
    return {Wide(PdResolvePpdLink(temporary)), temporary};
}

}  // namespace

std::string PdResolvePpdLink(std::string const& path) {
    char target[kMaxLinkTarget];
    ssize_t const length = ::readlink(path.c_str(), target, sizeof target);
    // readlink cuts silently and adds no terminator, so a full buffer may hold only part of the
    // target and is refused.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof target) return path;
    std::string resolved(target, static_cast<std::size_t>(length));
    if (resolved.front() != '/') {
        std::size_t const slash = path.find_last_of('/');
        // For "/a/links/q.ppd" and the target "../ppd/q.ppd" this gives "/a/links/../ppd/q.ppd";
        // the dots stay in.
        resolved =
            (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + resolved;
    }
    return resolved.size() < kMaxLinkTarget ? resolved : path;
}

std::string PdGetPluginPpdFolder() {
    char const* folder = std::getenv("CORVALITH_PPD_DIR");
    // A variable set to nothing counts as not set.
    std::string path = folder != nullptr && folder[0] != '\0' ? folder : CORVALITH_PPD_DIR;
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

PdPluginPpdPath::~PdPluginPpdPath() { Remove(); }

PdPluginPpdPath::PdPluginPpdPath(PdPluginPpdPath&& other) noexcept
    : m_path(std::move(other.m_path)), m_temporaryCopy(std::move(other.m_temporaryCopy)) {
    // A moved-from string has no guaranteed content. Clearing it leaves one owner, so the file is
    // not unlinked while the new object uses it.
    other.m_temporaryCopy.clear();
}

PdPluginPpdPath& PdPluginPpdPath::operator=(PdPluginPpdPath&& other) noexcept {
    // Without this check, self-assignment would delete the copy still in use.
    if (this != &other) {
        Remove();
        m_path = std::move(other.m_path);
        m_temporaryCopy = std::move(other.m_temporaryCopy);
        other.m_temporaryCopy.clear();
    }
    return *this;
}

void PdPluginPpdPath::Remove() {
    if (!m_temporaryCopy.empty()) ::unlink(m_temporaryCopy.c_str());
    m_temporaryCopy.clear();
}

PdPluginPpdPath FindPluginPpdPath(wchar_t const* modelName, wchar_t const* printerId) {
    // A given model name decides alone: when it finds nothing, the queue is not tried.
    if (IsGiven(modelName)) return FindByModel(modelName);
    if (IsGiven(printerId)) return FindByQueue(printerId);
    return {};
}
