#include "util/utf8_converter.h"
#include "util/utf8_code_point.h"

#include "util/auto_array.h"

#include <cstring>
#include <cwchar>

namespace {

constexpr char32_t kReplacement = U'?';
constexpr char32_t kLastCodePoint = 0x10FFFF;

int LeadingOnes(unsigned char c) {
    int k = 0;
    while (k < 8 && (c & (0x80 >> k)) != 0) ++k;
    return k;
}

// Stores characters while room for one more and the terminator is left.
class WideSink {
public:
    WideSink(wchar_t* output, size_t capacity) : m_pOutput(output), m_nCapacity(capacity) {}
    bool Put(char32_t c) {
        if (m_pOutput != nullptr) {
            if (m_nCapacity - m_nCount < 2) return false;
            m_pOutput[m_nCount] = static_cast<wchar_t>(c);
        }
        ++m_nCount;
        return true;
    }
    bool PutReplacements(size_t n) {
        for (size_t i = 0; i < n; ++i) {
            if (!Put(kReplacement)) return false;
        }
        return true;
    }
    size_t Finish() {
        if (m_pOutput != nullptr && m_nCount < m_nCapacity) m_pOutput[m_nCount] = 0;
        return m_nCount + 1;
    }

private:
    wchar_t* m_pOutput;
    size_t m_nCapacity;
    size_t m_nCount = 0;
};

size_t Utf8Length(char32_t c) {
    if (c <= 0x7F) return 1;
    if (c <= 0x7FF) return 2;
    if (c <= 0xFFFF) return 3;
    return 4;
}

void EncodeOne(char* out, char32_t c, size_t length) {
    static const unsigned char kLeadMarks[] = {0, 0x00, 0xC0, 0xE0, 0xF0};
    for (size_t i = length - 1; i > 0; --i) {
        out[i] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    out[0] = static_cast<char>(kLeadMarks[length] | c);
}

}  // namespace

const char* const TvUtf8Converter::kFallBack1 = "";
const wchar_t* const TvUtf8Converter::kFallBack2 = L"";

TvUtf8Converter::TvUtf8Converter(const wchar_t* text) { MakeBoth(text); }

TvUtf8Converter::TvUtf8Converter(const char* text) { MakeBoth(text); }

TvUtf8Converter::TvUtf8Converter(const std::string& text) { MakeBoth(text.c_str()); }

TvUtf8Converter::TvUtf8Converter(const CFStringRef& text) {
    if (text == nullptr) return;
    const CFIndex maximum =
        CFStringGetMaximumSizeForEncoding(CFStringGetLength(text), kCFStringEncodingUTF8);
    if (maximum < 0) return;
    const auto size = static_cast<unsigned long>(maximum);
    TvByteBuffer<char> buffer(size + 2, TvBuffer::InitMode_ZeroFill);
    CFStringGetCString(text, buffer, maximum + 1, kCFStringEncodingUTF8);
    MakeBoth(static_cast<const char*>(buffer));
}

TvUtf8Converter& TvUtf8Converter::operator=(const TvUtf8Converter& other) {
    if (this == &other) return *this;
    CleanUp();
    if (other.IsValid()) MakeBoth(other.m_pWide);
    return *this;
}

void TvUtf8Converter::MakeBoth(const wchar_t* text) {
    CleanUp();
    if (text == nullptr) return;
    const size_t bytes = EncodeToUtf8(nullptr, text, 0);
    m_pUtf8 = new char[bytes];
    EncodeToUtf8(m_pUtf8, text, bytes);
    const size_t characters = std::wcslen(text) + 1;
    m_pWide = new wchar_t[characters];
    std::wmemcpy(m_pWide, text, characters);
    MakeCfForm();
}

void TvUtf8Converter::MakeBoth(const char* text) {
    CleanUp();
    if (text == nullptr) return;
    const size_t characters = DecodeFromUtf8(nullptr, text, 0);
    m_pWide = new wchar_t[characters];
    DecodeFromUtf8(m_pWide, text, characters);
    const size_t bytes = std::strlen(text) + 1;
    m_pUtf8 = new char[bytes];
    std::memcpy(m_pUtf8, text, bytes);
    MakeCfForm();
}

void TvUtf8Converter::MakeCfForm() {
    m_cfString = CFStringCreateWithCString(kCFAllocatorDefault, m_pUtf8, kCFStringEncodingUTF8);
}

void TvUtf8Converter::CleanUp() {
    delete[] m_pUtf8;
    delete[] m_pWide;
    if (m_cfString != nullptr) CFRelease(m_cfString);
    m_pUtf8 = nullptr;
    m_pWide = nullptr;
    m_cfString = nullptr;
}

const char* TvUtf8Converter::c_str() const { return m_pUtf8 != nullptr ? m_pUtf8 : kFallBack1; }

TvUtf8Converter::operator const wchar_t*() const {
    return m_pWide != nullptr ? m_pWide : kFallBack2;
}

TvUtf8Converter::operator CFStringRef() const {
    return m_cfString != nullptr ? m_cfString : CFSTR("");
}

size_t TvUtf8Converter::DecodeFromUtf8(wchar_t* output, const char* text, size_t capacity) {
    // The largest value of each sequence length's next shorter form: anything not above it is
    // overlong.
    static const unsigned long long kShorterMaximum[] = {
        0, 0, 0x7F, 0x7FF, 0xFFFF, 0x1FFFFF, 0x3FFFFFF, 0x7FFFFFFF, 0xFFFFFFFF};
    if (text == nullptr || (output == nullptr) != (capacity == 0)) return 0;
    WideSink sink(output, capacity);
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const int k = LeadingOnes(*p);
        if (k == 0) {
            if (!sink.Put(*p++)) break;
            continue;
        }
        if (k == 1) {
            ++p;
            if (!sink.Put(kReplacement)) break;
            continue;
        }
        // Up to 42 bits for an eight-byte sequence: wider than the wide character.
        unsigned long long value = *p & (0x3Fu >> (k - 1));
        int taken = 1;
        while (taken < k && TvUtf8IsContinuation(p[taken]))
            value = (value << 6) | (p[taken++] & 0x3F);
        if (taken < k) {
            p += taken;
            if (!sink.PutReplacements(static_cast<size_t>(taken))) break;
            continue;
        }
        p += k;
        const bool accepted = value > kShorterMaximum[k] && value <= kLastCodePoint;
        if (accepted ? !sink.Put(static_cast<char32_t>(value))
                     : !sink.PutReplacements(static_cast<size_t>(k))) {
            break;
        }
    }
    return sink.Finish();
}

size_t TvUtf8Converter::EncodeToUtf8(char* output, const wchar_t* text, size_t capacity) {
    if (text == nullptr || (output == nullptr) != (capacity == 0)) return 0;
    size_t count = 0;
    for (; *text != 0; ++text) {
        char32_t c = static_cast<char32_t>(*text) & 0x7FFFFFFF;
        if (c > kLastCodePoint) c = kReplacement;
        const size_t length = Utf8Length(c);
        if (output != nullptr) {
            if (capacity - count <= length) break;
            EncodeOne(output + count, c, length);
        }
        count += length;
    }
    if (output != nullptr && count < capacity) output[count] = '\0';
    return count + 1;
}
