#pragma once
// The names under which the layouts create the in-house panels: an area its parent panel
// paints, and the success or failure indicator.

#include "wxUI/controls/parent_drawn_panel.h"

class PdCcParentDrawnPanel : public TvCcParentDrawnPanel {
public:
    PdCcParentDrawnPanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcParentDrawnPanel);
};

class PdCcSuccessFailurePanel : public TvCcSuccessFailurePanel {
public:
    PdCcSuccessFailurePanel() = default;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcSuccessFailurePanel);
};
