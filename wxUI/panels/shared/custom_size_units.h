#pragma once
// The units of the custom-size pages. Their lengths count 1/5000 mm; each unit shows them with
// its own decimals and steps. The point's factor is 127000 / 72 rounded to 1764, not exact.

#include <wx/string.h>

class wxWindow;

enum CustomSizeUnit_e : int {
    kCustomSizeUnitNone = 0,
    kCustomSizeUnitMillimetre = 1,
    kCustomSizeUnitCentimetre = 2,
    kCustomSizeUnitInch = 3,
    kCustomSizeUnitPoint = 4,
};

inline constexpr unsigned int kCustomSizeLengthFactor = 5000;  // per millimetre

struct CustomSizeUnitInfo {
    unsigned long minDecimals = 0;
    unsigned long maxDecimals = 0;
    unsigned long factor = 0;  // lengths per unit
    unsigned long step = 0;
    unsigned long wordId = 0;  // the unit's word
};

// The unit's entry; all zeros for a unit outside 1 to 4.
CustomSizeUnitInfo const& GetCustomSizeUnitInfo(int unit);
// The length in the unit's digits: its least decimals, and further ones up to its most while
// they do not end in 0.
wxString FormatCustomSizeLength(unsigned int value, CustomSizeUnitInfo const& unit);
// "(width x height)"; a null label is skipped.
void SetCustomSizeLabel(wxWindow* label, unsigned int width, unsigned int height,
                        CustomSizeUnitInfo const& unit);
