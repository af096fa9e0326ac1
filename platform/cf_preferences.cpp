#include "platform/cf_preferences.h"

#include "platform/cf_number.h"
#include "platform/private_folders.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char sc_sMagic[] = "CFPREFS1\n";
constexpr int kMaxDepth = 32;

struct Releaser {
    void operator()(cf::Dictionary* dictionary) const { CFRelease(dictionary); }
};

struct Domain {
    std::unique_ptr<cf::Dictionary, Releaser> values;  // null until loaded
    bool bDirty = false;
};

std::mutex& PreferencesMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}

std::map<std::string, Domain>& Domains() {
    static std::map<std::string, Domain> s_domains;
    return s_domains;
}

std::string Utf8(CFStringRef string) {
    if (string == nullptr) return {};
    const CFIndex size =
        CFStringGetMaximumSizeForEncoding(CFStringGetLength(string), kCFStringEncodingUTF8) + 1;
    std::string text(static_cast<size_t>(size), '\0');
    if (!CFStringGetCString(string, text.data(), size, kCFStringEncodingUTF8)) return {};
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

// The file of a domain; empty for a name that could leave the folder.
std::filesystem::path DomainFile(const std::string& domain) {
    if (domain.empty() || domain[0] == '.' || domain.find('/') != std::string::npos) return {};
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        base = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return base / "corvalith" / "preferences" / domain;
}

bool IsSupported(CFStringRef user, CFStringRef host) {
    return CFEqual(user, kCFPreferencesCurrentUser) && CFEqual(host, kCFPreferencesAnyHost);
}

void Encode(CFTypeRef value, std::string& out) {
    const CFTypeID type = CFGetTypeID(value);
    if (type == CFStringGetTypeID()) {
        const std::string text = Utf8(static_cast<CFStringRef>(value));
        out += 'S' + std::to_string(text.size()) + ':' + text;
    } else if (type == CFBooleanGetTypeID()) {
        out += CFBooleanGetValue(static_cast<CFBooleanRef>(value)) ? 'T' : 'F';
    } else if (type == CFNumberGetTypeID()) {
        const auto number = static_cast<CFNumberRef>(value);
        char buffer[64];
        std::to_chars_result result{};
        if (CFNumberIsFloatType(number)) {
            double d = 0;
            CFNumberGetValue(number, kCFNumberDoubleType, &d);
            out += 'R';
            result = std::to_chars(buffer, buffer + sizeof buffer, d);
        } else {
            std::int64_t i = 0;
            CFNumberGetValue(number, kCFNumberSInt64Type, &i);
            out += 'I';
            result = std::to_chars(buffer, buffer + sizeof buffer, i);
        }
        out.append(buffer, result.ptr) += ';';
    } else if (type == CFDictionaryGetTypeID()) {
        const auto dictionary = static_cast<CFDictionaryRef>(value);
        const CFIndex count = CFDictionaryGetCount(dictionary);
        std::vector<CFTypeRef> keys(static_cast<size_t>(count));
        std::vector<CFTypeRef> values(static_cast<size_t>(count));
        CFDictionaryGetKeysAndValues(dictionary, keys.data(), values.data());
        out += 'D' + std::to_string(count) + ':';
        for (CFIndex i = 0; i < count; ++i) {
            Encode(keys[static_cast<size_t>(i)], out);
            Encode(values[static_cast<size_t>(i)], out);
        }
    } else {
        out += 'F';  // a kind the store cannot hold
    }
}

// Reads one value from the text at position; null when the text is malformed.
class Decoder {
public:
    explicit Decoder(const std::string& text) : m_text(text) {}

    CFTypeRef Value(int depth) {
        if (m_pos >= m_text.size() || depth > kMaxDepth) return nullptr;
        switch (m_text[m_pos++]) {
            case 'T':
                return kCFBooleanTrue;
            case 'F':
                return kCFBooleanFalse;
            case 'S': {
                size_t length = 0;
                if (!Number(length, ':') || length > m_text.size() - m_pos) return nullptr;
                const std::string text = m_text.substr(m_pos, length);
                m_pos += length;
                return CFStringCreateWithCString(kCFAllocatorDefault, text.c_str(),
                                                 kCFStringEncodingUTF8);
            }
            case 'I': {
                std::int64_t i = 0;
                if (!Number(i, ';')) return nullptr;
                return CFNumberCreate(kCFAllocatorDefault, kCFNumberSInt64Type, &i);
            }
            case 'R': {
                double d = 0;
                if (!Number(d, ';')) return nullptr;
                return CFNumberCreate(kCFAllocatorDefault, kCFNumberDoubleType, &d);
            }
            case 'D':
                return Dictionary(depth);
        }
        return nullptr;
    }
    bool AtEnd() const { return m_pos == m_text.size(); }

private:
    template <typename T>
    bool Number(T& value, char end) {
        const char* first = m_text.data() + m_pos;
        const char* last = m_text.data() + m_text.size();
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr == last || *ptr != end) return false;
        m_pos = static_cast<size_t>(ptr - m_text.data()) + 1;
        return true;
    }

    CFTypeRef Dictionary(int depth) {
        size_t count = 0;
        if (!Number(count, ':')) return nullptr;
        CFMutableDictionaryRef dictionary =
            CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks,
                                      &kCFTypeDictionaryValueCallBacks);
        for (size_t i = 0; i < count; ++i) {
            CFTypeRef key = Value(depth + 1);
            CFTypeRef value = key == nullptr ? nullptr : Value(depth + 1);
            CFDictionarySetValue(dictionary, key, value);
            CFRelease(key);
            CFRelease(value);
            if (value == nullptr) {
                CFRelease(dictionary);
                return nullptr;
            }
        }
        return dictionary;
    }

    const std::string& m_text;
    size_t m_pos = 0;
};

}  // namespace

