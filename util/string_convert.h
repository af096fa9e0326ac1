#pragma once
// Numbers to decimal text and back. The text never depends on the process locale: no grouping,
// "." as the decimal point, a sign only for negative values.

#include <cstddef>
#include <string>
#include <utility>

// The caller's choice of floating-point conversion. Every mode converts locale-independently, so
// that values written into PPD, PJL and PostScript stay readable under any locale.
enum ConvertFloatToString_e {
    ConvertFloatToString_Neutral = 0,
};

std::string TvConvertToString(int value);
std::string TvConvertToString(signed char value);
std::string TvConvertToString(unsigned int value);
std::string TvConvertToString(unsigned char value);
std::string TvConvertToString(unsigned short value);
std::string TvConvertToString(unsigned long long value);
std::string TvConvertToString(unsigned long value);
// Fixed notation with min(precision, 16) decimals, cut at 255 characters.
std::string TvConvertToString(double value, unsigned char precision, ConvertFloatToString_e mode);

// The first `length` bytes of the text, ending early at a NUL; (size_t)-1 takes the whole
// NUL-terminated text. A null text gives the empty string.
std::string TvConvertToString(const char* text, size_t length);

// Decimal scans as the C library's "%lld" and "%llu" do them: leading white space and a sign are
// accepted, the scan stops at the first non-digit, and values beyond 64 bits saturate. A minus
// sign before an unsigned scan wraps the value. Failure gives (0, false).
std::pair<long long, bool> TvConvertFromStringToSigned(const std::string& text);
std::pair<unsigned long long, bool> TvConvertFromStringToUnsigned(const std::string& text);

// The scans above narrowed to the output type; a value that does not fit is clamped to the
// type's limit. The output is written only on success.
[[nodiscard]] bool TvConvertFromString(const std::string& text, int& value);
[[nodiscard]] bool TvConvertFromString(const std::string& text, unsigned int& value);
[[nodiscard]] bool TvConvertFromString(const std::string& text, unsigned short& value);
[[nodiscard]] bool TvConvertFromString(const std::string& text, unsigned char& value);
[[nodiscard]] bool TvConvertFromString(const std::string& text, unsigned long& value);

// A floating-point number that must take the whole text (the empty text reads as 0).
[[nodiscard]] bool TvConvertFromString(const std::string& text, double& value,
                                       ConvertFloatToString_e mode);

// Copies the text into the buffer, cut to size - 1 bytes and always terminated; false for a null
// buffer or a size of 0.
[[nodiscard]] bool TvConvertFromString(const std::string& text, char* buffer, size_t size);
