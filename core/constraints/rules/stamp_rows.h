#pragma once
// What the stamp rules and the colour rules of the stamps share: the layouts that leave a stamp
// no room, and the colours that make a stamp a coloured mark.

#include "core/constraints/rules/finishing_rows.h"

// The three stamps number their colours alike.
constexpr bool PdSameStampColour(PdDateColor_e date, PdSetNumberingColor_e set,
                                 PdPageNumberingColor_e page) {
    return static_cast<unsigned int>(date) == static_cast<unsigned int>(set) &&
           static_cast<unsigned int>(date) == static_cast<unsigned int>(page);
}
static_assert(PdSameStampColour(PdDateColor_e::kBlack, PdSetNumberingColor_e::kBlack,
                                PdPageNumberingColor_e::kBlack) &&
              PdSameStampColour(PdDateColor_e::kRed, PdSetNumberingColor_e::kRed,
                                PdPageNumberingColor_e::kRed) &&
              PdSameStampColour(PdDateColor_e::kGreen, PdSetNumberingColor_e::kGreen,
                                PdPageNumberingColor_e::kGreen) &&
              PdSameStampColour(PdDateColor_e::kBlue, PdSetNumberingColor_e::kBlue,
                                PdPageNumberingColor_e::kBlue) &&
              PdSameStampColour(PdDateColor_e::kCyan, PdSetNumberingColor_e::kCyan,
                                PdPageNumberingColor_e::kCyan) &&
              PdSameStampColour(PdDateColor_e::kMagenta, PdSetNumberingColor_e::kMagenta,
                                PdPageNumberingColor_e::kMagenta) &&
              PdSameStampColour(PdDateColor_e::kYellow, PdSetNumberingColor_e::kYellow,
                                PdPageNumberingColor_e::kYellow));
