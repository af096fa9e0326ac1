#include "platform/cf_string.h"

#include "platform/cf_object.h"

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace cf {

class String final : public Object {
public:
    String(std::string utf8, std::u16string utf16)
        : m_utf8(std::move(utf8)), m_utf16(std::move(utf16)) {}

    CFTypeID TypeId() const override { return CFStringGetTypeID(); }
    bool Equals(const Object& other) const override {
        return m_utf16 == static_cast<const String&>(other).m_utf16;
    }
    CFHashCode Hash() const override { return std::hash<std::u16string>()(m_utf16); }

    const std::string& Utf8() const { return m_utf8; }
    const std::u16string& Utf16() const { return m_utf16; }

private:
    std::string m_utf8;
    std::u16string m_utf16;
};

}  // namespace cf

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Strict UTF-8 to UTF-16; nothing for malformed text.
std::optional<std::u16string> DecodeStrictUtf8(const char* text) {
    std::u16string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const unsigned char lead = *p;
        int extra;
        char32_t value;
        char32_t minimum;
        if (lead < 0x80) {
            extra = 0, value = lead, minimum = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, value = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, value = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, value = lead & 0x07, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        ++p;
        for (int i = 0; i < extra; ++i, ++p) {
            if (!IsContinuation(*p)) return std::nullopt;
            value = (value << 6) | (*p & 0x3F);
        }
        if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return std::nullopt;
        }
        if (value < 0x10000) {
            out.push_back(static_cast<char16_t>(value));
        } else {
            value -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
        }
    }
    return out;
}

cf::String* NewString(const char* text) {
    std::optional<std::u16string> utf16 = DecodeStrictUtf8(text);
    if (!utf16) return nullptr;
    return new cf::String(text, std::move(*utf16));
}

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

}  // namespace

CFTypeID CFStringGetTypeID() {
    static const CFTypeID s_nTypeId = cf::NewTypeId();
    return s_nTypeId;
}

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding) {
    if (text == nullptr || encoding != kCFStringEncodingUTF8) return nullptr;
    return NewString(text);
}

CFIndex CFStringGetLength(CFStringRef string) {
    return string == nullptr ? 0 : static_cast<CFIndex>(string->Utf16().size());
}

CFIndex CFStringGetMaximumSizeForEncoding(CFIndex length, CFStringEncoding encoding) {
    constexpr CFIndex kBytesPerUnit = 3;
    if (encoding != kCFStringEncodingUTF8 || length < 0) return kCFNotFound;
    if (length > __LONG_MAX__ / kBytesPerUnit) return kCFNotFound;
    return length * kBytesPerUnit;
}

Boolean CFStringGetCString(CFStringRef string, char* buffer, CFIndex bufferSize,
                           CFStringEncoding encoding) {
    if (string == nullptr || buffer == nullptr || encoding != kCFStringEncodingUTF8) return false;
    const std::string& utf8 = string->Utf8();
    if (bufferSize < 0 || utf8.size() + 1 > static_cast<size_t>(bufferSize)) return false;
    std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
    return true;
}

CFComparisonResult CFStringCompare(CFStringRef a, CFStringRef b, CFStringCompareFlags options) {
    static const std::u16string kEmpty;
    const std::u16string& x = a == nullptr ? kEmpty : a->Utf16();
    const std::u16string& y = b == nullptr ? kEmpty : b->Utf16();
    const bool fold = (options & kCFCompareCaseInsensitive) != 0;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        const char16_t c = fold ? FoldAscii(x[i]) : x[i];
        const char16_t d = fold ? FoldAscii(y[i]) : y[i];
        if (c != d) return c < d ? kCFCompareLessThan : kCFCompareGreaterThan;
    }
    if (x.size() == y.size()) return kCFCompareEqualTo;
    return x.size() < y.size() ? kCFCompareLessThan : kCFCompareGreaterThan;
}

namespace cf {

CFStringRef ConstantString(const char* text) {
    static std::mutex s_mutex;
    static auto* s_constants = new std::map<std::string, CFStringRef>();
    std::lock_guard<std::mutex> lock(s_mutex);
    auto found = s_constants->find(text);
    if (found != s_constants->end()) return found->second;
    String* string = NewString(text);
    if (string == nullptr) return nullptr;
    string->MakeImmortal();
    s_constants->emplace(text, string);
    return string;
}

}  // namespace cf
