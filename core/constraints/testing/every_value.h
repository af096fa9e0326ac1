#pragma once
// The values a whole-engine pass sets each setting to: every option of an enumeration, the
// minimum, default and maximum of a number, and for a text its options' codes and one name of
// its own. And the installed options of a printer with every option there is.

#include <string>
#include <vector>

#include "core/constraints/constrained_value.h"
#include "core/model/installable_options.h"

struct PdPassValue {
    long long number = 0;
    std::string text;  // a text or byte block, zero-filled to the member's size
    bool isText = false;

    PdConstrainedValue Get() const { return {number, isText ? text.data() : nullptr}; }
};

std::vector<PdPassValue> PdPassValuesOf(PdCoreDataMember const& member);

PdInstallableOptions PdEveryOptionInstalled();