CFMutableDictionaryRef TvDecodePreferencesFile(const std::string& content) {
    if (content.compare(0, sizeof sc_sMagic - 1, sc_sMagic) == 0) {
        const std::string body = content.substr(sizeof sc_sMagic - 1);
        Decoder decoder(body);
        CFTypeRef value = decoder.Value(0);
        if (value != nullptr && decoder.AtEnd() && CFGetTypeID(value) == CFDictionaryGetTypeID()) {
            CFMutableDictionaryRef copy = CFDictionaryCreateMutableCopy(
                kCFAllocatorDefault, 0, static_cast<CFDictionaryRef>(value));
            CFRelease(value);
            return copy;
        }
        CFRelease(value);
    }
    return CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks,
                                     &kCFTypeDictionaryValueCallBacks);
}

std::string TvEncodePreferencesFile(CFDictionaryRef values) {
    std::string content = sc_sMagic;
    Encode(values, content);
    return content;
}

namespace {

// The stored entries of the domain; an empty dictionary for a missing or malformed file.
CFMutableDictionaryRef Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return TvDecodePreferencesFile(text.str());
}

// Writes a new file beside the old one and renames it over it.
bool Store(const std::filesystem::path& file, CFDictionaryRef values) {
    if (!TvMakePrivateFolders(file.parent_path().string())) return false;
    std::string const content = TvEncodePreferencesFile(values);
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!ok) {
        int const reason = errno;
        ::unlink(temporary.c_str());
        errno = reason;
    }
    return ok;
}

// The loaded domain, or null for an unusable name. Domains are told apart by their file, so a
// changed configuration folder is never served from another folder's entries. Called with the
// mutex held.
Domain* Open(CFStringRef applicationID, std::filesystem::path& file) {
    const std::string name = Utf8(applicationID);
    file = DomainFile(name);
    if (file.empty()) return nullptr;
    Domain& domain = Domains()[file.string()];
    if (domain.values == nullptr) domain.values.reset(Load(file));
    return &domain;
}

}  // namespace

const CFStringRef kCFPreferencesCurrentUser = CFSTR("kCFPreferencesCurrentUser");
const CFStringRef kCFPreferencesAnyHost = CFSTR("kCFPreferencesAnyHost");

void CFPreferencesSetValue(CFStringRef key, CFTypeRef value, CFStringRef applicationID,
                           CFStringRef userName, CFStringRef hostName) {
    if (key == nullptr || !IsSupported(userName, hostName)) return;
    std::lock_guard lock(PreferencesMutex());
    std::filesystem::path file;
    Domain* domain = Open(applicationID, file);
    if (domain == nullptr) return;
    if (value == nullptr) {
        CFDictionaryRemoveValue(domain->values.get(), key);
    } else {
        CFDictionarySetValue(domain->values.get(), key, value);
    }
    domain->bDirty = true;
}

CFTypeRef CFPreferencesCopyValue(CFStringRef key, CFStringRef applicationID, CFStringRef userName,
                                 CFStringRef hostName) {
    if (key == nullptr || !IsSupported(userName, hostName)) return nullptr;
    std::lock_guard lock(PreferencesMutex());
    std::filesystem::path file;
    Domain* domain = Open(applicationID, file);
    return domain == nullptr ? nullptr : CFRetain(CFDictionaryGetValue(domain->values.get(), key));
}

CFDictionaryRef CFPreferencesCopyMultiple(CFArrayRef keysToFetch, CFStringRef applicationID,
                                          CFStringRef userName, CFStringRef hostName) {
    if (keysToFetch != nullptr || !IsSupported(userName, hostName)) return nullptr;
    std::lock_guard lock(PreferencesMutex());
    std::filesystem::path file;
    Domain* domain = Open(applicationID, file);
    if (domain == nullptr) return nullptr;
    return CFDictionaryCreateMutableCopy(kCFAllocatorDefault, 0, domain->values.get());
}

std::string TvPreferencesFile(CFStringRef applicationID) {
    return DomainFile(Utf8(applicationID)).string();
}

Boolean CFPreferencesSynchronize(CFStringRef applicationID, CFStringRef userName,
                                 CFStringRef hostName) {
    if (!IsSupported(userName, hostName)) return false;
    std::lock_guard lock(PreferencesMutex());
    std::filesystem::path file;
    Domain* domain = Open(applicationID, file);
    if (domain == nullptr) return false;
    const bool ok = !domain->bDirty || Store(file, domain->values.get());
    domain->bDirty = false;
    domain->values.reset();
    return ok;
}
