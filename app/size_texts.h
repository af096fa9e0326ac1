#pragma once
// Paper sizes as the user reads them: lengths in a display unit, a size as width x height, a
// size-list entry's text and tooltip, and the summaries of the trim-line and cover sizes. The
// lengths follow the application's measurement unit preference.

#include <wx/string.h>

#include <cstdint>

#include "core/model/paper_conversions.h"

class PrinterDriverApp;

// The display units of UnitFactor; any other code writes centimetres.
enum PdDisplayUnit_e : int {
    kDisplayUnitMillimetre = 0,
    kDisplayUnitCentimetre = 1,
    kDisplayUnitInch = 2,
    kDisplayUnitPoint = 3
};

// The unit's default for either count.
inline constexpr unsigned long kUnitDefaultDecimals = static_cast<unsigned long>(-1);

// A length counted in 1/factor millimetre, written in the display unit with at least
// `minDecimals` decimals and further ones up to `maxDecimals` while they are not 0. Computed in
// 64 bits, so no length wraps.
wxString UnitFactor(unsigned int value, unsigned int factor, int unit,
                    unsigned long minDecimals = kUnitDefaultDecimals,
                    unsigned long maxDecimals = kUnitDefaultDecimals);

// prefix + width + separator + height + suffix, the lengths in the unit's default decimals.
wxString FormatSizePair(unsigned int width, unsigned int height, unsigned int factor, int unit,
                        wxString const& prefix, wxString const& separator, wxString const& suffix);

// An entry's width and height in the user's unit, "210.0x297.0 mm" or "8.27x11.69 inch";
// empty for a null entry or application.
wxString FormatPageSizeDimensions(PdPageSizeData const* entry, PrinterDriverApp const* app);

// The size text, and for a custom size a second line naming where it comes from.
wxString MakePageSizeToolTip(PdPageSizeData const* entry, PrinterDriverApp const* app);

// Summary texts: mode 0 the label, a line break and the size; 1 the label; 2 the size; empty
// without application. The size is left out for a unit preference other than mm and inch.
wxString GetTrimLineSizeText(PrinterDriverApp* app, unsigned int mode);
// Empty while perfect binding is off.
wxString GetPerfectBindCoverSizeText(PrinterDriverApp* app, unsigned int mode);
