#pragma once
// The Shifting panel: the image-shift mode, the horizontal and vertical shift of the front and
// the back side in millimetres or inches, and the print position, each bound through the
// panel's table; two previews show the shift and the position and repaint when a setting they
// are drawn from changes.

#include "wxUI/binding/panel_base.h"

class ShiftingPanel : public Base4Panels {
public:
    ShiftingPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // Binds every row, captions the groups and the previews, and connects the previews.
    void Initialize() override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ShiftingPanel);
};
