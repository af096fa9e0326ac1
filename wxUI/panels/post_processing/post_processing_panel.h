#pragma once
// The Post-processing ("Stamp") panel: the date and time stamp, page numbering and set
// numbering, 22 controls each bound to its setting through the panel's table; the rules enable
// and disable them. Each row can also sit on the General panel's area.

#include "wxUI/binding/panel_base.h"

class PostProcessingPanel : public Base4Panels {
public:
    PostProcessingPanel() = default;

    std::span<PdPanelRow const> GetPanelRows() const override;
    // Binds every row, then captions the four group boxes (a missing box is skipped).
    void Initialize() override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PostProcessingPanel);
};
