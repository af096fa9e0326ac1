#pragma once
// The status code of the system's C interfaces: 0 for success, negative for failure.

#include <cstdint>

using OSStatus = int32_t;

enum : OSStatus {
    noErr = 0,
    userCanceledErr = -128,  // the user cancelled a prompt
    paramErr = -50,
    kPMInvalidValue = -30840,  // the print manager has no such value
};
