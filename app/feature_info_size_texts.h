#pragma once
// The perfect-binding cover size and the trim-line size as the feature-info string names them,
// in the application's own language: part 1 the size's name, part 2 its width and height with
// the unit. Stand-ins for the summary texts of the bound controls, which are not written yet:
// the names are the real labels, the dimensions always those of the custom size fields.

#include <wx/string.h>

class PrinterDriverApp;

// Empty while perfect binding is off.
wxString PdFeatureInfoCoverSizeText(PrinterDriverApp const& app, unsigned int part);
wxString PdFeatureInfoTrimLineSizeText(PrinterDriverApp const& app, unsigned int part);

// Whether the two texts above are still the stand-ins.
inline constexpr bool sc_bFeatureInfoSizeTextsStandIn = true;
