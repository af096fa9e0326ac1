/*
 * Picks the dialog's corner by integer division plus a sign test, since -100 / 1920 and 100 / 1920
 * both give 0.
 */
#include "wxUI/panels/customize_dialog_placement.h"

wxPoint PlaceCustomizeDialog(wxPoint panel, int panelClientWidth, wxSize dialog, int screenWidth) {
    int const left = panel.x - dialog.GetWidth();
    bool const sameBand = screenWidth < 2 || panel.x / screenWidth == left / screenWidth;
    if (sameBand && (left < 0) == (panel.x < 0)) return {left, panel.y};
    return {panel.x + panelClientWidth + 2, panel.y};
}
