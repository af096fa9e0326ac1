#pragma once
// One text held at once as UTF-8 bytes, wide characters (one code point each) and a Core
// Foundation string. Invalid UTF-8 shows as "?" in the wide form and leaves no CF form; the
// accessors of a missing form return an empty constant.

#include "platform/cf_string.h"

#include <cstddef>
#include <string>

class TvUtf8Converter {
public:
    TvUtf8Converter() = default;
    explicit TvUtf8Converter(const wchar_t* text);
    explicit TvUtf8Converter(const char* text);
    // The string's bytes up to its first NUL.
    explicit TvUtf8Converter(const std::string& text);
    // A copy of the string's text; the string itself is not kept.
    explicit TvUtf8Converter(const CFStringRef& text);
    TvUtf8Converter(const TvUtf8Converter&) = delete;
    TvUtf8Converter& operator=(const TvUtf8Converter& other);
    ~TvUtf8Converter() { CleanUp(); }

    void MakeBoth(const wchar_t* text);
    void MakeBoth(const char* text);
    void CleanUp();

    const char* c_str() const;
    operator const char*() const { return c_str(); }
    operator const wchar_t*() const;
    // No ownership passes: retain the string to keep it beyond the converter.
    operator CFStringRef() const;
    bool IsValid() const { return m_pUtf8 != nullptr && m_pWide != nullptr; }

    // UTF-8 to wide characters. Counts (null output, capacity 0) or writes at most capacity
    // characters including the terminator; returns the characters counted or stored plus 1, or 0
    // for a null text or a half-given output. Malformed sequences, overlong forms and values
    // above U+10FFFF give one "?" per byte.
    static size_t DecodeFromUtf8(wchar_t* output, const char* text, size_t capacity);
    // Wide characters to UTF-8, the same way round; values above U+10FFFF become "?".
    static size_t EncodeToUtf8(char* output, const wchar_t* text, size_t capacity);

    static const char* const kFallBack1;
    static const wchar_t* const kFallBack2;

private:
    void MakeCfForm();

    char* m_pUtf8 = nullptr;
    wchar_t* m_pWide = nullptr;
    CFStringRef m_cfString = nullptr;
};
