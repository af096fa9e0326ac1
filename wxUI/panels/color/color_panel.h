#pragma once
// The Colour panel ("COLOR"): the colour mode, the two-colour mapping (a switch and a colour
// name for each of cyan, magenta, yellow and black), separation output, the colour-verification
// bar and its printed items: 33 settings, each bound through the panel's table. On the General
// panel's area the colour mode is a choice and each mapping switch brings its colour name.

#include "wxUI/binding/panel_base.h"

class ColorPanel : public Base4Panels {
public:
    ColorPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // Binds every row, then captions the four group boxes (a missing box is skipped).
    void Initialize() override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ColorPanel);
};
