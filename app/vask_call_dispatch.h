#pragma once
// The dispatcher of a host's plug-in call: the function by its name, its parameters bound to
// the dictionary's entries by their position in its signature, and its result under key 0.

#include "app/vask_call_data.h"
#include "app/vask_call_parameters.h"

enum VaskCallFunctionKind_e : int {
    VaskCallFunctionGetInterfaceRevisionCrc = 0,
    VaskCallFunctionShowPluginAndGetChangedSettings = 1,
    VaskCallFunctionGetSettings = 2,
    VaskCallFunctionProcessJobData = 3,
    VaskCallFunctionBeginPrint = 4,
    VaskCallFunctionMakeFeatureInfoString = 5,
    VaskCallFunctionGetSupportedModelNames = 6,
    VaskCallFunctionUnknown = 7,  // any other name, an empty one or none
};

// By exact, case-sensitive name.
VaskCallFunctionKind_e VaskCallGetFunctionKind(char const* name);

// Runs the named function on the parameters and stores its result; true when a function ran
// (whatever its result). False for a call record of another version, an unknown name, or no
// parameters where the function has some.
[[nodiscard]] bool VaskCallDispatch(char const* name, VaskCallParameters* parameters,
                                    VaskCallData const* data);
