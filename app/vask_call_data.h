#pragma once
// The call record every plug-in function receives: who the host is printing to, the job's name,
// the language of the texts it wants, and where the printer's configuration lies.

#include <cstdint>

struct VaskCallData {
    std::uint32_t version = 0;
    wchar_t const* printerName = nullptr;  // null when empty, as every text here
    wchar_t const* printerId = nullptr;
    wchar_t const* deviceAddress = nullptr;
    wchar_t const* jobName = nullptr;
    std::uint16_t languageId = 0;               // a Windows language identifier
    unsigned char const* macAddress = nullptr;  // 6 bytes; null when all are zero
    wchar_t const* modelName = nullptr;
    wchar_t const* configText1 = nullptr;  // application name of the configuration store
    wchar_t const* configText2 = nullptr;  // vendor name
    wchar_t const* configText3 = nullptr;  // base group
    std::uint32_t configScope = 0;
};

// The version a call record must carry.
inline constexpr std::uint32_t VaskCallGetVersion() { return 48; }
