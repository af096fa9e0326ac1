#pragma once
// The plug-in call as it crosses from a host to the settings application: one RPC method whose
// argument is [function name (text, or nil), input dictionary, whether the host has an output
// dictionary (bool), call data (array, or nil)] and whose answer is [YES/NO (bool), output
// dictionary (or nil with NO)]. Dictionary entries are keyed by the decimal text of their
// position; data are bytes, strings text, numbers integers. Fixed-size values keep the machine's
// byte order.

#include <cstddef>

// The method of Pd_VASKCALL_PROTOCOL.
inline constexpr char kVaskCallFunctionEx[] = "VaskCallFunctionEx:paramsIn:paramsOut:vaskData:";

// The call data's elements, by index; a host sends at least kVaskCallDataCount of them.
enum VaskCallDataElement_e : int {
    VaskDataVersion = 0,        // integer, 48
    VaskDataPrinterName = 1,    // text
    VaskDataPrinterId = 2,      // text
    VaskDataDeviceAddress = 3,  // text
    VaskDataJobName = 4,        // text
    VaskDataLanguageId = 5,     // integer, a Windows language identifier
    VaskDataConfigText1 = 6,    // text
    VaskDataConfigText2 = 7,    // text
    VaskDataConfigText3 = 8,    // text
    VaskDataConfigScope = 9,    // integer
    VaskDataMacAddress = 10,    // bytes, the first six taken
    VaskDataModelName = 11,     // text
};
inline constexpr int kVaskCallDataCount = 12;

// The largest frame either side takes: a job's own PJL header (up to 1 MiB) merged with the
// settings, the state and the settings text of one job-processing call fit.
inline constexpr std::size_t kVaskMaxFrameSize = 4 * 1024 * 1024;
