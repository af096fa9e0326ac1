/*
 * Turns the current mode and preset into the number that keys a configuration's entry, or -1 for
 * none.
 */
#include "wxUI/panels/color_management/color_management_marks.h"

#include "core/model/color_profiles.h"

int PdSelectedColorEntry(PrinterDriverApp& app) {
    PdCoreData const& settings = app.GetCoreData();
    if (settings.Member<DtColorManagement>().Enum() != PdColorManagement_e::kByProfile) return -1;
    return PdGetColorPresetIndex(settings, app.GetColorProfiles());
}
