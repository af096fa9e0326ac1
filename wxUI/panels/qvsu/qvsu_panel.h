#pragma once
// The colour-care unit's panel: kept in the main window's table with its layout, but it binds
// nothing and hides its own row as soon as the main window has made it, for good.

#include "wxUI/binding/panel_base.h"

class QvsuPanel : public Base4Panels {
public:
    QvsuPanel() = default;

    // The base's icon, then the row hidden by the program (a user's show cannot bring it back).
    void PreInitialize() override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(QvsuPanel);
};
