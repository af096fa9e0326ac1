#pragma once
// The Perfect binding panel: the binder's cover settings (the eight the Cover panel shares, then
// crease, cover slit and its two amounts) and the bound cover's preview. Its button leaves the
// main dialog's bar while no perfect binder is installed.

#include "wxUI/binding/panel_base.h"

class PerfectBindingPanel : public Base4Panels {
public:
    PerfectBindingPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // Binds every row, then the preview and the captions.
    void Initialize() override;
    // The button's icon, and the listener that shows or hides the button.
    void PreInitialize() override;

    // The flags of the six settings that decide where perfect binding is edited: any update but
    // a bare value change shows the button exactly while a binder is installed, unless it only
    // hides them.
    void UpdatePanelVisibility(PdUpdateFlags flags);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PerfectBindingPanel);
};
