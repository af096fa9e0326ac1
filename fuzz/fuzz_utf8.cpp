// The UTF-8 readers on any bytes: decoding stays inside its capacity, decoded text survives a
// trip through UTF-8 unchanged, and the bounded copy always ends terminated inside its size.
#include "util/utf8_converter.h"
#include "util/utf8_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const size_t n = TvUtf8Converter::DecodeFromUtf8(nullptr, text.c_str(), 0);
    std::vector<wchar_t> wide(n);
    if (TvUtf8Converter::DecodeFromUtf8(wide.data(), text.c_str(), n) != n) std::abort();
    const size_t small = n / 2 + 1;
    std::vector<wchar_t> part(small);
    if (TvUtf8Converter::DecodeFromUtf8(part.data(), text.c_str(), small) > small) std::abort();

    TvUtf8Converter converter(text);
    const std::wstring decoded = static_cast<const wchar_t*>(converter);
    TvUtf8Converter encoded(decoded.c_str());
    if (static_cast<const wchar_t*>(TvUtf8Converter(encoded.c_str())) != decoded) std::abort();

    std::vector<char> copy(size % 13 + 1);
    TvUtf8Copy(copy.data(), text.c_str(), copy.size());
    if (copy.back() != '\0') std::abort();

    TvUtf8ToLatin1(text);
    return 0;
}
